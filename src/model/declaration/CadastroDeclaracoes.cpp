/*
 * Narrows an opened declaration to the complete or simplified model and serves the education
 * counts and the running number, which belong to the complete one. A declaration that is missing
 * or of the other model becomes nullptr; the counts turn that into 0, while the running number
 * throws.
 */
#include "model/declaration/CadastroDeclaracoes.h"

#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/DeclaracaoSimplificada.h"

namespace zirk {

DeclaracaoCompleta *CadastroDeclaracoes::RecuperarCompleta(const IdDeclaracao &id)
{
    Declaracao *declaracao = RecuperarDeclaracao(id);
    return declaracao ? declaracao->Completa() : nullptr;
}

DeclaracaoSimplificada *CadastroDeclaracoes::RecuperarSimplificada(const IdDeclaracao &id)
{
    Declaracao *declaracao = RecuperarDeclaracao(id);
    return declaracao ? declaracao->Simplificada() : nullptr;
}

int CadastroDeclaracoes::ContarDependentesComInstrucao(const IdDeclaracao &id)
{
    DeclaracaoCompleta *declaracao = RecuperarCompleta(id);
    return declaracao ? declaracao->ContarDependentesComInstrucao() : 0;
}

int CadastroDeclaracoes::ContarAlimentandosComInstrucao(const IdDeclaracao &id)
{
    DeclaracaoCompleta *declaracao = RecuperarCompleta(id);
    return declaracao ? declaracao->ContarAlimentandosComInstrucao() : 0;
}

int CadastroDeclaracoes::RecuperarProximoNumeroOrdem(const IdDeclaracao &id)
{
    // The id's own flag is tested first, so an id not marked complete is refused without opening
    // its declaration.
    DeclaracaoCompleta *declaracao = id.GetCompleta() ? RecuperarCompleta(id) : nullptr;
    if (!declaracao)
        throw Exception("Método RecuperarPróximoNumeroOrdem exige declaração completa");
    int numero = declaracao->IncrementarNumeroOrdem();
    // Saved before the number is returned: if the save throws, the caller never receives a number
    // that was not stored.
    SalvarDeclaracao(id);
    return numero;
}

} // namespace zirk
