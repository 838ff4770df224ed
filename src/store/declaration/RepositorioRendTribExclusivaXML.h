#pragma once

#include "model/declaration/IRepositorioRendTribExclusiva.h"
#include "store/declaration/DescricaoListaXML.h"
#include "store/declaration/RepositorioRegistroXML.h"

namespace zirk {

// The exclusively taxed incomes: the element RendTribExclusiva after RendimentosIsento, attributes
// only.
struct RegistroRendTribExclusivaXML
{
    using Item = RendTribExclusiva;
    static constexpr const char *Elemento = "RendTribExclusiva";
    static constexpr const char *Antecessor = "RendimentosIsento";
    static constexpr int TipoCache = tipocache::RendTribExclusiva;
    static constexpr const char *ErroRecuperando
        = "Repositório XML - Erro recuperando cache local de Rendimentos Sujeitos à Tributação Exclusiva";
    static constexpr const char *SalvarAntesDeRecuperar
        = "Repositório XML - Salvar Rendimentos Sujeitos à Tributação Exclusiva antes de Recuperar "
          "Rendimentos Sujeitos à Tributação Exclusiva";
    static constexpr const char *ErroSalvando
        = "Repositório XML - Erro salvando Rendimentos Sujeitos à Tributação Exclusiva";

    static const CamposXML<Item> &Campos()
    {
        using C = CampoXML<Item>;
        using R = RendTribExclusiva;
        static const CamposXML<Item> campos {
            C::Real("RendAplicacoesFinanceiras", &R::GetRendAplicacoesFinanceiras,
                    &R::SetRendAplicacoesFinanceiras),
            C::Real("Outros", &R::GetOutros, &R::SetOutros),
            C::Texto("DescricaoOutros", &R::GetDescricaoOutros, &R::SetDescricaoOutros),
            C::Real("RendDependentes", &R::GetRendDependentes, &R::SetRendDependentes),
        };
        return campos;
    }

    static std::unique_ptr<Item> Novo(const IdDeclaracao &id) { return std::make_unique<Item>(id); }
};

using FabricaRendTribExclusiva = FabricaPorCampos<RegistroRendTribExclusivaXML>;

class RepositorioRendTribExclusivaXML final
    : public RepositorioRegistroXML<RegistroRendTribExclusivaXML, IRepositorioRendTribExclusiva>
{
public:
    // The registries are not owned: they outlive the repository.
    RepositorioRendTribExclusivaXML(std::shared_ptr<IRepositorioZirkXML> store, CadastroRendPJ &rendPJ,
                                    CadastroRendaVariavel &rendaVariavel,
                                    CadastroRendaVariavelPlanilha &planilha,
                                    CadastroGanhosCapital &ganhosCapital,
                                    CadastroVariacaoCambial &variacaoCambial)
        : RepositorioRegistroXML(std::move(store))
        , m_rendPJ(rendPJ)
        , m_rendaVariavel(rendaVariavel)
        , m_planilha(planilha)
        , m_ganhosCapital(ganhosCapital)
        , m_variacaoCambial(variacaoCambial)
    {
    }

protected:
    void AposCarregar(RendTribExclusiva &registro) override
    {
        registro.SetCadastroRendPJ(&m_rendPJ);
        registro.SetCadastroRendaVariavel(&m_rendaVariavel);
        registro.SetCadastroRendaVariavelPlanilha(&m_planilha);
        registro.SetCadastroGanhosCapital(&m_ganhosCapital);
        registro.SetCadastroVariacaoCambial(&m_variacaoCambial);
    }

private:
    CadastroRendPJ &m_rendPJ;
    CadastroRendaVariavel &m_rendaVariavel;
    CadastroRendaVariavelPlanilha &m_planilha;
    CadastroGanhosCapital &m_ganhosCapital;
    CadastroVariacaoCambial &m_variacaoCambial;
};

// Instantiated once, in RepositorioRendTribExclusivaXML.cpp: the files that use the repository only link to
// it.
extern template class RepositorioRegistroXML<RegistroRendTribExclusivaXML, IRepositorioRendTribExclusiva>;

} // namespace zirk
