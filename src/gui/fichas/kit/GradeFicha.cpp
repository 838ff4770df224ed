/*
 * Turns a TXStringGrid into an entry grid for money values, described by label columns, value
 * columns and an optional total row. Montar builds the frame once, and Mostrar fills the cells
 * through each column's ler. A typed text goes to Gravar, which cleans and checks it, stores it
 * through gravar, refreshes the computed cells and calls m_aoEditar. Keys that end the editing go
 * to Avancar, which picks the next cell and learns from m_recusado whether Gravar refused the
 * value. One editor serves all typed columns, so Concluir should run before the data behind the
 * rows is exchanged.
 */
#include "gui/fichas/kit/GradeFicha.h"

#include "gui/PintorCelula.h"
#include "gui/controles/TEditorCelula.h"
#include "gui/controles/TGUITools.h"
#include "gui/controles/TXStringGrid.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "model/common/NumeroTexto.h"
#include "model/common/TClasseStr.h"
#include "model/common/TMsgErro.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <utility>

namespace zirk {

namespace {

// Digits, thousands points and one comma: what a money cell may be typed with; a grid with a column
// of losses also takes a leading minus.
constexpr const char *CaracteresMoeda = "[0-9.]*,?[0-9]*";
// The pattern checks only the form of the text; the number of digits is checked later by
// CabeNaCelula.
constexpr const char *CaracteresMoedaComSinal = "-?[0-9.]*,?[0-9]*";
// Room for 11 digits, a comma and 2 decimals: 11 + 1 + 2 = 14.
constexpr int TamanhoMaximo = 14;

// Cell styles of PintorCelula.
constexpr int EstiloTitulo = 0;
constexpr int EstiloFixo = 1;
constexpr int EstiloSelecao = 2;
constexpr int EstiloDados = 3;

QString Formatar(double valor)
{
    return QString::fromStdString(NumeroTexto::FormatarNumero(valor, 2));
}

// At most 11 digits before the comma and 2 after it.
bool CabeNaCelula(std::string numero)
{
    // The sign is removed so that it does not take part in the size check.
    if (numero.starts_with('-'))
        numero.erase(0, 1);
    try {
        return TClasseStr::VerificarTamanhoValor(numero);
    } catch (const EConvertError &) {
        // A text that cannot be converted counts as not fitting, so Gravar refuses it like any
        // other bad value.
        return false;
    }
}

} // namespace

ColunaRotulos ColunaRotulos::Meses(QString titulo)
{
    QStringList meses;
    for (const char *mes : TGUITools::Meses)
        meses << QString::fromLatin1(mes);
    return {std::move(titulo), meses};
}

// The grid is the parent, so Qt destroys this object together with it. Montar runs last because it
// needs the description and the editor.
GradeFicha::GradeFicha(TXStringGrid *grade, DescricaoGrade descricao, std::function<void()> aoEditar)
    : QObject(grade)
    , m_grade(grade)
    , m_descricao(std::move(descricao))
    , m_aoEditar(std::move(aoEditar))
    , m_editor(new TEditorCelula(this))
{
    m_editor->setObjectName(m_grade->objectName() + "Editor");
    Montar();
}

void GradeFicha::Montar()
{
    const int colunas = PrimeiraColuna() + static_cast<int>(m_descricao.colunas.size());
    m_grade->SetColCount(colunas);
    // One title row, the data rows and one more if there is a total: twelve months with a total
    // make 1 + 12 + 1 = 14 rows.
    m_grade->SetRowCount(1 + Linhas() + (LinhaTotal() > 0 ? 1 : 0));
    m_grade->SetFixedRows(1);
    m_grade->SetFixedCols(PrimeiraColuna());
    m_grade->MultiLine = true;
    m_grade->ImmediateEditMode = true;
    m_grade->DefaultDrawing = false;
    m_grade->OnDrawCell = [this](QPainter &pintor, int coluna, int linha, const QRect &celula) {
        Pintar(pintor, coluna, linha, celula);
    };
    m_grade->OnSelectCell = [this](int coluna, int linha) {
        return Editavel(coluna, linha);
    };
    m_grade->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grade->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    for (int i = 0; i < PrimeiraColuna(); ++i) {
        const ColunaRotulos &rotulos = m_descricao.rotulos[i];
        Escrever(i, 0, rotulos.titulo, false);
        // value() gives an empty text when a label column has fewer texts than there are rows.
        for (int linha = 1; linha <= Linhas(); ++linha)
            Escrever(i, linha, rotulos.textos.value(linha - 1), false);
        m_grade->Columns()[i].Alignment = rotulos.alinhamento;
    }
    if (LinhaTotal() > 0)
        Escrever(0, LinhaTotal(), m_descricao.rotuloTotal, false);
    for (int i = 0; i < static_cast<int>(m_descricao.colunas.size()); ++i) {
        const int coluna = ColunaDoValor(i);
        Escrever(coluna, 0, m_descricao.colunas[i].titulo, false);
        m_grade->Columns()[coluna].Alignment = Qt::AlignRight;
        // The editor belongs to the whole column, even if editavel closes some of its rows;
        // Editavel keeps those from being selected.
        if (m_descricao.colunas[i].gravar)
            m_grade->Columns()[coluna].SetEditor(m_editor);
    }

    // Since the editor is shared, one column with losses lets a minus be typed in the others too;
    // Gravar then cleans each text by its own column's rule.
    const bool negativos = std::any_of(m_descricao.colunas.begin(), m_descricao.colunas.end(),
                                       [](const ColunaGrade &coluna) { return coluna.negativos; });
    QLineEdit *linha = m_editor->Linha();
    linha->setMaxLength(TamanhoMaximo);
    linha->setValidator(new QRegularExpressionValidator(
        QRegularExpression(negativos ? CaracteresMoedaComSinal : CaracteresMoeda), linha));
    // eventFilter calls aceitaCaractere without testing it, so the filter is installed only when
    // the rule exists.
    if (m_descricao.aceitaCaractere)
        linha->installEventFilter(this);
    m_grade->SetEditing(true);
    m_grade->SetAlwaysShowEditor(true);
    connect(m_grade, &TXStringGrid::EditTextAlterado, this, &GradeFicha::Gravar);
    connect(m_editor, &TEditorCelula::Terminou, this, &GradeFicha::Avancar);
    Selecionar(PrimeiraColuna(), 1);
}

void GradeFicha::Pintar(QPainter &pintor, int coluna, int linha, const QRect &celula)
{
    const QString texto = m_grade->Cells(coluna, linha);
    if (linha == 0) {
        PintorCelula::PintarCelula(pintor, celula, EstiloTitulo, Qt::AlignCenter | Qt::TextWordWrap, texto, 0,
                                   0, m_grade->palette());
        return;
    }
    // The label columns are tested first, because ColunaDe returns null for them and must not be
    // dereferenced.
    const bool fixa
        = coluna < PrimeiraColuna() || linha == LinhaTotal() || !Digitavel(*ColunaDe(coluna), linha);
    const bool selecionada = !fixa && coluna == m_grade->Col() && linha == m_grade->Row();
    const int estilo = fixa ? EstiloFixo : selecionada ? EstiloSelecao : EstiloDados;
    const Qt::Alignment alinhamento = m_grade->Columns()[coluna].Alignment;
    // Right-aligned values stay on one line, while other texts may wrap.
    const int flags
        = alinhamento == Qt::AlignRight ? int(Qt::AlignRight) : int(alinhamento | Qt::TextWordWrap);
    PintorCelula::PintarCelula(pintor, celula, estilo, flags, texto, 2, 2, m_grade->palette());
}

void GradeFicha::Escrever(int coluna, int linha, const QString &texto, bool editavel)
{
    m_grade->SetCells(coluna, linha, texto);
    // Titles, fixed texts, totals and computed values are never made current, by mouse or by key.
    QTableWidgetItem *celula = m_grade->item(linha, coluna);
    celula->setFlags(editavel ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags);
}

void GradeFicha::Mostrar()
{
    for (int i = 0; i < static_cast<int>(m_descricao.colunas.size()); ++i) {
        const ColunaGrade &coluna = m_descricao.colunas[i];
        for (int linha = 1; linha <= Linhas(); ++linha)
            if (Digitavel(coluna, linha))
                Escrever(ColunaDoValor(i), linha, Formatar(coluna.ler(linha)), true);
    }
    MostrarCalculados();
    // An editing begun before shows what the cell holds now, never a text of the rows shown before.
    m_editor->Reler();
}

void GradeFicha::MostrarCalculados()
{
    for (int i = 0; i < static_cast<int>(m_descricao.colunas.size()); ++i) {
        const ColunaGrade &coluna = m_descricao.colunas[i];
        for (int linha = 1; linha <= Linhas(); ++linha)
            if (!Digitavel(coluna, linha))
                Escrever(ColunaDoValor(i), linha, Formatar(coluna.ler(linha)), false);
        if (LinhaTotal() > 0)
            Escrever(ColunaDoValor(i), LinhaTotal(), Formatar(Total(coluna)), false);
    }
    m_grade->viewport()->update();
}

double GradeFicha::Total(const ColunaGrade &coluna) const
{
    double total = 0;
    // The sum uses the stored values and not the cell texts, which are formatted to two decimals.
    for (int linha = 1; linha <= Linhas(); ++linha)
        total += coluna.ler(linha);
    return total;
}

void GradeFicha::Gravar(int coluna, int linha, const QString &texto)
{
    // Cleared on each attempt, so that Avancar sees a refusal only of the latest text.
    m_recusado = false;
    const ColunaGrade *valor = ColunaDe(coluna);
    if (!valor || !Editavel(coluna, linha))
        return;
    // Points are only thousands separators; an empty cell is zero; a minus only where losses are.
    const std::string digitado = texto.trimmed().toStdString();
    const std::string semMascara
        = valor->negativos ? Formatador::LimparValorComSinal(digitado) : TClasseStr::RetirarMascara(digitado);
    const std::string limpo = semMascara.empty() ? std::string("0") : semMascara;
    const auto numero = NumeroTexto::TextoParaReal(limpo);
    if (!numero || !CabeNaCelula(limpo)) {
        // The cell goes back to the stored value before the message appears, so the refused text
        // is not left in the grid.
        m_recusado = true;
        Escrever(coluna, linha, Formatar(valor->ler(linha)), true);
        TMsgErro::MostrarErro(ValorInvalido);
        return;
    }
    // The column's own rule runs before gravar, so a refusal leaves the stored value as it was.
    if (valor->conferir) {
        try {
            valor->conferir(linha, *numero);
        } catch (const Ezirk &recusa) {
            m_recusado = true;
            Escrever(coluna, linha, Formatar(valor->ler(linha)), true);
            // The text is passed as an argument of "%s", so a percent sign in it is not read as a
            // format.
            TMsgErro::MostrarAtencao("%s", {std::string(recusa.what())});
            return;
        }
    }
    // gravar may recompute other rows, so the computed cells are read after it, and m_aoEditar is
    // called when the grid is up to date. Only this cell and the computed ones are rewritten; a
    // change to other typed cells needs Mostrar.
    valor->gravar(linha, *numero);
    Escrever(coluna, linha, Formatar(*numero), true);
    MostrarCalculados();
    if (m_aoEditar)
        m_aoEditar();
}

void GradeFicha::Concluir()
{

    m_editor->Concluir();
}

void GradeFicha::Selecionar(int coluna, int linha)
{
    // Titles, labels, totals and computed cells are ignored without notice, so callers need not
    // check the cell first.
    if (!Editavel(coluna, linha))
        return;
    // The cell already current after its editing was ended (another month shown): edited again at
    // once when the grid has the focus, as a new current cell would be.
    if (m_grade->Col() == coluna && m_grade->Row() == linha && m_grade->hasFocus())
        static_cast<QAbstractItemView *>(m_grade)->edit(m_grade->currentIndex());
    else
        m_grade->setCurrentCell(linha, coluna);
}

bool GradeFicha::SelecionarCampo(std::span<const std::string_view> nomes, std::string_view campo, int linha)
{
    const auto nome = std::find(nomes.begin(), nomes.end(), campo);
    if (nome == nomes.end())
        return false;
    // The position of the name is the number of the value column. The result says that the name is
    // known, not that the cell could be selected: a row that cannot be typed still gives true.
    Selecionar(ColunaDoValor(static_cast<int>(nome - nomes.begin())), linha);
    return true;
}

void GradeFicha::Avancar(int tecla, Qt::KeyboardModifiers modificadores)
{
    // The flag is read and cleared in one step, even when the sheet lets the user leave a refused
    // cell, so a refusal affects one move only.
    if (std::exchange(m_recusado, false) && m_descricao.recusadoFicaNaCelula) {
        Selecionar(m_grade->Col(), m_grade->Row());
        return;
    }
    const int primeira = PrimeiraColuna();
    const int ultima = UltimaColunaEditavel();
    const int coluna = m_grade->Col();
    const int linha = m_grade->Row();
    CelulaGrade destino {coluna, linha};
    // Shift+Tab may arrive as Backtab or as Tab with the Shift modifier, and both go backwards.
    const bool recuar
        = tecla == Qt::Key_Backtab || (tecla == Qt::Key_Tab && (modificadores & Qt::ShiftModifier));
    if (recuar)
        destino = TClasseStr::RecuarCelulaHorizontal(coluna, linha, primeira, ultima, 1, Linhas());
    else if (tecla == Qt::Key_Return || tecla == Qt::Key_Tab)
        destino = TClasseStr::AvancarCelulaHorizontal(coluna, linha, primeira, ultima, 1, Linhas());
    else if (tecla == Qt::Key_Up)
        destino = TClasseStr::RecuarCelulaVertical(coluna, linha, primeira, ultima, 1, Linhas());
    else if (tecla == Qt::Key_Down)
        destino = TClasseStr::AvancarCelulaVertical(coluna, linha, primeira, ultima, 1, Linhas());
    else
        return;
    // Computed cells between the typed ones are passed over in the same direction.
    for (int passo = 0;
         passo < m_grade->ColCount() * m_grade->RowCount() && !Editavel(destino.coluna, destino.linha);
         ++passo) {
        // The loop makes at most as many steps as the grid has cells, so it ends even if no cell
        // can be typed; Selecionar then ignores the destination.
        const int c = destino.coluna;
        const int l = destino.linha;
        if (recuar)
            destino = TClasseStr::RecuarCelulaHorizontal(c, l, primeira, ultima, 1, Linhas());
        else if (tecla == Qt::Key_Up)
            destino = TClasseStr::RecuarCelulaVertical(c, l, primeira, ultima, 1, Linhas());
        else if (tecla == Qt::Key_Down)
            destino = TClasseStr::AvancarCelulaVertical(c, l, primeira, ultima, 1, Linhas());
        else
            destino = TClasseStr::AvancarCelulaHorizontal(c, l, primeira, ultima, 1, Linhas());
    }
    Selecionar(destino.coluna, destino.linha);
}

// Characters the sheet's rule refuses never reach the cell; the keys that end the editing always do.
bool GradeFicha::eventFilter(QObject *objeto, QEvent *evento)
{
    // Only key presses in the editor's line are judged; the rest goes to the base class.
    if (evento->type() != QEvent::KeyPress || objeto != m_editor->Linha())
        return QObject::eventFilter(objeto, evento);
    const auto *tecla = static_cast<QKeyEvent *>(evento);
    const QString texto = tecla->text();
    // Tab, Enter and the arrows carry no printable character, so they pass. Backspace is let in by
    // name because the rule judges it too, as '\b'.
    const bool caractere = tecla->key() == Qt::Key_Backspace || (texto.size() == 1 && texto[0].isPrint());
    if (!caractere)
        return false;
    const QChar digitado = tecla->key() == Qt::Key_Backspace ? QChar('\b') : texto[0];
    // Returning true stops the key. The rule sees the text as it is before the character enters
    // it.
    return !m_descricao.aceitaCaractere(m_editor->Linha()->text(), digitado);
}

bool GradeFicha::Editavel(int coluna, int linha) const
{
    const ColunaGrade *valor = ColunaDe(coluna);
    // The null test comes first, as label columns have no value column. The row range leaves out
    // the title row 0 and the total.
    return valor && linha >= 1 && linha <= Linhas() && Digitavel(*valor, linha);
}

bool GradeFicha::Digitavel(const ColunaGrade &coluna, int linha)
{
    // A column without gravar is computed in each row; one without editavel can be typed in each
    // row.
    return coluna.gravar && (!coluna.editavel || coluna.editavel(linha));
}

const ColunaGrade *GradeFicha::ColunaDe(int coluna) const
{
    // With one label column, grid column 3 is value 2, while column 0 gives -1 and so null.
    const int indice = coluna - PrimeiraColuna();
    if (indice < 0 || indice >= static_cast<int>(m_descricao.colunas.size()))
        return nullptr;
    return &m_descricao.colunas[indice];
}

int GradeFicha::UltimaColunaEditavel() const
{
    // If no column has gravar, the first value column is returned. A column counts even when
    // editavel closes some of its rows, which is why Avancar still has to skip cells.
    int ultima = PrimeiraColuna();
    for (int i = 0; i < static_cast<int>(m_descricao.colunas.size()); ++i)
        if (m_descricao.colunas[i].gravar)
            ultima = ColunaDoValor(i);
    return ultima;
}

} // namespace zirk
