/*
 * Shows a Calculadora in a stay-on-top window and lets its number be dragged into grid cells.
 * Buttons and keys go through Executar, which runs the command on the shared numbers and then has
 * Atualizar copy their state to the display, the indicators and the tape. The window holds no
 * numbers of its own, so closing and freeing it loses none. Pressing on the display or using
 * BtTransportar starts a drag carrying the display text, and a grid prepared once by
 * AceitarArrasto takes it through StringGridDragOver and StringGridDragDrop.
 */
#include "gui/calculator/TfrmCalculadora.h"

#include "gui/common/GuardaExcecoes.h"
#include "gui/controls/TCellEditor.h"
#include "gui/controls/TLCD.h"
#include "gui/controls/TXStringGrid.h"

#include <QAbstractItemView>
#include <QDrag>
#include <QDropEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace zirk {

namespace {

// The drag events of a grid's cells go to the calculator's handlers.
class ArrastoNaGrade : public QObject
{
public:
    // The grid is the parent, so the filter is freed with it.
    explicit ArrastoNaGrade(QAbstractItemView *grade)
        : QObject(grade)
        , m_grade(grade)
    {
    }

    // The events come from the grid's viewport, so the grid itself is taken from m_grade.
    // Returning true keeps the view's own drag and drop handling from seeing them.
    bool eventFilter(QObject *, QEvent *evento) override
    {
        switch (evento->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
            TfrmCalculadora::StringGridDragOver(m_grade, static_cast<QDragMoveEvent *>(evento));
            return true;
        case QEvent::Drop:
            // Dropping changes the grid's data, so it runs under the same guard as the
            // calculator's commands.
            GuardaExcecoes::Executar(
                [&] { TfrmCalculadora::StringGridDragDrop(m_grade, static_cast<QDropEvent *>(evento)); });
            return true;
        default:
            return false;
        }
    }

private:
    QAbstractItemView *m_grade;
};

// A cell outside the fixed rows and columns of the editing grid that the grid lets select, or one the
// model lets edit.
QModelIndex CelulaQueAceita(QAbstractItemView *grade, const QDropEvent *evento)
{
    // Only drags carrying the calculator's own format are taken; plain text dragged from elsewhere
    // is refused.
    if (!evento->mimeData()->hasFormat(TfrmCalculadora::FormatoArrasto))
        return {};
    // indexAt expects viewport coordinates, which the event has because the filter sits on the
    // viewport.
    const QModelIndex celula = grade->indexAt(evento->position().toPoint());
    if (!celula.isValid())
        return {};
    if (auto *editavel = qobject_cast<TXStringGrid *>(grade)) {
        // With one fixed row and one fixed column, row 0 and column 0 are refused and the cell at
        // 1, 1 is the first accepted. A grid without OnSelectCell lets any cell be selected; the
        // handler takes the column before the row.
        const bool dados = celula.row() >= editavel->FixedRows() && celula.column() >= editavel->FixedCols();
        const bool selecionavel
            = !editavel->OnSelectCell || editavel->OnSelectCell(celula.column(), celula.row());
        return dados && selecionavel ? celula : QModelIndex();
    }
    return celula.flags() & Qt::ItemIsEditable ? celula : QModelIndex();
}

QLabel *Indicador(const char *nome, const char *texto)
{
    auto *rotulo = new QLabel(QString::fromUtf8(texto));
    rotulo->setObjectName(nome);
    rotulo->setAlignment(Qt::AlignCenter);
    rotulo->setFixedWidth(18);
    rotulo->setToolTip(TfrmCalculadora::DicaPainel);
    // Hidden explicitly, so that showing the window does not show it; Atualizar decides when it
    // appears.
    rotulo->hide();
    return rotulo;
}

} // namespace

// The numbers are held by reference and must outlive the window, which frees itself on closing.
// The parts are built before the final Atualizar, since that writes to the display, the indicators
// and the tape.
TfrmCalculadora::TfrmCalculadora(Calculadora &numeros, QWidget *dono)
    : QDialog(dono, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
    , m_numeros(numeros)
{
    setObjectName("frmCalculadora");
    setWindowTitle("Calculadora");
    setAttribute(Qt::WA_DeleteOnClose);
    // The window itself takes the focus while its buttons and tape refuse it, so typed keys reach
    // keyPressEvent even after a click.
    setFocusPolicy(Qt::StrongFocus);
    MeFita = new QTextEdit;
    MeFita->setObjectName("MeFita");
    MeFita->setReadOnly(true);
    MeFita->setFocusPolicy(Qt::NoFocus);
    // Fixed-width characters and right alignment keep the figures of the tape in columns.
    MeFita->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    MeFita->document()->setDefaultTextOption(QTextOption(Qt::AlignRight));
    MeFita->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MeFita->setFixedHeight(80);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->addWidget(MeFita);
    layout->addWidget(MontarVisor());
    layout->addWidget(MontarCasas());
    layout->addWidget(MontarTeclado());
    // Kept as a replaceable function, apart from the making of the data. setMimeData hands the
    // data to the drag, which frees it, and exec returns only when the drag ends.
    Arrastar = [this](QMimeData *dados) {
        auto *arrasto = new QDrag(this);
        arrasto->setMimeData(dados);
        arrasto->exec(Qt::CopyAction);
    };
    // Empties the tape and hides the indicators left by an earlier window before they are first
    // drawn.
    m_numeros.Reabrir();
    Atualizar();
}

QWidget *TfrmCalculadora::MontarVisor()
{
    PaDisplay = new QFrame;
    PaDisplay->setObjectName("PaDisplay");
    PaDisplay->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PaDisplay->setToolTip(DicaPainel);
    LlDisplay = new TLCD;
    LlDisplay->setObjectName("LlDisplay");
    // The same twelve cells that Calculadora::Mostrar fills; a different number here would not
    // match its padding.
    LlDisplay->SetDigitNum(Calculadora::Celulas);
    LlDisplay->SetSegmentSize(1);
    LlDisplay->SetGap(1, 1);
    LlDisplay->SetColor(palette().button().color());
    LlDisplay->SetOffColor(palette().button().color().darker(108));
    LlDisplay->setFixedHeight(40);
    LlDisplay->setToolTip(
        "Clique e arraste com mouse o valor do visor\npara o campo onde se deseja transportar "
        "o valor.");
    LbMemoria = Indicador("LbMemoria", "M");
    LbSom = Indicador("LbSom", "+");
    LbSub = Indicador("LbSub", "--");
    LbMult = Indicador("LbMult", "x");
    LbDiv = Indicador("LbDiv", "/");
    auto *indicadores = new QHBoxLayout;
    indicadores->setContentsMargins(0, 0, 0, 0);
    indicadores->addWidget(LbMemoria);
    indicadores->addStretch(1);
    for (QLabel *rotulo : {LbSom, LbSub, LbMult, LbDiv})
        indicadores->addWidget(rotulo);
    auto *layout = new QVBoxLayout(PaDisplay);
    layout->setContentsMargins(4, 4, 4, 2);
    layout->setSpacing(0);
    layout->addWidget(LlDisplay);
    layout->addLayout(indicadores);
    // Presses on these parts go to eventFilter, which turns them into a drag; a new part of the
    // panel has to be listed here to do the same.
    for (QWidget *parte :
         {static_cast<QWidget *>(PaDisplay), static_cast<QWidget *>(LlDisplay),
          static_cast<QWidget *>(LbMemoria), static_cast<QWidget *>(LbSom), static_cast<QWidget *>(LbSub),
          static_cast<QWidget *>(LbMult), static_cast<QWidget *>(LbDiv)})
        parte->installEventFilter(this);
    return PaDisplay;
}

QWidget *TfrmCalculadora::MontarCasas()
{
    auto *casas = new QWidget;
    auto *layout = new QHBoxLayout(casas);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each row pairs the address of the member to fill with the button's name, text and choice, so
    // the loop can both create the button and store it.
    const std::pair<QRadioButton **, std::tuple<const char *, const char *, Calculadora::Casas>> opcoes[]
        = {{&RbFixa2, {"RbFixa2", "0,00", Calculadora::Casas::Duas}},
           {&RbFixa4, {"RbFixa4", "0,0000", Calculadora::Casas::Quatro}},
           {&RbLivre, {"RbLivre", "&Livre", Calculadora::Casas::Livres}}};
    for (const auto &[botao, opcao] : opcoes) {
        const auto [nome, texto, escolha] = opcao;
        *botao = new QRadioButton(texto);
        (*botao)->setObjectName(nome);
        (*botao)->setFocusPolicy(Qt::NoFocus);
        // The choice is copied by name into the outer lambda because C++17 does not let a
        // structured binding be captured directly.
        connect(*botao, &QRadioButton::clicked, this,
                [this, escolha = escolha] { Executar([this, escolha] { m_numeros.SetCasas(escolha); }); });
        layout->addWidget(*botao);
    }
    RbFixa2->setChecked(true);
    return casas;
}

// The action is wrapped in Executar, so a button made here refreshes the window by itself. Without
// focus or auto-default, the button cannot take Enter away from the "=" command.
QPushButton *TfrmCalculadora::Botao(const char *nome, const char *texto, std::function<void()> acao)
{
    auto *botao = new QPushButton(QString::fromUtf8(texto));
    botao->setObjectName(nome);
    botao->setFocusPolicy(Qt::NoFocus);
    botao->setAutoDefault(false);
    botao->setMinimumSize(40, 26);
    connect(botao, &QPushButton::clicked, this, [this, acao = std::move(acao)] { Executar(acao); });
    return botao;
}

QWidget *TfrmCalculadora::MontarTeclado()
{
    auto *teclado = new QWidget;
    auto *grade = new QGridLayout(teclado);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setSpacing(4);
    // The lambdas outlive this method, yet capturing n by reference is sound: it refers to the
    // caller's Calculadora, not to a local object.
    Calculadora &n = m_numeros;
    auto digito = [&](int d) {
        const std::string nome = "Bt" + std::to_string(d);
        const std::string texto = std::to_string(d);
        return Botao(nome.c_str(), texto.c_str(), [&n, d] { n.Digito(d); });
    };
    grade->addWidget(Botao("BtMC", "MC", [&n] { n.LimparMemoria(); }), 0, 0);
    grade->addWidget(Botao("BtMR", "MR", [&n] { n.RecuperarMemoria(); }), 0, 1);
    grade->addWidget(Botao("BtMSom", "M+", [&n] { n.OperarMemoria('+'); }), 0, 2);
    grade->addWidget(Botao("BtMSub", "M--", [&n] { n.OperarMemoria('-'); }), 0, 3);
    grade->addWidget(Botao("BtAC", "AC", [&n] { n.LimparTudo(); }), 1, 0);
    grade->addWidget(Botao("BtCE", "CE", [&n] { n.Limpar(); }), 1, 1);
    grade->addWidget(Botao("BtSinal", "+/--", [&n] { n.TrocarSinal(); }), 1, 2);
    grade->addWidget(Botao("BtDiv", "/", [&n] { n.Operacao('/'); }), 1, 3);
    // Digits go up from the bottom row, as on a numeric keypad: 1 lands at row 4, column 0; 5 at
    // row 3, column 1; 9 at row 2, column 2.
    for (int d = 1; d <= 9; ++d)
        grade->addWidget(digito(d), 4 - (d - 1) / 3, (d - 1) % 3);
    grade->addWidget(Botao("BtMul", "x", [&n] { n.Operacao('x'); }), 2, 3);
    grade->addWidget(Botao("BtSub", "--", [&n] { n.Operacao('-'); }), 3, 3);
    grade->addWidget(Botao("BtSom", "+", [&n] { n.Operacao('+'); }), 4, 3);
    grade->addWidget(digito(0), 5, 0);
    grade->addWidget(Botao("BtVirgula", ",", [&n] { n.Virgula(); }), 5, 1);
    grade->addWidget(Botao("BtRes", "=", [&n] { n.Igual(); }), 5, 2, 1, 2);
    // Made without Botao because it starts a drag and changes no number, so there is nothing to
    // refresh.
    BtTransportar = new QPushButton("&Transportar");
    BtTransportar->setObjectName("BtTransportar");
    BtTransportar->setFocusPolicy(Qt::NoFocus);
    BtTransportar->setAutoDefault(false);
    BtTransportar->setToolTip(DicaTransportar);
    connect(BtTransportar, &QPushButton::clicked, this, [this] { IniciarArrasto(); });
    grade->addWidget(BtTransportar, 6, 0, 1, 4);
    return teclado;
}

// The refresh comes after the command and in the same guarded call, so a command that throws skips
// it.
void TfrmCalculadora::Executar(const std::function<void()> &acao)
{
    GuardaExcecoes::Executar([&] {
        acao();
        Atualizar();
    });
}

// The display, its colour, the indicators and the tape's new lines, as the numbers stand.
void TfrmCalculadora::Atualizar()
{
    // The display has no '/' to show the division by zero with.
    LlDisplay->SetValue(QString::fromStdString(m_numeros.Visor()).replace('/', '-'));
    LlDisplay->SetOnColor(m_numeros.Negativo() ? Qt::red : Qt::black);
    LbMemoria->setVisible(m_numeros.MemoriaIndicada());
    // A single character is compared, so at most one operation indicator shows at a time.
    const char operacao = m_numeros.OperacaoIndicada();
    LbSom->setVisible(operacao == '+');
    LbSub->setVisible(operacao == '-');
    LbMult->setVisible(operacao == 'x');
    LbDiv->setVisible(operacao == '/');
    const auto &fita = m_numeros.Fita();
    // m_linhasNaFita counts the lines already in MeFita. A shorter tape means it was emptied, so
    // the text starts over; otherwise only new lines are added: with 5 shown and 7 on the tape,
    // those at indexes 5 and 6.
    if (fita.size() < m_linhasNaFita) {
        MeFita->clear();
        m_linhasNaFita = 0;
    }
    for (; m_linhasNaFita < fita.size(); ++m_linhasNaFita)
        MeFita->append(QString::fromStdString(fita[m_linhasNaFita]));
}

// The caller receives the data and must hand it on to an owner, as IniciarArrasto does. Plain text
// serves targets that take text, and the calculator's format is the one the grids look for.
QMimeData *TfrmCalculadora::DadosDoVisor() const
{
    auto *dados = new QMimeData;
    dados->setText(LlDisplay->Value());
    dados->setData(FormatoArrasto, LlDisplay->Value().toUtf8());
    return dados;
}

void TfrmCalculadora::IniciarArrasto()
{
    Arrastar(DadosDoVisor());
}

void TfrmCalculadora::keyPressEvent(QKeyEvent *evento)
{
    // Stays '\0' for keys without a single ASCII character, such as the arrows, Shift or "é";
    // those go to QDialog.
    char tecla = '\0';
    if (evento->key() == Qt::Key_Backspace)
        tecla = '\b';
    else if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)
        tecla = '\r';
    else if (evento->text().size() == 1 && evento->text()[0].unicode() < 128)
        tecla = static_cast<char>(evento->text()[0].unicode());
    // Escape closes the window as its close icon does: the window is freed, the numbers stay.
    if (evento->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (tecla == '\0') {
        QDialog::keyPressEvent(evento);
        return;
    }
    Executar([this, tecla] { m_numeros.Tecla(tecla); });
    // Accepted even when the calculator ignores the character. Enter never gets to QDialog, which
    // could press a default button with it.
    evento->accept();
}

// A press on the display, its panel or an indicator starts dragging the number at once.
bool TfrmCalculadora::eventFilter(QObject *objeto, QEvent *evento)
{
    // The object is not checked, since MontarVisor installs the filter only on parts that start a
    // drag. Returning true ends the press here.
    if (evento->type() == QEvent::MouseButtonPress) {
        IniciarArrasto();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void TfrmCalculadora::StringGridDragOver(QAbstractItemView *grade, QDragMoveEvent *evento)
{
    // The same test as at the drop, so the cursor promises only what the drop will accept. Qt
    // delivers a drop only where the last move was accepted.
    if (CelulaQueAceita(grade, evento).isValid())
        evento->acceptProposedAction();
    else
        evento->ignore();
}

void TfrmCalculadora::StringGridDragDrop(QAbstractItemView *grade, QDropEvent *evento)
{
    // Tested again at the point of release, which also gives the target cell.
    const QModelIndex celula = CelulaQueAceita(grade, evento);
    if (!celula.isValid()) {
        evento->ignore();
        return;
    }
    evento->acceptProposedAction();
    const QString texto = QString::fromUtf8(evento->mimeData()->data(FormatoArrasto));
    // The editing grid announces the text as an edit of the cell.
    if (auto *editavel = qobject_cast<TXStringGrid *>(grade)) {
        // The column goes before the row here, the reverse of the order in Qt's model calls.
        editavel->SoltarNaCelula(celula.column(), celula.row(), texto);
        return;
    }
    // Other views are written through their model, with the target made the current cell first.
    grade->setCurrentIndex(celula);
    grade->model()->setData(celula, texto, Qt::EditRole);
}

// The viewport is prepared instead of the view itself because an item view receives its drag
// events there.
void TfrmCalculadora::AceitarArrasto(QAbstractItemView *grade)
{
    grade->viewport()->setAcceptDrops(true);
    grade->viewport()->installEventFilter(new ArrastoNaGrade(grade));
}

} // namespace zirk
