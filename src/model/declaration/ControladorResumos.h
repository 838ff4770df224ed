#pragma once

#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CalculosResumoCompleta.h"
#include "model/declaration/CalculosResumoSimples.h"
#include "model/declaration/CalculosTransporte.h"
#include "model/kit/NaDeclaracao.h"

namespace zirk {

class DeclaracaoCompleta;
class DeclaracaoSimplificada;

// Fills the summary records from the declaration of their key, each from the model it belongs to: a
// record handed in for a declaration of the other model is left as it was. Nothing is cached between
// calls.
class ControladorResumos
{
public:
    // The registry is not owned.
    explicit ControladorResumos(CadastroDeclaracoes &cadastro)
        : m_cadastro(cadastro)
    {
    }

    void CalcularResumoCompleta(CalculosResumoCompleta &resumo);
    void CalcularResumoSimples(CalculosResumoSimples &resumo);
    void CalcularTransporte(CalculosTransporte &transporte);

private:
    static void PreencherRendimentos(DeclaracaoCompleta &declaracao, CalculosResumoCompleta &resumo);
    static void PreencherDeducoes(DeclaracaoCompleta &declaracao, CalculosResumoCompleta &resumo);
    static void PreencherImposto(DeclaracaoCompleta &declaracao, CalculosResumoCompleta &resumo);
    static void PreencherPatrimonio(DeclaracaoCompleta &declaracao, CalculosResumoCompleta &resumo);

    CadastroDeclaracoes &m_cadastro;
};

// The summaries are computed from the other parts and hold nothing of their own.
template<> struct NaDeclaracao<ControladorResumos> : SemVerificacao
{
};

} // namespace zirk
