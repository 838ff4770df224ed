/*
 * Runs the dialog in which the declarant types four exempt-gain amounts beside those the registry
 * transports. The constructor binds each money field to a getter and setter of the caller's
 * record, and a change through a binding leads to `MostrarTotais`, which recalculates the totals
 * from the record and the registry. `Executar` is the modal entry point and returns the registry's
 * total once the dialog closes. Record and registry are held by reference, so both must outlive
 * the dialog.
 */
#include "gui/sheets/incomes/TfrAvisoIsentosGanhos.h"

#include "base/text/NumeroTexto.h"
#include "gui/common/AjudaZirk.h"
#include "gui/controls/FocoDevolvido.h"
#include "gui/controls/NovosControles.h"
#include "gui/sheets/kit/LigacaoCampos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace zirk {

// The help topic of the exempt gains, which the notice explains.
constexpr int ContextoAjuda = 5503;

namespace {

constexpr const char *Texto
    = "Caso não tenha preenchido o Demonstrativo de Ganhos de Capital por estar dispensado (veja Ajuda), e "
      "tenha rendimentos isentos e não-tributáveis na alienação de bens e/ou direitos, preencha abaixo a "
      "coluna da esquerda.\nInforme também os rendimentos isentos e não-tributáveis decorrentes de ganhos "
      "de capital - moeda estrangeira (veja Ajuda).\nA coluna da direita é preenchida pelo próprio "
      "programa com dados transportados do Demonstrativo de Ganhos de Capital.";

using R = RendIsentosNaoTributaveis;
using C = CampoFicha<R>;

// Gives the calculated labels one format, with two decimals.
void Mostrar(TBevelLabel *rotulo, double valor)
{
    rotulo->SetTexto(NumeroTexto::FormatarNumero(valor, 2));
}

} // namespace

// `m_campos` is declared last in the class, so it is built after the record reference, messages
// and refusals it is given, and destroyed before them. The window flags leave a title bar without
// a close button, though Escape still rejects the dialog as in any QDialog.
TfrAvisoIsentosGanhos::TfrAvisoIsentosGanhos(RendIsentosNaoTributaveis &registro,
                                             CadastroRendIsentosNaoTributaveis &cadastro,
                                             const std::string &campoPendente, TMsgErro mensagens,
                                             QWidget *pai, AbrirCalculadora abrirCalculadora)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , ceAvisoPequeno(NovosControles::Moeda("ceAvisoPequeno"))
    , ceAvisoUnico(NovosControles::Moeda("ceAvisoUnico"))
    , ceAvisoOutros(NovosControles::Moeda("ceAvisoOutros"))
    , ceAvisoMoeda(NovosControles::Moeda("ceAvisoMoeda"))
    , blAvisoPequenoTransportado(NovosControles::Valor("blAvisoPequenoTransportado"))
    , blAvisoUnicoTransportado(NovosControles::Valor("blAvisoUnicoTransportado"))
    , blAvisoOutrosTransportado(NovosControles::Valor("blAvisoOutrosTransportado"))
    , blAvisoTotalInformado(NovosControles::Valor("blAvisoTotalInformado"))
    , blAvisoTotalTransportado(NovosControles::Valor("blAvisoTotalTransportado"))
    , blAvisoTotalTransporte(NovosControles::Valor("blAvisoTotalTransporte"))
    , sbCalculadora(new QToolButton)
    , m_registro(registro)
    , m_cadastro(cadastro)
    , m_mensagens(std::move(mensagens))
    , m_campos(
          std::make_unique<LigacaoCampos<R>>([this] { return &m_registro; }, [] {}, m_mensagens, m_recusas))
{
    setWindowTitle("Rendimentos Isentos/Não-tributáveis de Ganhos de Capital");
    // Passed to `Depois` on all four bindings; it ignores its argument because `MostrarTotais`
    // reads the same record through `m_registro`.
    const auto totais = [this](R &) {
        MostrarTotais();
    };
    m_campos->Ligar(C::Moeda(ceAvisoPequeno, CampoPequeno, &R::GetAvisoPequeno, &R::SetAvisoPequeno))
        .Depois(totais);
    m_campos->Ligar(C::Moeda(ceAvisoUnico, CampoUnico, &R::GetAvisoUnico, &R::SetAvisoUnico)).Depois(totais);
    m_campos->Ligar(C::Moeda(ceAvisoOutros, CampoOutros, &R::GetAvisoOutros, &R::SetAvisoOutros))
        .Depois(totais);
    m_campos->Ligar(C::Moeda(ceAvisoMoeda, CampoMoeda, &R::GetAvisoMoeda, &R::SetAvisoMoeda)).Depois(totais);
    // Follows the four `Ligar` calls, since a field bound later would miss this display of the
    // record.
    m_campos->Mostrar(registro);
    const IdDeclaracao &id = registro.GetIdDeclaracao();
    // These three amounts are written once, as typing in the left column refreshes only the
    // totals.
    Mostrar(blAvisoPequenoTransportado, cadastro.ObterTransportePequeno(id));
    Mostrar(blAvisoUnicoTransportado, cadastro.ObterTransporteUnico(id));
    Mostrar(blAvisoOutrosTransportado, cadastro.ObterTransporteReducao(id));
    MostrarTotais();

    auto *texto = new QLabel(Texto);
    texto->setWordWrap(true);
    auto *grade = new QGridLayout;
    grade->addWidget(new QLabel("<b>Ganhos de Capital</b>"), 0, 0);
    grade->addWidget(new QLabel("Informados pelo Contribuinte"), 0, 1);
    grade->addWidget(new QLabel("Transportados pelo Programa"), 0, 2);
    // Row D has a null second control: foreign currency in cash has an informed value but no
    // transported one to show.
    const std::pair<const char *, std::pair<QWidget *, QWidget *>> linhas[]
        = {{"A) Bens de pequeno valor", {ceAvisoPequeno, blAvisoPequenoTransportado}},
           {"B) Único imóvel", {ceAvisoUnico, blAvisoUnicoTransportado}},
           {"C) Outros bens imóveis (valor da redução)", {ceAvisoOutros, blAvisoOutrosTransportado}},
           {"D) Moeda estrangeira em espécie", {ceAvisoMoeda, nullptr}},
           {"TOTAIS", {blAvisoTotalInformado, blAvisoTotalTransportado}}};
    int linha = 1;
    for (const auto &[rotulo, controles] : linhas) {
        grade->addWidget(new QLabel(rotulo), linha, 0);
        grade->addWidget(controles.first, linha, 1);
        if (controles.second)
            grade->addWidget(controles.second, linha, 2);
        ++linha;
    }
    // The caption spans columns 0 and 1, which keeps its value under the transported column.
    grade->addWidget(new QLabel("Total a ser transportado para a linha 04"), linha, 0, 1, 2);
    grade->addWidget(blAvisoTotalTransporte, linha, 2);
    auto *ok = new QPushButton("&OK");
    ok->setObjectName("bbOK");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(texto);
    layout->addLayout(grade);
    sbCalculadora->setObjectName("sbCalculadora");
    sbCalculadora->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
    sbCalculadora->setAccessibleName("Calculadora");
    // Without focus on click, the button leaves the keyboard in the money field being edited.
    sbCalculadora->setFocusPolicy(Qt::NoFocus);
    // An empty function disables the button; calling it from the click handler would throw
    // `std::bad_function_call`.
    sbCalculadora->setEnabled(static_cast<bool>(abrirCalculadora));
    // The lambda keeps its own copy of the function, because the parameter is gone when the
    // constructor returns.
    connect(sbCalculadora, &QToolButton::clicked, this, [this, abrirCalculadora] { abrirCalculadora(this); });
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(sbCalculadora);
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(AjudaZirk::Botao(this, ContextoAjuda));
    layout->addLayout(botoes);
    setMinimumWidth(620);
    // Must come after the layouts are attached to the dialog: only then are the money fields its
    // children.
    TCurrencyEdit::EntregarMensagens(*this, m_mensagens);

    // A `campoPendente` with no matching control, such as an empty one, yields null, and the focus
    // then goes to the first amount.
    QWidget *primeiro = m_campos->ControleDe(campoPendente);
    DevolverFocoAoCampo(primeiro ? *primeiro : *ceAvisoPequeno);
}

// Defined here because the header only forward-declares `LigacaoCampos`, and destroying the
// `unique_ptr` needs the complete type.
TfrAvisoIsentosGanhos::~TfrAvisoIsentosGanhos() = default;

// The result of `exec` is ignored: closing with OK or with Escape returns the total in the same
// way, and values already set in `registro` are not rolled back.
double TfrAvisoIsentosGanhos::Executar(RendIsentosNaoTributaveis &registro,
                                       CadastroRendIsentosNaoTributaveis &cadastro,
                                       const std::string &campoPendente, const TMsgErro &mensagens,
                                       QWidget *pai, AbrirCalculadora abrirCalculadora)
{
    TfrAvisoIsentosGanhos dialogo(registro, cadastro, campoPendente, mensagens, pai,
                                  std::move(abrirCalculadora));
    dialogo.exec();
    return cadastro.CalcularAvisoTotalTransporte(registro.GetIdDeclaracao());
}

// The informed total comes from the record and the other two from the registry by declaration id.
// The constructor also calls it, to fill the labels before any edit.
void TfrAvisoIsentosGanhos::MostrarTotais()
{
    const IdDeclaracao &id = m_registro.GetIdDeclaracao();
    Mostrar(blAvisoTotalInformado, m_registro.CalcularAvisoTotalInformado());
    Mostrar(blAvisoTotalTransportado, m_cadastro.CalcularAvisoTotalTransportado(id));
    Mostrar(blAvisoTotalTransporte, m_cadastro.CalcularAvisoTotalTransporte(id));
}

} // namespace zirk
