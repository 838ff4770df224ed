/*
 * Edits three tax amounts of one declaration. Each money field is bound to a getter and a setter
 * of DeclaracaoCompleta, so edits go to the loaded m_declaracao and mark the sheet as modified;
 * storage changes only in Salvar. Carregar must run first, since it supplies the object that the
 * bindings, the limit check and the save work on. Leaving the foreign tax field also compares its
 * amount with the declaration's limit.
 */
#include "gui/sheets/incomes/TfmImpPago.h"

#include "base/messages/TMsgErro.h"
#include "gui/common/AjudaZirk.h"
#include "gui/sheets/incomes/TfrAvisoExterior.h"
#include "gui/sheets/kit/FiltroEntrada.h"
#include "model/declaration/CadastroDeclaracoes.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace zirk {

// The sheet's help topic.
constexpr int ContextoAjuda = 4501;

namespace {

using D = DeclaracaoCompleta;
using C = CampoFicha<D>;

// Put in its label at each Carregar, whereas the two texts below are given once to labels made in
// Dispor.
constexpr const char *AjudaComplementar
    = "Informe a soma do campo 7 dos Darf correspondentes ao Imposto Complementar pago de 01/01/2006 a "
      "31/12/2006 (código 0246).";
constexpr const char *AjudaExterior
    = "Informe o total de imposto pago no exterior relativo aos rendimentos informados na ficha Rendimentos "
      "Tributáveis Recebidos de Pessoas Físicas e do Exterior, desde que a compensação desse imposto seja "
      "legalmente permitida. Veja Ajuda.";
constexpr const char *AjudaLei11033
    = "Informe o valor do imposto de renda retido na fonte de que tratam os §§1º e 2º, II, do art. 2º da Lei "
      "nº 11.033, de 2004, desde que a compensação deste imposto já não tenha sido efetuada. Veja Ajuda.";

} // namespace

// The bindings ask for m_declaracao through a function because Carregar replaces it; a pointer
// taken here would go stale.
TfmImpPago::TfmImpPago(const ContextoFicha &contexto, QWidget *pai)
    : TFrameGenerico(contexto, pai)
    , m_campos([this] { return m_declaracao; }, [this] { SetModificado(true); }, Mensagens(), Recusas())
{
    AjudaZirk::DefinirContexto(this, ContextoAjuda);
    m_campos.Ligar(C::Moeda(ceImpComplemen, "01. Imposto Complementar", &D::GetImpostoComplementar,
                            &D::SetImpostoComplementar));
    C exterior = C::Moeda(ceImpPagoExt, "02. Imposto Pago no Exterior", &D::GetImpostoPagoExterior,
                          &D::SetImpostoPagoExterior);
    // Set before the binding is moved into m_campos below. The check only warns and leaves the
    // amount as typed.
    exterior.sair = [this](D &) {
        ConferirLimiteExterior();
        return false;
    };
    m_campos.Ligar(std::move(exterior));
    m_campos.Ligar(C::Moeda(ceImpRendaFonteLei, "03.Imposto de renda na fonte (Lei nº 11.033, de 2004)",
                            &D::GetImpRendaFonteLei, &D::SetImpRendaFonteLei));
    new FiltroEntrada(ceImpRendaFonteLei, [this] { Mensagens().MostrarInformacao(AvisoLei11033); });
    Dispor();
    SetPrimeiroControle(ceImpComplemen);
}

void TfmImpPago::Dispor()
{
    auto *grade = new QGridLayout;
    int linha = 0;
    // Each call uses two grid rows: caption and field, then the help across both columns. The
    // three calls fill rows 0-1, 2-3 and 4-5, so their order is the order on screen.
    auto acrescentar = [&](const char *rotulo, QLabel *ajuda, TCurrencyEdit *controle) {
        ajuda->setWordWrap(true);
        grade->addWidget(new QLabel(rotulo), linha, 0);
        grade->addWidget(controle, linha++, 1);
        grade->addWidget(ajuda, linha++, 0, 1, 2);
    };
    acrescentar("01. Imposto complementar", lAjudaComplementar, ceImpComplemen);
    acrescentar("02. Imposto pago no exterior", new QLabel(AjudaExterior), ceImpPagoExt);
    acrescentar("03.Imposto de renda na fonte (Lei nº 11.033, de 2004)", new QLabel(AjudaLei11033),
                ceImpRendaFonteLei);
    grade->setColumnStretch(0, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grade);
    layout->addStretch();
}

// When no declaration is found the fields are not refreshed, and Salvar will do nothing.
void TfmImpPago::Carregar(const IdDeclaracao &id)
{
    lAjudaComplementar->setText(AjudaComplementar);
    m_declaracao = Fachada().Cadastro<CadastroDeclaracoes>().RecuperarCompleta(id);
    if (m_declaracao)
        m_campos.Mostrar(*m_declaracao);
    SetPrimeiroControle(ceImpComplemen);
}

void TfmImpPago::CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia)
{
    // Loading comes first, so the field that gets the focus already shows this declaration's
    // value.
    Carregar(id);
    FocarCampoPendente(pendencia, m_campos.CamposPendentes());
}

// The declaration's own key is written with it: the key this sheet was loaded with is an older copy,
// which would undo answers given on other sheets since (the rectifying question among them).
void TfmImpPago::Salvar()
{
    if (!m_declaracao)
        return;
    Fachada().Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(m_declaracao->GetIdDeclaracao());
    // Cleared only after the save returns: if saving throws, the sheet still counts as modified.
    SetModificado(false);
}

void TfmImpPago::ConferirLimiteExterior()
{
    if (m_declaracao->GetImpostoPagoExterior() <= m_declaracao->CalcularLimiteImpostoPagoExterior())
        return;
    TfrAvisoExterior aviso(m_declaracao->CalcularImpostoComRendimentosExterior(),
                           m_declaracao->CalcularImpostoSemRendimentosExterior(), window());
    aviso.exec();
}

} // namespace zirk
