/*
 * Fills and walks the sheets of the open window through focus, key presses and the event loop,
 * then reads back what reached the disk. The readers share one path: the text of the file named by
 * `id` is parsed into a document local to the call, and the attributes of the elements found are
 * copied out. They therefore need `id` set, which AbrirGravada does and Abrir does not.
 */
#include "AmbienteFicha.h"

#include "TextoDoCampo.h"

#include "gui/imports/TFMImportacaoTelaInicialGenerica.h"

#include <QTreeWidgetItemIterator>

#include <pugixml.hpp>

#include <set>

namespace zirk::teste {

namespace {

std::map<std::string, std::string> Atributos(pugi::xml_node no)
{
    // Copies of the names and values, so the map outlives the document it was read from; a missing
    // node gives an empty map.
    std::map<std::string, std::string> campos;
    for (pugi::xml_attribute atributo : no.attributes())
        campos[atributo.name()] = atributo.value();
    return campos;
}

} // namespace

void AmbienteFicha::CadaFichaDaArvore(
    const std::function<void(TFrameGenerico &ficha, const std::string &nome)> &conferir)
{
    // Held for the whole walk, since the offers stay suspended only while this object lives.
    const OfertasDeImportacao::Suspensao semOferta(*ofertas);
    std::set<TFrameGenerico *> vistas;
    for (QTreeWidgetItemIterator no(janela->Navegacao().Arvore()); *no; ++no) {
        if (!janela->ArvoreDeFichas().FichaDoNo(*no))
            continue;
        janela->Navegacao().MostrarDesde(*no);
        QApplication::processEvents();
        TFrameGenerico *ficha = janela->Navegacao().FichaAtual();
        // A failed ASSERT leaves this method only; the test that called it goes on.
        ASSERT_EQ(ficha, janela->ArvoreDeFichas().FichaDoNo(*no))
            << (*no)->text(0).toStdString() << " not shown";
        // Several nodes may lead to the same sheet, which is handed over at its first node only.
        if (!vistas.insert(ficha).second)
            continue;
        conferir(*ficha, ficha->GetNomeFicha());
    }
    // At least 26 distinct sheets must have been seen, so a tree left nearly empty cannot pass
    // unnoticed.
    EXPECT_GT(vistas.size(), 25u);
}

void AmbienteFicha::Preencher(QWidget *campo, const QString &texto, QWidget *proximo)
{
    campo->setFocus();
    // Emptied from its end, a character at a time, as a person corrects a field: no selection made
    // beforehand hides a key that the field swallows. The text is typed from the start (a mask's first
    // position).
    const Qt::KeyboardModifiers linhas
        = qobject_cast<QPlainTextEdit *>(campo) ? Qt::ControlModifier : Qt::NoModifier;
    EXPECT_TRUE(campo->hasFocus()) << campo->objectName().toStdString() << " does not take the keys";
    // In a multi-line field End alone stops at the end of the line; with Ctrl it reaches the end
    // of the text.
    teclado::Pressionar(Qt::Key_End, linhas);
    // The count bounds the loop, so a field that swallows Backspace ends in the failure below
    // instead of hanging.
    for (int vezes = TeclasParaEsvaziar(campo); vezes > 0 && !CampoVazio(campo); --vezes)
        teclado::Pressionar(Qt::Key_Backspace);
    EXPECT_TRUE(CampoVazio(campo)) << "Backspace did not empty " << campo->objectName().toStdString();
    teclado::Pressionar(Qt::Key_Home, linhas);
    teclado::Digitar(texto);
    if (proximo) {
        // Left for another field as a click on it leaves it: a list the field opened closes first.
        if (QWidget *lista = QApplication::activePopupWidget())
            lista->close();
        proximo->setFocus();
    }
    QApplication::processEvents();
}

void AmbienteFicha::DeixandoAImportacao(const std::function<void()> &carregar)
{
    // Queued before the load, because the modal offer would otherwise wait with nobody to close
    // it.
    respostas.Quando<TFMImportacaoTelaInicialGenerica>(
        [](TFMImportacaoTelaInicialGenerica &inicio) { inicio.bbRetorna()->click(); });
    carregar();
    // The import runs once the load has returned.
    for (int vez = 0; vez < 20 && respostas.Restantes() > 0; ++vez)
        QApplication::processEvents(QEventLoop::AllEvents, 100);
    QApplication::processEvents();
    // An answer still waiting after the 20 rounds means that the offer never appeared.
    EXPECT_EQ(respostas.Restantes(), 0u);
}

std::string AmbienteFicha::DeclaracaoNoDisco() const
{
    return ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC(id.GetIDDeclaracao()));
}

void AmbienteFicha::Ler(pugi::xml_document &documento) const
{
    EXPECT_TRUE(documento.load_string(DeclaracaoNoDisco().c_str()));
}

std::map<std::string, std::string> AmbienteFicha::RegistroNoDisco(const char *elemento) const
{
    pugi::xml_document documento;
    Ler(documento);
    // An absent element and one without attributes both give an empty map.
    return Atributos(documento.document_element().child(elemento));
}

std::map<std::string, std::string> AmbienteFicha::RegistroNoDisco(const char *elemento,
                                                                  const char *filho) const
{
    pugi::xml_document documento;
    Ler(documento);
    return Atributos(documento.document_element().child(elemento).first_element_by_path(filho));
}

std::vector<std::map<std::string, std::string>> AmbienteFicha::NoDisco(const char *lista) const
{
    pugi::xml_document documento;
    Ler(documento);
    std::vector<std::map<std::string, std::string>> itens;
    for (pugi::xml_node item : documento.document_element().first_element_by_path(lista).children())
        itens.push_back(Atributos(item));
    return itens;
}

} // namespace zirk::teste
