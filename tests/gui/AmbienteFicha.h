#pragma once

#include "AmbienteJanela.h"
#include "Teclado.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zirk::teste {

// One sheet of the main window over a stored declaration, driven as a person would: the window is
// shown and active, fields take the focus, keys are typed, the focus moves on.
class AmbienteFicha : public JanelaAberta
{
protected:
    template<class Ficha> Ficha *AbrirFicha(const char *titulo)
    {
        AbrirGravada();
        return MostrarFicha<Ficha>(titulo);
    }

    // The sheet of the declaration already open, in the window shown and active.
    template<class Ficha> Ficha *MostrarFicha(const char *titulo)
    {
        janela->resize(1000, 700);
        MostrarAtiva(*janela);
        janela->Navegacao().IrParaFicha(titulo);
        return dynamic_cast<Ficha *>(janela->Navegacao().FichaAtual());
    }

    // The text of a table's cell, "" where it has none.
    static std::string Celula(QTableWidget *tabela, int linha, int coluna)
    {
        return tabela->item(linha, coluna) ? tabela->item(linha, coluna)->text().toStdString() : "";
    }

    // To another sheet, and so out of this one.
    void SairDaFicha() { janela->Navegacao().IrParaFicha("Imposto Pago"); }

    // Shows each sheet of the tree of the declaration open, once each, and hands it to `conferir`; the
    // sheets that offer their import by themselves show without the offer.
    void
    CadaFichaDaArvore(const std::function<void(TFrameGenerico &ficha, const std::string &nome)> &conferir);

    // Loads a sheet that offers its import by itself (the declaration holds none of its values) and
    // closes the offer unused; the main window shows the sheet again after it.
    void DeixandoAImportacao(const std::function<void()> &carregar);

    // Types the text over what the field holds, then leaves it for `proximo` (when given): the field
    // given the focus, the keys pressed on the X server (Teclado.h), as a sheet's own tests fill a field
    // to show a rule of the sheet. What the field held is taken away by Backspace from its end, as a
    // person corrects it. Only a test the keyboard's filter runs on the X server can fill a field.
    static void Preencher(QWidget *campo, const QString &texto, QWidget *proximo = nullptr);

    // Clicks the button of that caption inside a group of choices.
    static void Marcar(QWidget *grupo, const char *texto)
    {
        for (QAbstractButton *botao : grupo->findChildren<QAbstractButton *>())
            if (botao->text() == QString::fromUtf8(texto))
                botao->click();
        QApplication::processEvents();
    }

    // The control as drawn, saved in the folder the tests run in (build/tests/gui).
    static void SalvarImagem(QWidget *controle, const char *arquivo)
    {
        const QImage imagem = controle->grab().toImage();
        EXPECT_TRUE(
            imagem.save(QString::fromStdString((std::filesystem::current_path() / arquivo).string())));
    }

    // The items of a list as the declaration's file on disk holds them, each as its attributes; the
    // list is a child of the declaration or a path below it ("RendsPJ/Titular").
    std::vector<std::map<std::string, std::string>> NoDisco(const char *lista) const;
    // The attributes of a record of which the file has one.
    std::map<std::string, std::string> RegistroNoDisco(const char *elemento) const;
    // The attributes of the element `filho` within that record (the declarant's address), or of a path
    // below it ("Endereco/UF").
    std::map<std::string, std::string> RegistroNoDisco(const char *elemento, const char *filho) const;
    // The declaration's file on disk, as text.
    std::string DeclaracaoNoDisco() const;

private:
    void Ler(pugi::xml_document &documento) const;
};

} // namespace zirk::teste
