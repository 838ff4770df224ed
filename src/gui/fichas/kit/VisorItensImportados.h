#pragma once

#include "gui/TFrameGenerico.h"

#include <QStringList>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;

namespace zirk {

// A table shown on a tab of an imported item (the months of an instalment sale, the renovations).
struct GradeVista
{
    QStringList titulos;
    std::vector<QStringList> linhas;
};

// One tab of an imported item: its values, each under its label, and its tables. A tab that is not
// enabled is grey and cannot be chosen.
struct AbaVista
{
    QString titulo;
    bool habilitada = true;
    std::vector<std::pair<QString, QString>> valores;
    std::vector<GradeVista> grades;

    void Acrescentar(std::initializer_list<std::pair<QString, QString>> novos)
    {
        valores.insert(valores.end(), novos);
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
    VisorItensImportados(const char *titulo, const char *nomeRelacao, const char *tituloRelacao,
                         Importacao importacao, QWidget *pai = nullptr);

    void Carregar(const IdDeclaracao &id) override;
    // Nothing is ever saved from these sheets.
    void Salvar() override { }

    // Opens the item of the list row (from 1); out of the list, nothing.
    void AbrirLinha(int linha);
    void Sair();
    // The value shown under the label on the tab (from 0) of the item; empty when the tab has none.
    QString Valor(int aba, const QString &rotulo) const;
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

    // The texts the sheets write their values with.
    static QString Moeda(double valor);
    static QString Percentual(double valor);
    static QString Data(double data);
    static QString SimNao(bool sim, const char *sim_ = "Sim");
    static QString Texto(const std::string &texto) { return QString::fromStdString(texto); }
    // "01" to "09", then the number as it is.
    static QString NumeroItem(int numero);

private:
    void MostrarAba(QWidget *pagina, const AbaVista &aba);
    void Importar();
    int ContextoAjuda() const;

    IdDeclaracao m_id;
    bool m_carregada = false;
    Importacao m_importacao;
};

} // namespace zirk
