#include "gui/sheets/identification/TfmConjuge.h"

#include "base/messages/TMsgErro.h"
#include "gui/common/AjudaZirk.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/sheets/identification/TfmConjugeDlg.h"
#include "model/common/Formatador.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/DeclaracaoSimplificada.h"
#include "model/declaration/FamiliaConjuge.h"

#include <QHBoxLayout>
#include <QRadioButton>

namespace zirk {

// The sheet's help topic.
constexpr int ContextoAjuda = 8501;

namespace {

using C = CampoFicha<Conjuge>;

constexpr int Sim = 1;
constexpr int Nao = 0;
constexpr int SemResposta = 255;

constexpr const char *DeclaracaoEmConjunto
    = "Não há necessidade de preenchimento dos demais campos desta ficha, uma vez que a declaração é em "
      "conjunto, conforme informação dada na ficha \"Identificação\"";

void SimNao(QGroupBox *quadro, QButtonGroup *grupo)
{
    auto *linha = new QHBoxLayout(quadro);
    for (auto [texto, valor] : {std::pair {"Sim", Sim}, std::pair {"Não", Nao}}) {
        auto *botao = new QRadioButton(QString::fromUtf8(texto));
        grupo->addButton(botao, valor);
        linha->addWidget(botao);
    }
    linha->addStretch();
}

int Resposta(const QButtonGroup *grupo)
{
    const int id = grupo->checkedId();
    return id < 0 ? SemResposta : id;
}

} // namespace

TfmConjuge::TfmConjuge(const ContextoFicha &contexto, QWidget *pai)
    : FichaRegistro(contexto, OperacoesRegistro<Conjuge>::Da<CadastroConjuges>(), pai)
{
    SetNomeFicha(Conjuge::Ficha);
    rgPerguntaModelo->setObjectName("rgPerguntaModelo");
    rgPerguntaBens->setObjectName("rgPerguntaBens");
    SimNao(rgPerguntaModelo, m_modelo);
    SimNao(rgPerguntaBens, m_bens);
    lPerguntaModelo->setText(
        QString::fromUtf8("O cônjuge apresentou declaração de ajuste anual simplificada?\n"
                          "Se dispensado de apresentação, pressione F1."));
    Ligar();
    Dispor();
    SetPrimeiroControle(MEcpfConjuge);
    AjudaZirk::DefinirContexto(this, ContextoAjuda);
}

void TfmConjuge::Ligar()
{
    C cpf = C::Novo(MEcpfConjuge, "CPF do Cônjuge");
    cpf.mostrar = [this](const Conjuge &conjuge) {
        MEcpfConjuge->setText(QString::fromStdString(conjuge.GetCPF()));
    };
    // A CPF that changes is stored with the sheet: the sheet's own mark of a change is spent by the
    // first store of the visit, and a second CPF typed after it would otherwise stay unstored.
    // Both read before the leaving, which may import the spouse's declaration and replace the record: a
    // valid CPF other than the declarant's is stored, a wrong one refused.
    cpf.sair = [this](Conjuge &conjuge) {
        const std::string antes = conjuge.GetCPF();
        const std::string digitos = C::SemMascara(MEcpfConjuge);
        SairDoCpf(conjuge);
        return digitos != antes && digitos != Id().GetCPF();
    };
    cpf.Lembrando(&Conjuge::GetCPF, &Conjuge::SetCPF);
    campos.Ligar(std::move(cpf));
    // Each value left is written at once and changes the result.
    auto valor = [this](TCurrencyEdit *edit, C::Getter<double> get, C::Setter<double> set) {
        C campo = C::Moeda(edit, "", get, set);
        campo.gravar = [this](Conjuge &) {
            Salvar();
            AtualizarResultado();
            return false;
        };
        campos.Ligar(std::move(campo));
    };
    valor(ceSimpBaseCalculo, &Conjuge::GetBaseCalculo, &Conjuge::SetBaseCalculo);
    valor(ceSimpImpostoRetido, &Conjuge::GetImpostoRetidoFonte, &Conjuge::SetImpostoRetidoFonte);
    valor(ceSimpCarneLeao, &Conjuge::GetCarneLeao, &Conjuge::SetCarneLeao);
    valor(ceSimpRendIsento, &Conjuge::GetRendIsentos, &Conjuge::SetRendIsentos);
    valor(ceSimpRendExclusiva, &Conjuge::GetRendTribExclusiva, &Conjuge::SetRendTribExclusiva);
    // The exit of the CPF opens the questions only once Qt has chosen where the Tab goes: a valid CPF
    // typed opens the model question at once, so that the Tab finds it.
    connect(MEcpfConjuge, &QLineEdit::textEdited, this, [this] {
        if (Registro() && m_declaracao && m_declaracao->GetDeclaracaoConjunta() != Sim)
            AbrirPerguntaModelo(CpfValido(C::SemMascara(MEcpfConjuge)));
    });
    connect(m_modelo, &QButtonGroup::idClicked, this,
            [this](int item) { GuardaExcecoes::Executar([this, item] { ModeloClick(item); }); });
    connect(m_bens, &QButtonGroup::idClicked, this,
            [this](int) { GuardaExcecoes::Executar([this] { BensClick(); }); });
}

void TfmConjuge::Dispor()
{
    QGridLayout *grade = Detalhe();
    auto *topo = new QLabel(
        QString::fromUtf8("Informe o CPF do cônjuge. Somente informe os demais dados desta ficha se:\n"
                          "a) a declaração não for em conjunto com o cônjuge; E\n"
                          "b) os bens comuns do casal estiverem informados nesta declaração."));
    int linha = 0;
    grade->addWidget(topo, linha++, 0, 1, 2);
    grade->addWidget(new QLabel(QString::fromUtf8("Número do CPF do cônjuge")), linha++, 0, 1, 2);
    MEcpfConjuge->setFixedWidth(MEcpfConjuge->fontMetrics().horizontalAdvance("000.000.000-000") + 16);
    grade->addWidget(MEcpfConjuge, linha++, 0, Qt::AlignLeft);
    grade->addWidget(lAviso, linha++, 0, 1, 2);
    grade->addWidget(lPerguntaBens, linha++, 0, 1, 2);
    grade->addWidget(rgPerguntaBens, linha++, 0, 1, 2);
    grade->addWidget(lPerguntaModelo, linha++, 0, 1, 2);
    grade->addWidget(rgPerguntaModelo, linha++, 0, 1, 2);
    const std::vector<CampoValor> valores = Valores();
    for (const CampoValor &campo : valores) {
        if (campo.edit == ceSimpCarneLeao) {
            auto *painel = new QHBoxLayout(pCarneLeao);
            painel->setContentsMargins(0, 0, 0, 0);
            painel->addWidget(campo.rotulo, 1);
            painel->addWidget(campo.edit);
            grade->addWidget(pCarneLeao, linha++, 0, 1, 2);
            continue;
        }
        grade->addWidget(campo.rotulo, linha, 0);
        grade->addWidget(campo.edit, linha++, 1);
    }
    lResultado->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grade->addWidget(lResultado, linha, 0);
    grade->addWidget(blResultado, linha++, 1);
    grade->setColumnStretch(0, 1);
    // Hidden as the sheet always had them: the common assets are answered when the CPF is left.
    for (QWidget *escondido : {static_cast<QWidget *>(lAviso), static_cast<QWidget *>(lPerguntaBens),
                               static_cast<QWidget *>(rgPerguntaBens)})
        escondido->hide();
    lSimpBaseCalculo->setText(QString::fromUtf8("Base de cálculo do imposto devido"));
    lSimpImpostoRetido->setText("Imposto retido na fonte");
    lSimpRendIsento->setText(QString::fromUtf8("Rendimentos isentos e não-tributáveis"));
}

std::vector<TfmConjuge::CampoValor> TfmConjuge::Valores() const
{
    return {{lSimpBaseCalculo, ceSimpBaseCalculo},
            {lSimpImpostoRetido, ceSimpImpostoRetido},
            {lSimpCarneLeao, ceSimpCarneLeao},
            {lSimpRendIsento, ceSimpRendIsento},
            {lSimpRendExclusiva, ceSimpRendExclusiva}};
}

int TfmConjuge::RespostaModelo() const
{
    return Resposta(m_modelo);
}

void TfmConjuge::Carregar(const IdDeclaracao &id)
{
    m_marcador = 'x';
    SetNomeFicha(Conjuge::Ficha);
    m_declaracao = Fachada().Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    FichaRegistro::Carregar(id);
    if (!Registro() || !m_declaracao)
        return;
    MEcpfConjuge->setText(QString::fromStdString(Registro()->GetCPF()));
    MostrarEstado();
    // Leaving the sheet always writes the record.
    SetModificado(true);
}

bool TfmConjuge::CpfValido(const std::string &cpf) const
{
    if (cpf.empty())
        return false;
    try {
        Registro()->ValidarCPF(cpf);
        return true;
    } catch (const Exception &) {
        return false;
    }
}

// The hidden joint question is answered no by the identification sheet; until that sheet has been
// saved it reads unanswered, which is no joint declaration either.
void TfmConjuge::MostrarEstado()
{
    if (!AbrirPerguntas())
        return;
    const int bens = Registro()->GetBensComunsInformados();
    if (bens == Sim || bens == Nao)
        CampoFicha<Conjuge>::Marcar(m_bens, bens);
    AplicarBens();
    MarcarModelo(Registro()->GetEhSimplificada());
    AplicarModelo();
}

// A joint declaration, or a spouse without a valid CPF, has the questions cleared and the entry
// closed; otherwise the questions and values are opened. True when they are open.
bool TfmConjuge::AbrirPerguntas()
{
    if (m_declaracao->GetDeclaracaoConjunta() == Sim || !CpfValido(Registro()->GetCPF())) {
        DesabilitarPerguntas();
        FecharEntrada();
        return false;
    }
    HabilitarValores(true);
    HabilitarPerguntas();
    return true;
}

// A wrong CPF is refused, told once and never stored: the spouse keeps the CPF stored, and with it the
// questions and the amounts it opened, which a CPF that is no person's would close and empty. The
// declarant's own is told and taken out of the field, the focus going on; the spouse keeps the CPF stored
// there too.
void TfmConjuge::SairDoCpf(Conjuge &conjuge)
{
    const std::string digitos = C::SemMascara(MEcpfConjuge);
    try {
        conjuge.ValidarCPF(digitos);
    } catch (const ECpfDoDeclarante &erro) {
        // Taken out of the field, which shows again the CPF the spouse keeps.
        MEcpfConjuge->setText(QString::fromStdString(conjuge.GetCPF()));
        Mensagens().MostrarErro("%s", {std::string(erro.what())});
        return;
    } catch (const Exception &) {
        throw EErroZirk(CpfInvalido);
    }
    conjuge.SetCPF(digitos);
    MostrarRespostaBens(Sim);
    if (m_declaracao->GetDeclaracaoConjunta() == Sim)
        Mensagens().MostrarInformacao(DeclaracaoEmConjunto);
    if (!AbrirPerguntas())
        return;
    MarcarModelo(Registro()->GetEhSimplificada());
    AplicarModelo();
}

// The common-assets answer given from code, with its click's effect when it changes.
void TfmConjuge::MostrarRespostaBens(int resposta)
{
    if (Resposta(m_bens) == resposta)
        return;
    CampoFicha<Conjuge>::Marcar(m_bens, resposta);
    BensClick();
}

void TfmConjuge::BensClick()
{
    Registro()->SetBensComunsInformados(Resposta(m_bens));
    Salvar();
    if (m_marcador == 'x')
        AplicarBens();
    m_marcador = 'x';
    if (Resposta(m_bens) == Nao)
        Mensagens().MostrarInformacao("Não há necessidade de preenchimento desta ficha.");
}

void TfmConjuge::ModeloClick(int item)
{
    Registro()->SetEhSimplificada(item);
    MarcarModelo(item);
    ZerarValores();
    AplicarModelo();
    // Every answer is written at once, as every value is.
    Salvar();
}

// The answer shown from code; Tab enters the question on it (on "Sim" while none is given), whichever
// button had the focus when the sheet showed another declaration.
void TfmConjuge::MarcarModelo(int resposta)
{
    CampoFicha<Conjuge>::Marcar(m_modelo, resposta);
    CampoFicha<Conjuge>::ParadaDeTab(m_modelo, m_modelo->button(Sim));
}

void TfmConjuge::AbrirPerguntaModelo(bool abrir)
{
    lPerguntaModelo->setEnabled(abrir);
    rgPerguntaModelo->setEnabled(abrir);
}

void TfmConjuge::ZerarValores()
{
    for (const CampoValor &campo : Valores()) {
        QSignalBlocker bloqueio(campo.edit);
        campo.edit->SetValue(0);
    }
    blResultado->SetTexto(QString("0,00"));
}

void TfmConjuge::LimparRespostas()
{
    MarcarModelo(SemResposta);
    CampoFicha<Conjuge>::Marcar(m_bens, SemResposta);
}

void TfmConjuge::DesabilitarPerguntas()
{
    for (QWidget *controle : {static_cast<QWidget *>(lAviso), static_cast<QWidget *>(lPerguntaBens),
                              static_cast<QWidget *>(lPerguntaModelo), static_cast<QWidget *>(rgPerguntaBens),
                              static_cast<QWidget *>(blResultado)})
        controle->setEnabled(false);
    ZerarValores();
    LimparRespostas();
}

void TfmConjuge::HabilitarPerguntas()
{
    for (QWidget *controle : {static_cast<QWidget *>(lAviso), static_cast<QWidget *>(lPerguntaBens),
                              static_cast<QWidget *>(rgPerguntaBens), static_cast<QWidget *>(lPerguntaModelo),
                              static_cast<QWidget *>(rgPerguntaModelo)})
        controle->setEnabled(true);
}

void TfmConjuge::HabilitarValores(bool habilitar)
{
    for (const CampoValor &campo : Valores()) {
        campo.rotulo->setEnabled(habilitar);
        campo.edit->setEnabled(habilitar);
        campo.edit->setReadOnly(!habilitar);
    }
    pCarneLeao->setEnabled(habilitar);
    lResultado->setEnabled(habilitar);
    blResultado->setEnabled(habilitar);
}

void TfmConjuge::GuardarValores()
{
    Conjuge &conjuge = *Registro();
    conjuge.SetBaseCalculo(ceSimpBaseCalculo->Value());
    conjuge.SetImpostoRetidoFonte(ceSimpImpostoRetido->Value());
    // In the complete model the tax field holds everything paid, carnê-leão included.
    conjuge.SetCarneLeao(Resposta(m_modelo) == Nao ? 0 : ceSimpCarneLeao->Value());
    conjuge.SetRendIsentos(ceSimpRendIsento->Value());
    conjuge.SetRendTribExclusiva(ceSimpRendExclusiva->Value());
}

void TfmConjuge::GuardarRespostas()
{
    Registro()->SetBensComunsInformados(Resposta(m_bens));
    Registro()->SetEhSimplificada(Resposta(m_modelo));
}

void TfmConjuge::MostrarValores()
{
    const Conjuge &conjuge = *Registro();
    auto mostrar = [](TCurrencyEdit *edit, double valor) {
        QSignalBlocker bloqueio(edit);
        edit->SetValue(valor);
    };
    mostrar(ceSimpBaseCalculo, conjuge.GetBaseCalculo());
    mostrar(ceSimpImpostoRetido,
            Resposta(m_modelo) == Nao ? conjuge.CalcularTotalImpostoPago() : conjuge.GetImpostoRetidoFonte());
    mostrar(ceSimpCarneLeao, conjuge.GetCarneLeao());
    mostrar(ceSimpRendIsento, conjuge.GetRendIsentos());
    mostrar(ceSimpRendExclusiva, conjuge.GetRendTribExclusiva());
    blResultado->setEnabled(true);
}

void TfmConjuge::AtualizarResultado()
{
    blResultado->SetTexto(Formatador::FormatarValor(
        Fachada().Registro<CadastroConjuges>(Id()).Recuperar()->CalcularResultado()));
    blResultado->setEnabled(Resposta(m_bens) == Sim);
}

void TfmConjuge::LayoutSimplificado()
{
    lSimpBaseCalculo->setText(QString::fromUtf8("Base de cálculo do imposto devido"));
    lSimpImpostoRetido->setText("Imposto retido na fonte");
    lSimpRendIsento->setText(QString::fromUtf8("Rendimentos isentos e não-tributáveis"));
    MostrarValores();
    HabilitarValores(true);
    pCarneLeao->show();
}

void TfmConjuge::LayoutCompleto()
{
    lSimpBaseCalculo->setText(QString::fromUtf8("Base de cálculo"));
    lSimpImpostoRetido->setText("Total do imposto pago");
    lSimpRendIsento->setText(QString::fromUtf8("Rendimentos isentos e não-tributáveis"));
    MostrarValores();
    HabilitarValores(true);
    pCarneLeao->hide();
    pCarneLeao->setEnabled(false);
}

void TfmConjuge::AplicarModelo()
{
    switch (Resposta(m_modelo)) {
    case Sim:
        LayoutSimplificado();
        break;
    case Nao:
        LayoutCompleto();
        break;
    default:
        HabilitarValores(false);
        ZerarValores();
    }
    GuardarValores();
    GuardarRespostas();
    AtualizarResultado();
}

void TfmConjuge::AplicarBens()
{
    if (Registro()->GetBensComunsInformados() == Sim)
        CampoFicha<Conjuge>::Marcar(m_bens, Sim);
    auto semValores = [this] {
        ZerarValores();
        MarcarModelo(SemResposta);
        AbrirPerguntaModelo(false);
        GuardarValores();
        GuardarRespostas();
        HabilitarValores(false);
        Salvar();
    };
    switch (Resposta(m_bens)) {
    case Sim:
        AbrirPerguntaModelo(true);
        if (Registro()->GetEhSimplificada() == SemResposta)
            HabilitarValores(false);
        OferecerImportacao();
        break;
    default:
        semValores();
    }
}

void TfmConjuge::FecharEntrada()
{
    GuardarValores();
    rgPerguntaModelo->setEnabled(false);
    rgPerguntaBens->setEnabled(false);
    GuardarRespostas();
    Salvar();
    HabilitarValores(false);
}

// A declaration of the spouse stored here can fill the values, when the model is still unanswered.
void TfmConjuge::OferecerImportacao()
{
    if (C::SemMascara(MEcpfConjuge) == Id().GetCPF())
        return;
    const std::string cpf = Registro()->GetCPF();
    if (cpf.empty())
        return;
    IdDeclaracaoPtr doConjuge = Fachada().Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(cpf);
    if (!doConjuge || !Fachada().Cadastro<CadastroDeclaracoes>().PodeAbrirDeclaracao(*doConjuge)) {
        RelerDeclaracao();
        return;
    }
    const IdDeclaracao chave = *doConjuge;
    RelerDeclaracao();
    if (Registro()->GetEhSimplificada() != SemResposta)
        return;
    m_marcador = 'x';
    if (TfmConjugeDlg::Perguntar(QString::fromUtf8(PerguntaImportar), this)) {
        Importar(chave);
        return;
    }
    LayoutCompleto();
    m_marcador = 'y';
    MostrarRespostaBens(Sim);
}

// The store may have had the spouse's declaration open: this declaration and its record are read again.
void TfmConjuge::RelerDeclaracao()
{
    m_declaracao = Fachada().Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(Id());
    Reler();
}

void TfmConjuge::Importar(const IdDeclaracao &doConjuge)
{
    Declaracao *declaracao = Fachada().Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(doConjuge);
    Conjuge importado(Id().GetCPF());
    importado.SetBaseCalculo(declaracao->CalcularBaseCalculo());
    importado.SetRendIsentos(declaracao->CalcularTotalRendimentosIsentos());
    importado.SetRendTribExclusiva(declaracao->CalcularTotalRendimentosExclusivos());
    if (declaracao->GetCompleta()) {
        importado.SetEhSimplificada(Nao);
        importado.SetImpostoRetidoFonte(declaracao->CalcularTotalImpostoPago());
    } else {
        importado.SetEhSimplificada(Sim);
        importado.SetImpostoRetidoFonte(declaracao->CalcularImpostoRetidoFonte());
        DeclaracaoSimplificada *simplificada = declaracao->Simplificada();
        importado.SetCarneLeao(simplificada ? simplificada->CalcularCarneLeao() : 0);
    }
    // Back to this declaration: what was read before belongs to a declaration the store let go.
    RelerDeclaracao();
    Conjuge &conjuge = *Registro();
    MarcarModelo(importado.GetEhSimplificada());
    conjuge.SetEhSimplificada(importado.GetEhSimplificada());
    conjuge.SetBaseCalculo(importado.GetBaseCalculo());
    conjuge.SetImpostoRetidoFonte(importado.GetImpostoRetidoFonte());
    conjuge.SetRendIsentos(importado.GetRendIsentos());
    conjuge.SetRendTribExclusiva(importado.GetRendTribExclusiva());
    conjuge.SetCarneLeao(importado.GetCarneLeao());
    CampoFicha<Conjuge>::Marcar(m_bens, Sim);
    conjuge.SetBensComunsInformados(Sim);
    if (importado.GetEhSimplificada() == Sim)
        LayoutSimplificado();
    else
        LayoutCompleto();
    GuardarValores();
    GuardarRespostas();
    AtualizarResultado();
    Salvar();
}

} // namespace zirk
