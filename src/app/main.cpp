/*
 * Builds the application from the command line and returns Executar's result as exit status.
 */
#include "gui/mainwindow/AplicacaoZirk.h"

int main(int argc, char **argv)
{
    zirk::AplicacaoZirk aplicacao(argc, argv);
    return aplicacao.Executar();
}
