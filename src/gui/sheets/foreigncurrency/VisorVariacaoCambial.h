#pragma once

#include "gui/sheets/kit/VisorItensImportados.h"
#include "model/common/Formatador.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "model/foreigncurrency/IIteratorVariacaoCambial.h"

#include <memory>

namespace zirk {

// A foreign-currency sheet over the items of one kind (T): the list from the facade's source, the
// item by its number. The sheet gives the description of the list and the tabs of an item.
template<class T> class VisorVariacaoCambial : public VisorItensImportados
{
public:
    using Fonte
        = std::shared_ptr<IIteratorVariacaoCambial> (CadastroVariacaoCambial::*)(const IdDeclaracao &);

    VisorVariacaoCambial(const ContextoFicha &contexto, const char *titulo, const char *nomeRelacao,
                         const char *tituloRelacao, Fonte fonte)
        : VisorItensImportados(contexto, titulo, nomeRelacao, tituloRelacao, Importacao::MoedaEstrangeira)
        , m_fonte(fonte)
    {
    }

protected:
    virtual QString Descricao(const T &item) const = 0;
    virtual std::vector<AbaVista> AbasDe(const T &item) = 0;

    std::vector<LinhaRelacao> Relacao(const IdDeclaracao &id) override
    {
        m_itens = (Fachada().Cadastro<CadastroVariacaoCambial>().*m_fonte)(id);
        std::vector<LinhaRelacao> linhas;
        for (int i = 0; m_itens && i < m_itens->Quantidade(); ++i)
            if (const auto *item = dynamic_cast<const T *>(m_itens->GetItem(i)))
                linhas.push_back({item->GetNumeroItem(), Descricao(*item),
                                  Texto(Formatador::FormatarCPF(item->GetCPFContribuinte()))});
        return linhas;
    }

    std::vector<AbaVista> Abas(int numero) override
    {
        if (!m_itens || m_itens->Quantidade() < 1)
            return {};
        const auto *item = dynamic_cast<const T *>(m_itens->BuscarPorNumeroItem(numero));
        return item ? AbasDe(*item) : std::vector<AbaVista> {};
    }

private:
    Fonte m_fonte;
    std::shared_ptr<IIteratorVariacaoCambial> m_itens;
};

} // namespace zirk
