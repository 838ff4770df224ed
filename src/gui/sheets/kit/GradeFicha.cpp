#include "gui/sheets/kit/GradeFicha.h"

#include "base/messages/TMsgErro.h"
#include "base/text/NumeroTexto.h"
#include "gui/calculator/TfrmCalculadora.h"
#include "gui/controls/ColagemNaLinha.h"
#include "gui/controls/PalavraApagada.h"
#include "gui/controls/PintorCelula.h"
#include "gui/controls/TCurrencyEdit.h"
#include "gui/controls/TEditorCelula.h"
#include "gui/controls/TGUITools.h"
#include "gui/controls/TXStringGrid.h"
#include "gui/controls/TeclasDaCelula.h"
#include "gui/controls/ValidadorPorRegra.h"
#include "model/common/Excecoes.h"
#include "model/common/TClasseStr.h"
#include "model/common/Validador.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace zirk {

namespace {

// Digits, thousands points and one comma: what a money cell may be typed with; a grid with a column
// of losses also takes a leading minus. How many digits is CabeNaCelula's to say, never a count of
// characters: the longest value a cell holds is written with its points and its sign.
constexpr const char *CaracteresMoeda = "[0-9.]*,?[0-9]*";
constexpr const char *CaracteresMoedaComSinal = "-?[0-9.]*,?[0-9]*";

// Cell styles of PintorCelula.
constexpr int EstiloTitulo = 0;
constexpr int EstiloFixo = 1;
constexpr int EstiloSelecao = 2;
constexpr int EstiloDados = 3;

QString Formatar(double valor)
{
    return QString::fromStdString(NumeroTexto::FormatarNumero(valor, 2));
}

// The text a line holds once its selection is taken out, and where the cursor then stands: what a key
// typed or a text pasted goes into.
QString SemSelecao(const QLineEdit &linha, int &cursor)
{
    QString texto = linha.text();
    cursor = linha.cursorPosition();
    if (linha.hasSelectedText()) {
        cursor = linha.selectionStart();
        texto.remove(cursor, linha.selectionLength());
    }
    return texto;
}

} // namespace

bool GradeFicha::CabeNaCelula(const QString &texto)
{
    const std::string numero = TClasseStr::RetirarMascara(texto.trimmed().toStdString());
    try {
        return numero.empty() || TClasseStr::VerificarTamanhoValor(numero);
    } catch (const EConvertError &) {
        return true;
    }
}

ColunaRotulos ColunaRotulos::Meses(QString titulo)
{
    QStringList meses;
    for (const char *mes : TGUITools::Meses)
        meses << QString::fromLatin1(mes);
    return {std::move(titulo), meses};
}

GradeFicha::GradeFicha(TXStringGrid *grade, DescricaoGrade descricao, std::function<void()> aoEditar,
                       TMsgErro mensagens, RecusasDaFicha &recusas)
    : QObject(grade)
    , m_grade(grade)
    , m_visor(grade->viewport())
    , m_descricao(std::move(descricao))
    , m_aoEditar(std::move(aoEditar))
    , m_mensagens(std::move(mensagens))
    , m_recusas(recusas)
    , m_editor(new TEditorCelula(this))
{
    m_editor->setObjectName(m_grade->objectName() + "Editor");
    Montar();
    // A grid whose columns hold a rule of their own refuses values a person can type: it is one of the
    // sheet's checked controls.
    if (std::any_of(m_descricao.colunas.begin(), m_descricao.colunas.end(),
                    [](const ColunaGrade &coluna) { return static_cast<bool>(coluna.conferir); }))
        m_recusas.Conferir(*m_grade);
}

void GradeFicha::Montar()
{
    const bool transposta = m_descricao.transposta;
    m_grade->SetColCount(transposta ? 1 + Linhas() : PrimeiraColuna() + Valores());
    m_grade->SetRowCount(transposta ? 1 + Valores() : 1 + Linhas() + (LinhaTotal() > 0 ? 1 : 0));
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

    MontarRotulos();
    for (int coluna = PrimeiraColuna(); coluna < m_grade->ColCount(); ++coluna) {
        m_grade->Columns()[coluna].Alignment = Qt::AlignRight;
        if (transposta || m_descricao.colunas[coluna - PrimeiraColuna()].gravar)
            m_grade->Columns()[coluna].SetEditor(m_editor);
    }

    m_caracteres = QRegularExpression(QRegularExpression::anchoredPattern(CaracteresMoeda));
    m_caracteresComSinal = QRegularExpression(QRegularExpression::anchoredPattern(CaracteresMoedaComSinal));
    QLineEdit *linha = m_editor->Linha();
    linha->setValidator(
        new ValidadorPorRegra([this](const QString &texto) { return PodeFicar(texto); }, linha));
    connect(linha, &QLineEdit::textChanged, this, [this](const QString &texto) { m_textoDaLinha = texto; });
    // A cell refused as the grid was left holds the sheet until the person types into a cell again.
    connect(linha, &QLineEdit::textEdited, this, [this] { m_recusas.DesmarcarNaSaida(m_grade); });
    // A paste that comes with no key (the context menu's "Colar", the middle button, a drop) is judged as
    // Ctrl+V's, silently: no key is there for a box to follow. The sheet's filter, installed after it,
    // sees the keys first, Ctrl+V among them.
    ColagemNaLinha::Instalar(*linha, [this](const QString &colado) { Colar(colado.trimmed(), false); });
    linha->installEventFilter(this);
    m_grade->viewport()->installEventFilter(this);
    m_grade->installEventFilter(this);
    m_grade->SetEditing(true);
    m_grade->SetAlwaysShowEditor(true);
    TfrmCalculadora::AceitarArrasto(m_grade);
    connect(m_grade, &TXStringGrid::EditTextAlterado, this, &GradeFicha::Gravar);
    connect(m_editor, &TEditorCelula::Terminou, this, &GradeFicha::Avancar);
    const CelulaGrade primeira = Celula(0, 1);
    Selecionar(primeira.coluna, primeira.linha);
}

// The titles and the fixed texts; transposed, the label column's texts head the columns and the value
// columns' titles head the rows.
void GradeFicha::MontarRotulos()
{
    if (m_descricao.transposta) {
        const ColunaRotulos &rotulos = m_descricao.rotulos.front();
        Escrever(0, 0, rotulos.titulo, false);
        for (int linha = 1; linha <= Linhas(); ++linha)
            Escrever(linha, 0, rotulos.textos.value(linha - 1), false);
        for (int i = 0; i < Valores(); ++i)
            Escrever(0, i + 1, m_descricao.colunas[i].titulo, false);
        m_grade->Columns()[0].Alignment = Qt::AlignLeft;
        return;
    }
    for (int i = 0; i < PrimeiraColuna(); ++i) {
        const ColunaRotulos &rotulos = m_descricao.rotulos[i];
        Escrever(i, 0, rotulos.titulo, false);
        for (int linha = 1; linha <= Linhas(); ++linha)
            Escrever(i, linha, rotulos.textos.value(linha - 1), false);
        m_grade->Columns()[i].Alignment = rotulos.alinhamento;
    }
    if (LinhaTotal() > 0)
        Escrever(0, LinhaTotal(), m_descricao.rotuloTotal, false);
    for (int i = 0; i < Valores(); ++i)
        Escrever(ColunaDoValor(i), 0, m_descricao.colunas[i].titulo, false);
}

CelulaGrade GradeFicha::Celula(int valor, int linha) const
{
    return m_descricao.transposta ? CelulaGrade {linha, valor + 1}
                                  : CelulaGrade {ColunaDoValor(valor), linha};
}

void GradeFicha::Pintar(QPainter &pintor, int coluna, int linha, const QRect &celula)
{
    const QString texto = m_grade->Cells(coluna, linha);
    const bool fixa = linha == 0 || !Editavel(coluna, linha);
    const bool selecionada = !fixa && coluna == m_grade->Col() && linha == m_grade->Row();
    if (m_descricao.pintadaComoMeses) {
        TGUITools::DesenharCelulaMeses(pintor, celula, selecionada ? EstiloSelecao : EstiloDados, coluna,
                                       linha, texto, true, m_grade->palette());
        return;
    }
    if (linha == 0) {
        PintorCelula::PintarCelula(pintor, celula, EstiloTitulo, Qt::AlignCenter | Qt::TextWordWrap, texto, 0,
                                   0, m_grade->palette());
        return;
    }
    const int estilo = fixa ? EstiloFixo : selecionada ? EstiloSelecao : EstiloDados;
    const Qt::Alignment alinhamento = m_grade->Columns()[coluna].Alignment;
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
    m_recusas.DesmarcarNaSaida(m_grade);
    Atualizar();
    // An editing begun before shows what the cell holds now, never a text of the rows shown before.
    m_editor->Reler();
}

void GradeFicha::Atualizar()
{
    for (int i = 0; i < Valores(); ++i) {
        const ColunaGrade &coluna = m_descricao.colunas[i];
        for (int linha = 1; linha <= Linhas(); ++linha)
            if (Digitavel(coluna, linha)) {
                const CelulaGrade celula = Celula(i, linha);
                Escrever(celula.coluna, celula.linha, Formatar(coluna.ler(linha)), true);
            }
    }
    MostrarCalculados();
}

void GradeFicha::MostrarCalculados()
{
    for (int i = 0; i < Valores(); ++i) {
        const ColunaGrade &coluna = m_descricao.colunas[i];
        for (int linha = 1; linha <= Linhas(); ++linha)
            if (!Digitavel(coluna, linha)) {
                const CelulaGrade celula = Celula(i, linha);
                Escrever(celula.coluna, celula.linha,
                         coluna.texto ? coluna.texto(linha) : Formatar(coluna.ler(linha)), false);
            }
        if (LinhaTotal() > 0)
            Escrever(ColunaDoValor(i), LinhaTotal(), Formatar(Total(coluna)), false);
    }
    m_grade->viewport()->update();
}

double GradeFicha::Total(const ColunaGrade &coluna) const
{
    double total = 0;
    for (int linha = 1; linha <= Linhas(); ++linha)
        total += coluna.ler(linha);
    return total;
}

void GradeFicha::Gravar(int coluna, int linha, const QString &texto)
{
    m_recusado = false;
    int modelo = 0;
    const ColunaGrade *valor = ColunaDe(coluna, linha, &modelo);
    if (!valor || !Digitavel(*valor, modelo))
        return;
    // Points are only thousands separators, where such separators stand ("1.5" and "1,5.5" are no value,
    // never 15 nor 1,55), and an empty cell is zero, as a comma alone is (the cell takes it at the key, as
    // a money field does); any other character the text holds (a minus, a slash) makes it what it is,
    // never dropped into a number nobody typed.
    std::string limpo = texto.trimmed().toStdString();
    const bool milhares = NumeroTexto::PontosDeMilhar(limpo);
    std::erase(limpo, NumeroTexto::SeparadorMilhar);
    if (limpo.empty())
        limpo = "0";
    const auto numero = NumeroTexto::NumeroDigitado(limpo);
    if (!numero || !milhares || !CabeNaCelula(QString::fromStdString(limpo))) {
        Recusar(coluna, linha, *valor, modelo, TCurrencyEdit::ValorInvalido);
        return;
    }
    if (*numero < 0 && !valor->negativos) {
        Recusar(coluna, linha, *valor, modelo, Validador::ValorNegativo);
        return;
    }
    if (valor->conferir) {
        try {
            valor->conferir(modelo, *numero);
        } catch (const Ezirk &recusa) {
            Recusar(coluna, linha, *valor, modelo, recusa.what(), true);
            return;
        }
    }
    valor->gravar(modelo, *numero);
    Escrever(coluna, linha, Formatar(*numero), true);
    MostrarCalculados();
    if (m_aoEditar)
        m_aoEditar();
}

// The cell shows its stored value again, to be typed again.
void GradeFicha::Recusar(int coluna, int linha, const ColunaGrade &valor, int modelo,
                         const std::string &motivo, bool atencao)
{
    m_recusado = true;
    Escrever(coluna, linha, Formatar(valor.ler(modelo)), true);
    if (atencao)
        m_mensagens.MostrarAtencao("%s", {motivo});
    else
        m_mensagens.MostrarErro("%s", {motivo});
}

bool GradeFicha::Concluir()
{
    m_recusadoAoSair = false;
    m_editor->Concluir();
    return !m_recusadoAoSair;
}

void GradeFicha::ZerarLinha(int linha)
{
    for (const ColunaGrade &coluna : m_descricao.colunas)
        if (Digitavel(coluna, linha))
            coluna.gravar(linha, 0);
    Mostrar();
    if (m_aoEditar)
        m_aoEditar();
}

void GradeFicha::Selecionar(int coluna, int linha)
{
    if (!Editavel(coluna, linha))
        return;
    // The cell already current after its editing was ended (another month shown): edited again at
    // once when the grid has the focus, as a new current cell would be.
    if (m_grade->Col() == coluna && m_grade->Row() == linha && m_grade->hasFocus())
        static_cast<QAbstractItemView *>(m_grade)->edit(m_grade->currentIndex());
    else
        m_grade->setCurrentCell(linha, coluna);
}

void GradeFicha::IrPara(int coluna, int linha)
{
    if (m_editor->Editando() && m_grade->ColunaEditada() == coluna && m_grade->LinhaEditada() == linha)
        return;
    if (!Concluir())
        return;
    m_grade->setFocus();
    Selecionar(coluna, linha);
}

bool GradeFicha::SelecionarCampo(std::span<const std::string_view> nomes, std::string_view campo, int linha)
{
    const auto nome = std::find(nomes.begin(), nomes.end(), campo);
    if (nome == nomes.end())
        return false;
    const CelulaGrade celula = Celula(static_cast<int>(nome - nomes.begin()), linha);
    Selecionar(celula.coluna, celula.linha);
    return true;
}

void GradeFicha::Avancar(int tecla, Qt::KeyboardModifiers modificadores)
{
    // A refused value keeps the cursor on its cell, to be typed again, whatever left it; refused as the grid
    // was left, it holds the sheet's leaving too (a menu, the tree, a command), so that the correction typed
    // after the box lands in the cell and never in the next sheet.
    if (std::exchange(m_recusado, false)) {
        m_recusadoAoSair = tecla == 0;
        // The keyboard comes back to the cell from wherever the leaving took it (the tree clicked, a menu),
        // for the correction typed after the box.
        if (m_recusadoAoSair) {
            m_recusas.MarcarNaSaida(*m_grade);
            m_grade->setFocus(Qt::OtherFocusReason);
        }
        Selecionar(m_grade->Col(), m_grade->Row());
        return;
    }
    if (tecla == 0)
        return;
    const CelulaGrade atual {m_grade->Col(), m_grade->Row()};
    CelulaGrade destino = Vizinha(atual, tecla, modificadores);
    // Computed cells between the typed ones are passed over, in the same direction or back into the
    // block.
    const int passagem = TeclasDaCelula::Passagem(tecla, modificadores);
    for (int passo = 0;
         passo < m_grade->ColCount() * m_grade->RowCount() && !Editavel(destino.coluna, destino.linha);
         ++passo)
        destino = Vizinha(destino, passagem, modificadores);
    const bool tab = tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab;
    const bool recuar
        = tecla == Qt::Key_Backtab || (tecla == Qt::Key_Tab && (modificadores & Qt::ShiftModifier));
    if (tab && m_descricao.tabSaiDaGrade && SairPeloTab(atual, destino, recuar)) {
        m_grade->SairDaGrade(!recuar);
        return;
    }
    Selecionar(destino.coluna, destino.linha);
}

CelulaGrade GradeFicha::Vizinha(CelulaGrade celula, int tecla, Qt::KeyboardModifiers modificadores) const
{
    const Bloco b = BlocoEditavel();
    return TeclasDaCelula::Destino(celula, tecla, modificadores,
                                   {b.primeiraColuna, b.ultimaColuna, b.primeiraLinha, b.ultimaLinha});
}

bool GradeFicha::CliqueRetido()
{
    // The click took the focus from the line first, and that leaving was refused.
    if (std::exchange(m_recusadoAoSair, false))
        return true;
    if (m_editor->Editando())
        m_editor->Concluir();
    return std::exchange(m_recusadoAoSair, false);
}

// Whether the walk from `atual` to `destino` went round the grid's end (Tab) or start (Shift+Tab).
bool GradeFicha::SairPeloTab(CelulaGrade atual, CelulaGrade destino, bool recuar) const
{
    const auto ordem = [](CelulaGrade celula) {
        return std::make_pair(celula.linha, celula.coluna);
    };
    return recuar ? ordem(destino) >= ordem(atual) : ordem(destino) <= ordem(atual);
}

bool GradeFicha::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_visor) {
        if (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonDblClick)
            return CliqueRetido();
        return QObject::eventFilter(objeto, evento);
    }
    if (objeto == m_grade) {
        if (evento->type() == QEvent::FocusIn && m_descricao.tabSaiDaGrade)
            EntrarPeloTab(static_cast<QFocusEvent *>(evento)->reason());
        if (evento->type() == QEvent::KeyPress)
            return TeclaNaGrade(evento);
        return QObject::eventFilter(objeto, evento);
    }
    if (!m_editor->EhALinha(objeto))
        return QObject::eventFilter(objeto, evento);
    if (evento->type() == QEvent::KeyPress) {
        m_recusadoAoSair = false;
        return !AceitaTecla(*static_cast<QKeyEvent *>(evento));
    }
    if (evento->type() == QEvent::KeyRelease)
        AvisarRecusa();
    return QObject::eventFilter(objeto, evento);
}

// A key that comes to the grid itself, no cell being typed (the editing was ended as the sheet was
// shown again): the current cell is typed from it, as from any editing, so that no key moves the grid
// by its own rules (into the labels' column, to its first or last row).
bool GradeFicha::TeclaNaGrade(QEvent *evento)
{
    if (m_editor->Editando() || !Editavel(m_grade->Col(), m_grade->Row()))
        return false;
    static_cast<QAbstractItemView *>(m_grade)->edit(m_grade->currentIndex());
    if (!m_editor->Editando())
        return false;
    QApplication::sendEvent(m_editor->Linha(), evento);
    return true;
}

// Characters the sheet's rule refuses never reach the cell; the keys that end the editing always do.
// The rule judges the text the key would leave in the cell: what is selected goes, as typing over it
// does. A key that the rule takes but that would leave more than 11 integer or 2 decimal digits is
// refused and told: the digits already typed stay, wherever the cursor stood. A paste is judged as its
// characters would be, typed in turn; refused, it leaves the cell as it was.
bool GradeFicha::AceitaTecla(const QKeyEvent &tecla)
{
    if (tecla.matches(QKeySequence::Paste)) {
        Colar(QApplication::clipboard()->text().trimmed(), true);
        return false;
    }
    QLineEdit &linha = *m_editor->Linha();
    if (tecla.matches(QKeySequence::DeleteStartOfWord)) {
        // A word deleted never moves the comma: the integer digits keep their worth.
        const PalavraApagada apagada = ApagarPalavra(linha, tecla);
        return apagada.mantemEscala && PodeApagar(apagada.texto);
    }
    const QString texto = tecla.text();
    const bool comando = tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    const bool apagar = !comando && (tecla.key() == Qt::Key_Backspace || tecla.key() == Qt::Key_Delete);
    if (!apagar && (comando || !(texto.size() == 1 && texto[0].isPrint())))
        return true;
    const bool selecionado = linha.hasSelectedText();
    int cursor = 0;
    QString produzido = SemSelecao(linha, cursor);
    if (!selecionado && tecla.key() == Qt::Key_Backspace && cursor > 0)
        produzido.remove(--cursor, 1);
    else if (!selecionado && tecla.key() == Qt::Key_Delete)
        produzido.remove(cursor, 1);
    if (!apagar)
        produzido.insert(cursor, texto[0]);
    return apagar ? PodeApagar(produzido) : PodeDigitar(produzido);
}

// A text typed: refused silently when the rule would not take its characters, with "Valor Inválido!"
// when it holds more digits than a value has.
bool GradeFicha::PodeDigitar(const QString &produzido)
{
    if (!SegueARegra(produzido))
        return false;
    if (CabeNaCelula(produzido))
        return true;
    m_aviso = TCurrencyEdit::ValorInvalido;
    return false;
}

// Characters taken away are judged as typing is (the comma taken out of a count must not give it a
// ninth integer digit), but a value the rule would not take, stored otherwise, can always be corrected.
bool GradeFicha::PodeApagar(const QString &produzido)
{
    return !TextoDaRegra(m_editor->Linha()->text()) || PodeDigitar(produzido);
}

void GradeFicha::Colar(const QString &colado, bool pelaTecla)
{
    if (ColagemAceita(colado)) {
        m_editor->Linha()->insert(colado);
        return;
    }
    if (!pelaTecla)
        return;
    // A number with a minus where none is typed is told as the declaration's check tells it.
    if (colado.startsWith('-') && ColagemAceita(colado.mid(1)))
        m_aviso = Validador::ValorNegativo;
    else
        QApplication::beep();
}

bool GradeFicha::ColagemAceita(const QString &colado) const
{
    int cursor = 0;
    QString produzido = SemSelecao(*m_editor->Linha(), cursor);
    produzido.insert(cursor, colado);
    return !colado.isEmpty() && TextoDaRegra(produzido);
}

// What an edit that came with no key the filter saw (the context menu's paste, the middle button's, a
// drop) may leave in the line: a text the rule takes whole. A line that already holds what the rule
// would not take (a value stored otherwise) is not held to it: the cell's check judges it as it is left.
bool GradeFicha::PodeFicar(const QString &texto) const
{
    return !TextoDaRegra(m_textoDaLinha) || TextoDaRegra(texto);
}

bool GradeFicha::TextoDaRegra(const QString &texto) const
{
    return SegueARegra(texto) && CabeNaCelula(texto);
}

// The rule judges a text a character at a time from its start, each with what comes before it.
bool GradeFicha::SegueARegra(const QString &texto) const
{
    for (qsizetype fim = 1; fim <= texto.size(); ++fim) {
        const QChar caractere = texto[fim - 1];
        if (!caractere.isPrint() || !Aceita(texto.left(fim), caractere))
            return false;
    }
    return true;
}

// The sheet's rule; without one, the characters a money value is written with, its minus only in a cell
// that takes a loss: where none is typed the key is refused, never taken to be refused as the cell is left.
bool GradeFicha::Aceita(const QString &produzido, QChar caractere) const
{
    if (m_descricao.aceitaCaractere)
        return m_descricao.aceitaCaractere(produzido, caractere);
    const ColunaGrade *coluna = ColunaDe(m_grade->ColunaEditada(), m_grade->LinhaEditada());
    const bool negativos = coluna && coluna->negativos;
    return (negativos ? m_caracteresComSinal : m_caracteres).match(produzido).hasMatch();
}

// The refusal of a key is told once the key is released, so that the box takes no key typed for the cell.
void GradeFicha::AvisarRecusa()
{
    const std::string aviso = std::exchange(m_aviso, std::string());
    if (!aviso.empty())
        m_mensagens.MostrarErro("%s", {aviso});
}

// Entered by Tab from the control before it, the grid starts on its first value cell; by Shift+Tab
// from the one after it, on its last.
void GradeFicha::EntrarPeloTab(Qt::FocusReason razao)
{
    if (razao != Qt::TabFocusReason && razao != Qt::BacktabFocusReason)
        return;
    const Bloco b = BlocoEditavel();
    CelulaGrade celula = razao == Qt::TabFocusReason ? CelulaGrade {b.primeiraColuna, b.primeiraLinha}
                                                     : CelulaGrade {b.ultimaColuna, b.ultimaLinha};
    const int tecla = razao == Qt::TabFocusReason ? Qt::Key_Tab : Qt::Key_Backtab;
    for (int passo = 0;
         passo < m_grade->ColCount() * m_grade->RowCount() && !Editavel(celula.coluna, celula.linha); ++passo)
        celula = Vizinha(celula, tecla, Qt::NoModifier);
    m_grade->setCurrentCell(celula.linha, celula.coluna);
}

bool GradeFicha::Editavel(int coluna, int linha) const
{
    int modelo = 0;
    const ColunaGrade *valor = ColunaDe(coluna, linha, &modelo);
    return valor && Digitavel(*valor, modelo);
}

bool GradeFicha::Digitavel(const ColunaGrade &coluna, int linha)
{
    return coluna.gravar && (!coluna.editavel || coluna.editavel(linha));
}

const ColunaGrade *GradeFicha::ColunaDe(int coluna, int linha, int *linhaModelo) const
{
    const bool transposta = m_descricao.transposta;
    const int indice = transposta ? linha - 1 : coluna - PrimeiraColuna();
    const int modelo = transposta ? coluna : linha;
    if (indice < 0 || indice >= Valores() || modelo < 1 || modelo > Linhas())
        return nullptr;
    if (linhaModelo)
        *linhaModelo = modelo;
    return &m_descricao.colunas[indice];
}

GradeFicha::Bloco GradeFicha::BlocoEditavel() const
{
    int ultimo = 0;
    for (int i = 0; i < Valores(); ++i)
        if (m_descricao.colunas[i].gravar)
            ultimo = i;
    const CelulaGrade primeira = Celula(0, 1);
    const CelulaGrade ultima = Celula(ultimo, Linhas());
    return {primeira.coluna, ultima.coluna, primeira.linha, ultima.linha};
}

} // namespace zirk
