/*
 * Shows the tax computed for one declaration and lets the person edit its quotas and bank account.
 * The constructor ties the rows of imposto, restituir and moeda to getters of
 * CalculosResumoCompleta; Carregar has one result calculated, shows it in all three, then gives
 * bancos and parcelamento the same Declaracao to work on. A quota change passes from parcelamento
 * to bancos and marks the sheet modified, while the callback given to bancos runs Salvar. Salvar
 * writes through m_declaracao, so it writes nothing before a first Carregar.
 */
#include "gui/sheets/summaries/TfmResumoCalculo.h"

#include "gui/common/AjudaZirk.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/ControladorResumos.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <iterator>

namespace zirk {

// The sheet's help topic.
constexpr int ContextoAjuda = 7004;

using R = CalculosResumoCompleta;

// The first lambda uses bancos, which is built after parcelamento. This holds because building the
// quota block never runs the callback: it needs a declaration first, which Carregar supplies. The
// non-zero 7004 also gives the block's interest notice a help button.
TfmResumoCalculo::TfmResumoCalculo(const ContextoFicha &contexto, QWidget *pai)
    : TFrameGenerico(contexto, pai)
    , imposto(new QuadroResumo<R>)
    , restituir(new QuadroResumo<R>)
    , moeda(new QuadroResumo<R>)
    , parcelamento(new TfrParcelamentoImposto(
          "Completa", 7004,
          [this](int quotas) {
              // The number arrives corrected and already stored: with a maximum of 8, entering 12
              // keeps 8 and passes 8 on.
              bancos->QuotasMudaram(quotas);
              // Needed although Carregar marks the sheet too, since a Salvar in between clears the
              // mark.
              SetModificado(true);
          },
          Mensagens()))
    , bancos(new DadosBancarios(
          "Completa", DadosBancarios::Modelo::Completa, [this] { Salvar(); }, Mensagens(), Recusas()))
{
    AjudaZirk::DefinirContexto(this, ContextoAjuda);
    setObjectName("FMResumoCalculo");
    imposto->Titulo("IMPOSTO DEVIDO");
    imposto->Valor("blDevidoBase", "Base de cálculo", &R::GetBaseCalculo);
    imposto->Valor("blDevidoCalculado", "Imposto", &R::GetImpostoTabela);
    imposto->Valor("blDevidoDeducao", "Dedução de incentivo", &R::GetDeducaoIncentivo);
    imposto->Valor("blImpostoDevido", "Imposto devido I", &R::GetImpostoDevidoI);
    imposto->Valor("blContribuicao", "Contribuição Prev. Social emp. doméstico",
                   &R::GetContribuicaoPrevidenciaria);
    imposto->Valor("blImpostoDevido2", "Imposto devido II", &R::GetImpostoDevido);
    imposto->Titulo("IMPOSTO PAGO");
    imposto->Valor("blImpostoFonte", "Imposto retido na fonte do titular", &R::GetImpostoRetidoFonteTitular);
    imposto->Valor("blImpostoFonteDependente", "Imposto retido na fonte dos dependentes",
                   &R::GetImpostoRetidoFontePJDependentes);
    imposto->Valor("blImpostoCarneLeao", "Carnê-leão", &R::GetCarneLeao);
    imposto->Valor("blImpostoComplementar", "Imposto complementar", &R::GetImpostoComplementar);
    imposto->Valor("blImpostoPagoExterior", "Imposto pago no exterior", &R::GetImpostoPagoExteriorDedutivel);
    imposto->Valor("blImpostoRetFonte", "Imposto retido na fonte (Lei nº 11.033, de 2004)",
                   &R::GetImpostoRetidoFonteLei);
    imposto->Valor("blImpstoPagoTotal", "TOTAL", &R::GetTotalImpostoPago);
    restituir->Valor("blImpostoRestituirCompleta", "<b>IMPOSTO A RESTITUIR</b>", &R::GetImpostoRestituir);
    moeda->Titulo("IMPOSTO A PAGAR");
    moeda->Valor("blGanhoMoedaEstrangeira", "Ganho de capital - moeda em espécie",
                 &R::GetImpostoEspecieVariacaoCambial);

    auto *pPagamentoImp = new QGroupBox;
    pPagamentoImp->setObjectName("pPagamentoImp");
    auto *pagamento = new QVBoxLayout(pPagamentoImp);
    pagamento->addWidget(parcelamento);
    auto *direita = new QVBoxLayout;
    direita->addWidget(restituir);
    direita->addWidget(pPagamentoImp);
    direita->addWidget(bancos);
    direita->addWidget(moeda);
    direita->addStretch();
    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(imposto);
    esquerda->addStretch();
    // The blocks were made without a parent. Adding both columns to this layout makes them
    // children of the sheet, which must happen before setTabOrder, as that links only widgets of
    // one window.
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(esquerda, 1);
    layout->addSpacing(16);
    layout->addLayout(direita, 1);
    // The bank block comes first, then the quotas and the automatic debit's question.
    QWidget *ordem[] = {bancos->gbBancos, bancos->eAgencia,      bancos->eDVAgencia, bancos->eConta,
                        bancos->eDVConta, parcelamento->eQuotas, bancos->rbSim,      bancos->rbNao};
    // Links neighbours in pairs: eight widgets take seven calls, so the loop starts at 1.
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
    SetPrimeiroControle(bancos->gbBancos);
}

void TfmResumoCalculo::Carregar(const IdDeclaracao &id)
{
    m_id = id;
    CalculosResumoCompleta resumo(id);
    Fachada().Cadastro<ControladorResumos>().CalcularResumoCompleta(resumo);
    imposto->Mostrar(resumo);
    restituir->Mostrar(resumo);
    moeda->Mostrar(resumo);
    m_declaracao = Fachada().Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    // Loaded before parcelamento, whose own load calls bancos->QuotasMudaram when the stored
    // number differs from the one on show, such as 3 stored against the initial 0.
    bancos->Carregar(Fachada(), id, *m_declaracao);
    parcelamento->Carregar(*m_declaracao);
    SetPrimeiroControle(bancos->PrimeiroControle(parcelamento->eQuotas));
    // Leaving the sheet always writes the quotas and the bank data.
    SetModificado(true);
}

void TfmResumoCalculo::CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia)
{
    Carregar(id);
    FocarCampoPendente(pendencia, bancos->CamposPendentes());
}

// The declaration's own key is written with it: the key this sheet was loaded with is an older copy,
// which would undo answers given on other sheets since (the rectifying question among them).
void TfmResumoCalculo::Salvar()
{
    if (m_declaracao) {
        // Runs before the write. The quotas need no such step, as parcelamento puts them into this
        // same declaration when they change.
        bancos->Guardar();
        Fachada().Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(m_declaracao->GetIdDeclaracao());
    }
    SetModificado(false);
}

} // namespace zirk
