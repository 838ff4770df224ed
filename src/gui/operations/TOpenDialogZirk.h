#pragma once

#include <QWidget>

class QFileDialog;

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zirk {

// The program's file dialog: a title, the name patterns of one filter, the folder it opens on, the
// text of its OK button and whether several files may be chosen. Tests install an answer, as they do
// for message boxes and the folder chooser, so that nothing waits for a person.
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

    static std::vector<std::string> Executar(QWidget *pai, const Pedido &pedido);
    // The dialog of the request, not yet shown.
    static std::unique_ptr<QFileDialog> Montar(QWidget *pai, const Pedido &pedido);
    // Returns the chooser it replaces; none puts the dialog back.
    static Escolhedor Instalar(Escolhedor escolhedor);

private:
    static Escolhedor &Instalado();
};

} // namespace zirk
