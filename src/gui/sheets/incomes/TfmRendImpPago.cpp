/*
 * Edits one record of incomes and tax paid through seven money fields, with the same code serving
 * the holder and the dependants: a table of accessors, list keys and control names holds what
 * differs. Construction picks the table, then Ligar ties the fields to the record and creates the
 * itemising buttons, and Dispor lays both out, so Ligar has to run first. From then on a field
 * writes its value when it is left. The carnê-leão has its own leaving step, which may ask a
 * question, and the dividends are filled only from the record or from their itemising window.
 */
#include "gui/sheets/incomes/TfmRendImpPago.h"

#include "base/messages/TMsgErro.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/controls/FocoDevolvido.h"
#include "gui/sheets/incomes/TfmAuxiliarLucrosDividendos.h"
#include "gui/sheets/incomes/TfmAuxiliarRendimentosTribExclusiva.h"
#include "gui/sheets/incomes/TfmImpPago.h"
#include "gui/sheets/kit/FiltroEntrada.h"
#include "model/declaration/CadastroRendImpostoPago.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/RendLucrosDividendos.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>

#include <cmath>

namespace zirk {

using R = RendImpostoPago;
using C = CampoFicha<R>;

struct TfmRendImpPago::Linhas
{
    // A line of the record: the accessor pair its field reads and writes through, and the key of
    // the list that its itemising window opens.
    struct Linha
    {
        double (R::*get)() const;
        void (R::*set)(double);
        const char *lista;
    };
    Linha rendimentos, carneLeao, isentos, decimoTerceiro, exclusivos, lei11033;
    // The dividends stay outside Linha because their window is opened by a mode of
    // RendLucrosDividendos and not by a list key.
    double (R::*getLucros)() const;
    void (R::*setLucros)(double);
    const char *modoLucros;
    const char *nomeIsento, *nome13, *nomeExclusivo;
};

// Both tables are built once and live as long as the program, so the reference may be kept. Being
// static, the method can already serve the constructor's initialiser list.
const TfmRendImpPago::Linhas &TfmRendImpPago::LinhasDe(bool dependentes)
{
    // The values are matched to Linhas by position. The six lines have the same type, so two of
    // them swapped would still compile and tie a field to the wrong value; a new member needs its
    // place in both tables.
    static const Linhas titular {
        {&R::GetRendTribPFImpPago, &R::SetRendTribPFImpPago, "TotRendTribPFImpPago"},
        {&R::GetImpComplementarPFImpPago, &R::SetImpComplementarPFImpPago, "CarneLeaoPFImpPago"},
        {&R::GetRendTribIsenNTribPFImpPago, &R::SetRendTribIsenNTribPFImpPago, "RendIsentoPFImpPagoTitular"},
        {&R::GetRendTribExcl13Titular, &R::SetRendTribExcl13Titular, "RendTribExcl13Titular"},
        {&R::GetRendTribExclPFImpPago, &R::SetRendTribExclPFImpPago, "RendTribExclusPFImpPagoTitular"},
        {&R::GetImpRendFonteTit, &R::SetImpRendFonteTit, "ImpRedFonte"},
        &R::GetLucrosDividendos,
        &R::SetLucrosDividendos,
        RendLucrosDividendos::Titular,
        "ceRendIsentoPFImpPagoTitular",
        "ce13Titular",
        "ceRendTribExclusPFImpPagoTitular"};
    static const Linhas dependentesLinhas {
        {&R::GetRendTribPFImpPagoDependentes, &R::SetRendTribPFImpPagoDependentes,
         "RendTribExclusPFImpPagoDependente"},
        {&R::GetImpComplementarPFImpPagoDependentes, &R::SetImpComplementarPFImpPagoDependentes,
         "CarneLeaoPFImpPagoDep"},
        {&R::GetRendTribIsenNTribDependentes, &R::SetRendTribIsenNTribDependentes,
         "RendIsentoPFImpPagoDependente"},
        {&R::GetRendTribExcl13Dependentes, &R::SetRendTribExcl13Dependentes, "Rend13Dependentes"},
        {&R::GetRendTribExclDependentes, &R::SetRendTribExclDependentes, "RendExcDep"},
        {&R::GetImpRendFonteDep, &R::SetImpRendFonteDep, "ImpRedFonteDep"},
        &R::GetLucrosDividendosDependentes,
        &R::SetLucrosDividendosDependentes,
        RendLucrosDividendos::Dependente,
        "ceIsentoDependente",
        "ceRend13Dependentes",
        "ceRendExc"};
    return dependentes ? dependentesLinhas : titular;
}

TfmRendImpPago::TfmRendImpPago(const ContextoFicha &contexto, QWidget *pai)
    : TfmRendImpPago(contexto, false, pai)
{
}

// The control names are chosen with the parameter, not with m_dependentes: the three fields are
// declared before that member and so are initialised while it is still unset.
TfmRendImpPago::TfmRendImpPago(const ContextoFicha &contexto, bool dependentes, QWidget *pai)
    : FichaRegistro(contexto, OperacoesRegistro<RendImpostoPago>::Da<CadastroRendImpostoPago>(), pai)
    , ceIsento(NovosControles::Moeda(LinhasDe(dependentes).nomeIsento, Mensagens()))
    , ce13(NovosControles::Moeda(LinhasDe(dependentes).nome13, Mensagens()))
    , ceExclusivo(NovosControles::Moeda(LinhasDe(dependentes).nomeExclusivo, Mensagens()))
    , m_dependentes(dependentes)
{
    // The holder's exempt line takes a sign.
    ceIsento->SetSomentePositivo(dependentes);
    Ligar();
    Dispor();
    SetPrimeiroControle(ceTotRendTribPFImpPago);
}

void TfmRendImpPago::Ligar()
{
    const Linhas &linhas = LinhasDe(m_dependentes);
    // Every change is written when its field is left.
    const auto gravar = [this](R &) {
        // With no modification pending nothing is saved, so merely passing through the fields does
        // not write to the store.
        if (GetModificado())
            Salvar();
        return false;
    };
    const auto moeda = [&](TCurrencyEdit *edit, const Linhas::Linha &linha, const char *rotulo) {
        C campo = C::Moeda(edit, rotulo, linha.get, linha.set);
        campo.gravar = gravar;
        campos.Ligar(std::move(campo));
    };
    moeda(ceTotRendTribPFImpPago, linhas.rendimentos, "");
    campos.Ligar(CarneLeao());
    moeda(ceIsento, linhas.isentos, "");
    moeda(ce13, linhas.decimoTerceiro, "");
    moeda(ceExclusivo, linhas.exclusivos, "");
    moeda(ceImpRedFonte, linhas.lei11033, CampoLei11033);
    C lucros = C::Moeda(ceLucros, "", linhas.getLucros, linhas.setLucros);
    lucros.gravar = gravar;
    campos.Ligar(std::move(lucros));
    C botaoLucros = C::Novo(btLucros, RendLucrosDividendos::Campo);
    // The button has no value of its own to show, so this step is deliberately empty; the link
    // exists for its label, RendLucrosDividendos::Campo.
    botaoLucros.mostrar = [](const R &) {
    };
    campos.Ligar(std::move(botaoLucros));

    // Nothing can be typed here: a new amount comes through TransportarLucros.
    ceLucros->setReadOnly(true);
    connect(btLucros, &QToolButton::clicked, this, [this] { TransportarLucros(); });
    QuadroAuxiliar::AbrirPeloCampo(ceLucros, btLucros);
    new FiltroEntrada(ceImpRedFonte, [this] { Mensagens().MostrarInformacao(TfmImpPago::AvisoLei11033); });

    using Quadro = TfmAuxiliarRendimentosTribExclusiva;
    const std::pair<const Linhas::Linha *, TCurrencyEdit *> itemizadas[]
        = {{&linhas.rendimentos, ceTotRendTribPFImpPago},
           {&linhas.isentos, ceIsento},
           {&linhas.decimoTerceiro, ce13},
           {&linhas.exclusivos, ceExclusivo},
           {&linhas.lei11033, ceImpRedFonte}};
    // Parallel to itemizadas: the button at position i itemises the field and list at position i,
    // and the loop below counts on five entries in both.
    const char *botoes[]
        = {"BtTotRendTribPFImpPago", "BtRendIsentoPFImpPagoTitular", "Bt13", "BtRendExc", "BtImpRedFonte"};
    for (int i = 0; i < 5; ++i) {
        auto *botao = NovosControles::Quadro(botoes[i]);
        m_botoes.push_back(botao);
        LigarQuadro<Quadro>(botao, itemizadas[i].second, itemizadas[i].first->lista);
    }
    auto *botaoCarne = NovosControles::Quadro("BtCarneLeaoPFImpPago");
    m_botoes.insert(m_botoes.begin() + 1, botaoCarne);
    LigarQuadro<Quadro>(botaoCarne, ceCarneLeaoPFImpPago, linhas.carneLeao.lista);
}

C TfmRendImpPago::CarneLeao()
{
    // A copy, which the lambdas capture by value because they outlive this call.
    const Linhas::Linha linha = LinhasDe(m_dependentes).carneLeao;
    C campo = C::Novo(ceCarneLeaoPFImpPago, "");
    campo.mostrar = [this, linha](const R &registro) {
        // Showing a stored value is not an edit, so the field's signals are held back until the
        // lambda ends.
        QSignalBlocker bloqueio(ceCarneLeaoPFImpPago);
        ceCarneLeaoPFImpPago->SetValue((registro.*linha.get)());
    };
    // Stored only when left, after the question when it equals the tax withheld on the incomes from
    // legal entities (a common mistake); "Não" refuses it, the value stored before kept.
    campo.sair = [this, linha](R &registro) {
        ceCarneLeaoPFImpPago->TomarTexto();
        const double valor = ceCarneLeaoPFImpPago->Value();
        // An unchanged value ends here, so leaving the field again neither repeats the question
        // nor saves.
        if (valor == (registro.*linha.get)())
            return false;
        const double retido
            = Fachada().Cadastro<CadastroRendPJ>().CalcularTotalImpostoRetidoFonte(Id(), m_dependentes);
        // The margin is under one centavo: with 1500.00 withheld, 1500.00 asks, while 1500.01
        // differs by 0.01 and is stored at once. With nothing withheld there is no question. Any
        // answer but Sim throws before the setter runs, which is what leaves the record as it was.
        if (retido > 0 && std::fabs(valor - retido) < 0.009
            && Mensagens().MostrarMensagem(TMsgErro::FmtMsgErr(PerguntaCarneLeao), "Confirmação",
                                           TipoMensagem::Confirmacao, BotaoSim | BotaoNao, true)
                != ResultadoModal::Sim)
            throw ERecusaAvisada();
        (registro.*linha.set)(valor);
        // Marked before Salvar, which is called here directly and not through the gravar step of
        // the other fields.
        SetModificado(true);
        Salvar();
        return true;
    };
    campo.Lembrando(linha.get, linha.set);
    return campo;
}

void TfmRendImpPago::Dispor()
{
    QGridLayout *grade = Detalhe();
    int linha = 0;
    auto acrescentar = [&](const QString &texto, QWidget *controle, QWidget *botao) {
        grade->addWidget(new QLabel(texto), linha, 0);
        grade->addWidget(controle, linha, 1);
        grade->addWidget(botao, linha, 2);
        ++linha;
    };
    acrescentar("01.Total dos rendimentos tributáveis recebidos de \n   Pessoa Física/Exterior",
                ceTotRendTribPFImpPago, m_botoes[0]);
    acrescentar("02. Carnê-leão e imposto complementar", ceCarneLeaoPFImpPago, m_botoes[1]);
    // A heading without field or button, so the row is advanced here and not by acrescentar.
    grade->addWidget(new QLabel("03. Rendimentos isentos e não-tributáveis"), linha++, 0);
    acrescentar("      03.1 Lucros e dividendos recebidos", ceLucros, btLucros);
    acrescentar("      03.2 Demais rendimentos isentos e não-tributáveis", ceIsento, m_botoes[2]);
    acrescentar("04. 13º salário recebido (rendimento sujeito à\ntributação exclusiva/definitiva)", ce13,
                m_botoes[3]);
    acrescentar("05. Rendimentos sujeitos à tributação exclusiva/\ndefinitiva exceto 13º salário",
                ceExclusivo, m_botoes[4]);
    acrescentar("06. Imposto de renda na fonte (Lei nº 11.033/2004)", ceImpRedFonte, m_botoes[5]);
    auto *ajuda
        = new QLabel("Informe o valor do imposto de renda retido na fonte de que tratam os §§1º e 2º, "
                     "II, do art. 2º da Lei nº 11.033, de 2004, desde que a compensação deste imposto "
                     "já não tenha sido efetuada. Veja Ajuda.");
    ajuda->setWordWrap(true);
    grade->addWidget(ajuda, linha, 0, 1, 3);
    grade->setColumnStretch(0, 1);
    setTabOrder(ceTotRendTribPFImpPago, ceCarneLeaoPFImpPago);
    setTabOrder(ceCarneLeaoPFImpPago, ceIsento);
    setTabOrder(ceIsento, ce13);
    setTabOrder(ce13, ceExclusivo);
    setTabOrder(ceExclusivo, ceImpRedFonte);
    setTabOrder(ceImpRedFonte, ceLucros);
}

void TfmRendImpPago::Carregar(const IdDeclaracao &id)
{
    FichaRegistro::Carregar(id);
    // An earlier CarregarPendencia may have left another field as the first control, so each
    // loading puts it back.
    SetPrimeiroControle(ceTotRendTribPFImpPago);
    SetModificado(false);
}

void TfmRendImpPago::CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia)
{
    // Loading comes first because it resets the first control; done afterwards, it would discard
    // the field chosen for the issue.
    Carregar(id);
    // An issue on another field opens the sheet on its first line.
    if (QWidget *controle = pendencia.Campo.empty() ? nullptr : ControleDe(pendencia.Campo))
        SetPrimeiroControle(controle);
}

void TfmRendImpPago::TransportarLucros()
{
    if (!Registro())
        return;
    GuardaExcecoes::Executar([this] {
        std::string descricoes;
        ceLucros->SetValue(TfmAuxiliarLucrosDividendos::TransportarLucros(
            Fachada(), Id(), LinhasDe(m_dependentes).modoLucros, descricoes, ceLucros->Value(), Mensagens(),
            window()));
        // The amount was set by code, so the change is announced by hand before the field is
        // checked. The descriptions handed to the window are not used here.
        emit ceLucros->Alterado();
        campos.Conferir(ceLucros);
    });
}

} // namespace zirk
