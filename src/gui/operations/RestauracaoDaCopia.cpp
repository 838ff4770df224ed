#include "gui/operations/RestauracaoDaCopia.h"

#include "base/settings/TIni.h"
#include "gui/common/IJanelaComandos.h"
#include "gui/common/TOpenDialogZirk.h"
#include "gui/keyboard/TeclasAdiante.h"
#include "gui/operations/TfmGravarCopia.h"
#include "operations/imports/RecuperarCopia.h"

namespace zirk {

void RestauracaoDaCopia::Comando(IJanelaComandos &janela)
{
    TOpenDialogZirk::Pedido pedido;
    pedido.titulo = RecuperarCopia::Titulo;
    pedido.filtro = RecuperarCopia::Filtro;
    pedido.mascaras = RecuperarCopia::Mascaras();
    pedido.textoOK = RecuperarCopia::TextoOK;
    // The help of the backup copy, which writes what is restored here.
    pedido.contextoAjuda = TfmGravarCopia::ContextoAjuda;
    const std::vector<std::string> arquivos = janela.Escolhas().arquivos.Executar(janela.Janela(), pedido);
    if (!arquivos.empty()) {
        // The keys typed while the files are restored go only to "Restauração realizada com sucesso":
        // never to the question that would erase a stored declaration, nor to an error's box.
        TeclasAdiante teclasAdiante(*janela.Janela(), TeclasAdiante::DaJanela::Nenhuma);
        if (RecuperarCopia::RestaurarCopiaSeguranca(janela.FachadaDaJanela(), janela.Configuracao(),
                                                    janela.Mensagens(), arquivos)
                .Concluida())
            teclasAdiante.CaixasDoFim(janela.Mensagens()).MostrarInformacao(RecuperarCopia::Sucesso);
    }
    janela.FormActivate();
}

} // namespace zirk
