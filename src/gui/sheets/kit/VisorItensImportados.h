#pragma once

#include "gui/sheets/kit/TFrameGenerico.h"

#include <QStringList>

#include <functional>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

class QGroupBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;

namespace zirk {

class TBevelLabel;

// A table shown on a tab of an imported item (the months of an instalment sale, the renovations).
struct GradeVista
{
    QStringList titulos;
    std::vector<QStringList> linhas;
};

// A value shown as a group of options with one of them chosen (none when `escolhida` is -1); the
// person cannot change the choice.
struct EscolhaVista
{
    QStringList opcoes;
    int escolhida = -1;
};

// A frame with a title around the values from position `inicio` of the tab on.
struct GrupoVista
{
    std::size_t inicio;
    QString titulo;
};

// One tab of an imported item: its values, each under its label, and its tables. A tab that is not
// enabled is grey and cannot be chosen.
struct AbaVista
{
    QString titulo;
    bool habilitada = true;
    std::vector<std::pair<QString, QString>> valores;
    std::vector<GradeVista> grades;
    std::vector<GrupoVista> grupos;
    // The values shown as options, by their label.
    std::vector<std::pair<QString, EscolhaVista>> escolhas;

    void Acrescentar(std::initializer_list<std::pair<QString, QString>> novos)
    {
        valores.insert(valores.end(), novos);
    }
    // The values added from now on are framed under that title.
    void Grupo(const QString &tituloDoGrupo) { grupos.push_back({valores.size(), tituloDoGrupo}); }
    // A value shown as its options; its text is the option chosen (empty when none is).
    void Escolha(const QString &rotulo, const QStringList &opcoes, int escolhida)
    {
        valores.emplace_back(rotulo,
                             escolhida >= 0 && escolhida < opcoes.size() ? opcoes[escolhida] : QString());
        escolhas.emplace_back(rotulo, EscolhaVista {opcoes, escolhida});
    }
};

// One row of the list of imported items.
struct LinhaRelacao
{
    int numero = 0;
    QString descricao;
    QString cpf;
};

// The sheets of the demonstratives that are imported, never typed: the list of the items of one kind
// with their number, description and owner, and one item at a time on its tabs of values. Nothing
// on them changes the declaration; their one action is to import the demonstrative again, through
// the hook the main window sets. Every load returns to the list and forgets the item shown before,
// so an empty list shows no item and an emptied one no stale values.
class VisorItensImportados : public TFrameGenerico
{
    Q_OBJECT

public:
    // Which import "&Importar" asks for: the capital gains or the foreign-currency gains.
    enum class Importacao { GanhosCapital = 0, MoedaEstrangeira = 1 };
    // The help of the sheets of each kind, also of their notices.
    static constexpr int AjudaGanhosCapital = 10511;
    static constexpr int AjudaMoedaEstrangeira = 10513;

    Importacao GetImportacao() const { return m_importacao; }

    // `nomeRelacao` names the list for the tests.
    VisorItensImportados(const ContextoFicha &contexto, const char *titulo, const char *nomeRelacao,
                         const char *tituloRelacao, Importacao importacao, QWidget *pai = nullptr);

    void Carregar(const IdDeclaracao &id) override;
    // Nothing is ever saved from these sheets.
    void Salvar() override { }

    // Opens the item of the list row (from 1); out of the list, nothing.
    void AbrirLinha(int linha);
    void Sair();
    // The value shown under the label on the tab (from 0) of the item (the option chosen, for a value
    // shown as options); empty when the tab has none.
    QString Valor(int aba, const QString &rotulo) const;
    // The group of options of that label on the tab (from 0); null when the tab has none.
    QGroupBox *Opcoes(int aba, const QString &rotulo) const;
    // The tables of the tab (from 0) of the item shown.
    std::vector<QTableWidget *> Grades(int aba) const;

    QTableWidget *sgRelacao;
    QPushButton *btnImportar;
    QPushButton *btnAbrir;
    QPushButton *btnSair;
    QPushButton *btnAjuda;
    QLabel *lNumItem;
    QLabel *lDescItem;
    QTabWidget *pgItem;
    QStackedWidget *paginas;

public:
    // The texts the sheets, and the tools of their areas, write their values with.
    static QString Moeda(double valor);
    static QString Percentual(double valor);
    static QString Data(double data);
    static QString SimNao(bool sim, const char *sim_ = "Sim");
    // A yes-or-no question as its two options, "Sim" (or `sim_`) and "Não".
    static void EscolhaSimNao(AbaVista &aba, const QString &pergunta, bool sim, const char *sim_ = "Sim");
    static QString Texto(const std::string &texto) { return QString::fromStdString(texto); }
    // "01" to "09", then the number as it is.
    static QString NumeroItem(int numero);

protected:
    // The items of the kind in the declaration, in the document's order.
    virtual std::vector<LinhaRelacao> Relacao(const IdDeclaracao &id) = 0;
    // The tabs of the item of that number from the last Relacao.
    virtual std::vector<AbaVista> Abas(int numero) = 0;
    // The item number as the list shows it.
    virtual QString NumeroNaLista(int numero) const { return NumeroItem(numero); }
    // What the sheet shows before its list (a notice); nothing by default.
    virtual void AntesDeCarregar() { }
    // The notice that the demonstrative comes from another program, while the preference shows notices.
    void MostrarAviso(const char *titulo, const char *texto) const;
    // Enter in the list opens the row.
    bool eventFilter(QObject *objeto, QEvent *evento) override;

    // Writes again a value shown on the tab (from 0) of the item, for a sheet that moves within an item.
    void EscreverValor(int aba, const QString &rotulo, const QString &texto);
    // Called once an item is shown, with its number; nothing by default.
    virtual void AoMostrarItem(int numero) { (void)numero; }

private:
    // A value shown as options: its frame and its buttons, in the order of the options.
    struct OpcoesMostradas
    {
        QGroupBox *grupo;
        std::vector<QRadioButton *> botoes;
    };
    // What one tab of the item shown holds, by label, kept as it is built: its values are read and
    // written again through these, never looked for by name.
    struct AbaMostrada
    {
        std::map<QString, TBevelLabel *> valores;
        std::map<QString, OpcoesMostradas> opcoes;
        std::vector<QTableWidget *> grades;
    };

    void MostrarAba(QWidget *pagina, const AbaVista &aba);
    static void MostrarValor(QGridLayout &valores, int linha, const AbaVista &aba, std::size_t indice,
                             AbaMostrada &mostrada);
    const AbaMostrada *Mostrada(int aba) const;
    void Importar();
    int ContextoAjuda() const;

    IdDeclaracao m_id;
    bool m_carregada = false;
    Importacao m_importacao;
    // The tabs of the item shown, in their order; none while the list is shown.
    std::vector<AbaMostrada> m_abasMostradas;
};

} // namespace zirk
