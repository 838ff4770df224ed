#pragma once

#include <QWidget>

class QFileDialog;

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zirk {

// The program's file dialog: a title, the name patterns of one filter, the folder it opens on, the
// text of its OK button and whether several files may be chosen. The composition root makes the
// one that shows Qt's dialog; tests hand their own answer to the window they make, so that nothing
// waits for a person.
class TOpenDialogZirk
{
public:
    struct Pedido
    {
        std::string titulo;
        std::string filtro; // the filter's caption
        std::vector<std::string> mascaras;
        std::string pastaInicial;
        std::string textoOK = "&Salvar";
        bool multiplos = true;
        // The files are chosen in the list only: no box to type a file's name.
        bool semNomeArquivo = false;
        // A help context gives the dialog its "&Ajuda" button; 0, none.
        int contextoAjuda = 0;
    };
    // The files chosen with their full paths; none when cancelled.
    using Escolhedor = std::function<std::vector<std::string>(QWidget *pai, const Pedido &pedido)>;

    // None answers every request as cancelled.
    TOpenDialogZirk() = default;
    explicit TOpenDialogZirk(Escolhedor escolhedor)
        : m_escolhedor(std::move(escolhedor))
    {
    }
    // The dialog of Montar, shown modally.
    static TOpenDialogZirk DoSistema();

    std::vector<std::string> Executar(QWidget *pai, const Pedido &pedido) const;
    // The dialog of the request, not yet shown.
    static std::unique_ptr<QFileDialog> Montar(QWidget *pai, const Pedido &pedido);

private:
    Escolhedor m_escolhedor;
};

} // namespace zirk
