#pragma once

#include "model/common/Excecoes.h"
#include "model/common/Pendencia.h"
#include "model/common/Validador.h"

#include <string>

namespace zirk {

// Turns the checks of one record into pending issues on one sheet and row: each check runs in a
// guard of its own, so a failure in one does not stop the next; exceptions other than the ones a
// step expects pass out unchanged.
class ColetorPendencias
{
public:
    ColetorPendencias(ListaPendencias &lista, std::string ficha, int item)
        : m_lista(lista)
        , m_ficha(std::move(ficha))
        , m_item(item)
    {
    }

    // An Ezirk raised by the check becomes an issue with its message (an error for EErroZirk).
    template<class Verificacao> void Verificar(const std::string &campo, Verificacao &&verificacao)
    {
        try {
            verificacao();
        } catch (const Ezirk &e) {
            m_lista.emplace_back(&e, m_ficha, campo, m_item);
        }
    }

    // Like Verificar, and a field value that does not convert (EConvertError) becomes an error with
    // its text, so that one malformed value never hides the checks after it. Any other failure (a
    // part the store could not read, a table that failed) leaves the run: it is no fault of the data.
    template<class Verificacao>
    void VerificarComConversoes(const std::string &campo, Verificacao &&verificacao)
    {
        try {
            Verificar(campo, verificacao);
        } catch (const EConvertError &e) {
            Adicionar(true, campo, e.what());
        }
    }

    // An exception of the given class raised by the check becomes an issue with a fixed text.
    // False when the check failed, for a record whose later checks make sense only after it.
    template<class Excecao, class Verificacao>
    bool VerificarComTexto(const std::string &campo, bool erro, const std::string &mensagem,
                           Verificacao &&verificacao)
    {
        try {
            verificacao();
        } catch (const Excecao &) {
            Adicionar(erro, campo, mensagem);
            return false;
        }
        return true;
    }

    // An Ezirk raised by the check becomes an issue with a fixed text, an error for EErroZirk and a
    // warning otherwise: the sheet words the issue, the check decides how serious it is.
    template<class Verificacao>
    void VerificarComMensagem(const std::string &campo, const std::string &mensagem,
                              Verificacao &&verificacao)
    {
        try {
            verificacao();
        } catch (const Ezirk &e) {
            Adicionar(dynamic_cast<const EErroZirk *>(&e) != nullptr, campo, mensagem);
        }
    }

    // A money value that is negative, too long or with more than two decimals is an error.
    void VerificarValorNaoNegativo(const std::string &campo, double valor)
    {
        try {
            Validador::ValidarValorNaoNegativo(valor);
        } catch (const EValorMonetarioInvalido &e) {
            Adicionar(true, campo, e.Mensagem());
        }
    }

    void Adicionar(bool erro, const std::string &campo, const std::string &mensagem)
    {
        m_lista.emplace_back(erro, m_ficha, campo, mensagem, m_item);
    }

private:
    ListaPendencias &m_lista;
    std::string m_ficha;
    int m_item;
};

} // namespace zirk
