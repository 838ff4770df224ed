#pragma once

#include "common/PastaTemporaria.h"
#include "common/model/ApresentadorGravador.h"
#include "common/printing/AplicacaoQt.h"
#include "gui/TFMPrincipal.h"
#include "model/common/TIni.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zirk::teste {

// A settings file of its own with the log on (the accessibility preference and the exception flag as
// the test asks), the Qt application on the offscreen platform, and every message box recorded.
class AmbienteJanela : public ::testing::Test
{
protected:
    AmbienteJanela() { Iniciar(false, false); }

    void Iniciar(bool acessibilidade, bool excecao)
    {
        pasta.Escrever(TIni::NomeArquivo,
                       std::string("[Preferencias]\r\nEfetuarLog=1\r\nMostraAcessibilidade=")
                           + (acessibilidade ? "1" : "0") + "\r\n[Excecao]\r\nStatus=" + (excecao ? "1" : "0")
                           + "\r\n");
        TIni::Iniciar(pasta.Texto());
        AplicacaoQt::Garantir();
    }

    std::vector<std::string> LinhasDoLog() const;

    static IdDeclaracao Declaracao(bool completa)
    {
        IdDeclaracao id("12345678909");
        id.SetCPF("12345678909");
        id.SetNome("CONTRIBUINTE DE TESTE");
        id.SetCompleta(completa);
        return id;
    }

    PastaTemporaria pasta;
    MensagensGravadas mensagens;
};

// The main window with a declaration of one model open.
class JanelaAberta : public AmbienteJanela
{
protected:
    void Abrir(bool completa)
    {
        janela = std::make_unique<TFMPrincipal>();
        janela->AtivarDeclaracao(Declaracao(completa));
    }

    QTreeWidgetItem *No(const std::string &texto) const { return janela->LocalizarNo(texto); }
    // The node of that text under the group of that text.
    QTreeWidgetItem *NoDoGrupo(const std::string &grupo, const std::string &texto) const;
    std::string Selecionado() const { return janela->Arvore()->currentItem()->text(0).toStdString(); }
    std::vector<std::string> Itens(const QMenu *menu) const;

    std::unique_ptr<TFMPrincipal> janela;
};

} // namespace zirk::teste
