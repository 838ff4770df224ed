#pragma once

#include "common/store/AmbienteDeclaracoes.h"
#include "store/declaration/RepositorioZirkXML.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zirk::teste {

// The fixture of the store's repository tests: declarations A (Ana, its declaration document holding
// `filhosA` after the key) and B (Bia) in a data folder of their own, and one store over them on the
// environment's disk.
class TesteComStore : public ::testing::Test
{
protected:
    explicit TesteComStore(const std::string &filhosA = "")
    {
        ambiente.EscreverDeclaracao("A", "Ana", filhosA);
        ambiente.EscreverDeclaracao("B", "Bia");
        store = std::make_shared<RepositorioZirkXML>(ambiente.DirDados(), RepositorioZirkXML::RegistroFalha(),
                                                     ambiente.Disco());
    }

    pugi::xml_node Raiz() { return store->GetDocumentoDeclaracao().document_element(); }

    // One text field of every item, in the order the iterator gives them.
    template<class T, class Campo>
    static std::vector<std::string> Campos(const IIteradorItens<T> &it, Campo campo)
    {
        std::vector<std::string> r;
        for (int i = 0; i < it.Quantidade(); ++i)
            r.push_back((it.GetItem(i)->*campo)());
        return r;
    }

    AmbienteDeclaracoes ambiente;
    std::shared_ptr<RepositorioZirkXML> store;
    IdDeclaracao a {"A"}, b {"B"};
};

} // namespace zirk::teste
