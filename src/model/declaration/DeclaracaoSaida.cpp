/*
 * Computes the tax, the domestic employer's contribution cap and the pending issues of a departure
 * declaration from its two dates. MesInicial and MesFinal reduce the dates to months of 2007, and
 * the span between them scales both the tax table and the cap. The checks raise exceptions, which
 * VerificarPendencias turns into entries of the list. Both dates must be set before a check runs,
 * because the checks read the stored dates as well as the text they are given.
 */
#include "model/declaration/DeclaracaoSaida.h"

#include "base/text/Texto.h"
#include "model/common/RelancarNaFicha.h"
#include "model/common/Validador.h"
#include "model/declaration/ExcecoesSaida.h"
#include "model/declaration/TabelaProgressiva.h"

namespace zirk {

namespace {

// The domestic employer's contribution that each month allows.
constexpr double ContribuicaoAteAbril = 36.00;
constexpr double ContribuicaoDepoisDeAbril = 42.00;

constexpr const char *CampoCPFProcurador = "N.º do CPF do Procurador";
constexpr const char *CampoNaoResidente = "Data da caracterização da condição de não-residente";
constexpr const char *CampoResidente = "Data da caracterização da condição de residente no país";
constexpr const char *NaoResidenteInvalida
    = "Data da caracterização da condição de não-residente em branco ou  inválida.";
constexpr const char *ForaDoExercicio
    = "Data inválida. Este programa se destina exclusivamente a saída definitiva do país ocorrida em 2007";

int Ano(TDateTime data)
{
    return DataHora::Decompor(data).ano;
}

// The month of a date of the year, or the given month when the date falls in another year.
int MesNoAno(TDateTime data, int mesForaDoAno)
{
    DataDecomposta partes = DataHora::Decompor(data);
    // A date in August 2007 gives 8, while a residence that began in 2005 gives the fallback of
    // MesInicial, 1, so the year counts from January.
    return partes.ano == DeclaracaoSaida::AnoSaida ? partes.mes : mesForaDoAno;
}

} // namespace

DeclaracaoSaida::DeclaracaoSaida(IdDeclaracao *id)
    : DeclaracaoCompleta(id)
{
}

// ---- the months of residence

int DeclaracaoSaida::MesInicial() const
{
    return MesNoAno(m_dataResidente, 1);
}

int DeclaracaoSaida::MesFinal() const
{
    return MesNoAno(m_dataNaoResidente, 12);
}

int DeclaracaoSaida::CalcularMesesResidencia() const
{
    // Both end months count whole, whatever the day: March to August gives 8 - 3 + 1 = 6.
    int meses = MesFinal() - MesInicial() + 1;
    // A start month after the departure month gives zero or less, as October to March gives -6.
    // The floor of one month keeps the table's brackets from shrinking to nothing.
    return meses <= 0 ? 1 : meses;
}

double DeclaracaoSaida::CalcularImpostoTabela(double base)
{
    using Tabela = TabelaProgressiva;
    const long double meses = CalcularMesesResidencia();
    const bool anoInteiro = meses == 12;
    long double imposto;
    // The bracket limits are always the monthly ones times the months, and a base exactly on a
    // limit stays in the lower bracket. Only the amount to deduct switches to the annual constant
    // when all 12 months count.
    if (base <= meses * Tabela::LimiteIsencaoMensal)
        return 0;
    if (base <= meses * Tabela::LimiteFaixa15Mensal)
        imposto = base * 0.15L - (anoInteiro ? Tabela::Deducao15 : meses * Tabela::Deducao15Mensal);
    else
        imposto = base * 0.275L - (anoInteiro ? Tabela::Deducao275 : meses * Tabela::Deducao275Mensal);
    // The tax is cut to cents first and then kept from going below zero, in case the deduction
    // exceeds the rate's share of the base.
    double cortado = Cortar(static_cast<double>(imposto));
    return cortado < 0 ? 0 : cortado;
}

double DeclaracaoSaida::CalcularLimiteContribuicaoPrevidenciaria() const
{
    double limite = 0;
    // For March to August the loop adds 2 x 36.00 and 4 x 42.00, which is 240.00.
    for (int mes = MesInicial(); mes <= MesFinal(); ++mes)
        limite += mes <= 4 ? ContribuicaoAteAbril : ContribuicaoDepoisDeAbril;
    const int meses = CalcularMesesResidencia();
    // The thirteenth salary and the vacation third come in proportion to the months, each cut to
    // cents apart. Six months add 21.00 and 7.00, for a cap of 268.00; twelve months give 480.00 +
    // 42.00 + 14.00 = 536.00, the same as LimiteContribuicaoPrevidenciaria of the complete model.
    return limite + Cortar(meses * ContribuicaoDepoisDeAbril / 12)
        + Cortar(meses * ContribuicaoDepoisDeAbril / 36);
}

double DeclaracaoSaida::CalcularContribuicaoPrevidenciaria()
{
    return LimitarContribuicaoPrevidenciaria(CalcularLimiteContribuicaoPrevidenciaria());
}

// ---- the checks

void DeclaracaoSaida::ValidarAnoSaida(const std::string &data)
{
    // The form is validated before the year is read, so a malformed text never reaches the year
    // comparison.
    if (Ano(Validador::ValidarFormaData(data)) != AnoSaida)
        throw EDataDiferenteExercicio(ForaDoExercicio);
}

void DeclaracaoSaida::ValidarOrdemDatas() const
{
    if (m_dataResidente > m_dataNaoResidente)
        throw EDataPosteriorSaida(
            "A data da caracterização da condição de residente no país deve ser anterior à "
            "data da condição de não-residente");
}

// The date's form first, then its year: the departure happened in the year, after the base year the
// general date check allows. The order is compared once both of the declaration's dates are in it.
void DeclaracaoSaida::ValidarDataNaoResidente(const std::string &data) const
{
    // The departure date is mandatory, and its absence is judged by the stored date, not by the
    // text.
    if (m_dataNaoResidente <= 0)
        throw EDataNaoResidente(NaoResidenteInvalida);
    RelancarNaFicha<EDataInvalida, EDataNaoResidente>([&] { ValidarAnoEOrdem(data); });
}

void DeclaracaoSaida::ValidarDataResidente(const std::string &data) const
{
    // Unlike the departure date, this one may be left out; the months then count from January.
    if (m_dataResidente <= 0)
        return;
    RelancarNaFicha<EDataInvalida, EDataResidente>([&] { ValidarAnoEOrdem(data); });
}

void DeclaracaoSaida::ValidarAnoEOrdem(const std::string &data) const
{
    ValidarAnoSaida(data);
    // The order is compared on the stored dates, not on the text, so a new date has to be set
    // before it is validated. A date outside the year, or one not informed, skips the comparison.
    if (Ano(m_dataResidente) == AnoSaida && Ano(m_dataNaoResidente) == AnoSaida)
        ValidarOrdemDatas();
}

void DeclaracaoSaida::ValidarProcurador(const std::string &cpf, const std::string &nome,
                                        const std::string &endereco)
{
    // The CPF counts as absent when nothing is left without its mask, and name and address count
    // as filled only if something remains after trimming. With all three blank there is no
    // attorney and nothing is raised.
    if (TClasseStr::RetirarMascara(cpf).empty()
        && (!Texto::Aparar(nome).empty() || !Texto::Aparar(endereco).empty()))
        throw ECPFProcurador("Nome e/ou Endereço preenchido e CPF do procurador ausente");
}

// ---- the pending-issue check

void DeclaracaoSaida::VerificarPendencias(ListaPendencias &lista)
{
    DeclaracaoCompleta::VerificarPendencias(lista);
    VerificarProcurador(lista);
    VerificarDatas(lista);
}

// The attorney's own check warns; on this sheet an invalid CPF is an error.
void DeclaracaoSaida::VerificarProcurador(ListaPendencias &lista)
{
    const Procurador &procurador = *Cadastro<CadastroProcuradores>().Recuperar(*m_id);
    ColetorPendencias coletor(lista, Ficha, 0);
    // The two checks exclude each other: this one needs a CPF, and the next one raises only
    // without it, so the field gets at most one of the two messages.
    if (!TClasseStr::RetirarMascara(procurador.GetCPF()).empty())
        coletor.VerificarComTexto<Ezirk>(CampoCPFProcurador, true, "CPF do Procurador inválido",
                                         [&] { procurador.ValidarCPF(procurador.GetCPF()); });
    coletor.VerificarComTexto<ECPFProcurador>(
        CampoCPFProcurador, true, "Nome e/ou Endereço preenchido e CPF do procurador ausente",
        [&] { ValidarProcurador(procurador.GetCPF(), procurador.GetNome(), procurador.GetEndereco()); });
}

void DeclaracaoSaida::VerificarDatas(ListaPendencias &lista)
{
    ColetorPendencias coletor(lista, Ficha, 0);
    // Each kind of failure has its own text. The order failure is worded here from the departure
    // date's side, while the exception's own message speaks of the residence date.
    try {
        ValidarDataNaoResidente(DataHora::DataParaTexto(m_dataNaoResidente));
    } catch (const EDataPosteriorSaida &) {
        coletor.Adicionar(
            true, CampoNaoResidente,
            "A data da caracterização da condição de não-residente no país deve ser posterior à "
            "data da condição de residente");
    } catch (const EDataNaoResidente &) {
        coletor.Adicionar(true, CampoNaoResidente, NaoResidenteInvalida);
    } catch (const EDataDiferenteExercicio &) {
        coletor.Adicionar(true, CampoNaoResidente, ForaDoExercicio);
    }
    // Dates in the wrong order raise here too, since both validations end in the same order check.
    coletor.Verificar(CampoResidente,
                      [&] { ValidarDataResidente(DataHora::DataParaTexto(m_dataResidente)); });
}

} // namespace zirk
