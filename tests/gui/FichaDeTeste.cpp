/*
 * A sheet with two text fields that records its loads and saves, so that tests can check when the
 * window calls it, plus a helper that puts it in the catalogue for a given sheet class.
 */
#include "FichaDeTeste.h"

#include <QVBoxLayout>

namespace zirk::teste {

FichaDeTeste::FichaDeTeste(const ContextoFicha &contexto)
    : TFrameGenerico(contexto)
    , nome(new QLineEdit(this))
    , valor(new QLineEdit(this))
{
    nome->setObjectName("edNome");
    valor->setObjectName("edValor");
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(nome);
    layout->addWidget(valor);
    // textEdited fires for typing but not for setText, so filling the field from code leaves the
    // sheet unmodified; edits to valor don't mark it either.
    connect(nome, &QLineEdit::textEdited, this, [this] { SetModificado(true); });
}

void FichaDeTeste::Carregar(const IdDeclaracao &id)
{
    // isHidden() reads the sheet's own flag, not its parent's, so the entry tells whether the load
    // came before the sheet was shown.
    chamadas.push_back(isHidden() ? "Carregar oculta" : "Carregar visível");
    declaracaoCarregada = id.GetIDDeclaracao();
}

void FichaDeTeste::CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia)
{
    Carregar(id);
    FocarCampoPendente(pendencia, {{"Nome", nome}, {"Valor", valor}});
}

void FichaDeTeste::Salvar()
{
    salvos.push_back(nome->text().toStdString());
    // As the sheets do: what is saved is no longer an edit to save.
    SetModificado(false);
}

FichaRegistrada::FichaRegistrada(CatalogoFichas &catalogo, ClasseFicha classe)
    : m_catalogo(catalogo)
    , m_classe(classe)
{
    // The lambda captures nothing, so sheets can be made without this object.
    m_catalogo.Registrar(
        m_classe, [](const ContextoFicha &contexto) { return std::make_shared<FichaDeTeste>(contexto); });
}

} // namespace zirk::teste
