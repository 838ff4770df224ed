/*
 * Prepares what the main window runs on and inspects what it leaves behind. Iniciar writes the
 * settings file that names the test's data folder, and the service bundles join those settings
 * with the fixture's facade, boxes and dialogs before a window is made from them. Afterwards the
 * log is read back as bare messages, and the helpers of JanelaAberta find nodes in the tree of the
 * open window.
 */
#include "AmbienteJanela.h"

#include "base/text/Cp1252.h"
#include "facade/FabricaZirk.h"
#include "gui/mainwindow/AplicacaoZirk.h"
#include "gui/sheets/kit/TFrameGenerico.h"

#include <QCoreApplication>
#include <QMenu>
#include <QTreeWidgetItemIterator>

#include <sstream>

namespace zirk::teste {

AmbienteJanela::AmbienteJanela()
{
    Iniciar(false, false);
}

AmbienteJanela::~AmbienteJanela()
{
    // Runs while the members still exist; the window of JanelaAberta, a member of the derived
    // class, is already gone by then.
    pendencias.Liberar();
}

void AmbienteJanela::Iniciar(bool acessibilidade, bool excecao, bool pendenciaAberta)
{
    auto marca = [](bool ligada) {
        return std::string(ligada ? "1" : "0");
    };
    // The log is on in each case, as LinhasDoLog depends on it. Iniciar(true, false), for
    // instance, writes MostraAcessibilidade=1, PendenciaAberta=0 and Status=0.
    pasta.Escrever(TIni::NomeArquivo,
                   "[Preferencias]\r\nEfetuarLog=1\r\nMostraAcessibilidade=" + marca(acessibilidade)
                       + "\r\nPendenciaAberta=" + marca(pendenciaAberta) + "\r\n[Excecao]\r\nStatus="
                       + marca(excecao) + "\r\n[DirDados]\r\nDir=" + ambiente.DirDados() + "\r\n");
    // Assigned in place: `ajudaDaJanela` refers to this same object and finds the new settings at
    // its next request.
    configuracao = TIni(pasta.Texto(), ambiente.Disco());
    AplicacaoQt::Garantir();
}

TecladoDoPrograma &AmbienteJanela::TecladoDaAplicacao()
{
    // The cast gives null under any other application class, so the suite's environment must have
    // made the AplicacaoZirk first.
    return qobject_cast<AplicacaoZirk *>(QCoreApplication::instance())->Teclado();
}

ServicosPrograma AmbienteJanela::Servicos() const
{
    // The facade is looked up at each call, so one the test puts in `fachada` later is used; the
    // fixture must outlive these services.
    ServicosPrograma servicos = ServicosPrograma::DoPrograma([this] { return fachada; }, configuracao,
                                                             mensagensDaJanela, TecladoDaAplicacao());
    servicos.catalogo = catalogo;
    servicos.ofertasImportacao = ofertas;
    servicos.escolhedores = escolhedores;
    servicos.impressaoTexto = impressaoTexto;
    return servicos;
}

ServicosPrograma AmbienteJanela::ServicosDoPrograma(const TIni &configuracaoDoPrograma) const
{
    ServicosPrograma servicos
        = ServicosPrograma::DoPrograma(FabricaZirk::FonteDoPrograma(configuracaoDoPrograma),
                                       configuracaoDoPrograma, mensagensDaJanela, TecladoDaAplicacao());
    servicos.catalogo = catalogo;
    servicos.ofertasImportacao = ofertas;
    servicos.escolhedores = escolhedores;
    return servicos;
}

void AmbienteJanela::DesviarImportacoes(TFrameGenerico &ficha,
                                        const std::function<void(const PassoImportacao &)> &destino)
{
    // Removes all receivers of the signal, so it must come before the connection below and after
    // the window has made its own.
    QObject::disconnect(&ficha, &TFrameGenerico::ImportacaoPedida, nullptr, nullptr);
    // With the sheet as context, the connection ends when the sheet is destroyed.
    QObject::connect(&ficha, &TFrameGenerico::ImportacaoPedida, &ficha, destino);
}

std::vector<std::string> AmbienteJanela::LinhasDoLog() const
{
    std::vector<std::string> linhas;
    if (!std::filesystem::exists(pasta / "ZIRK.TXT"))
        return linhas;
    // The log is written in the single-byte code page.
    std::istringstream entrada(Cp1252::ParaUtf8(pasta.Ler("ZIRK.TXT")));
    for (std::string linha; std::getline(entrada, linha);) {
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        // Each entry begins with its date and time.
        auto separador = linha.find(", ");
        // Only the first separator is cut: "10:15, Aberto, ok" becomes "Aberto, ok". A line
        // without one is kept whole.
        linhas.push_back(separador == std::string::npos ? linha : linha.substr(separador + 2));
    }
    return linhas;
}

void JanelaAberta::IrParaClasse(ClasseFicha classe) const
{
    // When no node has the class nothing is shown and no failure is recorded.
    for (QTreeWidgetItemIterator no(janela->Navegacao().Arvore()); *no; ++no)
        if (janela->ArvoreDeFichas().ClasseDoNo(*no) == classe) {
            janela->Navegacao().MostrarDesde(*no);
            return;
        }
}

QTreeWidgetItem *JanelaAberta::NoDoGrupo(const std::string &grupo, const std::string &texto) const
{
    QTreeWidgetItem *pai = No(grupo);
    // Only direct children are compared, by their whole text; an unknown group gives null, as an
    // unknown child does.
    for (int i = 0; pai && i < pai->childCount(); ++i) {
        if (pai->child(i)->text(0).toStdString() == texto)
            return pai->child(i);
    }
    return nullptr;
}

std::vector<std::string> JanelaAberta::Itens(const QMenu *menu) const
{
    std::vector<std::string> itens;
    // Separators are actions too and take a place in the list; a mnemonic's "&" stays in the text.
    for (const QAction *acao : menu->actions())
        itens.push_back(acao->text().toStdString());
    return itens;
}

} // namespace zirk::teste
