#pragma once

#include "model/foreigncurrency/IRepositorioVariacaoCambial.h"
#include "store/core/IRepositorioZirkXML.h"

#include <memory>

namespace zirk {

namespace mensagens::vc {
inline constexpr const char *ErroRecuperando = "Repositório XML - Erro recuperando Variação Cambial";
inline constexpr const char *ErroIncluindo
    = "Repositório XML - Erro ao Incluir Variação Cambial no repositório";
inline constexpr const char *ErroRecuperandoTransportes
    = "Repositório XML - Erro recuperando Transportes Variação Cambial";
inline constexpr const char *ErroIncluindoTransporte
    = "Repositório XML - Erro ao Incluir Transportes Variação Cambial no repositório";
inline constexpr const char *SalvarAntes
    = "Repositório XML - Salvar Variação Cambial antes de Recuperar Variação Cambial";
inline constexpr const char *ExcluirAntes = "Repositório XML - Excluir Repositório Variação Cambial antes de "
                                            "Recuperar Repositório Variação Cambial";
} // namespace mensagens::vc

// The foreign-currency demonstrative over the store's foreign-currency document. It keeps nothing:
// every operation reads or changes the document itself, so there is no list to load or to go stale.
// Incluir, IncluirTransporte and LimparRepositorio change the document in memory; Salvar and
// ExcluirVariacoesDoContribuinte write its file.
class RepositorioVariacaoCambialXML final : public IRepositorioVariacaoCambial
{
public:
    explicit RepositorioVariacaoCambialXML(std::shared_ptr<IRepositorioZirkXML> store);

    // A missing section is created empty at the end of the document.
    std::shared_ptr<IIteratorVariacaoCambial> Recuperar(const IdDeclaracao &id,
                                                        TipoVariacaoCambial tipo) override;
    bool PossuiVariacoes(const IdDeclaracao &id) override;
    bool PossuiVariacoesDoContribuinte(const IdDeclaracao &id, const std::string &oitoPrimeiros) override;
    void Incluir(const IdDeclaracao &id, TipoVariacaoCambial tipo, const VariacaoCambial &item) override;
    // A missing TransportesVC is created as the first child of the document.
    std::vector<TransportesVariacaoCambial> RecuperarItensTransporte(const IdDeclaracao &id) override;
    TransportesVariacaoCambial RecuperarTransportes(const IdDeclaracao &id) override;
    // A missing TransportesVC is created at the end of the document.
    void IncluirTransporte(const IdDeclaracao &id, const TransportesVariacaoCambial &transporte) override;
    // The next four need the declaration to be the store's current one.
    void Salvar(const IdDeclaracao &id) override;
    void LimparRepositorio(const IdDeclaracao &id) override;
    void ExcluirVariacoesDoContribuinte(const IdDeclaracao &id, const std::string &oitoPrimeiros) override;

private:
    void ExigirCorrente(const IdDeclaracao &id, const char *mensagem) const;
    // Some kind holds an item for which `condicao` holds; stops at the first kind that has one.
    template<class Condicao> bool AlgumItem(const IdDeclaracao &id, Condicao condicao);

    std::shared_ptr<IRepositorioZirkXML> m_store;
};

} // namespace zirk
