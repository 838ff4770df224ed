/*
 * Builds the monthly variable-income report from one table of lines, which it walks twice:
 * BlocoDoMes turns the lines into the printed layout, and Campos turns the same lines into
 * functions that fetch the values. The two meet only through field names, so both must derive a
 * name from a line in the same way. Montar joins them in a list section, and Imprimir and
 * GravarPdf pass its result to the base class.
 */
#include "printing/statements/TfrImpressaoRendaVariavel.h"

#include "facade/IFachadaZirk.h"
#include "model/common/Formatador.h"
#include "model/common/IdDeclaracao.h"
#include "model/variableincome/CadastroRendaVariavel.h"
#include "model/variableincome/FamiliaRendaVariavel.h"
#include "printing/common/NomeDoDocumento.h"
#include "printing/common/TabelasDaRendaVariavel.h"

#include <functional>

namespace zirk {

using namespace relatorio;

namespace {

// A single-value line joins both widths, 50 + 25 = 75, so its value starts where the day-trade
// column does.
constexpr double LarguraRotulo = 50;
constexpr double LarguraColuna = 25;

// The suffix is the line's field name: "X" prints the fields "OCX" and "DTX", which Campos
// registers under the same prefixes.
Linha LinhaDeDuasColunas(const std::string &rotulo, const std::string &sufixo, bool centrada = false)
{
    Celula comuns = Celula::Campo("OC" + sufixo).Largura(LarguraColuna);
    Celula dayTrade = Celula::Campo("DT" + sufixo).AteOFim();
    return Linha {Celula::Rotulo(rotulo).Largura(LarguraRotulo),
                  centrada ? comuns.Centro() : comuns.Direita(),
                  centrada ? dayTrade.Centro() : dayTrade.Direita()};
}

Banda BlocoDoMes(const TabelaDaRendaVariavel &tabela)
{
    using P = LinhaDaRendaVariavel::Parte;
    Banda bloco;
    P parte = P::Titulo;
    for (const LinhaDaRendaVariavel &linha : tabela) {
        // Compared before parte is updated, so it is true only where the part changes; the rule
        // above the results depends on this order.
        const bool primeira = linha.parte != parte;
        parte = linha.parte;
        switch (linha.parte) {
        case P::Titulo:
            bloco.push_back(Linha {Celula::Rotulo(linha.rotulo).Negrito(),
                                   Celula::Campo(linha.campo).Negrito(),
                                   Celula::Rotulo("(Valores em Reais)").AteOFim().Direita()}
                                .ReguaAbaixo());
            break;
        case P::Cabecas:
            bloco.push_back(
                Linha {Celula::Rotulo(linha.rotulo).Negrito().Largura(LarguraRotulo),
                       Celula::Rotulo(linha.textoComuns).Negrito().Largura(LarguraColuna).Direita(),
                       Celula::Rotulo(linha.textoDayTrade).Negrito().AteOFim().Direita()}
                    .ReguaAbaixo());
            break;
        case P::Consolidacao:
            // A heading inside the consolidation has no value, and Campos skips it by the same
            // test.
            if (linha.Cabeca())
                bloco.push_back(Linha {Celula::Rotulo(linha.rotulo).Negrito().AteOFim()}.ReguaAcima());
            else
                bloco.push_back(Linha {Celula::Rotulo(linha.rotulo).Largura(LarguraRotulo + LarguraColuna),
                                       Celula::Campo(linha.campo).AteOFim().Direita()});
            break;
        case P::Mercado:
        case P::Resultado: {
            // A line without a reader for the common column shows fixed text there; both columns
            // are then centred.
            Linha duas = LinhaDeDuasColunas(linha.rotulo, linha.campo, !linha.comuns);
            // The results are ruled off the markets.
            bloco.push_back(primeira && linha.parte == P::Resultado ? duas.ReguaAcima() : duas);
            break;
        }
        }
    }
    return bloco;
}

// The text of a value of the month, or the rate the line gives in its place.
std::function<std::string(const RendaVariavel &, int)> ValorOuTaxa(const LinhaDaRendaVariavel::Leitura &valor,
                                                                   const std::string &taxa)
{
    // Both are captured by value because the function is stored in the fields and called after the
    // loop over the table has ended.
    return [valor, taxa](const RendaVariavel &mes, int numero) {
        return valor ? Formatador::FormatarValor(valor(mes, numero)) : taxa;
    };
}

} // namespace

TfrImpressaoRendaVariavel::TfrImpressaoRendaVariavel(IFachadaZirk &fachada)
    : ImpressaoDemonstrativo(fachada)
{
}

std::shared_ptr<CamposPorNome> TfrImpressaoRendaVariavel::Campos(const IdDeclaracao &id)
{
    // The functions below share ownership of this list, so it lives as long as the fields do.
    std::shared_ptr<IIteratorRendaVariavel> meses = m_fachada.Lista<CadastroRendaVariavel>(id).Recuperar();
    auto campos = std::make_shared<CamposPorNome>([meses] { return meses->Quantidade(); });
    // Record k is month k + 1; a month the list does not hold answers an empty text.
    auto doMes = [meses](std::function<std::string(const RendaVariavel &, int)> valor) {
        // Months are looked up by number, not by position: record 1 asks for month 2.
        return [meses, valor](int registro) -> std::string {
            const RendaVariavel *mes = meses->BuscarPorMes(registro + 1);
            return mes ? valor(*mes, registro + 1) : std::string();
        };
    };
    for (const LinhaDaRendaVariavel &linha : TabelasDaRendaVariavel::Mes(m_fachada, id)) {
        using P = LinhaDaRendaVariavel::Parte;
        if (linha.parte == P::Titulo) {
            // The title needs only the month number, but going through doMes leaves it empty for a
            // month the list lacks.
            campos->Campo(linha.campo, doMes([](const RendaVariavel &, int mes) {
                              return TabelasDaRendaVariavel::NomeDoMes(mes);
                          }));
        } else if (linha.parte == P::Cabecas || linha.Cabeca()) {
            // Headings print fixed labels only, so they have no field to register.
            continue;
        } else if (linha.DuasColunas()) {
            campos->Campo("OC" + linha.campo, doMes(ValorOuTaxa(linha.comuns, linha.textoComuns)));
            campos->Campo("DT" + linha.campo, doMes(ValorOuTaxa(linha.dayTrade, linha.textoDayTrade)));
        } else {
            // A single value is read through the common column's reader and keeps the bare field
            // name that BlocoDoMes uses.
            campos->Campo(linha.campo, doMes(ValorOuTaxa(linha.comuns, linha.textoComuns)));
        }
    }
    return campos;
}

std::optional<Relatorio> TfrImpressaoRendaVariavel::Montar(const IdDeclaracao &id)
{
    if (!m_fachada.Lista<CadastroRendaVariavel>(id).Recuperar()->TemValores())
        return std::nullopt;
    Relatorio relatorio
        = NovoRelatorio(id, NomeDoDocumento::RendaVariavel, TabelasDaRendaVariavel::Titulo().rotulo);
    Lista meses("jitpRendaVariavel", Campos(id));
    meses.Detalhe(BlocoDoMes(TabelasDaRendaVariavel::Mes(m_fachada, id)));
    relatorio.Adicionar(Secao("srRendaVariavel").ComLista(std::move(meses)));
    return relatorio;
}

bool TfrImpressaoRendaVariavel::Imprimir(const IdDeclaracao &id, IVisualizacaoImpressao &visualizacao)
{
    return Enviar(Montar(id), visualizacao);
}

int TfrImpressaoRendaVariavel::GravarPdf(const IdDeclaracao &id, const std::string &caminho,
                                         const GravacaoSegura &disco)
{
    return Gravar(Montar(id), caminho, disco);
}

} // namespace zirk
