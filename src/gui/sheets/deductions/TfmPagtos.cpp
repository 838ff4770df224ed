/*
 * Edits the list of deductible payments, with the payment code steering the rest of the sheet.
 * LigarCampos ties each control to a member of the current payment, and AplicarRegras shows, hides
 * or disables controls for its code, both when a payment is shown and when its code changes. A
 * dependant or alimony recipient is picked in a dialog opened by focus, and only the key is
 * stored, the name being looked up for display. Leaving an amount validates it and may then
 * compare the declaration's totals with the legal ceilings.
 */
#include "gui/sheets/deductions/TfmPagtos.h"

#include "gui/common/AjudaZirk.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/controls/FocoDeOutraJanela.h"
#include "gui/controls/FocoDevolvido.h"
#include "gui/controls/TGUITools.h"
#include "gui/controls/TextoDaLinha.h"
#include "gui/sheets/deductions/TFrPagamentosQuadro17_8_1.h"
#include "gui/sheets/deductions/TfrLimiteDeducao.h"
#include "gui/sheets/identification/TfmDependentesAlimentandos.h"
#include "model/declaration/Alimentando.h"
#include "model/declaration/CadastroAlimentandos.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/FamiliaPagamentos.h"
#include "model/tables/CadastroTabelas.h"

#include <QFocusEvent>
#include <QRegularExpressionValidator>

namespace zirk {

// The sheet's help topic.
constexpr int ContextoAjuda = 7001;

namespace {

// The values are matched to DescricaoLista by position, so their order matters. The last two
// entries are the pair that reads and writes this list's ordering setting in TIni.
DescricaoLista Textos()
{
    return {"Dados do pagamento de n° ",
            {"Primeiro pagamento", "Pagamento anterior", "Próximo pagamento", "Último pagamento",
             "Novo pagamento", "Excluir pagamento"},
            "Deseja excluir este pagamento?",
            "Código do pagamento",
            "N° do Item:",
            "código do pagamento:",
            &TIni::GetOrdPagamentoItem,
            &TIni::SetOrdPagamentoItem};
}

// Takes two arguments: the program name, then a per cent sign passed as text so that it is not
// read as part of a format mark. With "ZIRK" and "%" it reads "na Declaração de ZIRK, observado o
// limite de 6% (para o total...".
constexpr const char *TextoCrianca
    = "Não é permitida dedução de doações efetuadas diretamente às entidades assistenciais. "
      "Somente aquelas contribuições feitas diretamente aos fundos controlados pelos Conselhos "
      "Municipais, Estaduais e Nacional dos Direitos da Criança e do Adolescente poderão ser "
      "deduzidas na Declaração de %s, observado o limite de 6%s (para o total das deduções, "
      "incluindo também as doações de incentivo à cultura e de incentivo às atividades "
      "audiovisuais, se houver) do imposto apurado";

// Amounts above a limit by less than this are rounding, not excess.
constexpr double Tolerancia = 0.001;

// These codes share one ceiling, checked in VerificarLimitePrevidencia, and the notice shown on
// leaving the code.
bool Previdencia(const std::string &codigo)
{
    return codigo == "13" || codigo == "14";
}

// The three codes whose totals are added up in VerificarLimiteIncentivo. They do not overlap with
// the pension codes, so one payment leads to one ceiling check at most.
bool Incentivo(const std::string &codigo)
{
    return codigo == "15" || codigo == "16" || codigo == "17";
}

bool EmpregadoDomestico(const std::string &codigo)
{
    return codigo == "18";
}

// Drops everything but digits from a copy of the text, so "123.45-6" gives "123456" and the
// control keeps what it shows. A field with separators alone gives an empty string.
std::string Digitos(const QLineEdit *edit)
{
    return edit->text().remove(QRegularExpression("\\D")).toStdString();
}

} // namespace

TfmPagtos::TfmPagtos(const ContextoFicha &contexto, QWidget *pai)
    : FichaLista(contexto, OperacoesLista<Pagamento>::Da<CadastroPagamentos>(), Textos(), pai)
{
    AjudaZirk::DefinirContexto(this, ContextoAjuda);
    // The name is never typed: focus on the field opens the picker through eventFilter, so the
    // filter must be installed for a person to be chosen.
    leNomeDependenteAlimentando->setReadOnly(true);
    leNomeDependenteAlimentando->installEventFilter(this);
    // Separators are let in along with digits because the same field shows the formatted number;
    // 18 characters hold a CNPJ such as 00.000.000/0000-00. The validator limits characters and
    // length only, and the number itself is checked on leaving the field.
    eCnpjcpf->setValidator(new QRegularExpressionValidator(QRegularExpression("[\\d./-]{0,18}"), eCnpjcpf));
    eNIT->setValidator(new QRegularExpressionValidator(QRegularExpression("[\\d./-]{0,14}"), eNIT));
    lNomebenef->setObjectName("lNomebenef");
    LigarCampos();
    MontarDetalhe();
    SetPrimeiroControle(gbTipopagto);
}

void TfmPagtos::LigarCampos()
{
    using C = CampoFicha<Pagamento>;
    campos.Ligar(CampoCodigoPagamento());
    campos.Ligar(CampoPessoaEscolhida());
    campos.Ligar(CampoNITEmpregado());
    campos.Ligar(C::Texto(leNomebenef, Pagamento::CampoNome, &Pagamento::GetNome, &Pagamento::SetNome,
                          &Pagamento::ValidarNome));
    // The employee's name is the same control under the label of its own checks.
    C nomeEmpregado = C::Novo(leNomebenef, Pagamento::CampoNomeEmpregado);
    // Shows nothing, since the binding above already fills this same control with the name.
    nomeEmpregado.mostrar = [](const Pagamento &) {
    };
    campos.Ligar(nomeEmpregado);
    campos.Ligar(CampoNIBeneficiario());
    C pago = C::Moeda(ceValorPago, Pagamento::CampoValorPago, &Pagamento::GetValorPago,
                      &Pagamento::SetValorPago);
    // The amount paid and the part not deductible are checked together, whichever of them is left: an
    // amount paid below the part stored is refused in the field typed, and the pair keeps what it held.
    pago.sair = [this](Pagamento &pagamento) {
        // Comes before the ceiling checks, so that if the pair of amounts is refused with an
        // exception, no ceiling dialog opens over it.
        pagamento.ValidarValorDedutivel(pagamento.GetValorDedutivel());
        if (Previdencia(pagamento.GetCodigo()))
            VerificarLimitePrevidencia();
        if (Incentivo(pagamento.GetCodigo()))
            VerificarLimiteIncentivo();
        return false;
    };
    campos.Ligar(pago);
    C dedutivel = C::Moeda(ceValorDedutivel, Pagamento::CampoValorDedutivel, &Pagamento::GetValorDedutivel,
                           &Pagamento::SetValorDedutivel);
    // The same pair check as for the amount paid, so neither field can be left with a part that
    // does not fit the other.
    dedutivel.sair = [this](Pagamento &pagamento) {
        pagamento.ValidarValorDedutivel(pagamento.GetValorDedutivel());
        if (Incentivo(pagamento.GetCodigo()))
            VerificarLimiteIncentivo();
        return false;
    };
    campos.Ligar(dedutivel);
    AtalhosNavegacao({gbTipopagto, eNIT, leNomeDependenteAlimentando, leNomebenef, eCnpjcpf, ceValorPago});
}

void TfmPagtos::MontarDetalhe()
{
    QGridLayout *grade = Detalhe();
    grade->addWidget(new QLabel("Código"), 0, 0);
    grade->addWidget(gbTipopagto, 1, 0);
    grade->addWidget(bvlTipopagto, 1, 1, 1, 3);
    grade->addWidget(lPessoa, 2, 0, 1, 3);
    grade->addWidget(leNomeDependenteAlimentando, 3, 0, 1, 3);
    grade->addWidget(lNomebenef, 4, 0, 1, 3);
    grade->addWidget(leNomebenef, 5, 0, 1, 3);
    // The employee's NIT takes the place of the beneficiary's CPF/CNPJ.
    grade->addWidget(lCnpjcpf, 4, 3);
    // Shares its cell with eNIT, as the two labels share theirs one row up. AplicarRegras keeps
    // exactly one pair visible; showing both would draw them on top of each other.
    grade->addWidget(eCnpjcpf, 5, 3);
    grade->addWidget(lNIT, 4, 3);
    grade->addWidget(eNIT, 5, 3);
    grade->addWidget(new QLabel("Valor pago"), 6, 2);
    grade->addWidget(lValorDedutivel, 6, 3);
    grade->addWidget(ceValorPago, 7, 2);
    grade->addWidget(ceValorDedutivel, 7, 3);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);
    // This is the order of the Tab key. Fields hidden or disabled for the current code are passed
    // over by Qt, so one order serves all codes.
    OrdemDosCampos({gbTipopagto, leNomeDependenteAlimentando, eNIT, leNomebenef, eCnpjcpf, ceValorPago,
                    ceValorDedutivel});
    // The navigator comes first, before the ordering and the code.
    NavegadorNaOrdem(LugarDoNavegador::Primeiro, gbTipopagto);
}

void TfmPagtos::PreencherCaixas()
{
    // Each box is filled only while empty, so calling this again neither duplicates rows nor reads
    // the table twice. The code box and the search box get the same payment types but are tested
    // separately.
    if (gbTipopagto->Count() == 0)
        TGUITools::PreencherTabela(*gbTipopagto, 20, 420,
                                   Fachada().Cadastro<CadastroTabelas>().ObterTipoPagamentos());
    if (gbPesquisa()->Count() == 0)
        TGUITools::PreencherTabela(*gbPesquisa(), 30, 420,
                                   Fachada().Cadastro<CadastroTabelas>().ObterTipoPagamentos());
}

std::unique_ptr<Pagamento> TfmPagtos::NovoItem() const
{
    return std::make_unique<Pagamento>(Id().GetCPF());
}

void TfmPagtos::MostrarProprio(const Pagamento &pagamento)
{
    // Moving between payments can change the code without the user touching it, so the layout is
    // set again for the one being shown.
    AplicarRegras(pagamento.GetCodigo());
}

// A new code starts the payment over for what the code asks: no person of another code, no
// reimbursed part where none counts. Leaving the code of a pension or of a donation to the children's
// funds tells what the law asks of them.
CampoFicha<Pagamento> TfmPagtos::CampoCodigoPagamento()
{
    using C = CampoFicha<Pagamento>;
    // The starting point is the ready-made code binding; its ligar and sair are then wrapped
    // below, with the originals kept in the lambdas.
    C campo = C::Codigo(gbTipopagto, bvlTipopagto, Pagamento::CampoCodigo, &Pagamento::GetCodigo,
                        &Pagamento::SetCodigo, ComTabelas(&Pagamento::ValidarCodigo),
                        Pagamento::CodigoInvalido, 2);
    // A whole code typed is the code at once: the Tab that follows must find the fields it asks for
    // (the person of an education payment) already open to the focus.
    campo.ligar
        = [this, ligar = campo.ligar, guardar = campo.sair](QObject *contexto, const C::Executor &executar) {
              ligar(contexto, executar);
              connect(gbTipopagto, &TGridBox::textEdited, contexto, [this, executar, guardar] {
                  const std::string codigo = gbTipopagto->text().toStdString();
                  // Only two characters found in the first column are stored: "1" waits for the
                  // next key, and two characters missing from the table are left for the check
                  // made on leaving the field.
                  if (codigo.size() == 2 && gbTipopagto->IndexOfCell(0, codigo) >= 0)
                      executar(guardar);
              });
          };
    // Stores first and then reads the code back from the payment, so the notice follows the code
    // actually held. It does not depend on mudou: leaving the field with an unchanged "13", "14"
    // or "15" shows the notice again.
    campo.sair = [this, guardar = campo.sair](Pagamento &pagamento) {
        const bool mudou = guardar(pagamento);
        const std::string codigo = pagamento.GetCodigo();
        if (codigo == "15")
            Mensagens().MostrarInformacao(TextoCrianca, {"ZIRK", "%"});
        else if (Previdencia(codigo))
            TFrPagamentosQuadro17_8_1::Mostrar(codigo, Mensagens(), this);
        return mudou;
    };
    // Key 0 means no person. Clearing it matters because the same key is looked up in a different
    // list depending on the code, and a leftover one could name someone else. The name is cleared
    // on screen to match, and AplicarRegras comes last to arrange the fields for the new code.
    campo.Depois([this](Pagamento &pagamento) {
        pagamento.SetChaveDependente(0);
        if (!Pagamento::TemParcelaNaoDedutivel(pagamento.GetCodigo()))
            pagamento.SetValorDedutivel(0);
        leNomeDependenteAlimentando->clear();
        AplicarRegras(pagamento.GetCodigo());
    });
    return campo;
}

CampoFicha<Pagamento> TfmPagtos::CampoPessoaEscolhida()
{
    // Has no handler for leaving the field, because nothing is typed here; EscolherPessoa is what
    // stores the key.
    auto campo = CampoFicha<Pagamento>::Novo(leNomeDependenteAlimentando, Pagamento::CampoPessoa);
    campo.mostrar = [this](const Pagamento &pagamento) {
        std::string nome;
        const int chave = pagamento.GetChaveDependente();
        // The code decides which list the key belongs to. Key 5 is looked up among the alimony
        // recipients or among the dependants, never in both.
        if (chave != 0 && Pagamento::PedeAlimentando(pagamento.GetCodigo())) {
            if (const Alimentando *alimentando
                = Fachada().Lista<CadastroAlimentandos>(Id()).BuscarPorChave(chave))
                nome = alimentando->GetNome();
        } else if (chave != 0 && Pagamento::PedeDependente(pagamento.GetCodigo())) {
            if (const Dependente *dependente
                = Fachada().Lista<CadastroDependentes>(Id()).BuscarPorChave(chave))
                nome = dependente->GetNome();
        }
        // Runs in every case, so a key of 0, a person no longer in the list or a code that asks
        // for nobody leaves the field empty instead of showing the previous payment's name.
        leNomeDependenteAlimentando->setText(QString::fromStdString(nome));
    };
    return campo;
}

// Typed as digits, shown with its separators.
CampoFicha<Pagamento> TfmPagtos::CampoNITEmpregado()
{
    using C = CampoFicha<Pagamento>;
    C campo = C::Texto(eNIT, Pagamento::CampoNIT, &Pagamento::GetNIT, &Pagamento::SetNIT);
    campo.mostrar = [this](const Pagamento &pagamento) {
        // Holds back the control's signals while the program writes the text, so that showing a
        // payment does not look like an edit.
        QSignalBlocker bloqueio(eNIT);
        eNIT->setText(QString::fromStdString(TClasseStr::FormatarNIT(pagamento.GetNIT())));
    };
    campo.entrar = [this] {
        // Editing starts from bare digits; the separators return when the field is left.
        TextoAoEntrar(*eNIT, QString::fromStdString(Digitos(eNIT)));
    };
    campo.sair = [this](Pagamento &pagamento) {
        // Validates before formatting: if the check throws, the lines below are skipped and the
        // field keeps the text as typed.
        pagamento.ValidarNIT(Digitos(eNIT));
        QSignalBlocker bloqueio(eNIT);
        eNIT->setText(QString::fromStdString(TClasseStr::FormatarNIT(Digitos(eNIT))));
        return false;
    };
    return campo;
}

// A CPF/CNPJ typed that the code's check does not take, or the declarant's own, is refused: told once, it
// is never stored, and the payment keeps the number it held. A number left blank is only told. Without a
// name the beneficiary must be known by the number, which is told without holding the user.
CampoFicha<Pagamento> TfmPagtos::CampoNIBeneficiario()
{
    using C = CampoFicha<Pagamento>;
    C campo = C::Texto(eCnpjcpf, Pagamento::CampoNI, &Pagamento::GetNIBeneficiario,
                       &Pagamento::SetNIBeneficiario);
    campo.mostrar = [this](const Pagamento &pagamento) {
        QSignalBlocker bloqueio(eCnpjcpf);
        eCnpjcpf->setText(QString::fromStdString(TClasseStr::FormatarNI(pagamento.GetNIBeneficiario())));
    };
    campo.entrar = [this] {
        TextoAoEntrar(*eCnpjcpf, QString::fromStdString(Digitos(eCnpjcpf)));
    };
    campo.sair = [this](Pagamento &pagamento) {
        // Read once at the start, so the checks and the formatting at the end work on the same
        // number.
        const std::string digitos = Digitos(eCnpjcpf);
        try {
            pagamento.ValidarNIBeneficiario(digitos);
        } catch (const EAvisoZirk &aviso) {
            // A warning about a number that was typed is raised to an error, which leaves this
            // handler at once: the identification check and the formatting below do not run. For
            // an empty field the warning is shown and the handler goes on.
            if (!digitos.empty())
                throw EErroZirk(aviso.what());
            // The message goes in as an argument of "%s", so a per cent sign inside it is not
            // taken for a format mark.
            Mensagens().MostrarAviso("%s", {std::string(aviso.what())});
        }
        try {
            pagamento.VerificarIdentificacaoBeneficiario();
        } catch (const EErroZirk &erro) {
            // Caught and shown here instead of being passed on, so the user may leave the field
            // even when the beneficiary is not yet identified.
            Mensagens().MostrarErro("%s", {std::string(erro.what())});
        }
        QSignalBlocker bloqueio(eCnpjcpf);
        eCnpjcpf->setText(QString::fromStdString(TClasseStr::FormatarNI(digitos)));
        return false;
    };
    return campo;
}

void TfmPagtos::AplicarRegras(const std::string &codigo)
{
    // One field serves both kinds of person; the code tells which kind when the picker opens.
    const bool pessoa = Pagamento::PedeDependente(codigo) || Pagamento::PedeAlimentando(codigo);
    const bool empregado = EmpregadoDomestico(codigo);
    lPessoa->setVisible(pessoa);
    leNomeDependenteAlimentando->setVisible(pessoa);
    leNomeDependenteAlimentando->setFocusPolicy(pessoa ? Qt::StrongFocus : Qt::NoFocus);
    // For "18" the NIT pair is visible and the CPF/CNPJ pair hidden; for the other codes it is the
    // reverse. Both pairs hang on the same flag, so they cannot appear together in their shared
    // cells.
    lNIT->setVisible(empregado);
    eNIT->setVisible(empregado);
    lCnpjcpf->setVisible(!empregado);
    eCnpjcpf->setVisible(!empregado);
    lNomebenef->setText(empregado ? "Nome do empregado doméstico" : "Nome do beneficiário");
    const bool dedutivel = Pagamento::TemParcelaNaoDedutivel(codigo);
    lValorDedutivel->setEnabled(dedutivel);
    ceValorDedutivel->setEnabled(dedutivel);
    // Only the display is set to 0 here, with signals held back. The stored part is zeroed when
    // the code changes, in CampoCodigoPagamento.
    if (!dedutivel) {
        QSignalBlocker bloqueio(ceValorDedutivel);
        ceValorDedutivel->SetValue(0);
    }
}

bool TfmPagtos::eventFilter(QObject *objeto, QEvent *evento)
{
    // The person is picked when the user comes to the field, not when the window comes back to it.
    if (objeto == leNomeDependenteAlimentando && evento->type() == QEvent::FocusIn) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
        // The picker is queued so that it opens after Qt has finished moving the focus, not from
        // inside the focus event. GuardaExcecoes wraps the call because an exception must not
        // escape into Qt's event loop. With this as context, the call is dropped if the sheet is
        // destroyed first.
        if (!FocoDeOutraJanela(motivo))
            QMetaObject::invokeMethod(
                this, [this] { GuardaExcecoes::Executar([this] { EscolherPessoa(); }); },
                Qt::QueuedConnection);
    }
    // The event goes on to the base class in both cases; opening the picker does not swallow the
    // focus change.
    return FichaLista::eventFilter(objeto, evento);
}

void TfmPagtos::EscolherPessoa()
{
    const Pagamento *pagamento = Atual();
    // The call comes late, from the event queue: by now the list may have no current payment or
    // the focus may have moved on, and then no picker should open.
    if (!pagamento || !leNomeDependenteAlimentando->hasFocus())
        return;
    const std::string codigo = pagamento->GetCodigo();
    // The present key is handed to the picker, and the key it returns replaces it.
    int chave = pagamento->GetChaveDependente();
    if (Pagamento::PedeDependente(codigo))
        chave = TfmDependentesAlimentandos::EscolherDependente(Fachada(), Id(), chave, Mensagens(), this);
    else if (Pagamento::PedeAlimentando(codigo))
        chave = TfmDependentesAlimentandos::EscolherAlimentando(Fachada(), Id(), chave, Mensagens(), this);
    else
        return;
    // The lambda carries the key by value and sets it on the payment Editar supplies, rather than
    // through the read-only pointer taken above. Mostrar then looks the name up from the new key.
    Editar([chave](Pagamento &p) { p.SetChaveDependente(chave); });
    Mostrar();
    // Moves the user on to the beneficiary's name, away from the field whose focus opens the
    // picker.
    if (leNomebenef->isVisible() && leNomebenef->isEnabled())
        DevolverFocoAoCampo(*leNomebenef);
}

// Private pension and Fapi together count up to 12% of the taxable income.
void TfmPagtos::VerificarLimitePrevidencia()
{
    // Works on the whole declaration, since the ceiling covers the sum of its payments and not
    // just the one being edited. Without a complete declaration there is nothing to compare, and
    // no message appears.
    DeclaracaoCompleta *declaracao = Fachada().Cadastro<CadastroDeclaracoes>().RecuperarCompleta(Id());
    if (!declaracao)
        return;
    const double previdencia
        = declaracao->TotalCortado(&CadastroPagamentos::CalcularDeducaoPrevidenciaPrivada);
    const double fapi = declaracao->TotalCortado(&CadastroPagamentos::CalcularDeducaoFAPI);
    const double permitido = declaracao->CalcularDeducaoPrevidenciaPrivadaFAPI();
    // With 8,000 of pension, 5,000 of Fapi and 12,000 allowed, the excess of 1,000 opens the
    // dialog; a difference of 0.0005 does not. The dialog only informs: no amount is cut here.
    if (previdencia + fapi - permitido > Tolerancia)
        TfrLimiteDeducao::MostrarLimitePrevidenciaPrivada(declaracao->CalcularTotalRendimentosTributaveis(),
                                                          permitido, previdencia, fapi, this);
}

// The donations to the children's funds, to culture and to audiovisual works count together up to
// 6% of the table's tax.
void TfmPagtos::VerificarLimiteIncentivo()
{
    DeclaracaoCompleta *declaracao = Fachada().Cadastro<CadastroDeclaracoes>().RecuperarCompleta(Id());
    if (!declaracao)
        return;
    // Each kind is totalled on its own because the dialog lists the three separately, though only
    // their sum is held against the ceiling.
    const double crianca = declaracao->TotalCortado(&CadastroPagamentos::CalcularDeducaoEstatutoCrianca);
    const double cultura = declaracao->TotalCortado(&CadastroPagamentos::CalcularDeducaoIncentivoCultura);
    const double audiovisual
        = declaracao->TotalCortado(&CadastroPagamentos::CalcularDeducaoIncentivoAudiovisual);
    const double permitido = declaracao->CalcularDeducaoIncentivo();
    // Totals of 300, 200 and 150 against 600 allowed exceed it by 50 and open the dialog, although
    // no single one passes the limit. The amounts are all doubles and go in the reverse order of
    // the sum, audiovisual first, so the compiler would not notice a swap.
    if (crianca + cultura + audiovisual - permitido > Tolerancia)
        TfrLimiteDeducao::MostrarLimiteIncentivo(
            permitido, declaracao->CalcularImpostoTabela(declaracao->CalcularBaseCalculo()), audiovisual,
            cultura, crianca, this);
}

} // namespace zirk
