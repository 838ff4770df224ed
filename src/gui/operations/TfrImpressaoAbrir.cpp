/*
 * Prints the list of declarations shown in a dialog as a table, one line per declaration. Montar
 * collects the keys of the rows, ties each column to a named field and puts together an A4 report;
 * Imprimir sends it to the printer output. The text of each cell comes from ObterValorCampo, which
 * reads everything from the declaration's key and opens no declaration.
 */
#include "gui/operations/TfrImpressaoAbrir.h"

#include "gui/operations/TfrListaIdDeclaracoes.h"
#include "model/common/ClasseNumeroRecibo.h"
#include "model/common/IdDeclaracao.h"
#include "printing/kit/CamposDoIterador.h"
#include "printing/kit/Colunas.h"
#include "printing/kit/SaidaImpressora.h"

#include <QByteArray>
#include <QTreeWidget>

#include <memory>
#include <vector>

namespace zirk {

using namespace relatorio;

namespace {

std::string SimNao(bool sim)
{
    return sim ? "Sim" : "Não";
}

// The declarations of the list, in the order the list shows them.
class DeclaracoesDaLista
{
public:
    // Keeps pointers to the dialog's keys, not copies, so the rows must stay in place until the
    // report has been produced. Rows added later are not seen.
    explicit DeclaracoesDaLista(const TfrListaIdDeclaracoes &lista)
    {
        QTreeWidget *linhas = lista.ListView();
        for (int i = 0; i < linhas->topLevelItemCount(); ++i)
            m_ids.push_back(&TfrListaIdDeclaracoes::ChaveDoItem(linhas->topLevelItem(i)));
    }
    int Quantidade() const { return int(m_ids.size()); }
    // The position must lie between 0 and Quantidade() - 1, as the vector's index is not checked.
    const IdDeclaracao *GetItem(int posicao) const { return m_ids[std::size_t(posicao)]; }

private:
    std::vector<const IdDeclaracao *> m_ids;
};

} // namespace

std::string TfrImpressaoAbrir::FormatarRecibo(const std::string &numero)
{
    std::string texto = numero;
    // The positions count the marks already inserted, so they must go in rising order:
    // "123456789012" becomes "12.34.56.78.90-12". In a shorter number, a mark whose place is not
    // inside the text is appended instead: "123" gives "12.3...-".
    for (std::size_t posicao : {2u, 5u, 8u, 11u, 14u}) {
        const char marca = posicao == 14 ? '-' : '.';
        if (texto.size() > posicao)
            texto.insert(posicao, 1, marca);
        else
            texto.push_back(marca);
    }
    return texto;
}

std::string TfrImpressaoAbrir::ObterValorCampo(const IdDeclaracao &id, const std::string &campo)
{
    // Upper case makes the names match however they are written, so "NrRecibo" finds "NRRECIBO". A
    // name that matches none gives an empty text.
    const std::string nome = QByteArray::fromStdString(campo).toUpper().toStdString();
    if (nome == "COMPLETA")
        return SimNao(id.GetCompleta());
    if (nome == "GRAVADA")
        return SimNao(id.GetGerada());
    if (nome == "CPF")
        return id.GetCPFFormatado();
    if (nome == "NOME")
        return id.GetNome();
    if (nome == "TRANSMITIDA")
        return SimNao(!id.GetRecibo().empty());
    // The test keeps an undelivered declaration's cell blank; FormatarRecibo would turn an empty
    // number into "....-".
    if (nome == "NRRECIBO")
        return id.GetRecibo().empty() ? "" : FormatarRecibo(ClasseNumeroRecibo::GerarNumero(id.GetRecibo()));
    return {};
}

Relatorio TfrImpressaoAbrir::Montar(const TfrListaIdDeclaracoes &lista)
{
    auto declaracoes = std::make_shared<DeclaracoesDaLista>(lista);
    // The inner function keeps only the pointer to the name, which is fine for the string literals
    // passed below but not for a temporary text.
    const auto campo = [](const char *nome) {
        return [nome](const IdDeclaracao &id) {
            return ObterValorCampo(id, nome);
        };
    };
    auto fonte = CamposDoIterador(declaracoes,
                                  {{"Completa", campo("Completa")},
                                   {"Gravada", campo("Gravada")},
                                   {"Cpf", campo("Cpf")},
                                   {"Nome", campo("Nome")},
                                   {"Transmitida", campo("Transmitida")},
                                   {"NrRecibo", campo("NrRecibo")}});
    // The second value of each column repeats a field name of the source above, so a field renamed
    // there must be renamed here too.
    const Colunas colunas({{"COMPLETA?", "Completa", 11, false, false, true},
                           {"GRAVADA?", "Gravada", 11, false, false, true},
                           {"CPF", "Cpf", 16},
                           {"NOME", "Nome", 30, false, true},
                           {"TRANSMITIDA?", "Transmitida", 13, false, false, true},
                           {"Nº RECIBO", "NrRecibo", 0}});
    Relatorio relatorio;
    relatorio.DefinirPapel(Papel::A4());
    relatorio.DefinirNomeDocumento(NomeDocumento);
    relatorio.DefinirCabecalhoPagina(
        {Linha {
             Celula::Rotulo("RELAÇÃO DAS DECLARAÇÕES DO ZIRK 2007").Negrito().Tamanho(10).AteOFim().Centro()},
         colunas.Cabecas()});
    Lista linhas("jitpListaDecl", fonte);
    // Headings and values come from the same Colunas object, so a change to a column reaches both.
    linhas.Detalhe({colunas.Campos()});
    relatorio.Adicionar(Secao("dbListaDecl").ComLista(std::move(linhas)).SemMoldura());
    return relatorio;
}

bool TfrImpressaoAbrir::Imprimir(const TfrListaIdDeclaracoes &lista, IVisualizacaoImpressao &visualizacao)
{
    return SaidaImpressora::Imprimir(Montar(lista), visualizacao);
}

} // namespace zirk
