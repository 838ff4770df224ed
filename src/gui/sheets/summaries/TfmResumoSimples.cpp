/*
 * Puts a whole simplified declaration on one scrolling sheet, with computed rows around an
 * editable quota block and bank block. Carregar stores the key, has a CalculosResumoSimples
 * filled, shows it in calculo and outras, and hands the recovered Declaracao to bancos and
 * parcelamento. Most rows read that result, but the totals of assets and debts are asked from
 * their registers through m_id. Edits only mark the sheet modified; Salvar does the writing.
 */
#include "gui/sheets/summaries/TfmResumoSimples.h"

#include "gui/common/AjudaZirk.h"
#include "gui/sheets/kit/TotalDe.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroDividas.h"
#include "model/declaration/ControladorResumos.h"

#include <QGroupBox>
#include <QScrollArea>
#include <QVBoxLayout>

namespace zirk {

// The sheet's help topic.
constexpr int ContextoAjuda = 9501;

using R = CalculosResumoSimples;

// The zero given to parcelamento as help topic leaves its interest notice with an OK button alone.
// Its lambda may name bancos, built later, because the callback cannot run before Carregar
// supplies a declaration.
TfmResumoSimples::TfmResumoSimples(const ContextoFicha &contexto, QWidget *pai)
    : TFrameGenerico(contexto, pai)
    , calculo(new QuadroResumo<R>)
    , outras(new QuadroResumo<R>)
    , parcelamento(new TfrParcelamentoImposto(
          "Simples", 0,
          [this](int quotas) {
              // Receives the number after correction: entering 0 with a balance to pay stores 1,
              // and 1 is what bancos is told.
              bancos->QuotasMudaram(quotas);
              SetModificado(true);
          },
          Mensagens()))
    , bancos(new DadosBancarios(
          "Simples", DadosBancarios::Modelo::Simplificada, [this] { SetModificado(true); }, Mensagens(),
          Recusas()))
{
    AjudaZirk::DefinirContexto(this, ContextoAjuda);
    // Replaces the bold default caption that the block's constructor sets, so it has to follow the
    // construction.
    parcelamento->lImpostoPagar->setText("Saldo do imposto a pagar");
    calculo->Titulo("RENDIMENTOS TRIBUTÁVEIS E DESCONTO SIMPLIFICADO");
    calculo->Valor("blTributaveisSimples", "Rendimentos tributáveis recebidos de P.J. pelo titular",
                   &R::GetRendPJTitular);
    calculo->Valor("blResumoRendPessoaJuridicaDependentes",
                   "Rend. tributáveis recebidos de P.J. pelos dependentes", &R::GetRendPJDependentes);
    calculo->Valor("blResumoRendPessoaFisica", "Rend. tributáveis recebidos de Pessoa Física/Exterior",
                   &R::GetRendPF);
    calculo->Valor("blResumoResultAtivRural", "Resultado tributável da atividade rural",
                   &R::GetResultadoAtividadeRural);
    calculo->Valor("blResumoTotalRendimentos", "Total de rendimentos tributáveis",
                   &R::GetTotalRendimentosTributaveis);
    calculo->Valor("blDescontoSimples", "Desconto simplificado", &R::GetDescontoSimplificado);
    calculo->Titulo("CÁLCULO DO IMPOSTO");
    calculo->Valor("blBaseCalculoSimples", "Base de cálculo do imposto", &R::GetBaseCalculo);
    calculo->Valor("blImpostoSimples", "Imposto devido", &R::GetImpostoDevido);
    calculo->Valor("blImpostoFonteSimples", "Imposto retido na fonte do titular",
                   &R::GetImpostoRetidoFonteTitular);
    calculo->Valor("blImpostoFonteDependente", "Imposto retido na fonte dos dependentes",
                   &R::GetImpostoRetidoFonteDependentes);
    calculo->Valor("blCarneleaoSimples", "Carnê-leão e imposto complementar", &R::GetCarneLeao);
    calculo->Valor("blImpostoFonteLei", "Imposto retido na fonte (Lei nº 11.033, de 2004)",
                   &R::GetImpostoRetidoFonteLei);
    calculo->Valor("blRestituirSimples", "Imposto a restituir", &R::GetImpostoRestituir);

    // This row precedes the title on purpose of layout: outras is placed below bancos, so the tax
    // on currency gains stands between the bank block and the other information.
    outras->Valor("blImpAPagarMoedaSimples", "Imposto a pagar ganhos de capital - moeda em espécie",
                  &R::GetImpostoEspecieVariacaoCambial);
    outras->Titulo("OUTRAS INFORMAÇÕES");
    outras->Valor("blIsentosSimples", "Rendimentos isentos e não-tributáveis",
                  &R::GetTotalRendimentosIsentos);
    outras->Valor("blExclusivaSimples", "Rendimentos sujeitos à tributação exclusiva/definitiva",
                  &R::GetTotalRendimentosExclusivos);
    // Makes row functions that ignore the result they are given and ask a register instead. The
    // inner lambda outlives this call, so it copies totalDe; through this it reads m_id when the
    // row is shown, and the same function therefore serves each declaration loaded later.
    const auto total = [this](TotalLista totalDe) {
        return [this, totalDe](const R &) {
            return totalDe(Fachada(), m_id);
        };
    };
    outras->Valor("blBensAnterior", "Bens e direitos em 31/12/2005",
                  total(TotalDe(&CadastroBens::CalcularTotalAnoAnterior)));
    outras->Valor("blBensAtual", "Bens e direitos em 31/12/2006",
                  total(TotalDe(&CadastroBens::CalcularTotalAnoAtual)));
    outras->Valor("blDividasAnterior", "Dívidas e ônus reais em 31/12/2005",
                  total(TotalDe(&CadastroDividas::CalcularTotalAnoAnterior)));
    outras->Valor("blDividasAtual", "Dívidas e ônus reais em 31/12/2006",
                  total(TotalDe(&CadastroDividas::CalcularTotalAnoAtual)));
    outras->Valor(
        "blTotalIRRFLei",
        "Total do imposto retido na fonte  (Lei nº 11.033, de 2004),\nconforme dados informados pelo "
        "contribuinte",
        &R::GetTotalIRFonteLei11033);
    outras->Valor("blDoacoesCampanhas", "Doações a Part. Políticos, Comitês Financ. e Candidatos",
                  &R::GetDoacoesEleitorais);

    // Built without a parent: setWidget below makes the scroll area its owner. The column layout
    // is installed before that call, as QScrollArea requires for the content to be visible.
    auto *conteudo = new QWidget;
    auto *coluna = new QVBoxLayout(conteudo);
    coluna->addWidget(calculo);
    auto *quotas = new QGroupBox;
    auto *quotasLayout = new QVBoxLayout(quotas);
    quotasLayout->addWidget(parcelamento);
    coluna->addWidget(quotas);
    coluna->addWidget(bancos);
    coluna->addWidget(outras);
    coluna->addStretch();
    auto *rolagem = new QScrollArea;
    // Lets the content follow the width of the sheet; otherwise it would keep its own size inside
    // the scroll area.
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(conteudo);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rolagem);
    // Holds until the first Carregar, which chooses again from the loaded data.
    SetPrimeiroControle(bancos->gbBancos);
}

void TfmResumoSimples::Carregar(const IdDeclaracao &id)
{
    // Must be set before outras->Mostrar, whose four totals of assets and debts read it.
    m_id = id;
    CalculosResumoSimples resumo(id);
    Fachada().Cadastro<ControladorResumos>().CalcularResumoSimples(resumo);
    calculo->Mostrar(resumo);
    m_declaracao = Fachada().Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    // The bank block goes first because loading parcelamento can change the spin box and so call
    // QuotasMudaram on it at once.
    bancos->Carregar(Fachada(), id, *m_declaracao);
    parcelamento->Carregar(*m_declaracao);
    outras->Mostrar(resumo);
    // Asked only now, when parcelamento has enabled eQuotas for a balance above zero or disabled
    // it otherwise.
    SetPrimeiroControle(bancos->PrimeiroControle(parcelamento->eQuotas));
    // Leaving the sheet always writes the quotas and the bank data.
    SetModificado(true);
}

void TfmResumoSimples::CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia)
{
    // The full load comes first, so the focus goes to a field that already shows this declaration.
    Carregar(id);
    FocarCampoPendente(pendencia, bancos->CamposPendentes());
}

// The declaration's own key is written with it: the key this sheet was loaded with is an older copy,
// which would undo answers given on other sheets since (the rectifying question among them).
void TfmResumoSimples::Salvar()
{
    // Null until a first Carregar; then only the modified mark is cleared.
    if (m_declaracao) {
        bancos->Guardar();
        Fachada().Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(m_declaracao->GetIdDeclaracao());
    }
    SetModificado(false);
}

} // namespace zirk
