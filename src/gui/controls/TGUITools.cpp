/*
 * Turns reference-table rows into the quoted, comma-separated text that TGridBox parses, fills a
 * tree list with representations, and paints month-grid cells. The code-and-description fillers
 * differ only in the table they ask the facade for and in two flags; they share PreencherDe, which
 * sets the columns before adding rows. Municipalities and postal-code ranges depend on a key, so
 * those two clear the box and filter the whole table on each call. No state is kept here: whether
 * a box was filled before is read from its row count.
 */
#include "gui/controls/TGUITools.h"

#include "base/text/Texto.h"
#include "gui/controls/PintorCelula.h"
#include "model/common/Formatador.h"
#include "model/tables/CadastroTabelas.h"

#include <algorithm>

namespace zirk {

namespace {

// EhUF looks codes up here, and PreencherMunicipios relies on it to tell a state's header row from
// a municipality: a code dropped from the list would leave its state's rows in the run before it.
constexpr std::array<const char *, 27> UFs
    = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
       "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

// Unscoped because the values travel as plain int, in the same variable as the caller's
// estiloDados, down to PintorCelula.
enum EstiloCelula { Cabecalho = 0, Botao = 1 };

} // namespace

std::string TGUITools::Linha(std::initializer_list<std::string> valores)
{
    std::string linha;
    for (const std::string &valor : valores) {
        // An empty first value still puts its quotes in the line, so the comma is not lost: {"",
        // "A"} gives "","A".
        if (!linha.empty())
            linha += ',';
        linha += '"';
        // A quote inside a value is doubled, which TGridBox::Celulas reads back as one.
        for (char c : valor)
            linha += c == '"' ? std::string("\"\"") : std::string(1, c);
        linha += '"';
    }
    return linha;
}

void TGUITools::Colunas(TGridBox &caixa, std::initializer_list<int> larguras)
{
    // The count goes first: SetColWidth ignores a column the box does not have yet.
    caixa.SetDropDownCols(static_cast<int>(larguras.size()));
    int coluna = 0;
    for (int largura : larguras)
        caixa.SetColWidth(coluna++, largura);
}

void TGUITools::PreencherDe(TGridBox &caixa, int largura0, int largura1, IteratorTabela linhas, bool refazer,
                            bool normalizar)
{
    // A box kept as it is keeps its widths too. A table that gave no rows leaves the count at 0,
    // so the next call tries again.
    if (caixa.Count() > 0) {
        if (!refazer)
            return;
        // Forgets the row taken as well, but not the text in the box's line.
        caixa.Limpar();
    }
    // Adicionar throws EListError for a row with more cells than the box has columns, so both
    // columns must exist by now.
    Colunas(caixa, {largura0, largura1});
    while (linhas && linhas->TemProximo()) {
        const ElementoTabela *elemento = linhas->Proximo();
        std::string descricao = elemento->GetDescricao();
        if (normalizar)
            descricao = Texto::Aparar(Formatador::NormalizarTexto(descricao));
        caixa.Adicionar(Linha({elemento->GetCodigo(), descricao}));
    }
}

void TGUITools::PreencherTabela(TGridBox &caixa, int largura0, int largura1, IteratorTabela linhas)
{
    PreencherDe(caixa, largura0, largura1, std::move(linhas), false);
}

void TGUITools::PreencherUFs(TGridBox &caixa, int largura0, int largura1, IFachadaZirk &fachada)
{
    // The table is asked for before PreencherDe looks at the box, so even a box already filled
    // costs this call.
    PreencherDe(caixa, largura0, largura1, fachada.Cadastro<CadastroTabelas>().ObterUFs(), false);
}

void TGUITools::PreencherNaturezaOcupacao(TGridBox &caixa, int largura0, int largura1, IFachadaZirk &fachada)
{
    PreencherDe(caixa, largura0, largura1, fachada.Cadastro<CadastroTabelas>().ObterNaturezaOcupacao(),
                false);
}

void TGUITools::PreencherTipoBens(TGridBox &caixa, int largura0, int largura1, IFachadaZirk &fachada)
{
    PreencherDe(caixa, largura0, largura1, fachada.Cadastro<CadastroTabelas>().ObterTipoBens(), false);
}

void TGUITools::PreencherTipoBensAR(TGridBox &caixa, int largura0, int largura1, IFachadaZirk &fachada)
{
    PreencherDe(caixa, largura0, largura1, fachada.Cadastro<CadastroTabelas>().ObterTipoBensAR(), false);
}

void TGUITools::PreencherTipoDivida(TGridBox &caixa, int largura0, int largura1, IFachadaZirk &fachada)
{
    PreencherDe(caixa, largura0, largura1, fachada.Cadastro<CadastroTabelas>().ObterTipoDivida(), false);
}

void TGUITools::PreencherTipoAtividadesRurais(TGridBox &caixa, int largura0, int largura1,
                                              IFachadaZirk &fachada)
{
    PreencherDe(caixa, largura0, largura1, fachada.Cadastro<CadastroTabelas>().ObterTipoAtividadesRurais(),
                false);
}

void TGUITools::PreencherPaises(TGridBox &caixa, int largura0, int largura1, IFachadaZirk &fachada)
{
    PreencherDe(caixa, largura0, largura1, fachada.Cadastro<CadastroTabelas>().ObterPaises(), false);
}

void TGUITools::PreencherTipoLogradouros(TGridBox &caixa, int largura0, int largura1, IFachadaZirk &fachada)
{
    PreencherDe(caixa, largura0, largura1, fachada.Cadastro<CadastroTabelas>().ObterTipoLogradouros(), false,
                true);
}

void TGUITools::PreencherBancos(TGridBox &caixa, int largura0, int largura1, IFachadaZirk &fachada)
{
    PreencherDe(caixa, largura0, largura1, fachada.Cadastro<CadastroTabelas>().ObterBancos(), true);
}

void TGUITools::PreencherBancosDebito(TGridBox &caixa, int largura0, int largura1, IFachadaZirk &fachada)
{
    PreencherDe(caixa, largura0, largura1, fachada.Cadastro<CadastroTabelas>().ObterBancosDebito(), true);
}

void TGUITools::PreencherRepresentacoes(QTreeWidget &lista, IFachadaZirk &fachada)
{
    lista.clear();
    lista.setRootIsDecorated(false);
    lista.setAllColumnsShowFocus(true);
    lista.setSelectionBehavior(QAbstractItemView::SelectRows);
    lista.setSelectionMode(QAbstractItemView::SingleSelection);
    lista.setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista.setHeaderLabels(
        {QString::fromUtf8("Cód"), "Cidade", QString::fromUtf8("País"), QString::fromUtf8("Representação")});
    int coluna = 0;
    // The labels bring the list to four columns, so the widths can only be set after them.
    for (int largura : {70, 120, 190, 170})
        lista.setColumnWidth(coluna++, largura);
    IteratorRepresentacao linhas = fachada.Cadastro<CadastroTabelas>().ObterRepresentacoes();
    while (linhas && linhas->TemProximo()) {
        const Representacao *linha = linhas->Proximo();
        // The item belongs to the list given as its parent, and the clear() above deletes it on
        // the next fill.
        new QTreeWidgetItem(
            &lista,
            {QString::fromStdString(linha->GetCodigo()), QString::fromStdString(linha->GetCidade()),
             QString::fromStdString(linha->GetPais()), QString::fromStdString(linha->GetRepresentacao())});
    }
    if (lista.topLevelItemCount() > 0)
        lista.setCurrentItem(lista.topLevelItem(0));
}

bool TGUITools::EhUF(const std::string &texto)
{
    // The match is exact: "sp" or "SP " is no state, so callers trim first.
    return std::find(UFs.begin(), UFs.end(), texto) != UFs.end();
}

// The table holds every state's municipalities in one run each, headed by a row whose description is
// the state's code.
void TGUITools::PreencherMunicipios(TGridBox &caixa, const std::string &uf, int largura0, int largura1,
                                    IFachadaZirk &fachada)
{
    caixa.Limpar();
    Colunas(caixa, {largura0, largura1});
    IteratorTabela linhas = fachada.Cadastro<CadastroTabelas>().ObterMunicipios();
    // With uf "AL", the "AC" header leaves this false and its rows are skipped, "AL" turns it on,
    // and "AM" turns it off again. A uf that heads no run leaves the box empty.
    bool doEstado = false;
    while (linhas && linhas->TemProximo()) {
        const ElementoTabela *elemento = linhas->Proximo();
        const std::string descricao = Texto::Aparar(elemento->GetDescricao());
        if (EhUF(descricao))
            doEstado = descricao == uf;
        else if (doEstado)
            caixa.Adicionar(Linha({elemento->GetDescricao(), elemento->GetCodigo()}));
    }
}

void TGUITools::PreencherCeps(TGridBox &caixa, const std::string &municipio, int largura0, int largura1,
                              int largura2, IFachadaZirk &fachada)
{
    caixa.Limpar();
    Colunas(caixa, {largura0, largura1, largura2});
    IteratorCEP faixas = fachada.Cadastro<CadastroTabelas>().ObterCeps();
    while (faixas && faixas->TemProximo()) {
        const Cep *faixa = faixas->Proximo();
        // Only the table's side is trimmed, so the municipality must come without blanks around
        // it. The scan goes on after a match, since one municipality may have several ranges.
        if (Texto::Aparar(faixa->GetCodigoMunicipio()) == municipio)
            caixa.Adicionar(
                Linha({faixa->GetCodigoMunicipio(), faixa->GetCEPInicial(), faixa->GetCEPFinal()}));
    }
}

void TGUITools::DesenharCelulaMeses(QPainter &pintor, const QRect &celula, int estiloDados, int coluna,
                                    int linha, const QString &texto, bool linhaTotalDestacada,
                                    const QPalette &paleta)
{
    int estilo = estiloDados;
    int alinhamento = Qt::AlignRight;
    if (linha == 0) {
        estilo = Cabecalho;
        alinhamento = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextExpandTabs;
    } else if (coluna == 0) {
        estilo = Botao;
        alinhamento = Qt::AlignCenter | Qt::TextWordWrap;
    }
    // Changes the style alone: in row 13 the values stay right-aligned and the caption in column 0
    // stays centred.
    if (linha == LinhaTotal && linhaTotalDestacada)
        estilo = Botao;
    // Without the save and restore, the bold font of the total's caption would carry over to the
    // cells painted next.
    pintor.save();
    if (linha == LinhaTotal && coluna == 0) {
        QFont negrito = pintor.font();
        negrito.setBold(true);
        pintor.setFont(negrito);
    }
    PintorCelula::PintarCelula(pintor, celula, estilo, alinhamento, texto, 2, 2, paleta);
    pintor.restore();
}

} // namespace zirk
