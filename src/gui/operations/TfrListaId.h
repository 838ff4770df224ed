#pragma once

#include "gui/operations/TfrListaIdDeclaracoes.h"

#include <vector>

namespace zirk {

// The list of the transmission dialog: the keys read from delivery files in place of the stored
// declarations, each row built as in the list of stored declarations.
class TfrListaId : public TfrListaIdDeclaracoes
{
    Q_OBJECT

public:
    TfrListaId(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao, TMsgErro mensagens,
               QWidget *pai = nullptr);

    // Keeps the keys and shows one row per key.
    void CarregarListaDeclaracoes(std::vector<IdDeclaracaoPtr> chaves);
    // The key of the listed file `indice` becomes `id` (after a delivery, the stored key).
    void AtualizarItem(size_t indice, const IdDeclaracao &id);
    // The rows again from the keys, so that captions and pictures follow their changes.
    void RecarregarLista();
    // The listed file a row stands for: the one whose key gives the same CPF, kind and receipt.
    size_t IndiceDoItem(const QTreeWidgetItem *item) const;
    size_t Quantidade() const { return m_chaves.size(); }

protected:
    void CarregarLinhas() override;

private:
    static std::string Entrada(const IdDeclaracao &id);

    std::vector<IdDeclaracaoPtr> m_chaves;
};

} // namespace zirk
