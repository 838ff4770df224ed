/*
 * Runs the sheet that identifies the declarant. Its fields go through two binders: campos edits
 * the Contribuinte and its address, and m_camposDeclaracao edits the name, questions and receipt
 * numbers kept in the Declaracao. The constructor binds the controls, lays them out and connects
 * the buttons; Carregar then fetches both objects, shows them and adapts the sheet to the kind of
 * address and to the rectifying answer. Edits reach the objects as fields change or are left, and
 * Salvar writes both through the declaration's key. Two marks are kept apart: whether there is
 * something to save, and whether the user typed anything, which decides if unanswered questions
 * are mentioned.
 */
#include "gui/sheets/identification/TFMContribuinte.h"

#include "gui/common/TfrSelecaoACB.h"

#include "base/messages/TMsgErro.h"
#include "base/text/DataHora.h"
#include "base/text/Texto.h"
#include "gui/common/AjudaZirk.h"
#include "gui/controls/FocoDeOutraJanela.h"
#include "gui/controls/FocoDevolvido.h"
#include "gui/controls/TGUITools.h"
#include "gui/controls/TextoDaLinha.h"
#include "gui/sheets/identification/TfrEnderecoExterior.h"
#include "gui/sheets/identification/TfrOcupacaoPrincipal.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "model/common/TClasseStr.h"
#include "model/common/Validador.h"
#include "model/declaration/CadastroContribuintes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Endereco.h"
#include "model/declaration/InformacoesBancarias.h"
#include "model/tables/CadastroTabelas.h"
#include "model/tables/DescricaoTabela.h"

#include <QDesktopServices>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QUrl>

#include <optional>

namespace zirk {

// The sheet's help topic.
constexpr int ContextoAjuda = 3001;

namespace {

using C = CampoFicha<Contribuinte>;
using CE = CampoFicha<Endereco>;
using CD = CampoFicha<Declaracao>;

// The value stored as the address type and also the id of the "No Exterior" button; "No Brasil" is
// 0.
constexpr int Exterior = 1;
// Help topics of the address controls: AplicarTipoEndereco swaps between this one and the next as
// the kind of address changes.
constexpr int ContextoEndereco = 3003;
constexpr int ContextoEnderecoExterior = 83;
// Shown in place of a description when a code has no row. It must not be stored as one, so
// GuardarOcupacao and CompletarDescricoes compare against it first.
constexpr const char *CodigoInvalido = "Código Inválido";
// The postal service's page for finding a CEP.
constexpr const char *PaginaBuscaCep = "https://buscacepinter.correios.com.br/app/endereco/index.php";
constexpr const char *ComoPreencherReciboUltima
    = "O preenchimento do nº do recibo da declaração do exercício de 2006, ano-calendário de 2005, entregue "
      "em meio magnético, é composto de 12 dígitos e pode ser obtido:%l1)na impressão do recibo da última "
      "declaração transmitida do exercício de 2006, na parte inferior; OU %l2) no programa ZIRK2006 "
      "instalado no computador da última declaração transmitida do exercício de 2006, opção "
      "Declaração>Abrir.%lSe a última declaração de ZIRK do exercício de 2006, ano-calendário de 2005, foi "
      "entregue em formulário, o n° do recibo é composto de 9 dígitos.%lCaso tenha havido importação da "
      "declaração do exercício de 2006 por meio do arquivo da declaração transmitida, esse campo é "
      "recuperado pelo programa.Não há recuperação se a importação for realizada por meio de cópia de "
      "segurança.%lEsse campo deve ser deixado em branco se não foi entregue declaração de ajuste anual do "
      "ZIRK, exercício de 2006, ano-calendário de 2005.";

// Lets a field written for an Endereco work on a Contribuinte. The reference returned is writable
// although the declarant comes in as const, and edits of the address go through it.
Endereco &EnderecoDe(const Contribuinte &contribuinte)
{
    return contribuinte.GetEndereco();
}

// Gives a writable reference to the key inside the declaration, so setting the name through it
// changes that very key.
IdDeclaracao &ChaveDe(const Declaracao &declaracao)
{
    return declaracao.GetIdDeclaracao();
}

// Buttons of a group, each with the value it stands for.
void Botoes(QGroupBox *quadro, QButtonGroup *grupo, const std::vector<std::pair<const char *, int>> &botoes)
{
    // The layout is installed on the group box, which makes the box the parent of each button
    // added. Call it once per box, since a widget takes only one layout.
    auto *linha = new QHBoxLayout(quadro);
    for (const auto &[texto, valor] : botoes) {
        auto *botao = new QRadioButton(QString::fromUtf8(texto));
        // The value becomes the button's id in the group, and that id is what the field shows and
        // stores for the choice.
        grupo->addButton(botao, valor);
        linha->addWidget(botao);
    }
    linha->addStretch();
}

void SimNao(QGroupBox *quadro, QButtonGroup *grupo, const char *pergunta)
{
    // Yes is 1 and no is 0. Code elsewhere relies on these ids: a rectifying declaration is tested
    // as 1, and Carregar asks for button 0 to find "Não".
    quadro->setTitle(QString::fromUtf8(pergunta));
    Botoes(quadro, grupo, {{"Sim", 1}, {"Não", 0}});
}

// A number of 12 digits is the same number with a leading zero: it is shown, stored and checked with
// its 13 digits. It is stored before the check, which only warns.
C TituloEleitoral(QLineEdit *edit)
{
    C campo = C::Mascarado(edit, "Título Eleitoral", &Contribuinte::GetTituloEleitoral,
                           &Contribuinte::SetTituloEleitoral);
    campo.sair = [edit](Contribuinte &contribuinte) {
        // For example, 123456789012 typed becomes 0123456789012, both in the field and in the
        // declarant.
        const std::string numero = TClasseStr::FormatarNumero13(C::SemMascara(edit));
        MostrarTexto(edit, numero);
        // Compared before the store, because afterwards the two numbers would always be equal and
        // the change would go unreported.
        const bool mudou = contribuinte.GetTituloEleitoral() != numero;
        contribuinte.SetTituloEleitoral(numero);
        contribuinte.ValidarTituloEleitoral(numero);
        return mudou;
    };
    return campo;
}

// The birth date: a stored empty date empties the field, so that no earlier declaration's date
// stays on it; an emptied field stores the empty date.
C DataNascimento(QLineEdit *edit)
{
    C campo {edit, "Data de Nascimento"};
    campo.mostrar = [edit](const Contribuinte &contribuinte) {
        const TDateTime data = contribuinte.GetDataNascimento();
        edit->setText(Validador::DataInformada(data)
                          ? QString::fromStdString(TClasseStr::NormalizarData(DataHora::DataParaTexto(data)))
                          : QString());
    };
    campo.sair = [edit](Contribuinte &contribuinte) {
        // Stays the empty date when the field has been emptied, which is how clearing the field
        // clears the stored date.
        TDateTime data = DataVazia;
        try {
            const std::string texto = TClasseStr::NormalizarData(edit->displayText().toStdString());
            edit->setText(QString::fromStdString(texto));
            // The displayed text still has the separators of the mask, so emptiness is judged
            // after they are taken out; otherwise a blank field would be validated as a date.
            if (!TClasseStr::RetirarMascara(texto).empty()) {
                contribuinte.ValidarDataNascimento(texto);
                data = DataHora::TextoParaDataOuErro(texto);
            }
        } catch (const EDataInvalida &erro) {
            // A date that is no date is refused like one the declarant's rules refuse.
            throw EErroZirk(erro.what());
        }
        // Reached only when the date passed or the field is empty, so a refused date leaves the
        // stored one as it was.
        if (data == contribuinte.GetDataNascimento())
            return false;
        contribuinte.SetDataNascimento(data);
        return true;
    };
    campo.Lembrando(&Contribuinte::GetDataNascimento, &Contribuinte::SetDataNascimento);
    return campo;
}

} // namespace

// The declaration is handed to its binder through a function because m_declaracao is fetched
// later, by Carregar, and changes with each load. The box pointers are copied into m_localidade
// here, so the boxes have to be declared in the class ahead of it. The binder reports edits
// through SetModificado, which also records that the user typed something.
TFMContribuinte::TFMContribuinte(const ContextoFicha &contexto, QWidget *pai)
    : FichaRegistro(contexto, OperacoesRegistro<Contribuinte>::Da<CadastroContribuintes>(), pai)
    , m_camposDeclaracao([this] { return m_declaracao; }, [this] { SetModificado(true); }, Mensagens(),
                         Recusas())
    , m_localidade(
          {gbTipoLogradouros, GBuf, gbMunicipio, gbCEP, LBLEDTCEP},
          [this]() -> IFachadaZirk & { return Fachada(); }, Mensagens())
{
    RGTipoEndereco->setObjectName("RGTipoEndereco");
    RGEnderecoDiferente->setObjectName("RGEnderecoDiferente");
    RGDeclaracaoRetificadora->setObjectName("RGDeclaracaoRetificadora");
    LigarContribuinte();
    LigarOcupacao();
    LigarLocalidade();
    LigarExterior();
    LigarContatos();
    LigarDeclaracao();
    // Has to run before the tab order is set: Qt chains only widgets of the same window, and it is
    // here that the controls are placed in the sheet.
    Dispor();
    SetPrimeiroControle(LBLEDTContribuinte);
    // The occupation, above the address on the sheet, is typed after the telephone.
    QWidget::setTabOrder(LBLEDTTelefone, CBCodigoNaturezaOcupacao);
    QWidget::setTabOrder(CBCodigoNaturezaOcupacao, LBLDescricaoOcupacaoPrincipal);
    QWidget::setTabOrder(LBLDescricaoOcupacaoPrincipal, RGEnderecoDiferente);
    DefinirAjuda();
    MENumeroReciboUltimaDeclaracao->installEventFilter(this);
    // The clicks run inside GuardaExcecoes because Qt does not support exceptions that leave a
    // slot and cross its event loop.
    connect(BtOcupacao, &QPushButton::clicked, this,
            [this] { GuardaExcecoes::Executar([this] { BtOcupacaoClick(); }); });
    connect(BtCodigoExterior, &QPushButton::clicked, this,
            [this] { GuardaExcecoes::Executar([this] { BtCodigoExteriorClick(); }); });
    connect(btCEP, &QPushButton::clicked, this, [] { QDesktopServices::openUrl(QUrl(PaginaBuscaCep)); });
    DefinirSelecaoAcessivel();
}

// Alt+S for users of screen readers: the boxes whose pick has its own handling run it, the
// municipalities are listed by name, and the choices made by a button are reached through it.
void TFMContribuinte::DefinirSelecaoAcessivel()
{
    for (TGridBox *caixa : {CBCodigoNaturezaOcupacao, gbTipoLogradouros, gbMunicipio, gbPaises})
        caixa->SelecaoAcessivelComoClique = true;
    // In this box column 0 is the name and column 1 the code.
    gbMunicipio->ColunaSelecaoAcessivel = 0;
    TfrSelecaoACB::AcionarBotao(*LBLDescricaoOcupacaoPrincipal, *BtOcupacao);
    // The representation has no field to type in, so the button is both the control with the focus
    // and the one pressed.
    TfrSelecaoACB::AcionarBotao(*BtCodigoExterior, *BtCodigoExterior);
}

bool TFMContribuinte::eventFilter(QObject *objeto, QEvent *evento)
{
    // Coming back from another window (the message itself) is no entering.
    if (objeto == MENumeroReciboUltimaDeclaracao && evento->type() == QEvent::FocusIn) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
        // Closing the message gives the focus back to this field. Without the test that return
        // would open the message again, and so on without end.
        if (!FocoDeOutraJanela(motivo))
            GuardaExcecoes::Executar([this] { Mensagens().MostrarInformacao(ComoPreencherReciboUltima); });
    }
    // The event goes on to the base in every case, so the field still takes the focus normally.
    return FichaRegistro::eventFilter(objeto, evento);
}

// Fills the boxes whose rows do not depend on the address. The municipalities are left out:
// m_localidade loads them when a state is shown or chosen.
void TFMContribuinte::PreencherCaixas()
{
    TGUITools::PreencherNaturezaOcupacao(*CBCodigoNaturezaOcupacao, 30, 400, Fachada());
    TGUITools::PreencherUFs(*GBuf, 30, 100, Fachada());
    TGUITools::PreencherPaises(*gbPaises, 30, 400, Fachada());
    TGUITools::PreencherTipoLogradouros(*gbTipoLogradouros, 100, 0, Fachada());
}

// Binds the nature of the occupation and the main occupation, which depend on each other: the
// nature decides whether an occupation may be typed and is also part of its validation.
void TFMContribuinte::LigarOcupacao()
{
    C natureza = C::Novo(CBCodigoNaturezaOcupacao, "Código de Natureza da Ocupação");
    natureza.mostrar = [this](const Contribuinte &contribuinte) {
        const std::string codigo = contribuinte.GetNaturezaOcupacao().GetCodigo();
        MostrarTexto(CBCodigoNaturezaOcupacao, codigo);
        MostrarNatureza(codigo);
        HabilitarOcupacao(codigo != Contribuinte::NaturezaEspolio);
    };
    // Checked before it is stored: a code no row has is refused, and the declarant keeps the nature and the
    // occupation stored.
    natureza.sair = [this](Contribuinte &contribuinte) {
        const std::string codigo = TClasseStr::CompactarEspacos(TextoDe(CBCodigoNaturezaOcupacao));
        // Leaving the box with the same code ends here, so the messages further down are not
        // repeated at each pass.
        if (codigo == contribuinte.GetNaturezaOcupacao().GetCodigo())
            return false;
        // Shown before the check, so that a code about to be refused already has "Código Inválido"
        // beside it.
        MostrarTexto(CBCodigoNaturezaOcupacao, codigo);
        MostrarNatureza(codigo);
        // The exception for an estate is a notice and not a refusal: its text is kept, the nature
        // is stored, and the message comes at the end. Any other exception leaves this function
        // before the declarant is touched.
        std::string espolio;
        try {
            if (!Texto::Aparar(codigo).empty())
                contribuinte.ValidarNaturezaOcupacao(codigo, Tabelas());
        } catch (const ENaturezaOcupacaoEspolio &aviso) {
            espolio = aviso.what();
        }
        // A blank code skips the check above and may have no row, in which case it is stored with
        // an empty description.
        const int linha = CBCodigoNaturezaOcupacao->IndexOfCell(0, codigo);
        contribuinte.SetNaturezaOcupacao(
            ElementoTabela(codigo, linha < 0 ? "" : CBCodigoNaturezaOcupacao->GetCell(linha, 1)));
        HabilitarOcupacao(espolio.empty());
        if (!espolio.empty()) {
            // An estate has no occupation: what was there goes.
            MostrarTexto(LBLDescricaoOcupacaoPrincipal, "");
            BOcupacaoPrincipal->SetTexto(std::string());
            // The stored occupation is emptied along with its two controls, so nothing remains of
            // it behind a disabled field.
            contribuinte.SetOcupacaoPrincipal(ElementoTabela());
            Mensagens().MostrarInformacao("%s", {espolio});
        } else if (codigo == "13" || codigo == "61" || codigo == "62" || codigo == "71" || codigo == "72") {
            // For these five codes the nature is stored like any other and the occupation stays
            // enabled; the user only gets this message.
            Mensagens().MostrarInformacao(SemOcupacao);
        }
        return true;
    };
    // Both values are named because storing an estate also empties the occupation.
    natureza.Lembrando(&Contribuinte::GetNaturezaOcupacao, &Contribuinte::SetNaturezaOcupacao)
        .Lembrando(&Contribuinte::GetOcupacaoPrincipal, &Contribuinte::SetOcupacaoPrincipal);
    natureza.ligar = [this](QObject *contexto, const C::Executor &executar) {
        connect(CBCodigoNaturezaOcupacao, &TGridBox::ItemClicado, contexto, [this, executar](int) {
            // A pick only shows the description and enables the occupation; returning false says
            // nothing was stored. The check, the storing and the disabling for an estate are left
            // to the function that runs when the box is left.
            executar([this](Contribuinte &) {
                MostrarNatureza(TextoDe(CBCodigoNaturezaOcupacao));
                HabilitarOcupacao(true);
                return false;
            });
        });
    };
    campos.Ligar(std::move(natureza));

    C ocupacao = C::Novo(LBLDescricaoOcupacaoPrincipal, "Código de Ocupação Principal");
    ocupacao.mostrar = [this](const Contribuinte &contribuinte) {
        MostrarOcupacao(contribuinte.GetOcupacaoPrincipal().GetCodigo());
    };
    // Checked before it is stored: a code the nature asks for and no occupation has (a group's code, one
    // with no row) is refused, and the declarant keeps the occupation stored.
    ocupacao.sair = [this](Contribuinte &contribuinte) {
        const std::string codigo = C::SemMascara(LBLDescricaoOcupacaoPrincipal);
        if (codigo == contribuinte.GetOcupacaoPrincipal().GetCodigo())
            return false;
        // Shown first, so that the description or "Código Inválido" is already visible if the next
        // call throws.
        MostrarOcupacao(codigo);
        // The check uses the nature stored in the declarant and not the text of its box, so the
        // nature has to be stored beforehand.
        contribuinte.ValidarOcupacaoPrincipal(codigo, contribuinte.GetNaturezaOcupacao().GetCodigo(),
                                              Tabelas());
        GuardarOcupacao(contribuinte, codigo);
        return true;
    };
    ocupacao.Lembrando(&Contribuinte::GetOcupacaoPrincipal, &Contribuinte::SetOcupacaoPrincipal);
    campos.Ligar(std::move(ocupacao));
}

void TFMContribuinte::MostrarNatureza(const std::string &codigo)
{
    // There are three outcomes: a code with a row shows its description, an empty code shows
    // nothing, and any other shows "Código Inválido". Only a real description becomes a tooltip.
    CBCodigoNaturezaOcupacao->SelecionarCodigo(codigo);
    const int linha = CBCodigoNaturezaOcupacao->IndexOfCell(0, codigo);
    const std::string descricao
        = linha >= 0 ? CBCodigoNaturezaOcupacao->GetCell(linha, 1) : (codigo.empty() ? "" : CodigoInvalido);
    LBLEDTNaturezaOcupacao->SetTexto(descricao);
    LBLEDTNaturezaOcupacao->setToolTip(linha >= 0 ? QString::fromStdString(descricao) : QString());
}

// Only the occupations of the second level are codes; the groups above them are not.
std::string TFMContribuinte::DescricaoOcupacao(const std::string &codigo)
{
    // A blank code is unanswered rather than invalid, so it gets no description instead of "Código
    // Inválido".
    if (TClasseStr::CompactarEspacos(codigo).empty())
        return "";
    // A missing table and a code found in no group give the same result, so callers have one text
    // to compare with.
    const IteratorTabela grupos = Fachada().Cadastro<CadastroTabelas>().ObterOcupacaoPrincipal();
    return grupos ? DescricaoTabela::BuscarNosGrupos(*grupos, codigo).value_or(CodigoInvalido)
                  : CodigoInvalido;
}

// The code in its field and its description beside it ("Código Inválido" for a code no occupation has);
// the description shown.
std::string TFMContribuinte::MostrarOcupacao(const std::string &codigo)
{
    MostrarTexto(LBLDescricaoOcupacaoPrincipal, codigo);
    const std::string descricao = DescricaoOcupacao(codigo);
    BOcupacaoPrincipal->SetTexto(descricao);
    BOcupacaoPrincipal->setToolTip(descricao == CodigoInvalido ? QString()
                                                               : QString::fromStdString(descricao));
    return descricao;
}

void TFMContribuinte::GuardarOcupacao(Contribuinte &contribuinte, const std::string &codigo)
{
    // Updates the controls and the declarant from one description, replacing "Código Inválido"
    // with an empty text in what is stored.
    const std::string descricao = MostrarOcupacao(codigo);
    contribuinte.SetOcupacaoPrincipal(ElementoTabela(codigo, descricao == CodigoInvalido ? "" : descricao));
}

void TFMContribuinte::HabilitarOcupacao(bool habilitar)
{
    LBLDescricaoOcupacaoPrincipal->setEnabled(habilitar);
    LBLDescricaoOcupacaoPrincipal->setReadOnly(!habilitar);
    BtOcupacao->setEnabled(habilitar);
}

void TFMContribuinte::BtOcupacaoClick()
{
    // SemEscolha marks a dialog closed without a choice. The record is tested as well because
    // there is nothing to write to before one is loaded.
    const std::string codigo = TfrOcupacaoPrincipal::SelecionarOcupacaoPrincipal(Fachada(), this);
    if (codigo == TfrOcupacaoPrincipal::SemEscolha || !Registro())
        return;
    GuardarOcupacao(*Registro(), codigo);
    // The button writes to the declarant without passing through a bound field, so the change has
    // to be reported here or it would not be saved.
    SetModificado(true);
}

void TFMContribuinte::LigarLocalidade()
{
    // Each field is built for an Endereco and is wrapped to reach the address inside the
    // declarant. The temporary list lives until the loop ends, so its fields can be moved out.
    for (CE &campo : m_localidade.Campos())
        campos.Ligar(C::De<Endereco>(std::move(campo), EnderecoDe));
}

void TFMContribuinte::LigarExterior()
{
    auto endereco = [this](CE campo) {
        campos.Ligar(C::De<Endereco>(std::move(campo), EnderecoDe));
    };
    CE pais = CE::Novo(gbPaises, "Código do País");
    pais.mostrar = [this](const Endereco &item) {
        std::string codigo = item.GetCodigoPais();
        // A stored code of one or two digits is shown with three: "63" appears as "063". An empty
        // code stays empty, and a longer one is left alone.
        if (!codigo.empty() && codigo.size() <= 2)
            codigo = Texto::PreencherEsquerda(codigo, 3, '0');
        MostrarTexto(gbPaises, codigo);
        gbPaises->SelecionarCodigo(codigo);
    };
    pais.ligar = [this](QObject *contexto, const CE::Executor &executar) {
        connect(gbPaises, &TGridBox::ItemClicado, contexto, [this, executar](int linha) {
            // Column 0 is the code, already in the form of the table, so a pick is stored without
            // the padding or the check applied to typed text.
            executar([this, linha](Endereco &item) {
                item.SetCodigoPais(gbPaises->GetCell(linha, 0));
                return true;
            });
        });
    };
    // A code typed with fewer digits is the same code with zeros before it. A code no country has is
    // refused, the country stored kept.
    pais.sair = [this](Endereco &item) {
        std::string codigo = Texto::Aparar(TextoDe(gbPaises));
        // An empty box is not padded, since that would turn "no country" into the code "000".
        if (!codigo.empty())
            codigo = Texto::PreencherEsquerda(codigo, 3, '0');
        MostrarTexto(gbPaises, codigo);
        gbPaises->SelecionarCodigo(codigo);
        if (codigo == item.GetCodigoPais())
            return false;
        // Throws before the store, so a refused code leaves the address unchanged although the box
        // shows what was typed.
        item.ValidarCodigoPais(codigo, Tabelas());
        item.SetCodigoPais(codigo);
        return true;
    };
    pais.Lembrando(&Endereco::GetCodigoPais, &Endereco::SetCodigoPais);
    endereco(std::move(pais));

    // This field only shows the code; BtCodigoExteriorClick is what stores a new one.
    CE representacao = CE::Novo(BtCodigoExterior, "Cod. EX");
    representacao.mostrar = [this](const Endereco &item) {
        const std::string &codigo = item.GetCodigoExterior();
        BLEnderecoExterior->SetTexto(codigo.empty() ? std::string()
                                                    : TClasseStr::PreencherComZeros(codigo, '.', ',', 3));
    };
    endereco(std::move(representacao));
}

void TFMContribuinte::BtCodigoExteriorClick()
{
    const std::string codigo = TfrEnderecoExterior::SelecionarRepresentacao(Fachada(), this);
    // Closed with no row selected, the code there was stays.
    if (codigo.empty() || !Registro())
        return;
    // Both the label and the address are set, and the change is reported by hand, because no bound
    // field stores this choice.
    BLEnderecoExterior->SetTexto(codigo);
    Registro()->GetEndereco().SetCodigoExterior(codigo);
    SetModificado(true);
}

// Binds the fax and the e-mail, which Dispor hides. They still receive the values of the address
// when it is shown.
void TFMContribuinte::LigarContatos()
{
    auto endereco = [this](CE campo) {
        campos.Ligar(C::De<Endereco>(std::move(campo), EnderecoDe));
    };
    CE dddFax = CE::Mascarado(LBLEDTDDDFax, "", &Endereco::GetDDDFax, &Endereco::SetDDDFax);
    // Replaces the default function for leaving the field by a check alone. It returns false
    // because it stores nothing itself, and an empty code is not checked.
    dddFax.sair = [this](Endereco &item) {
        const std::string texto = CE::SemMascara(LBLEDTDDDFax);
        if (!texto.empty())
            item.ValidarDDDFax(texto);
        return false;
    };
    endereco(std::move(dddFax));
    endereco(CE::Mascarado(LBLEDTFax, "", &Endereco::GetNumeroFax, &Endereco::SetNumeroFax));
    CE email
        = CE::Texto(LBLEDTCorreioEletronico, "Correio Eletrônico", &Endereco::GetEmail, &Endereco::SetEmail);
    email.sair = [this](Endereco &item) {
        const std::string texto = TClasseStr::CompactarEspacos(TextoDe(LBLEDTCorreioEletronico));
        MostrarTexto(LBLEDTCorreioEletronico, texto);
        // The check comes before the store, so a refused e-mail leaves the old one in the address.
        item.ValidarEmail(texto);
        // Taken before the setter, after which the two texts would be equal.
        const bool mudou = texto != item.GetEmail();
        item.SetEmail(texto);
        return mudou;
    };
    endereco(std::move(email));
}

// Empties the bank data only if automatic debit was chosen; data given for another purpose stays.
// It needs a loaded declaration, which its caller has, being run by a field of that declaration.
void TFMContribuinte::LimparDadosBancarios()
{
    InformacoesBancarias &banco = m_declaracao->GetInformacoesBancarias();
    if (!banco.GetDebitoAutomatico())
        return;
    banco.Limpar();
}

void TFMContribuinte::LigarContribuinte()
{
    campos.Ligar(DataNascimento(LBLEDTDataNascimento));
    campos.Ligar(TituloEleitoral(LBLEDTTituloEleitoral));
    auto endereco = [this](CE campo) {
        campos.Ligar(C::De<Endereco>(std::move(campo), EnderecoDe));
    };
    // The button ids are the values of the address type, so the group can be stored directly
    // through the getter and setter below.
    Botoes(RGTipoEndereco, m_tipoEndereco, {{"No Brasil", 0}, {"No Exterior", Exterior}});
    // The follow-up step runs with the new type already in the address and adapts masks, panels
    // and help topics to it.
    endereco(
        CE::Opcao(RGTipoEndereco, m_tipoEndereco, "", &Endereco::GetTipoEndereco, &Endereco::SetTipoEndereco)
            .Depois([this](Endereco &item) { AplicarTipoEndereco(item.GetTipoEndereco()); }));
    endereco(
        CE::Texto(LBLEDTEndereco, "Nome do Logradouro", &Endereco::GetLogradouro, &Endereco::SetLogradouro));
    endereco(CE::Texto(LBLEDTNumero, "Número", &Endereco::GetNumero, &Endereco::SetNumero));
    endereco(CE::Texto(LBLEDTComplemento, "Complemento do Logradouro", &Endereco::GetComplemento,
                       &Endereco::SetComplemento));
    endereco(CE::Texto(LBLEDTBairro, "Bairro", &Endereco::GetBairro, &Endereco::SetBairro));
    endereco(CE::Texto(LBLEDTCidade, "Cidade", &Endereco::GetCidade, &Endereco::SetCidade));
    // Abroad the field holds a foreign postal code, which has no rule.
    CE cep = CE::Mascarado(LBLEDTCEP, "CEP", &Endereco::GetCEP, &Endereco::SetCEP);
    cep.sair = [this](Endereco &item) {
        // The mask characters are removed first, so the length tested below counts digits only: 8
        // for a complete CEP.
        const std::string texto = CE::SemMascara(LBLEDTCEP);
        if (item.GetTipoEndereco() == Exterior || texto.empty())
            return false;
        item.ValidarCEP(texto);
        // The municipality is consulted only for a complete CEP and a chosen municipality. The
        // function called reads the CEP from the address and not from texto, and it warns without
        // throwing.
        if (texto.size() == 8 && !gbMunicipio->text().isEmpty())
            m_localidade.ConferirCepDoMunicipio(item);
        return false;
    };
    endereco(std::move(cep));
    CE ddd = CE::Mascarado(LBLEDTDDDTelefone, "", &Endereco::GetDDDFone, &Endereco::SetDDDFone);
    // The telephone's area code is warned of under "Atenção"; the fax's under the plain warning.
    ddd.sair = [this](Endereco &item) {
        const std::string texto = CE::SemMascara(LBLEDTDDDTelefone);
        // Only EAvisoZirk becomes a message here; an exception of another type goes on to the
        // caller.
        try {
            if (!texto.empty())
                item.ValidarDDDFone(texto);
        } catch (const EAvisoZirk &aviso) {
            Mensagens().MostrarAtencao("%s", {std::string(aviso.what())});
        }
        return false;
    };
    endereco(std::move(ddd));
    endereco(CE::Mascarado(LBLEDTTelefone, "", &Endereco::GetNumeroFone, &Endereco::SetNumeroFone));
}

// Binds what belongs to the declaration and not to the declarant: the name, the two questions and
// the two receipt numbers. The answer about rectifying drives the rest, as it clears the earlier
// receipt and decides which receipt field is visible.
void TFMContribuinte::LigarDeclaracao()
{
    // The name is stored only once it passes, with its inner blanks compacted.
    CD nome {LBLEDTContribuinte, "Nome do Contribuinte"};
    nome.mostrar = [this](const Declaracao &declaracao) {
        LBLEDTContribuinte->setText(QString::fromStdString(ChaveDe(declaracao).GetNome()));
    };
    nome.sair = [this](Declaracao &declaracao) {
        const std::string texto = TClasseStr::CompactarEspacos(LBLEDTContribuinte->text().toStdString());
        LBLEDTContribuinte->setText(QString::fromStdString(texto));
        IdDeclaracao::ValidarNome(texto);
        if (texto == ChaveDe(declaracao).GetNome())
            return false;
        // The name is written into the key held by the declaration, the same key Salvar later uses
        // to reach both stores.
        ChaveDe(declaracao).SetNome(texto);
        return true;
    };
    // Written by hand because the name sits in the key and has no getter and setter on Declaracao
    // to pass to Lembrando. The returned step holds its own copy of the name, puts it back when
    // called, and reports false if it is already there.
    nome.lembrar = [](const Declaracao &declaracao) -> CD::Passo {
        return [guardado = ChaveDe(declaracao).GetNome()](Declaracao &outra) {
            if (ChaveDe(outra).GetNome() == guardado)
                return false;
            ChaveDe(outra).SetNome(guardado);
            return true;
        };
    };
    m_camposDeclaracao.Ligar(std::move(nome));
    SimNao(RGEnderecoDiferente, m_enderecoDiferente,
           "O endereço atual é diferente do constante na última declaração?");
    m_camposDeclaracao
        .Ligar(CD::Opcao(RGEnderecoDiferente, m_enderecoDiferente,
                         "Pergunta \"O atual endereço é diferente do constante na última declaração\"",
                         &Declaracao::GetMudancaEndereco, &Declaracao::SetMudancaEndereco))
        .Depois([this](Declaracao &) { AvisarAlteracao(); });
    SimNao(RGDeclaracaoRetificadora, m_retificadora, "Esta declaração é retificadora?");
    m_camposDeclaracao
        .Ligar(CD::Opcao(RGDeclaracaoRetificadora, m_retificadora,
                         "Pergunta \"Esta declaração é retificadora\"", &Declaracao::GetRetificadora,
                         &Declaracao::SetRetificadora))
        .Depois([this](Declaracao &declaracao) {
            // Only 1 means yes; "no" and an unanswered question both count as not rectifying.
            const bool retificadora = declaracao.GetRetificadora() == 1;
            if (retificadora) {
                Mensagens().MostrarInformacao(AvisoRetificadora);
                // A rectifying declaration pays no quota by automatic debit.
                LimparDadosBancarios();
            }
            // Either answer drops the earlier receipt number, from the declaration and from the
            // field, so that a number typed under "Sim" does not stay stored once its field is
            // hidden.
            declaracao.SetNumeroReciboDeclaracaoAnterior("");
            MENumeroReciboDeclaracaoAnter->clear();
            MostrarRecibos();
            // An arrow key chooses the answer before it moves the focus to it: the receipt takes the
            // focus once the key is done, or the answer would take it back and leave the receipt
            // (whose check would then tell it is missing).
            if (retificadora)
                QMetaObject::invokeMethod(
                    MENumeroReciboDeclaracaoAnter,
                    [this] { DevolverFocoAoCampo(*MENumeroReciboDeclaracaoAnter); }, Qt::QueuedConnection);
            AvisarAlteracao();
        });
    m_camposDeclaracao.Ligar(CD::Mascarado(
        MENumeroReciboDeclaracaoAnter, "Nº do recibo da declaração anterior",
        &Declaracao::GetNumeroReciboDeclaracaoAnterior, &Declaracao::SetNumeroReciboDeclaracaoAnterior,
        &Declaracao::ValidarNumeroReciboDeclaracaoAnterior));
    m_camposDeclaracao.Ligar(CD::Mascarado(
        MENumeroReciboUltimaDeclaracao,
        "Nº do recibo da última declaração entregue do exercício de 2006 em branco ou inválido.",
        &Declaracao::GetNumeroReciboUltimaDeclaracao, &Declaracao::SetNumeroReciboUltimaDeclaracao,
        &Declaracao::ValidarNumeroReciboUltimaDeclaracao));
}

namespace {

// A label over its controls, as one piece that can be hidden whole.
QWidget *Coluna(QLabel *rotulo, std::initializer_list<QWidget *> controles)
{
    // The piece has no parent until the caller adds it to a layout, which must happen for Qt to
    // show and destroy it with the sheet.
    auto *coluna = new QWidget;
    auto *grade = new QGridLayout(coluna);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setVerticalSpacing(2);
    // The label spans as many columns as there are controls: over a code, a button and a
    // description it covers three, so it does not widen the first.
    grade->addWidget(rotulo, 0, 0, 1, static_cast<int>(controles.size()));
    int i = 0;
    for (QWidget *controle : controles)
        grade->addWidget(controle, 1, i++);
    return coluna;
}

// For captions that never change. Labels that AplicarTipoEndereco rewrites, such as LCEP, are
// passed to the other overload so that the sheet keeps hold of them.
QWidget *Coluna(const char *rotulo, std::initializer_list<QWidget *> controles)
{
    return Coluna(new QLabel(QString::fromUtf8(rotulo)), controles);
}

QHBoxLayout *Linha(std::initializer_list<std::pair<QWidget *, int>> colunas)
{
    // The number paired with each widget is its stretch: 0 keeps the natural width and 1 takes the
    // space left. An empty widget with stretch 1 at the end therefore pushes the others to the
    // left.
    auto *linha = new QHBoxLayout;
    for (const auto &[coluna, esticar] : colunas)
        linha->addWidget(coluna, esticar);
    return linha;
}

} // namespace

void TFMContribuinte::Dispor()
{
    QGridLayout *grade = Detalhe();
    // Each block takes the next row, so the order of the calls below is the order on the screen.
    int r = 0;
    grade->addWidget(Coluna("Nome", {LBLEDTContribuinte}), r++, 0);
    grade->addLayout(Linha({{Coluna("Data de nascimento", {LBLEDTDataNascimento}), 0},
                            {Coluna("Título eleitoral", {LBLEDTTituloEleitoral}), 0},
                            {new QWidget, 1}}),
                     r++, 0);
    auto *ocupacao = new QGroupBox(QString::fromUtf8("Ocupação Principal"));
    auto *dentro = new QVBoxLayout(ocupacao);
    dentro->addWidget(Coluna("Natureza da ocupação", {CBCodigoNaturezaOcupacao, LBLEDTNaturezaOcupacao}));
    BtOcupacao->setObjectName("BtOcupacao");
    BtOcupacao->setToolTip(QString::fromUtf8("Lista tabela de ocupação principal"));
    // Keeps the button out of the Tab sequence; users of the keyboard reach it from the field
    // through the shortcut set in DefinirSelecaoAcessivel.
    BtOcupacao->setFocusPolicy(Qt::NoFocus);
    BtOcupacao->setFixedWidth(32);
    // Wide enough for four digits in the current font, plus 16 pixels for the frame and margins.
    LBLDescricaoOcupacaoPrincipal->setFixedWidth(
        LBLDescricaoOcupacaoPrincipal->fontMetrics().horizontalAdvance("0000") + 16);
    dentro->addWidget(
        Coluna("Ocupação principal", {LBLDescricaoOcupacaoPrincipal, BtOcupacao, BOcupacaoPrincipal}));
    grade->addWidget(ocupacao, r++, 0);
    grade->addWidget(RGTipoEndereco, r++, 0);

    // Both are chosen from their tables; a letter typed goes to the first row it begins.
    gbTipoLogradouros->SetBuscaPelaInicial(true);
    gbMunicipio->SetBuscaPelaInicial(true);
    gbTipoLogradouros->setToolTip(QString::fromUtf8(
        "Esse campo não é editável. Só pode ser preenchido por meio de seleção na seta à direita."));
    // Kept in a member because the whole column, label included, is hidden for an address abroad.
    m_colunaTipo = Coluna(m_rotuloTipoLogradouro, {gbTipoLogradouros});
    grade->addLayout(Linha({{m_colunaTipo, 0},
                            {Coluna("Logradouro", {LBLEDTEndereco}), 1},
                            {Coluna("Número", {LBLEDTNumero}), 0},
                            {Coluna("Complemento", {LBLEDTComplemento}), 0}}),
                     r++, 0);

    // The place: state and municipality in Brazil; country, representation and city abroad.
    GBuf->setToolTip(QString::fromUtf8("Sigla da Unidade da Federação"));
    gbMunicipio->setToolTip(gbTipoLogradouros->toolTip());
    // This panel and PanelExterior share one row of the grid, and AplicarTipoEndereco shows one of
    // them at a time. Both have stretch 1, so the visible one fills the row.
    auto *brasil = new QHBoxLayout(PanelBrasil);
    brasil->setContentsMargins(0, 0, 0, 0);
    brasil->addWidget(Coluna("UF", {GBuf}));
    brasil->addWidget(Coluna("Município", {gbMunicipio}));
    brasil->addStretch();
    // The box only holds the CEP ranges that m_localidade loads and compares; it is never laid
    // out.
    gbCEP->hide();
    BtCodigoExterior->setObjectName("BtCodigoExterior");
    BLEnderecoExterior->setFixedWidth(60);
    auto *exterior = new QHBoxLayout(PanelExterior);
    exterior->setContentsMargins(0, 0, 0, 0);
    exterior->addWidget(Coluna(m_rotuloPais, {gbPaises}));
    exterior->addWidget(Coluna("Cód. EXT.", {BLEnderecoExterior, BtCodigoExterior}));
    exterior->addWidget(Coluna("Cidade ", {LBLEDTCidade}), 1);
    grade->addLayout(
        Linha({{Coluna("Bairro/Distrito", {LBLEDTBairro}), 0}, {PanelBrasil, 1}, {PanelExterior, 1}}), r++,
        0);

    btCEP->setObjectName("btCEP");
    btCEP->setFocusPolicy(Qt::NoFocus);
    LBLEDTCEP->setToolTip(QString::fromUtf8("Informe o CEP com oito dígitos numéricos no formato xxxxx-xxx"));
    grade->addLayout(Linha({{Coluna(LCEP, {LBLEDTCEP, btCEP}), 0},
                            {Coluna(LDDDTelefone, {LBLEDTDDDTelefone}), 0},
                            {Coluna("Telefone", {LBLEDTTelefone}), 0},
                            {new QWidget, 1}}),
                     r++, 0);
    // In the form but never shown: the fax and the e-mail.
    for (QWidget *escondido : {static_cast<QWidget *>(LBLEDTDDDFax), static_cast<QWidget *>(LBLEDTFax),
                               static_cast<QWidget *>(LBLEDTCorreioEletronico)}) {
        // These fields are in no layout, so the parent is set by hand: a widget without one would
        // be a window of its own and would not be destroyed with the sheet.
        escondido->setParent(this);
        escondido->hide();
    }
    gbCEP->setParent(this);
    grade->addWidget(RGEnderecoDiferente, r++, 0);
    grade->addWidget(RGDeclaracaoRetificadora, r++, 0);
    // Both receipts get their rows here, and MostrarRecibos leaves only one of them visible.
    grade->addWidget(m_rotuloReciboAnterior, r++, 0);
    grade->addWidget(MENumeroReciboDeclaracaoAnter, r++, 0, Qt::AlignLeft);
    grade->addWidget(m_rotuloReciboUltima, r++, 0);
    grade->addWidget(MENumeroReciboUltimaDeclaracao, r++, 0, Qt::AlignLeft);
}

void TFMContribuinte::DefinirAjuda()
{
    // The topic of the whole sheet; the controls listed below get more specific ones of their own.
    AjudaZirk::DefinirContexto(this, ContextoAjuda);
    const std::pair<QWidget *, int> identificacao[] = {
        {LBLEDTContribuinte, 3002},
        {LBLEDTDataNascimento, 3005},
        {LBLEDTTituloEleitoral, 3100},
        {CBCodigoNaturezaOcupacao, 3004},
        {LBLDescricaoOcupacaoPrincipal, 3004},
        {BtOcupacao, 1004},
        {RGEnderecoDiferente, 54},
        {RGDeclaracaoRetificadora, 55},
        {MENumeroReciboDeclaracaoAnter, 86},
        {MENumeroReciboUltimaDeclaracao, 53},
    };
    for (const auto &[controle, contexto] : identificacao)
        AjudaZirk::DefinirContexto(controle, contexto);
    // The whole address has one topic; the controls told apart abroad follow its kind.
    AjudaZirk::DefinirContexto({gbMunicipio, gbCEP, LBLEDTDDDFax, LBLEDTFax, LBLEDTCorreioEletronico},
                               ContextoEndereco);
    // The Brazilian topic is only the starting point: AplicarTipoEndereco goes through the same
    // list and replaces it for an address abroad.
    for (QWidget *controle : AjudaPorTipoEndereco())
        AjudaZirk::DefinirContexto(controle, ContextoEndereco);
}

// The one list of controls whose help depends on the kind of address. DefinirAjuda and
// AplicarTipoEndereco both use it, so a control added here follows the switch without further
// changes.
std::vector<QWidget *> TFMContribuinte::AjudaPorTipoEndereco() const
{
    return {btCEP,
            gbTipoLogradouros,
            LBLEDTEndereco,
            LBLEDTNumero,
            LBLEDTComplemento,
            LBLEDTBairro,
            GBuf,
            BLEnderecoExterior,
            BtCodigoExterior,
            gbPaises,
            LBLEDTCidade,
            LBLEDTCEP,
            LBLEDTDDDTelefone,
            LBLEDTDDDFax,
            LBLEDTTelefone,
            RGTipoEndereco};
}

void TFMContribuinte::Carregar(const IdDeclaracao &id)
{
    // Fetched before anything is shown, because the functions of the declaration's fields read
    // this member.
    m_declaracao = Fachada().Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    FichaRegistro::Carregar(id);
    // Any type other than 1 is turned into 0, so an address with no valid type is treated as one
    // in Brazil and one of the two buttons always matches.
    if (Registro() && Registro()->GetEndereco().GetTipoEndereco() != Exterior)
        Registro()->GetEndereco().SetTipoEndereco(0);
    // Applied on every load, since masks and panels may still be those of the declaration shown
    // before.
    if (Registro())
        AplicarTipoEndereco(Registro()->GetEndereco().GetTipoEndereco());
    if (m_declaracao)
        m_camposDeclaracao.Mostrar(*m_declaracao);
    // An unanswered question is entered on "Não", and stays unanswered.
    for (QButtonGroup *pergunta : {m_enderecoDiferente, m_retificadora})
        CD::ParadaDeTab(pergunta, pergunta->button(0));
    // Called even when no declaration was found; it then treats the declaration as not rectifying.
    MostrarRecibos();
    // Only an edit is written: a declaration merely looked at stays as it was stored, unless it lacked
    // the descriptions of its codes or the joint answer.
    const bool descricoes = Registro() && CompletarDescricoes(*Registro());
    // A declaration opened without its lock saves nothing: there the answer is only in what is shown.
    const bool conjunta
        = ResponderConjunta() && Fachada().Cadastro<CadastroDeclaracoes>().AvisoDeAbertura(id).empty();
    // Showing the values may have passed through SetModificado and set this mark, so it is cleared
    // once loading is over.
    m_digitada = false;
    // Calls the base directly and not the sheet's own version: descriptions or an answer filled in
    // by the program must be saved, but they do not count as typing and must not bring up the
    // questions left unanswered.
    FichaRegistro::SetModificado(descricoes || conjunta);
}

// The joint declaration is not offered in this exercise: its answer is no from the sheet's first showing,
// and is stored with it, so that no pending issue ever names the question the sheet does not show.
bool TFMContribuinte::ResponderConjunta()
{
    // True is returned only for an answer that had to be changed, so a declaration already at 0 is
    // not marked for saving again.
    if (!m_declaracao || m_declaracao->GetDeclaracaoConjunta() == 0)
        return false;
    m_declaracao->SetDeclaracaoConjunta(0);
    return true;
}

void TFMContribuinte::SetModificado(bool modificado)
{
    // Once set, the mark survives a save: SetModificado(false) does not clear it, only the next
    // Carregar does.
    m_digitada = m_digitada || modificado;
    FichaRegistro::SetModificado(modificado);
}

// A code read from a file without its description gets the one shown beside it (an invalid code
// none: "Código Inválido" is no description).
bool TFMContribuinte::CompletarDescricoes(Contribuinte &contribuinte)
{
    const auto completar
        = [](ElementoTabela elemento, const std::string &mostrada) -> std::optional<ElementoTabela> {
        // Nothing is completed if the element already has a description, if there is none to
        // offer, or if what is shown is the text for an invalid code.
        if (!Texto::Aparar(elemento.GetDescricao()).empty() || mostrada.empty() || mostrada == CodigoInvalido)
            return std::nullopt;
        elemento.SetDescricao(mostrada);
        return elemento;
    };
    // The description is taken from the row of the box, so the boxes must be filled before this
    // runs. With no row the text is empty, and the element is left as it was read.
    const std::string natureza = contribuinte.GetNaturezaOcupacao().GetCodigo();
    const int linha = CBCodigoNaturezaOcupacao->IndexOfCell(0, natureza);
    const auto novaNatureza = completar(contribuinte.GetNaturezaOcupacao(),
                                        linha < 0 ? "" : CBCodigoNaturezaOcupacao->GetCell(linha, 1));
    const auto novaOcupacao = completar(contribuinte.GetOcupacaoPrincipal(),
                                        DescricaoOcupacao(contribuinte.GetOcupacaoPrincipal().GetCodigo()));
    // The setters run only when there is something new, and the result tells Carregar whether the
    // record must be saved.
    if (novaNatureza)
        contribuinte.SetNaturezaOcupacao(*novaNatureza);
    if (novaOcupacao)
        contribuinte.SetOcupacaoPrincipal(*novaOcupacao);
    return novaNatureza || novaOcupacao;
}

void TFMContribuinte::CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia)
{
    // The sheet is loaded first, because the lists of pending fields and the enabled state of the
    // municipality box depend on what it shows.
    Carregar(id);
    // The fields of both binders are joined in one list, a copy, so replacing the municipality's
    // control below affects only where the focus goes.
    auto pendentes = campos.CamposPendentes();
    for (auto &campo : m_camposDeclaracao.CamposPendentes())
        pendentes.push_back(campo);
    // Without a state the municipality cannot be chosen: the state is where to begin.
    for (auto &[rotulo, controle] : pendentes)
        if (controle == gbMunicipio && !gbMunicipio->isEnabled())
            controle = GBuf;
    FocarCampoPendente(pendencia, pendentes);
}

void TFMContribuinte::Salvar()
{
    // Without a declaration there is no key, and nothing can be stored.
    if (!m_declaracao)
        return;
    ResponderConjunta();
    // A sheet only passed through is stored without a word about the questions nobody answered yet.
    if (m_digitada)
        ConferirRespostas();
    // The name lives in the declaration's own key: the store is reached through that key.
    const IdDeclaracao &chave = m_declaracao->GetIdDeclaracao();
    Fachada().Registro<CadastroContribuintes>(chave).Salvar();
    Fachada().Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(chave);
    // Reached only after both stores return: an exception from either leaves the sheet marked as
    // modified.
    SetModificado(false);
}

// Tells the user about missing answers but never stops the save, since the exceptions it handles
// end here. The first check that fails skips the others, so at most one message appears.
void TFMContribuinte::ConferirRespostas() const
{
    try {
        m_declaracao->ValidarRespostaRetificadora(m_declaracao->GetRetificadora());
        m_declaracao->ValidarRespostaMudancaEndereco(m_declaracao->GetMudancaEndereco());
        m_declaracao->ValidarRespostaDeclaracaoConjunta(m_declaracao->GetDeclaracaoConjunta());
        // The earlier receipt is asked for only when the declaration is rectifying; otherwise its
        // field is hidden and its number empty.
        if (m_declaracao->GetRetificadora() == 1)
            m_declaracao->ValidarNumeroReciboDeclaracaoAnterior(
                m_declaracao->GetNumeroReciboDeclaracaoAnterior());
    } catch (const Ezirk &erro) {
        // The kind of failure is told apart by its text, so the two sentences below must match the
        // model's messages letter for letter, accents included. Any other text ends in the message
        // about the questions.
        const std::string mensagem = erro.what();
        if (mensagem == "Falta Nº do recibo da declaração anterior"
            || mensagem == "Nº do recibo da declaração anterior inválido")
            Mensagens().MostrarAviso("%s", {mensagem});
        else
            Mensagens().MostrarErro("As perguntas \"Esta declaração é retificadora?\" e \"O endereço atual é "
                                    "diferente do constante na última declaração?\" devem ser respondidas.");
    }
}

void TFMContribuinte::MostrarRecibos()
{
    // A missing declaration or an unanswered question counts as not rectifying, so the receipt of
    // the last declaration is what shows by default.
    const bool retificadora = m_declaracao && m_declaracao->GetRetificadora() == 1;
    for (QWidget *controle : {static_cast<QWidget *>(m_rotuloReciboAnterior),
                              static_cast<QWidget *>(MENumeroReciboDeclaracaoAnter)})
        controle->setVisible(retificadora);
    for (QWidget *controle : {static_cast<QWidget *>(m_rotuloReciboUltima),
                              static_cast<QWidget *>(MENumeroReciboUltimaDeclaracao)})
        controle->setVisible(!retificadora);
}

void TFMContribuinte::AplicarTipoEndereco(int tipo)
{
    // Switches the sheet between the two kinds of address. It runs after a load and after the
    // user's choice, and works without a record too, in which case only the controls change.
    const bool exterior = tipo == Exterior;
    LCEP->setText(exterior ? "ZIP" : "CEP");
    // In Qt masks "9" asks for a digit and "x" allows any non-blank character: a CEP takes eight
    // digits around a hyphen, a foreign postal code up to nine characters. The part after the
    // semicolon is the character shown for an empty place.
    LBLEDTCEP->setInputMask(exterior ? "xxxxxxxxx;_" : "99999-999;_");
    LDDDTelefone->setText(exterior ? "DDI 0xx" : "DDD 0xx");
    // Four digits for a country code, two for a Brazilian area code; the fax follows the same
    // rule.
    LBLEDTDDDTelefone->setInputMask(exterior ? "9999;_" : "99;_");
    LBLEDTDDDFax->setInputMask(exterior ? "9999;_" : "99;_");
    btCEP->setEnabled(!exterior);
    m_colunaTipo->setVisible(!exterior);
    PanelBrasil->setVisible(!exterior);
    PanelBrasil->setEnabled(!exterior);
    PanelExterior->setVisible(exterior);
    PanelExterior->setEnabled(exterior);
    for (QWidget *controle : AjudaPorTipoEndereco())
        AjudaZirk::DefinirContexto(controle, exterior ? ContextoEnderecoExterior : ContextoEndereco);
    // A new mask refits the text already in the field and may drop characters, so the value is
    // written again from the address after the mask is set. The two area codes are restored below
    // for the same reason.
    if (Registro())
        LBLEDTCEP->setText(QString::fromStdString(Registro()->GetEndereco().GetCEP()));
    if (!exterior && Registro()) {
        // An address in Brazil has no representation code, so it is removed from the address as
        // well as from the label. Merely loading a Brazilian address does this too.
        Registro()->GetEndereco().SetCodigoExterior("");
        BLEnderecoExterior->SetTexto(std::string());
    }
    if (Registro()) {
        LBLEDTDDDTelefone->setText(QString::fromStdString(Registro()->GetEndereco().GetDDDFone()));
        LBLEDTDDDFax->setText(QString::fromStdString(Registro()->GetEndereco().GetDDDFax()));
    }
}

} // namespace zirk
