/*
 * Prints the worksheet as a single record whose cells are all separate fields, one for each month
 * and row. Grade lays the cells out and Campos supplies their values; both run over Prefixos and
 * the same Planilha table and must build the same names. Montar returns nothing when the list
 * holds no values, and otherwise puts both into one section of a landscape page.
 */
#include "printing/statements/TfrImpressaoRendaVariavelPlanilha.h"

#include "facade/IFachadaZirk.h"
#include "model/common/Formatador.h"
#include "model/common/IdDeclaracao.h"
#include "model/variableincome/CadastroRendaVariavelPlanilha.h"
#include "model/variableincome/FamiliaRendaVariavelPlanilha.h"
#include "model/variableincome/RendaVariavelPlanilha.h"
#include "printing/common/NomeDoDocumento.h"
#include "printing/common/NomesImpressos.h"
#include "printing/common/TabelasDaRendaVariavel.h"

#include <array>
#include <cmath>

namespace zirk {

using namespace relatorio;

namespace {

// The position is the month number minus one: FEV at index 1 is month 2. The order must also match
// MesesPorExtenso, which heads the columns.
constexpr std::array<const char *, 12> Prefixos {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                                 "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};

// The text of a line's value in a month: money, or the rate as a whole percentage ("20 %").
std::string ValorDoMes(const LinhaDaPlanilha &linha, const RendaVariavelPlanilha &mes)
{
    const double valor = (mes.*linha.valor)();
    // Rounded, not truncated, because a binary fraction can fall just short: 0.29 * 100 gives
    // 28.999..., which prints as "29 %".
    return linha.taxa ? std::to_string(std::lround(valor * 100)) + " %" : Formatador::FormatarValor(valor);
}

// The row label and the twelve months add up to 100: 16 + 12 * 7. Widening one means narrowing
// another to keep that sum.
constexpr double LarguraRotulo = 16;
constexpr double LarguraMes = 7;
constexpr double TamanhoGrade = 6.5;

Banda Grade()
{
    const TabelaDaPlanilha &planilha = TabelasDaRendaVariavel::Planilha();
    // The empty first cell keeps the month names over their columns, past the row labels.
    std::vector<Celula> cabecas {Celula::Rotulo("").Largura(LarguraRotulo)};
    for (const char *mes : MesesPorExtenso)
        cabecas.push_back(Celula::Rotulo(mes).Negrito().Tamanho(TamanhoGrade).Largura(LarguraMes).Direita());
    Banda grade {
        Linha {Celula::Rotulo(planilha.cabeca.rotulo).Negrito(),
               Celula::Rotulo("(Valores em Reais)").AteOFim().Direita()}
            .ReguaAbaixo(),
        Linha(std::move(cabecas)).ReguaAbaixo(),
    };
    for (const LinhaDaPlanilha &linha : planilha.linhas) {
        std::vector<Celula> celulas {
            Celula::Rotulo(linha.rotulo).Tamanho(TamanhoGrade).Largura(LarguraRotulo)};
        for (const char *prefixo : Prefixos)
            celulas.push_back(Celula::Campo(std::string(prefixo) + "_" + linha.chave)
                                  .Tamanho(TamanhoGrade)
                                  .Largura(LarguraMes)
                                  .Direita());
        grade.push_back(Linha(std::move(celulas)));
    }
    return grade;
}

} // namespace

TfrImpressaoRendaVariavelPlanilha::TfrImpressaoRendaVariavelPlanilha(IFachadaZirk &fachada)
    : ImpressaoDemonstrativo(fachada)
{
}

std::shared_ptr<CamposPorNome> TfrImpressaoRendaVariavelPlanilha::Campos(const IdDeclaracao &id)
{
    std::shared_ptr<IIteratorRendaVariavelPlanilha> meses
        = m_fachada.Lista<CadastroRendaVariavelPlanilha>(id).Recuperar();
    // One record holds the whole year, so the functions below ignore the record index.
    auto campos = std::make_shared<CamposPorNome>([] { return 1; });
    for (std::size_t i = 0; i < Prefixos.size(); ++i) {
        const int numero = static_cast<int>(i) + 1;
        for (const LinhaDaPlanilha &linha : TabelasDaRendaVariavel::Planilha().linhas) {
            // The line is captured by reference, so the table must outlive the fields; the month
            // list is shared and stays alive with them.
            campos->Campo(std::string(Prefixos[i]) + "_" + linha.chave, [meses, numero, &linha](int) {
                const RendaVariavelPlanilha *mes = meses->BuscarPorMes(numero);
                // A month the list lacks leaves its column blank instead of showing zeros.
                return mes ? ValorDoMes(linha, *mes) : std::string();
            });
        }
    }
    return campos;
}

std::optional<Relatorio> TfrImpressaoRendaVariavelPlanilha::Montar(const IdDeclaracao &id)
{
    if (!m_fachada.Lista<CadastroRendaVariavelPlanilha>(id).Recuperar()->TemValores())
        return std::nullopt;
    Relatorio relatorio
        = NovoRelatorio(id, NomeDoDocumento::RendaVariavel, TabelasDaRendaVariavel::Titulo().rotulo);
    relatorio.DefinirPaisagem(true);
    // The footer of this form is empty.
    relatorio.DefinirRodapePagina({});
    relatorio.Adicionar(Secao("srRendaVariavelPlanilha").Valores(Campos(id)).Linhas(Grade()));
    return relatorio;
}

bool TfrImpressaoRendaVariavelPlanilha::Imprimir(const IdDeclaracao &id, IVisualizacaoImpressao &visualizacao)
{
    return Enviar(Montar(id), visualizacao);
}

int TfrImpressaoRendaVariavelPlanilha::GravarPdf(const IdDeclaracao &id, const std::string &caminho,
                                                 const GravacaoSegura &disco)
{
    return Gravar(Montar(id), caminho, disco);
}

} // namespace zirk
