#include "gui/sheets/incomes/TfmRendimentoIsento.h"

#include "base/messages/TMsgErro.h"
#include "base/text/NumeroTexto.h"
#include "gui/common/AjudaZirk.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/sheets/incomes/TfmAuxiliarLucrosDividendos.h"
#include "gui/sheets/incomes/TfmAuxiliarRendimentosTribExclusiva.h"
#include "gui/sheets/incomes/TfrAvisoIsentosGanhos.h"
#include "gui/sheets/kit/FiltroEntrada.h"
#include "gui/sheets/kit/LinhasNumeradas.h"
#include "model/declaration/CadastroRendIsentosNaoTributaveis.h"
#include "model/declaration/RendLucrosDividendos.h"

namespace zirk {

// The sheet's help topic, the one of the limit of line 06, and the one of the auxiliary boards its
// buttons open.
constexpr int ContextoAjuda = 5501;
constexpr int ContextoAjudaAposentadoria = 5506;
constexpr int ContextoAjudaQuadrosAuxiliares = 3003;

namespace {

using R = RendIsentosNaoTributaveis;
using C = CampoFicha<R>;

// These texts name the fields when Ligar binds them. The spacing is part of the text, such as the
// blank after "FGTS" here and the double blank after "Parcela" below: whatever is compared with
// them must match character for character.
constexpr const char *CampoIndenizacao
    = "Indenizações por Rescisão de Contrato de Trabalho, Inclusive a Título de "
      "PDV, e por Acidente de Trabalho; e FGTS ";
constexpr const char *CampoAposentadoria
    = "Parcela  Isenta de Proventos de Aposentadoria, Reserva Remunerada, "
      "Reforma e Pensão de Declarante com 65 Anos ou mais";
constexpr const char *CampoPeculio = "Pecúlio Recebido de Entidades de Previdência Privada em Decorrência de "
                                     "Morte ou Invalidez Permanente";
constexpr const char *CampoPensao = "Pensão, Proventos de Aposentadoria ou Reforma por Moléstia Grave e "
                                    "Aposentadoria ou Reforma por Acidente em Serviço";
constexpr const char *CampoPoupanca = "Rendimentos de Cadernetas de Poupança e Letras Hipotecárias";
constexpr const char *CampoPatrimonio
    = "Transferências Patrimoniais - Doações, Heranças, Meações, e Dissolução "
      "da Sociedade Conjugal ou da Unidade Familiar";
constexpr const char *CampoOutros = "Outros - Especifique";
constexpr const char *CampoBolsa
    = "Bolsa de Estudo e Pesquisa, desde que Não Represente Vantagem ao Doador e "
      "não Caracterize Contraprestação de Serviço";
constexpr const char *CampoSocio
    = "Rendimento de Sócio ou Titular de Microempresa ou Empresa de Pequeno Porte "
      "Optante pelo Simples, exceto Pro Labore, Aluguéis e Serviços Prestados";

// Line 06 above its limit is told when left, with the help topic of the line; the value stays, as
// the check reports it too.
void ConferirLimiteAposentadoria(const R &registro)
{
    // The test is strict, so a value equal to the limit passes. The amount in the message is
    // formatted from the same constant, so the two can't drift apart.
    if (registro.GetIsentoAposentadoria() > R::LimiteAposentadoria)
        throw EErroZirkComAjuda("O valor da linha 6 não pode ser superior a R$"
                                    + NumeroTexto::FormatarPadrao(R::LimiteAposentadoria, "#,##0.00") + ".",
                                ContextoAjudaAposentadoria);
}

} // namespace

// The controls already exist when this body runs, because the header creates them in default
// member initialisers, after the base class is built. That is why the three steps can use them at
// once.
TfmRendimentoIsento::TfmRendimentoIsento(const ContextoFicha &contexto, QWidget *pai)
    : FichaRegistro(
        contexto, OperacoesRegistro<RendIsentosNaoTributaveis>::Da<CadastroRendIsentosNaoTributaveis>(), pai)
{
    DefinirAjuda();
    Ligar();
    Dispor();
    SetPrimeiroControle(ceIsentoBolsa);
}

void TfmRendimentoIsento::DefinirAjuda()
{
    AjudaZirk::DefinirContexto(this, ContextoAjuda);
    const std::pair<QWidget *, int> linhas[] = {
        {ceIsentoBolsa, 5501},       {ceIsentoPeculio, 5502},
        {ceIsentoIndenizacao, 5505}, {ceIsentoGanhos, 5503},
        {ceIsentoLucros, 5504},      {ceIsentoAposentadoria, 5506},
        {ceIsentoPensao, 5508},      {ceIsentoPoupanca, 5509},
        {ceIsentoSocio, 5510},       {ceIsentoPatrimonio, 5513},
        {blIsentoRural, 4505},       {eIsentoDescricao, 5511},
        {ceIsentoOutros, 5511},      {ceIsentosLucrosDependentes, 4502},
    };
    for (const auto &[controle, contexto] : linhas)
        AjudaZirk::DefinirContexto(controle, contexto);
    AjudaZirk::DefinirContexto(
        {BtQuadroAuxiliarLucros, BtQuadroAuxiliarPoupanca, BtQuadroAuxiliarOutros, BtQuadroAuxiliarDepend},
        ContextoAjudaQuadrosAuxiliares);
}

void TfmRendimentoIsento::Ligar()
{
    // The record handed in goes unused, because MostrarTotal asks the registry for the sum by the
    // declaration's id.
    const auto total = [this](R &) {
        MostrarTotal();
    };
    // Binds an amount and has the total worked out again after it. The locals are captured by
    // reference, which holds because the helper is called within this method and not kept.
    const auto moeda
        = [&](TCurrencyEdit *edit, const char *rotulo, double (R::*get)() const, void (R::*set)(double)) {
              campos.Ligar(C::Moeda(edit, rotulo, get, set)).Depois(total);
          };
    moeda(ceIsentoBolsa, CampoBolsa, &R::GetIsentoBolsa, &R::SetIsentoBolsa);
    moeda(ceIsentoPeculio, CampoPeculio, &R::GetIsentoPeculio, &R::SetIsentoPeculio);
    moeda(ceIsentoIndenizacao, CampoIndenizacao, &R::GetIsentoIndenizacao, &R::SetIsentoIndenizacao);
    C aposentadoria = C::Moeda(ceIsentoAposentadoria, CampoAposentadoria, &R::GetIsentoAposentadoria,
                               &R::SetIsentoAposentadoria);
    // The one value a refusal keeps: above the limit it stays stored as typed (the pending issues report
    // it, and no tax counts it), told once, with the focus back in the line; it lets the person go on by
    // Tab rather than showing its box at every leaving. Nothing is put back.
    aposentadoria.sair = [this](R &registro) {
        const double valor = registro.GetIsentoAposentadoria();
        // An empty optional differs from any number, so the first leaving always checks. The value
        // is stored before the check can throw: an amount X above the limit is told once, and
        // leaving again with X skips the check. Going to a lower Y and back to X tells it again,
        // since Y took the place of X.
        if (m_aposentadoriaAvisada != valor) {
            m_aposentadoriaAvisada = valor;
            ConferirLimiteAposentadoria(registro);
        }
        return false;
    };
    aposentadoria.lembrar = nullptr;
    aposentadoria.mantemRecusado = true;
    campos.Ligar(std::move(aposentadoria)).Depois(total);
    moeda(ceIsentoPensao, CampoPensao, &R::GetIsentoPensao, &R::SetIsentoPensao);
    moeda(ceIsentoPoupanca, CampoPoupanca, &R::GetIsentoPoupanca, &R::SetIsentoPoupanca);
    moeda(ceIsentoSocio, CampoSocio, &R::GetIsentoSocio, &R::SetIsentoSocio);
    moeda(ceIsentoPatrimonio, CampoPatrimonio, &R::GetIsentoPatrimonio, &R::SetIsentoPatrimonio);
    // The description changes no amount, so it is bound without the step that refreshes the total.
    campos.Ligar(C::Texto(eIsentoDescricao, "", &R::GetIsentoDescricao, &R::SetIsentoDescricao));
    moeda(ceIsentoOutros, CampoOutros, &R::GetIsentoOutros, &R::SetIsentoOutros);
    // The getter and the setter are not a mirrored pair: the line shows the dependants' total but
    // writes through SetRendDependentes. Look at both in the record before changing either.
    moeda(ceIsentosLucrosDependentes, CampoDependentes, &R::ObterTotalDependentes, &R::SetRendDependentes);
    moeda(ceIsentoLucros, CampoLucros, &R::GetIsentoLucros, &R::SetIsentoLucros);
    C ganhos = C::Novo(ceIsentoGanhos, "");
    ganhos.mostrar = [this](const R &registro) {
        ceIsentoGanhos->SetValue(Isentos().CalcularAvisoTotalTransporte(registro.GetIdDeclaracao()));
    };
    campos.Ligar(std::move(ganhos));
    // The button is listed among the fields under the name of the profits and dividends although
    // it holds no amount, hence the show function that does nothing.
    C botaoLucros = C::Novo(BtQuadroAuxiliarLucros, RendLucrosDividendos::Campo);
    botaoLucros.mostrar = [](const R &) {
    };
    campos.Ligar(std::move(botaoLucros));

    // These two amounts come from dialogs, so typing over them is barred; code can still set them
    // with SetValue.
    for (TCurrencyEdit *lido : {ceIsentoGanhos, ceIsentoLucros})
        lido->setReadOnly(true);
    new FiltroEntrada(ceIsentoGanhos, [this] { AbrirGanhos(); });
    new FiltroEntrada(ceIsentoLucros, [this] { TransportarLucros(); });
    connect(BtQuadroAuxiliarLucros, &QToolButton::clicked, this, [this] { TransportarLucros(); });
    using Quadro = TfmAuxiliarRendimentosTribExclusiva;
    LigarQuadro<Quadro>(BtQuadroAuxiliarPoupanca, ceIsentoPoupanca, "RendIsenPoupan");
    LigarQuadro<Quadro>(BtQuadroAuxiliarOutros, ceIsentoOutros, "RendIsenOutros", eIsentoDescricao);
    LigarQuadro<Quadro>(BtQuadroAuxiliarDepend, ceIsentosLucrosDependentes, "RendIsenDepend");
}

void TfmRendimentoIsento::Dispor()
{
    // The rows appear in the order they are added, and their numbers are plain text. Putting a row
    // in the middle means renumbering those after it by hand, along with the message that speaks
    // of "linha 6".
    LinhasNumeradas linhas(Detalhe());
    linhas.Acrescentar(
        "01.",
        "Bolsa de estudo e pesquisa, desde que não represente vantagem ao doador e não caracterize "
        "contraprestação de serviço",
        ceIsentoBolsa);
    linhas.Acrescentar(
        "02.",
        "Capital das apólices de seguro ou pecúlio pago por morte do segurado, prêmio de seguro "
        "restituído em qualquer caso e pecúlio recebido de entidades de previdência privada em "
        "decorrência de morte ou invalidez permanente",
        ceIsentoPeculio);
    linhas.Acrescentar(
        "03.",
        "Indenizações por rescisão de contrato de trabalho, inclusive a título de PDV, e por acidente "
        "de trabalho; e FGTS ",
        ceIsentoIndenizacao);
    linhas.Acrescentar(
        "04.",
        "Lucro na alienação de bens e/ou direitos de pequeno valor ou do único imóvel; lucro na venda "
        "de imóvel residencial para aquisição de outro imóvel residencial; redução do ganho de "
        "capital ",
        ceIsentoGanhos);
    linhas.Acrescentar("05.", "Lucros e dividendos recebidos pelo titular e pelos dependentes",
                       ceIsentoLucros, BtQuadroAuxiliarLucros);
    linhas.Acrescentar(
        "06.",
        "Parcela isenta de proventos de aposentadoria, reserva remunerada, reforma e pensão de "
        "declarante com 65 anos ou mais",
        ceIsentoAposentadoria);
    linhas.Acrescentar(
        "07.",
        "Pensão, proventos de aposentadoria ou reforma por moléstia grave e aposentadoria ou reforma "
        "por acidente em serviço",
        ceIsentoPensao);
    linhas.Acrescentar("08.", "Rendimentos de cadernetas de poupança e letras hipotecárias", ceIsentoPoupanca,
                       BtQuadroAuxiliarPoupanca);
    linhas.Acrescentar(
        "09.",
        "Rendimento de sócio ou titular de microempresa ou empresa de pequeno porte optante pelo "
        "Simples, exceto pro labore, aluguéis e serviços prestados",
        ceIsentoSocio);
    linhas.Acrescentar("10.",
                       "Transferências patrimoniais - doações, heranças, meações, e dissolução da sociedade "
                       "conjugal ou da unidade familiar",
                       ceIsentoPatrimonio);
    // The rural share is a label, not an edit: Carregar fills it and nothing is bound to it in
    // Ligar.
    linhas.Acrescentar("11.", "Parcela isenta correspondente à atividade rural", blIsentoRural);
    linhas.AcrescentarOutros("12.", eIsentoDescricao, ceIsentoOutros, BtQuadroAuxiliarOutros);
    linhas.Acrescentar("13.", "Demais rendimentos isentos e não-tributáveis dos dependentes",
                       ceIsentosLucrosDependentes, BtQuadroAuxiliarDepend);
    linhas.Acrescentar("", "TOTAL", blIsentoTotal);
}

void TfmRendimentoIsento::Carregar(const IdDeclaracao &id)
{
    // The base class loads first, since the steps below depend on the record it leaves; Registro()
    // may still be null, and then no figure is worked out.
    FichaRegistro::Carregar(id);
    // Forgets the value told for the previous declaration. Otherwise the same excess in the next
    // one would pass without a word.
    m_aposentadoriaAvisada.reset();
    SetPrimeiroControle(ceIsentoBolsa);
    if (Registro()) {
        GuardaExcecoes::Executar([this] {
            // The rural share is written here and nowhere else in the sheet, so it changes at the
            // next load and not while the user types.
            blIsentoRural->SetTexto(NumeroTexto::FormatarNumero(Isentos().CalcularIsentoRural(Id()), 2));
        });
        MostrarTotal();
    }
    // Leaving the sheet always saves it.
    SetModificado(true);
}

void TfmRendimentoIsento::CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia)
{
    // The load has to come first: AbrirGanhos returns at once when there is no record.
    Carregar(id);
    for (const char *linha04 : {TfrAvisoIsentosGanhos::CampoPequeno, TfrAvisoIsentosGanhos::CampoUnico,
                                TfrAvisoIsentosGanhos::CampoOutros, TfrAvisoIsentosGanhos::CampoMoeda})
        if (pendencia.Campo == linha04) {
            AbrirGanhos(pendencia.Campo);
            return;
        }
    FocarCampoPendente(pendencia, campos.CamposPendentes());
}

void TfmRendimentoIsento::MostrarTotal()
{
    // The sum comes from the registry and is not added up from the edits, so the rule for what
    // counts lives in one place.
    blIsentoTotal->SetTexto(NumeroTexto::FormatarNumero(Isentos().CalcularTotal(Id()), 2));
}

CadastroRendIsentosNaoTributaveis &TfmRendimentoIsento::Isentos()
{
    // Asked of the facade at every call and not kept, so the sheet holds no reference of its own
    // to the registry.
    return Fachada().Cadastro<CadastroRendIsentosNaoTributaveis>();
}

void TfmRendimentoIsento::AbrirGanhos(const std::string &campoPendente)
{
    if (!Registro())
        return;
    try {
        // A save that throws goes to the handler below, so the dialog doesn't open over a record
        // that could not be saved.
        Salvar();
        // The mark is set again after the save, to keep the rule that leaving the sheet saves it.
        SetModificado(true);
        ceIsentoGanhos->SetValue(
            TfrAvisoIsentosGanhos::Executar(*Registro(), Isentos(), campoPendente, Mensagens(), window(),
                                            [this](QWidget *dono) { emit CalculadoraPedida(dono); }));
        MostrarTotal();
    } catch (const std::exception &erro) {
        // The exception's text goes in as the argument of "%s" rather than as the format itself,
        // so a percent sign in it is not part of the format.
        Mensagens().MostrarErro("%s", {std::string(erro.what())});
    }
}

void TfmRendimentoIsento::TransportarLucros()
{
    if (!Registro())
        return;
    GuardaExcecoes::Executar([this] {
        std::string descricoes;
        ceIsentoLucros->SetValue(TfmAuxiliarLucrosDividendos::TransportarLucros(
            Fachada(), Id(), TfmAuxiliarLucrosDividendos::Completa, descricoes, ceIsentoLucros->Value(),
            Mensagens(), window()));
        // The value was set by code, so the change is announced by hand before campos checks the
        // field. The total is not refreshed directly here: that step is the one bound to the field
        // in Ligar.
        emit ceIsentoLucros->Alterado();
        campos.Conferir(ceIsentoLucros);
    });
}

} // namespace zirk
