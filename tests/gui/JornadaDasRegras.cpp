/*
 * Builds the steps of a journey and moves the window between sheets, for tests that meet a sheet's
 * rules through the keyboard. Each way into a sheet suspends import offers and ends with a wait,
 * so that the steps can follow.
 */
#include "JornadaDasRegras.h"

#include "gui/sheets/kit/TFrameGenerico.h"

#include <QMessageBox>

namespace zirk::teste {

jornada::Passo JornadaDasRegras::Digitado(const char *texto, int tabs)
{
    return {QString::fromUtf8(texto), tabs};
}

jornada::Passo JornadaDasRegras::Teclas(std::vector<QKeySequence> teclas, int tabs)
{
    return {QString(), tabs, std::move(teclas)};
}

jornada::Passo JornadaDasRegras::Sobrescrito(const char *texto, int tabs)
{
    // Keys run before the text, so Home and Shift+End have already selected the old content when
    // the first character replaces it.
    return {QString::fromUtf8(texto), tabs, {QKeySequence(Qt::Key_Home), QKeySequence("Shift+End")}};
}

jornada::Passo JornadaDasRegras::Responder(Qt::Key tecla, int tabs)
{
    return jornada::Resposta(QKeySequence(tecla), tabs);
}

jornada::Passo JornadaDasRegras::Responder(const char *tecla, int tabs)
{
    return jornada::Resposta(QKeySequence(QString::fromUtf8(tecla)), tabs);
}

void JornadaDasRegras::Abrir(const char *titulo, bool completa)
{
    // Held until the function returns, so it also covers the navigation and the final wait.
    const OfertasDeImportacao::Suspensao semOferta(*ofertas);
    AbrirGravada(completa);
    janela->resize(1000, 700);
    MostrarAtiva(*janela);
    janela->Navegacao().IrParaFicha(titulo);
    ASSERT_NE(janela->Navegacao().FichaAtual(), nullptr) << titulo;
    teclado::Esperar();
}

void JornadaDasRegras::AbrirClasse(ClasseFicha classe, bool completa)
{
    const OfertasDeImportacao::Suspensao semOferta(*ofertas);
    AbrirGravada(completa);
    janela->resize(1000, 700);
    MostrarAtiva(*janela);
    IrParaClasse(classe);
    ASSERT_NE(janela->Navegacao().FichaAtual(), nullptr) << "nenhum nó mostra a classe pedida";
    teclado::Esperar();
}

void JornadaDasRegras::Ir(const char *titulo)
{
    const OfertasDeImportacao::Suspensao semOferta(*ofertas);
    janela->Navegacao().IrParaFicha(titulo);
    ASSERT_NE(janela->Navegacao().FichaAtual(), nullptr) << titulo;
    teclado::Esperar();
}

void JornadaDasRegras::SairPelaArvore(int caixas)
{
    // Answers are queued before navigating, since the boxes come up while the sheet is being left.
    for (int i = 0; i < caixas; ++i)
        teclado::ResponderComTeclas<QMessageBox>(respostas, {Qt::Key_Return});
    janela->Navegacao().IrParaFicha("Bens e Direitos");
    teclado::Esperar();
    // Drops the answers no box used, which makes `caixas` an upper limit and keeps leftovers from
    // answering a later box.
    respostas.Esquecer();
}

bool JornadaDasRegras::Mostrada(const std::string &trecho) const
{
    // The match is case-sensitive, and an empty `trecho` matches as soon as one text is recorded.
    for (const std::string &texto : caixas.Textos())
        if (texto.find(trecho) != std::string::npos)
            return true;
    return false;
}

std::string JornadaDasRegras::NomeDoFoco()
{
    // A control without a name (a button of a group of answers) goes by its nearest named ancestor.
    for (const QWidget *foco = teclado::Foco(); foco; foco = foco->parentWidget())
        if (!foco->objectName().isEmpty())
            return foco->objectName().toStdString();
    // Reached when nothing has the focus or no widget up the chain is named.
    return std::string();
}

} // namespace zirk::teste
