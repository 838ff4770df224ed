#pragma once

#include "AmbienteOperacoes.h"
#include "base/settings/TIni.h"
#include "common/PastaTemporaria.h"
#include "facade/IFachadaZirk.h"
#include "gui/mainwindow/CatalogoFichas.h"
#include "gui/mainwindow/ServicosPrograma.h"
#include "gui/mainwindow/TFMPrincipal.h"
#include "gui/pending/FmPendenciaU.h"
#include "gui/sheets/kit/TFrameGenerico.h"

#include <QAction>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zirk::teste {

// The declarations of AmbienteOperacoes, whose facade the main window is handed, and a settings
// file of its own with the log on (the accessibility preference, the pending-issue panel and the
// exception flag as the test asks) that names their data folder; the accessibility texts are read
// from the same folder.
class AmbienteJanela : public AmbienteOperacoes
{
protected:
    AmbienteJanela();
    ~AmbienteJanela() override;

    void Iniciar(bool acessibilidade, bool excecao, bool pendenciaAberta = false);

    std::vector<std::string> LinhasDoLog() const;

    // What the composition root hands the main window: the program's facade and settings are the
    // test's.
    ServicosPrograma Servicos() const;
    // The same with the facade the program makes over the settings, as the composition root does.
    ServicosPrograma ServicosDoPrograma(const TIni &configuracaoDoPrograma) const;
    // The keyboard of the suite's application, the program's own (AplicacaoDeTeste).
    static TecladoDoPrograma &TecladoDaAplicacao();
    // The sheet's imports go to `destino` instead of the window that shows it.
    static void DesviarImportacoes(TFrameGenerico &ficha,
                                   const std::function<void(const PassoImportacao &)> &destino);

    static IdDeclaracao Declaracao(bool completa)
    {
        IdDeclaracao id("12345678909");
        id.SetCPF("12345678909");
        id.SetNome("CONTRIBUINTE DE TESTE");
        id.SetCompleta(completa);
        return id;
    }

    PastaTemporaria pasta;
    // The settings of the folder's file, on the disk of the declarations' folder.
    TIni configuracao;
    // The sheets of the main window made in the test: a test may put its own in place of a class's.
    std::shared_ptr<CatalogoFichas> catalogo = std::make_shared<CatalogoFichas>();
    // The offers of imports of the windows the test opens; a test leaves them with a Suspensao.
    std::shared_ptr<OfertasDeImportacao> ofertas = std::make_shared<OfertasDeImportacao>();
    // The dialogs of the main window made in the test: none asks anything unless the test puts its
    // answers here first.
    Escolhedores escolhedores;
    // The run of the text prints of the main window made in the test: no printer of the system.
    std::shared_ptr<ExecucaoImpTexto> impressaoTexto = std::make_shared<ExecucaoImpTexto>();
    // The message boxes of the main window made in the test: the recorded ones unless the test puts
    // the program's here first.
    TMsgErro mensagensDaJanela = mensagens;
    // The help asked while the test runs opens from the folder of the settings above and is told in the
    // main window's boxes, as the program tells it in its one presenter's.
    AjudaNasCaixas ajudaDaJanela {configuracao, mensagensDaJanela};
    // The pending-issue window of the dialogs shown without the main window, over the settings of
    // the folder's file (its preferences are read from the file at every call).
    FmPendenciaU pendencias {[this] { return fachada; }, TIni(pasta.Texto(), ambiente.Disco())};
};

// The main window with a declaration of one model open.
class JanelaAberta : public AmbienteJanela
{
protected:
    // Stored first: the sheets of this version read and write it.
    void Abrir(bool completa)
    {
        const IdDeclaracao declaracao = Declaracao(completa);
        Guardar(declaracao.GetCPF(), declaracao.GetNome(), completa);
        janela = std::make_unique<TFMPrincipal>(Servicos());
        janela->AtivarDeclaracao(declaracao);
    }
    // A declaration stored with nothing filled in, opened; its key stays in `id`.
    void AbrirGravada(bool completa = true)
    {
        id = Guardar("11144477735", "ANA DE SOUZA", completa);
        janela = std::make_unique<TFMPrincipal>(Servicos());
        janela->AtivarDeclaracao(id);
    }

    // The window's command of that object name.
    QAction *Acao(const char *nome) const { return janela->findChild<QAction *>(nome); }

    QTreeWidgetItem *No(const std::string &texto) const
    {
        return janela->ArvoreDeFichas().LocalizarNo(texto);
    }
    // The node of that text under the group of that text.
    QTreeWidgetItem *NoDoGrupo(const std::string &grupo, const std::string &texto) const;
    // Shows the first node of the tree that holds a sheet of that class.
    void IrParaClasse(ClasseFicha classe) const;
    std::string Selecionado() const
    {
        return janela->Navegacao().Arvore()->currentItem()->text(0).toStdString();
    }
    std::vector<std::string> Itens(const QMenu *menu) const;

    std::unique_ptr<TFMPrincipal> janela;
    IdDeclaracao id;
};

} // namespace zirk::teste
