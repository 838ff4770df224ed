/*
 * Turns the rows of the pending-issue panel into a printable report and sends it to the preview.
 * Montar wraps the panel's labels in a record source with two fields, whose values come from
 * ObterValorCampo, and sets a detail section that styles sheet titles and issues differently.
 * Imprimir builds that report and hands it over in the same call. The labels still belong to the
 * panel, so the panel must keep its rows until the report has been used.
 */
#include "gui/pending/TfrImpressaoPendencias.h"

#include "gui/common/TLabelLink.h"
#include "gui/common/TPanelLink.h"
#include "printing/common/NomeDoDocumento.h"
#include "printing/kit/CamposDoIterador.h"
#include "printing/kit/SaidaImpressora.h"

#include <QByteArray>

#include <memory>
#include <vector>

namespace zirk {

using namespace relatorio;

namespace {

// The entries of the panel, in its order.
class LinhasDoPainel
{
public:
    // Copies the vector of pointers, not the labels: rows added to the panel later do not show up
    // here, and rows deleted leave dangling pointers.
    explicit LinhasDoPainel(const TPanelLink &painel)
        : m_linhas(painel.Linhas())
    {
    }
    int Quantidade() const { return int(m_linhas.size()); }
    // No range check: posicao must lie between 0 and Quantidade() - 1.
    const TLabelLink *GetItem(int posicao) const { return m_linhas[std::size_t(posicao)]; }

private:
    std::vector<TLabelLink *> m_linhas;
};

// A row without a link counts as a sheet title; this one test decides both the prefix column and
// the bold type.
bool Titulo(const TLabelLink &linha)
{
    return !linha.Link();
}

} // namespace

// Compares the name in capitals, so "ErroAviso" and "erroaviso" give the same value. A name that
// is neither field gives an empty string, not an error.
std::string TfrImpressaoPendencias::ObterValorCampo(const TLabelLink &linha, const std::string &campo)
{
    const std::string nome = QByteArray::fromStdString(campo).toUpper().toStdString();
    if (nome == "ERROAVISO") {
        // Eight blanks are as wide as the "ERRO  - " and "AVISO - " prefixes, so a title fills the
        // column like an issue does.
        if (Titulo(linha))
            return std::string(8, ' ');
        // Whatever image is not the error one prints as a warning.
        return linha.IndiceImagem() == TPanelLink::ImagemErro ? Erro : Aviso;
    }
    if (nome == "PENDENCIA")
        return linha.Texto().toStdString();
    return {};
}

Relatorio TfrImpressaoPendencias::Montar(const TPanelLink &painel, const std::string &cpf)
{
    // Shared because the field source and the visibility lambdas go on using the list after this
    // function returns.
    auto linhas = std::make_shared<LinhasDoPainel>(painel);
    auto fonte = CamposDoIterador(linhas,
                                  {{"ErroAviso",
                                    [](const TLabelLink &l) {
                                        return ObterValorCampo(l, "ErroAviso");
                                    }},
                                   {"Pendencia", [](const TLabelLink &l) {
                                        return ObterValorCampo(l, "Pendencia");
                                    }}});
    // A sheet title prints in bold, an error or warning in the normal type.
    const auto titulo = [linhas](int registro) {
        return Titulo(*linhas->GetItem(registro));
    };
    // The exact opposite of titulo, so one and just one of the two detail lines is visible for a
    // record. If the two conditions overlapped, a row would print twice.
    const auto pendencia = [titulo](int registro) {
        return !titulo(registro);
    };

    Relatorio relatorio;
    relatorio.DefinirPapel(Papel::A4());
    relatorio.DefinirNomeDocumento(
        NomeDoDocumento::De(cpf, NomeDoDocumento::Pendencias, NomeDoDocumento::Programa::Junto));
    relatorio.DefinirCabecalhoPagina(
        {Linha {Celula::Rotulo("RELAÇÃO DAS PENDÊNCIAS DO ZIRK 2007").Negrito().Tamanho(10).AteOFim()},
         Linha {Celula::Rotulo("CPF : ").Negrito(), Celula::Rotulo(cpf).AteOFim()}.ReguaAbaixo()});
    Lista lista("jitpPendencias", fonte);
    // The two detail lines differ in the bold type and in their condition. The totals in the
    // footer are the panel's own counters, read now, not a count of the printed rows.
    lista
        .Detalhe(
            {Linha {Celula::Campo("ErroAviso").Largura(10),
                    Celula::Campo("Pendencia").Negrito().Quebrando().AteOFim()}
                 .VisivelSe(titulo),
             Linha {Celula::Campo("ErroAviso").Largura(10), Celula::Campo("Pendencia").Quebrando().AteOFim()}
                 .VisivelSe(pendencia)})
        .Rodape({Linha {Celula::Rotulo("Total de Erros: ").Negrito(),
                        Celula::Rotulo(std::to_string(painel.NumeroErros())).Largura(10),
                        Celula::Rotulo("Total de Avisos: ").Negrito(),
                        Celula::Rotulo(std::to_string(painel.NumeroAvisos())).AteOFim()}
                     .ReguaAcima()});
    relatorio.Adicionar(Secao("dbPendencias").ComLista(std::move(lista)).SemMoldura());
    return relatorio;
}

bool TfrImpressaoPendencias::Imprimir(const TPanelLink &painel, const std::string &cpf,
                                      IVisualizacaoImpressao &visualizacao)
{
    return SaidaImpressora::Imprimir(Montar(painel, cpf), visualizacao);
}

} // namespace zirk
