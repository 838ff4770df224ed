/*
 * Gives the rest of the program typed access to the exchange-variation items of a declaration and
 * hands every call to one repository. The four kinds of item share the repository's Recuperar and
 * Incluir, and the methods here choose the TipoVariacaoCambial that tells them apart. The registry
 * keeps no items of its own and checks nothing, so results and failures are the repository's.
 */
#include "model/foreigncurrency/CadastroVariacaoCambial.h"

namespace zirk {

// The repository is shared with whoever else holds it and must not be null, since the methods use
// it without a test.
CadastroVariacaoCambial::CadastroVariacaoCambial(std::shared_ptr<IRepositorioVariacaoCambial> repositorio)
    : m_repositorio(std::move(repositorio))
{
}

std::shared_ptr<IIteratorVariacaoCambial>
CadastroVariacaoCambial::RecuperarVariacoesCambiaisReais(const IdDeclaracao &id)
{
    return m_repositorio->Recuperar(id, TipoVariacaoCambial::Reais);
}

std::shared_ptr<IIteratorVariacaoCambial>
CadastroVariacaoCambial::RecuperarVariacoesCambiaisMoedaEstrangeira(const IdDeclaracao &id)
{
    return m_repositorio->Recuperar(id, TipoVariacaoCambial::MoedaEstrangeira);
}

std::shared_ptr<IIteratorVariacaoCambial>
CadastroVariacaoCambial::RecuperarVariacoesCambiaisMistas(const IdDeclaracao &id)
{
    return m_repositorio->Recuperar(id, TipoVariacaoCambial::Mista);
}

std::shared_ptr<IIteratorVariacaoCambial>
CadastroVariacaoCambial::RecuperarVariacoesCambiaisEspecie(const IdDeclaracao &id)
{
    return m_repositorio->Recuperar(id, TipoVariacaoCambial::Especie);
}

// The parameter's type and the kind are paired here, so a caller of the registry cannot file an
// item under another kind. A new kind needs its own pair of Recuperar and Incluir methods.
void CadastroVariacaoCambial::IncluirVariacaoCambialReais(const IdDeclaracao &id,
                                                          const VariacaoCambialReais &item)
{
    m_repositorio->Incluir(id, TipoVariacaoCambial::Reais, item);
}

void CadastroVariacaoCambial::IncluirVariacaoCambialMoedaEstrangeira(const IdDeclaracao &id,
                                                                     const VariacaoCambialMEstrangeira &item)
{
    m_repositorio->Incluir(id, TipoVariacaoCambial::MoedaEstrangeira, item);
}

void CadastroVariacaoCambial::IncluirVariacaoCambialMista(const IdDeclaracao &id,
                                                          const VariacaoCambialMista &item)
{
    m_repositorio->Incluir(id, TipoVariacaoCambial::Mista, item);
}

void CadastroVariacaoCambial::IncluirVariacaoCambialEspecie(const IdDeclaracao &id, const Especie &item)
{
    m_repositorio->Incluir(id, TipoVariacaoCambial::Especie, item);
}

bool CadastroVariacaoCambial::PossuiVariacoesCambiais(const IdDeclaracao &id)
{
    return m_repositorio->PossuiVariacoes(id);
}

// The text goes to the repository as given, neither cut nor checked for length here; the deletion
// below passes it on the same way.
bool CadastroVariacaoCambial::PossuiVariacoesCambiaisDoContribuinte(const IdDeclaracao &id,
                                                                    const std::string &oitoPrimeiros)
{
    return m_repositorio->PossuiVariacoesDoContribuinte(id, oitoPrimeiros);
}

void CadastroVariacaoCambial::ExcluirVariacoesCambiaisDoContribuinte(const IdDeclaracao &id,
                                                                     const std::string &oitoPrimeiros)
{
    m_repositorio->ExcluirVariacoesDoContribuinte(id, oitoPrimeiros);
}

void CadastroVariacaoCambial::LimparVariacaoCambial(const IdDeclaracao &id)
{
    m_repositorio->LimparRepositorio(id);
}

// Including, deleting and clearing do not call this themselves; saving is a separate request to
// the repository.
void CadastroVariacaoCambial::SalvarVariacaoCambial(const IdDeclaracao &id)
{
    m_repositorio->Salvar(id);
}

// Returns a single record for the declaration, while the method below returns a list; each is its
// own repository query, and nothing is added up here.
TransportesVariacaoCambial
CadastroVariacaoCambial::RecuperarTransportesVariacaoCambial(const IdDeclaracao &id)
{
    return m_repositorio->RecuperarTransportes(id);
}

std::vector<TransportesVariacaoCambial>
CadastroVariacaoCambial::RecuperarItensTransporteVariacaoCambial(const IdDeclaracao &id)
{
    return m_repositorio->RecuperarItensTransporte(id);
}

// Unlike the items, a transport is passed on without a kind.
void CadastroVariacaoCambial::IncluirTransporteVariacaoCambial(const IdDeclaracao &id,
                                                               const TransportesVariacaoCambial &transporte)
{
    m_repositorio->IncluirTransporte(id, transporte);
}

} // namespace zirk
