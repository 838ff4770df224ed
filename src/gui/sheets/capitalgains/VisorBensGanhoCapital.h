#pragma once

#include "gui/sheets/kit/VisorItensImportados.h"
#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/capitalgains/IIteratorGanhoCapital.h"
#include "model/common/Formatador.h"

#include <memory>

namespace zirk {

// A capital-gains sheet over the assets of one kind: the list from the facade's source, the item by
// its number. The sheet gives the description of the list and the tabs of an asset.
template<class T> class VisorBensGanhoCapital : public VisorItensImportados
{
public:
    using Fonte = std::shared_ptr<IIteratorGanhoCapital<T>> (CadastroGanhosCapital::*)(const IdDeclaracao &);

    VisorBensGanhoCapital(const ContextoFicha &contexto, const char *titulo, const char *nomeRelacao,
                          const char *tituloRelacao, Fonte fonte)
        : VisorItensImportados(contexto, titulo, nomeRelacao, tituloRelacao, Importacao::GanhosCapital)
        , m_fonte(fonte)
    {
    }

protected:
    virtual QString Descricao(const T &bem) const { return Texto(bem.GetDescricaoBem()); }
    virtual std::vector<AbaVista> AbasDe(const T &bem) = 0;

    std::vector<LinhaRelacao> Relacao(const IdDeclaracao &id) override
    {
        m_bens = (Fachada().Cadastro<CadastroGanhosCapital>().*m_fonte)(id);
        std::vector<LinhaRelacao> linhas;
        for (int i = 0; m_bens && i < m_bens->Quantidade(); ++i) {
            const T &bem = *m_bens->GetItem(i);
            linhas.push_back({bem.GetNumeroItem(), Descricao(bem),
                              Texto(Formatador::FormatarCPF(bem.GetCPFContribuinte()))});
        }
        return linhas;
    }

    std::vector<AbaVista> Abas(int numero) override
    {
        if (!m_bens || m_bens->Quantidade() < 1)
            return {};
        const T *bem = m_bens->BuscarPorNumeroItem(numero);
        return bem ? AbasDe(*bem) : std::vector<AbaVista> {};
    }

private:
    Fonte m_fonte;
    std::shared_ptr<IIteratorGanhoCapital<T>> m_bens;
};

} // namespace zirk
