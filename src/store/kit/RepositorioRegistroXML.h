#pragma once

#include "model/kit/IRepositorioRegistro.h"
#include "store/core/DocumentoXML.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/core/IRepositorioZirkXML.h"
#include "store/kit/DescricaoListaXML.h"
#include "store/kit/LocalXML.h"

#include <memory>
#include <optional>

namespace zirk {

// How a single-record part lives in the store. A description names:
//   using Item;
//   static constexpr const char *Elemento, *Antecessor;  its element and the sibling it follows
//                                                        (or static LocalXML Local();)
//   static constexpr const char *ErroRecuperando, *SalvarAntesDeRecuperar, *ErroSalvando;
//   static const CamposXML<Item> &Campos();  or  using Fabrica = ...;   its element factory
//     (or, for a record whose factory does not fit, its own
//     static pugi::xml_node Gerar(const Item &, pugi::xml_document *rascunho, const std::string &uri);
//     static std::unique_ptr<Item> Ler(pugi::xml_node, const IdDeclaracao &);)
// and may add:
//   static std::unique_ptr<Item> Novo(const IdDeclaracao &);     a blank record, also what stays
//                                                                after a failed load
//   static void AposCarregar(Item &);                             runs on every record it keeps
template<class R>
concept DescricaoRegistroXML = requires(const typename R::Item &item, pugi::xml_node no,
                                        const IdDeclaracao &id, pugi::xml_document *rascunho)
{
    {
        R::ErroRecuperando
        } -> std::convertible_to<const char *>;
    {
        R::SalvarAntesDeRecuperar
        } -> std::convertible_to<const char *>;
    {
        R::ErroSalvando
        } -> std::convertible_to<const char *>;
    requires requires
    {
        {
            R::Gerar(item, rascunho, std::string())
            } -> std::same_as<pugi::xml_node>;
        {
            R::Ler(no, id)
            } -> std::same_as<std::unique_ptr<typename R::Item>>;
    } || requires
    {
        {
            R::Elemento
            } -> std::convertible_to<const char *>;
        requires requires
        {
            typename R::Fabrica;
        } || requires
        {
            R::Campos();
        };
    };
};

// The repository keeps the record of one declaration; the sheet changes it in place and asks for
// Salvar, which rewrites the element and the document's file. Nothing is written when the
// repository goes away.
template<DescricaoRegistroXML R, class Interface = IRepositorioRegistro<typename R::Item>>
class RepositorioRegistroXML : public Interface
{
public:
    using Item = typename R::Item;

    explicit RepositorioRegistroXML(std::shared_ptr<IRepositorioZirkXML> store);
    ~RepositorioRegistroXML() override;

    Item *Recuperar(const IdDeclaracao &id) override
    {
        if (!Carregado(id))
            Carregar(id);
        return m_registro.get();
    }

    void Salvar(const IdDeclaracao &id) override
    {
        if (!Carregado(id))
            throw ERepositorioXMLError(R::SalvarAntesDeRecuperar);
        ERepositorioXMLError::Repassar(R::ErroSalvando, [&] {
            Local().Gravar(*m_store, [&](pugi::xml_document &documento) {
                return Gerar(*m_registro, &documento, m_store->GetNamespaceURI());
            });
            Local().SalvarDocumento(*m_store);
        });
    }

    bool PodeAbrirDeclaracao(const IdDeclaracao &id) override { return m_store->PodeAbrirDeclaracao(id); }

private:
    // Runs on each record read and on the one kept after a failed load, so that whatever the
    // repository hands out is complete.
    static void AposCarregar(Item &registro)
    {
        if constexpr (requires { R::AposCarregar(registro); })
            R::AposCarregar(registro);
    }

    static LocalXML Local()
    {
        if constexpr (requires { R::Local(); })
            return R::Local();
        else
            return LocalXML::Filho(R::Elemento, R::Antecessor);
    }

    static pugi::xml_node Gerar(const Item &registro, pugi::xml_document *rascunho, const std::string &uri)
    {
        if constexpr (requires { R::Gerar(registro, rascunho, uri); })
            return R::Gerar(registro, rascunho, uri);
        else
            return FabricaDe<R>::GerarElemento(&registro, R::Elemento, rascunho, uri);
    }

    static std::unique_ptr<Item> Ler(pugi::xml_node no, const IdDeclaracao &id)
    {
        if constexpr (requires { R::Ler(no, id); })
            return R::Ler(no, id);
        else
            return FabricaDe<R>::LerElemento(no, id);
    }

    bool Carregado(const IdDeclaracao &id) const
    {
        const IdDeclaracao *slot = m_store->GetCache(tipocache::De<R>);
        return m_registro && m_carregado && m_carregado->MesmaDeclaracao(id)
            && m_store->EhDeclaracaoCorrente(id) && slot && slot->MesmaDeclaracao(id);
    }

    void Carregar(const IdDeclaracao &id)
    {
        try {
            m_carregado.reset();
            m_store->AbrirDeclaracao(id);
            m_store->SetCache(m_store->GetDeclaracaoCorrente(), tipocache::De<R>);
            pugi::xml_node elemento = Local().Obter(*m_store);
            m_registro.reset();
            m_registro = Ler(elemento, id);
            AposCarregar(*m_registro);
            m_carregado = id;
        } catch (const std::exception &e) {
            m_registro = NovoItemDe<R>(id);
            AposCarregar(*m_registro);
            m_store->SetCache(nullptr, tipocache::De<R>);
            ERepositorioXMLError::Relancar(e, R::ErroRecuperando);
        }
    }

    std::shared_ptr<IRepositorioZirkXML> m_store;
    std::unique_ptr<Item> m_registro;
    std::optional<IdDeclaracao> m_carregado;
};

// Out of the class, so that a file that only makes or drops a repository does not compile its body.
template<DescricaoRegistroXML R, class Interface>
RepositorioRegistroXML<R, Interface>::RepositorioRegistroXML(std::shared_ptr<IRepositorioZirkXML> store)
    : m_store(std::move(store))
{
}

template<DescricaoRegistroXML R, class Interface>
RepositorioRegistroXML<R, Interface>::~RepositorioRegistroXML() = default;

} // namespace zirk
