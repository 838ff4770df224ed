#pragma once

#include "model/declaration/GravacaoDeclaracao.h"
#include "model/declaration/IRepositorioDeclaracao.h"
#include "model/kit/NaDeclaracao.h"

#include <memory>
#include <string>
#include <vector>

namespace zirk {

class DeclaracaoCompleta;
class DeclaracaoSimplificada;

// The registry of the declarations: forwards to the store's declaration interface.
class CadastroDeclaracoes
{
public:
    explicit CadastroDeclaracoes(std::shared_ptr<IRepositorioDeclaracao> repositorio)
        : m_repositorio(std::move(repositorio))
    {
    }

    void SalvarDeclaracao(const IdDeclaracao &id) { m_repositorio->SalvarDeclaracao(id); }
    Declaracao *RecuperarDeclaracao(const IdDeclaracao &id) { return m_repositorio->RecuperarDeclaracao(id); }
    std::shared_ptr<IIteratorIdDeclaracao> RecuperarIdDeclaracoes()
    {
        return m_repositorio->RecuperarIdDeclaracoes();
    }
    // nullptr when no declaration has that key.
    IdDeclaracaoPtr RecuperarIdDeclaracao(const std::string &chave)
    {
        return m_repositorio->BuscarIdDeclaracao(chave);
    }
    bool PodeAbrirDeclaracao(const IdDeclaracao &id) { return m_repositorio->PodeAbrirDeclaracao(id); }
    void ExcluirDeclaracao(const IdDeclaracao &id) { m_repositorio->ExcluirDeclaracao(id); }
    void ReservarDeclaracao(const IdDeclaracao &id) { m_repositorio->ReservarDeclaracao(id); }
    void VerificarSubstituicao(const IdDeclaracao &id) { m_repositorio->VerificarSubstituicao(id); }
    void ConfirmarReserva(const IdDeclaracao &id) { m_repositorio->ConfirmarReserva(id); }
    void DesfazerReserva(const IdDeclaracao &id) { m_repositorio->DesfazerReserva(id); }
    std::vector<std::string> AvisosDeInicio() const { return m_repositorio->AvisosDeInicio(); }
    std::string AvisoDeAbertura(const IdDeclaracao &id) const { return m_repositorio->AvisoDeAbertura(id); }
    // One save as the person sees it, while the object lives (GravacaoDeclaracao).
    GravacaoDeclaracao IniciarGravacao() { return GravacaoDeclaracao(*m_repositorio); }
    void LimparReferenciasRepositorio() { m_repositorio->LimparCache(); }
    void CopiarRepositorios(const IdDeclaracao &origem, const IdDeclaracao &destino)
    {
        m_repositorio->CopiarRepositorios(origem, destino);
    }

    // The declaration of that key under the complete (simplified) model; nullptr when it is under the
    // other one or cannot be opened.
    DeclaracaoCompleta *RecuperarCompleta(const IdDeclaracao &id);
    DeclaracaoSimplificada *RecuperarSimplificada(const IdDeclaracao &id);

    // Distinct dependants (alimentandos) that the education payments of a complete declaration were
    // made for; 0 for any other declaration.
    int ContarDependentesComInstrucao(const IdDeclaracao &id);
    int ContarAlimentandosComInstrucao(const IdDeclaracao &id);
    // The next running number of a complete declaration; the declaration is saved with it.
    int RecuperarProximoNumeroOrdem(const IdDeclaracao &id);

private:
    std::shared_ptr<IRepositorioDeclaracao> m_repositorio;
};

// The registry of the declarations themselves: the declaration's own steps of the check are its own
// (Declaracao::VerificarPendencias).
template<> struct NaDeclaracao<CadastroDeclaracoes> : SemVerificacao
{
};

} // namespace zirk
