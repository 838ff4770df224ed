/*
 * Narrows the shared print dialog for delivery files to those whose receipt carries a fine notice,
 * and prints the fine's DARF for a chosen one. The base class owns the window and the list, and
 * this class supplies the test that admits a file and the call that prints it. Both work from the
 * folder and file name they are given, so nothing is kept between calls.
 */
#include "gui/operations/TfrImpressaoDarfMulta.h"

#include "gui/common/IJanelaComandos.h"
#include "printing/darf/TfrImpressaoDarfMultaRB.h"
#include "printing/receipt/TfrImpressaoReciboRB.h"
#include "printing/text/ImpressaoReciboTXT.h"

#include <filesystem>

namespace zirk {

void TfrImpressaoDarfMulta::Comando(IJanelaComandos &janela)
{
    // The dialog lives on the stack and exec() returns only once it is closed, so what it borrows
    // from `janela` is needed no longer than this call.
    TfrImpressaoDarfMulta dialogo(janela.FachadaDaJanela(), janela.Configuracao(), janela.Mensagens(),
                                  nullptr, janela.Janela(), janela.Escolhas().pasta);
    dialogo.exec();
}

TfrImpressaoDarfMulta::TfrImpressaoDarfMulta(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao,
                                             TMsgErro mensagens,
                                             relatorio::IVisualizacaoImpressao *visualizacao, QWidget *pai,
                                             EscolhaPasta escolhaPasta)
    : DialogoImpressaoEntregas(std::move(fachada), std::move(configuracao), std::move(mensagens), Caption,
                               Instrucao, ContextoBotaoAjuda, visualizacao, pai, std::move(escolhaPasta))
{
    setObjectName("TfrImpressaoDarfMulta");
}

// A receipt that cannot be read is not listed here: the receipt dialog lists it and tells what is wrong.
bool TfrImpressaoDarfMulta::Listado(const std::string &pasta, const std::string &arquivo) const
{
    // Tested first, so that a declaration not yet delivered, with no receipt beside it, is left
    // out without an attempt to read one.
    if (!std::filesystem::exists(ImpressaoReciboTXT::ArquivoRecibo(pasta, arquivo)))
        return false;
    // A failed read counts as "no notice", so one bad receipt costs only its own row and the
    // others are still listed.
    try {
        return TfrImpressaoReciboRB::TemNotificacaoMulta(pasta, arquivo);
    } catch (const std::exception &) {
        return false;
    }
}

bool TfrImpressaoDarfMulta::Imprimir(const std::string &cpf, const std::string &pasta,
                                     const std::string &arquivo)
{
    return TfrImpressaoDarfMultaRB::ImprimirDarfMulta(cpf, pasta, arquivo, Visualizacao());
}

} // namespace zirk
