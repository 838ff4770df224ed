/*
 * Shows the result of the rural activity as eleven lines, some typed and the others worked out by
 * CadastroResultadoAR, with one widget serving both Brasil and Exterior. Carregar chooses the set,
 * fetches its result, adapts captions and inputs, fills the bound fields and then has Recalcular
 * fill the calculated ones. A change typed in a bound field marks the sheet and recalculates, and
 * writing that field saves it. The members m_id, m_exterior and m_resultado must describe the same
 * record, since calculations and saves are keyed by the first two while the fields work on the
 * third.
 */
#include "gui/sheets/rural/TfmResultadoAR.h"

#include "gui/common/AjudaZirk.h"
#include "gui/sheets/rural/TfrConversaoAR.h"
#include "model/rural/AtividadeRural.h"
#include "model/rural/CadastroResultadoAR.h"

#include <QApplication>
#include <QVBoxLayout>

#include <array>

namespace zirk {

// The sheet's help topic.
constexpr int ContextoAjuda = 9504;

namespace {

// The section after the semicolon formats negative values with a leading minus, because these
// lines can hold losses.
constexpr const char *FormatoComSinal = ",0.00;-,0.00";

// The texts of the lines in Brasil; abroad lines 01 and 02 have their own and the others end in " - R$".
constexpr std::array<const char *, 11> RotulosBrasil = {"Receita bruta total",
                                                        "Despesas de custeio e investimento",
                                                        "Resultado I",
                                                        TfmResultadoAR::CampoPrejuizo,
                                                        "Resultado após compensação do prejuízo",
                                                        TfmResultadoAR::CampoArbitramento,
                                                        "Resultado tributável",
                                                        "Prejuízo a compensar",
                                                        TfmResultadoAR::CampoVendaFutura,
                                                        TfmResultadoAR::CampoAdiantamento,
                                                        "Resultado não-tributável"};
constexpr const char *ResultadoIDolar = "Resultado I - US$";
// The help of each line; abroad lines 01 and 02 have their own.
constexpr std::array<int, 11> AjudaBrasil
    = {9002, 9003, 9004, 9015, 9016, 9007, 9014, 9017, 9010, 9011, 9018};
constexpr std::array<int, 2> AjudaExterior = {18007, 64};
// These are zero-based positions in m_linhas, not the numbers on the screen: LinhaTributavel is 6,
// shown as 07 in Brasil and as 06 abroad, where one line is hidden.
constexpr int LinhaResultadoI = 2;
constexpr int LinhaArbitramento = 5;
constexpr int LinhaTributavel = 6;
constexpr int LinhaPrejuizoCompensar = 7;
constexpr int LinhaNaoTributavel = 10;

// A line the model works out is only shown, on the colour of a button; a typed one takes the focus
// with Tab.
void Calculada(TCurrencyEdit *edit, bool calculada)
{
    // Recalcular writes only to read-only edits, so this flag also decides whether the figure
    // comes from the model or from the user.
    edit->setReadOnly(calculada);
    edit->setFocusPolicy(calculada ? Qt::ClickFocus : Qt::StrongFocus);
    QPalette cores = edit->palette();
    cores.setColor(QPalette::Base,
                   QApplication::palette().color(calculada ? QPalette::Button : QPalette::Base));
    edit->setPalette(cores);
}

QLabel *Titulo(const char *texto)
{
    auto *titulo = new QLabel(QString::fromUtf8(texto));
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    return titulo;
}

} // namespace

// The bound fields receive a function instead of the result itself, because m_resultado is null
// until the first loading and is replaced by later ones. The lines must be created before the
// steps that follow, which reach them through m_linhas.
TfmResultadoAR::TfmResultadoAR(const ContextoFicha &contexto, QWidget *pai)
    : TFrameGenerico(contexto, pai)
    , campos([this] { return m_resultado; },
             [this] {
                 SetModificado(true);
                 Recalcular();
             },
             Mensagens(), Recusas())
{
    AjudaZirk::DefinirContexto(this, ContextoAjuda);
    const std::array<TCurrencyEdit *, 11> edits = {ceReceitaBrutaTotal,
                                                   ceDespesasCusteioInvestimento,
                                                   ceResultadoI,
                                                   cePrejuizoExercicioAnterior,
                                                   ceResultadoAposCompensacaoPrejuizo,
                                                   ceOpcaoPeloArbitramentoReceitaBruta,
                                                   ceResultadoTributavel,
                                                   cePrejuizoCompensar,
                                                   ceReceitaRecebidaAnoExercicioVenda,
                                                   ceAdiantamentoAnoBase,
                                                   ceResultadoNaoTributavel};
    // Every edit starts as a calculated line with a signed format, and the statements after the
    // loop undo that for the exceptions, so they have to stay after it.
    for (size_t i = 0; i < edits.size(); ++i) {
        auto *numero = new QLabel;
        numero->setObjectName(QString("lIsentoLinha%1").arg(i + 1));
        auto *rotulo = Titulo(RotulosBrasil[i]);
        rotulo->setWordWrap(true);
        m_linhas.push_back({numero, rotulo, edits[i]});
        edits[i]->SetDisplayFormat(FormatoComSinal);
        edits[i]->SetSomentePositivo(false);
        Calculada(edits[i], true);
    }
    ceOpcaoPeloArbitramentoReceitaBruta->SetDisplayFormat(TCurrencyEdit::FormatoPadrao);
    ceReceitaRecebidaAnoExercicioVenda->SetDisplayFormat(TCurrencyEdit::FormatoPadrao);
    // The arbitration is left out of this list because its being typed depends on the set, which
    // AjustarAoConjunto settles at each loading.
    for (TCurrencyEdit *entrada :
         {cePrejuizoExercicioAnterior, ceReceitaRecebidaAnoExercicioVenda, ceAdiantamentoAnoBase}) {
        entrada->SetSomentePositivo(true);
        Calculada(entrada, false);
    }
    for (int sublinhado : {LinhaTributavel, LinhaNaoTributavel}) {
        QFont fonte = m_linhas[sublinhado].rotulo->font();
        fonte.setUnderline(true);
        m_linhas[sublinhado].rotulo->setFont(fonte);
    }
    SetNomeFicha(AtividadeRural::Ficha(ResultadoAR::Ficha, AtividadeRural::Brasil));
    SetPrimeiroControle(cePrejuizoExercicioAnterior);
    LigarCampos();
    MontarTela();
}

void TfmResultadoAR::LigarCampos()
{
    using C = CampoFicha<ResultadoAR>;
    // Salvar clears the modified mark, so passing through further fields without typing writes
    // nothing more.
    auto gravarAoSair = [this](ResultadoAR &) {
        if (GetModificado())
            Salvar();
        return false;
    };
    // The arbitration is bound like the typed fields although it is read-only in Brasil: binding
    // happens once, before the set is known.
    const std::tuple<TCurrencyEdit *, const char *, double (ResultadoAR::*)() const,
                     void (ResultadoAR::*)(double)>
        entradas[]
        = {{cePrejuizoExercicioAnterior, CampoPrejuizo, &ResultadoAR::GetPrejuizoExercicioAnterior,
            &ResultadoAR::SetPrejuizoExercicioAnterior},
           {ceReceitaRecebidaAnoExercicioVenda, CampoVendaFutura,
            &ResultadoAR::GetReceitaRecebidaAnoAtualVendaEntregaFutura,
            &ResultadoAR::SetReceitaRecebidaAnoAtualVendaEntregaFutura},
           {ceAdiantamentoAnoBase, CampoAdiantamento, &ResultadoAR::GetValorAdiantamentoAteAnoAnterior,
            &ResultadoAR::SetValorAdiantamentoAteAnoAnterior},
           {ceOpcaoPeloArbitramentoReceitaBruta, CampoArbitramento, &ResultadoAR::GetOpcaoArbitramento,
            &ResultadoAR::SetOpcaoArbitramento}};
    for (const auto &[edit, rotulo, get, set] : entradas) {
        auto campo = C::Moeda(edit, rotulo, get, set);
        campo.gravar = gravarAoSair;
        campos.Ligar(std::move(campo));
    }
}

void TfmResultadoAR::MontarTela()
{
    auto *grade = new QGridLayout;
    grade->setColumnStretch(1, 1);
    grade->addWidget(Titulo("APURAÇÃO DO RESULTADO TRIBUTÁVEL"), 0, 0, 1, 3);
    int linhaDaGrade = 1;
    for (size_t i = 0; i < m_linhas.size(); ++i) {
        if (static_cast<int>(i) == LinhaPrejuizoCompensar)
            grade->addWidget(Titulo("INFORMAÇÕES PARA O EXERCÍCIO SEGUINTE"), linhaDaGrade++, 0, 1, 3);
        if (static_cast<int>(i) == LinhaNaoTributavel - 1)
            grade->addWidget(Titulo("APURAÇÃO DO RESULTADO NÃO-TRIBUTÁVEL"), linhaDaGrade++, 0, 1, 3);
        grade->addWidget(m_linhas[i].numero, linhaDaGrade, 0);
        grade->addWidget(m_linhas[i].rotulo, linhaDaGrade, 1);
        grade->addWidget(m_linhas[i].valor, linhaDaGrade++, 2);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grade);
    layout->addStretch();
}

// The texts, numbers and inputs of the set shown.
void TfmResultadoAR::AjustarAoConjunto()
{
    int numero = 1;
    for (size_t i = 0; i < m_linhas.size(); ++i) {
        const Linha &linha = m_linhas[i];
        // The line is hidden, not removed, so an index means the same line in both sets.
        const bool presente = !(m_exterior && static_cast<int>(i) == LinhaResultadoI);
        for (QWidget *parte : std::initializer_list<QWidget *> {linha.numero, linha.rotulo, linha.valor})
            parte->setVisible(presente);
        if (!presente)
            continue;
        // The first three keep the dot of their number.
        linha.numero->setText(QString("%1%2").arg(numero, 2, 10, QChar('0')).arg(i < 3 ? "." : ""));
        // Only visible lines use up a number. The line at index 4 is therefore 05 in Brasil, but
        // 04 abroad, where index 2 is skipped.
        ++numero;
        QString texto = QString::fromUtf8(RotulosBrasil[i]);
        if (m_exterior)
            texto = i == 0 ? QString::fromUtf8(ResultadoIDolar)
                : i == 1   ? QString::fromUtf8(CampoResultadoIReais)
                           : texto + " - R$";
        linha.rotulo->setText(texto);
        AjudaZirk::DefinirContexto(
            linha.valor, m_exterior && i < AjudaExterior.size() ? AjudaExterior[i] : AjudaBrasil[i]);
    }
    // Abroad the arbitration is typed; in Brasil the model works it out.
    Calculada(ceOpcaoPeloArbitramentoReceitaBruta, !m_exterior);
    ceOpcaoPeloArbitramentoReceitaBruta->SetSomentePositivo(m_exterior);
    // Only the complete model offsets a loss of earlier years; the simplified one opens on the next
    // field it types, so that the keys typed as the sheet opens reach a field.
    cePrejuizoExercicioAnterior->setEnabled(m_id.GetCompleta());
    if (m_id.GetCompleta())
        SetPrimeiroControle(cePrejuizoExercicioAnterior);
    else
        SetPrimeiroControle(m_exterior ? ceOpcaoPeloArbitramentoReceitaBruta
                                       : ceReceitaRecebidaAnoExercicioVenda);
    SetNomeFicha(AtividadeRural::Ficha(ResultadoAR::Ficha, AtividadeRural::Pais(m_exterior)));
}

void TfmResultadoAR::Carregar(const IdDeclaracao &id)
{
    // The value being typed reaches the result of the set it belongs to, which is written before the
    // other set is shown.
    if (isAncestorOf(QApplication::focusWidget()))
        setFocus();
    // The new set stays in a local variable because the save below still needs the old m_id and
    // m_exterior; assigning them earlier would direct the write to the wrong record. The first
    // loading has no result to save.
    const bool exterior = GetLocal() == AtividadeRural::Exterior;
    if (m_resultado && exterior != m_exterior)
        Fachada().Cadastro<CadastroResultadoAR>().Salvar(m_id, m_exterior);
    SetModificado(false);
    m_id = id;
    m_exterior = exterior;
    m_resultado = Fachada().Cadastro<CadastroResultadoAR>().Recuperar(id, exterior);
    m_resultado->SetPais(AtividadeRural::Pais(exterior));
    // This comes before Recalcular because it sets whether the arbitration is read-only, and so
    // whether the calculated figure may be written to it.
    AjustarAoConjunto();
    // The bound fields are filled first; Recalcular then replaces those that are calculated, such
    // as the arbitration in Brasil.
    campos.Mostrar(*m_resultado);
    Recalcular();
    // The check stays last, since accepting the conversion leads to this sheet being freed and its
    // members must not be used afterwards.
    if (!id.GetCompleta())
        VerificarConversao();
}

void TfmResultadoAR::Recalcular()
{
    if (!m_resultado)
        return;
    // Edits open to typing are skipped, so recalculating while the arbitration is typed abroad
    // does not overwrite the user's figure.
    auto mostrar = [](TCurrencyEdit *edit, double valor) {
        if (edit->isReadOnly())
            edit->SetValue(valor);
    };
    if (m_exterior) {
        mostrar(ceReceitaBrutaTotal, Valor(&CadastroResultadoAR::CalcularResultadoIDolar));
        mostrar(ceDespesasCusteioInvestimento, Valor(&CadastroResultadoAR::CalcularResultadoI));
    } else {
        mostrar(ceReceitaBrutaTotal, Valor(&CadastroResultadoAR::CalcularReceitaTotal));
        mostrar(ceDespesasCusteioInvestimento, Valor(&CadastroResultadoAR::CalcularDespesaTotal));
        mostrar(ceResultadoI, Valor(&CadastroResultadoAR::CalcularResultadoI));
    }
    mostrar(ceResultadoAposCompensacaoPrejuizo,
            Valor(&CadastroResultadoAR::CalcularResultadoAposCompensacao));
    mostrar(ceOpcaoPeloArbitramentoReceitaBruta, Valor(&CadastroResultadoAR::CalcularOpcaoArbitramento));
    mostrar(ceResultadoTributavel, Valor(&CadastroResultadoAR::CalcularResultadoTributavel));
    mostrar(cePrejuizoCompensar, Valor(&CadastroResultadoAR::CalcularPrejuizoACompensar));
    mostrar(ceResultadoNaoTributavel, Valor(&CadastroResultadoAR::CalcularResultadoNaoTributavel));
}

// Takes the calculation as a member pointer, so that each figure is requested for the same
// declaration and set.
double TfmResultadoAR::Valor(Calculo calculo)
{
    return (Fachada().Cadastro<CadastroResultadoAR>().*calculo)(m_id, m_exterior);
}

// Returns true only when the user accepts the complete model. No loss, a declaration already
// complete and a declined offer all give false.
bool TfmResultadoAR::VerificarConversao()
{
    IFachadaZirk &fachada = Fachada();
    // A loss in either set is enough, whichever one is shown: 500 in Brasil with -20 abroad still
    // leads to the offer.
    const bool prejuizo = fachada.Cadastro<CadastroResultadoAR>().CalcularResultadoTributavel(m_id, false) < 0
        || fachada.Cadastro<CadastroResultadoAR>().CalcularResultadoTributavel(m_id, true) < 0;
    // The sheet's own set is the one last fetched again.
    m_resultado = fachada.Cadastro<CadastroResultadoAR>().Recuperar(m_id, m_exterior);
    // Leaving only after the fetch above means m_resultado is renewed even when there is nothing
    // to offer.
    if (!prejuizo || m_id.GetCompleta())
        return false;
    TfrConversaoAR oferta(window());
    if (!oferta.EscolherCompleta()) {
        Mensagens().MostrarInformacao(m_exterior ? PrejuizoZeradoExterior : PrejuizoZeradoBrasil);
        // Declining zeroes the loss on the screen only; Recalcular puts the model's figure in this
        // edit again when it next runs.
        cePrejuizoCompensar->SetValue(0);
        return false;
    }
    // The main window closes the declaration, converts it and opens it again, which frees this sheet.
    emit ConversaoPedida();
    return true;
}

// The mark is cleared after the write, so a save that throws leaves the change pending. Before the
// first loading there is no result and nothing is written.
void TfmResultadoAR::Salvar()
{
    if (m_resultado && GetModificado())
        Fachada().Cadastro<CadastroResultadoAR>().Salvar(m_id, m_exterior);
    SetModificado(false);
}

// Only the object is fetched again; the edits keep what they show. The bound fields pick up the
// new object through the function given to them in the constructor.
void TfmResultadoAR::Atualizar()
{
    if (m_resultado)
        m_resultado = Fachada().Cadastro<CadastroResultadoAR>().Recuperar(m_id, m_exterior);
}

QWidget *TfmResultadoAR::ControleDe(const std::string &rotulo) const
{
    if (rotulo == CampoResultadoIReais)
        return ceDespesasCusteioInvestimento;
    return campos.ControleDe(rotulo);
}

void TfmResultadoAR::CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia)
{
    // Loading comes before focusing because it decides which lines are visible, enabled and open
    // to typing, and because it can move the focus itself.
    Carregar(id);
    CamposPendencia pendentes = campos.CamposPendentes();
    // The unbound label is added to a local copy of the list. It must name the same edit as
    // ControleDe does.
    pendentes.emplace_back(CampoResultadoIReais, ceDespesasCusteioInvestimento);
    FocarCampoPendente(pendencia, pendentes);
}

} // namespace zirk
