#pragma once

#include "AjudaNasCaixas.h"
#include "RespostasModais.h"
#include "common/base/ApresentadorGravador.h"
#include "common/model/TabelasDeTeste.h"
#include "common/printing/AplicacaoQt.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "facade/FachadaZirk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zirk::teste {

// The declaration dialogs over a data folder and a settings file of their own: the reference tables
// of the tests, a facade assembled over the folder on its disk (whose failures the test switches with
// ambiente.SimularFalha), the Qt application on the offscreen platform,
// every message box handed to the dialogs recorded and the modal dialogs answered as the test says.
class AmbienteOperacoes : public ::testing::Test
{
protected:
    AmbienteOperacoes();

    // A declaration stored through the facade, as the program would have left it.
    IdDeclaracao Guardar(const std::string &cpf, const std::string &nome, bool completa = true,
                         bool gerada = false, const std::string &recibo = "");
    // The keys of the stored declarations, sorted, read by another program over the same folder.
    std::vector<std::string> Guardadas() const;
    std::shared_ptr<FachadaZirk> OutroPrograma() const;
    // The texts of the recorded message boxes.
    std::vector<std::string> Mensagens();

    // The Qt application comes before the timers of the dialog answers.
    struct ComAplicacao
    {
        ComAplicacao() { AplicacaoQt::Garantir(); }
    } aplicacao;
    TabelasDeTeste tabelas;
    AmbienteDeclaracoes ambiente;
    std::shared_ptr<FachadaZirk> fachada;
    MensagensGravadas mensagens;
    // The help a dialog asks for tells its topic in a recorded box, as over the main window.
    AjudaNasCaixas ajuda {AjudaZirk::Arquivo, mensagens};
    RespostasModais respostas;
};

} // namespace zirk::teste
