#pragma once

#include "common/model/CadastrosEmMemoria.h"
#include "common/model/RepositorioDeclaracaoFalso.h"
#include "model/common/Pendencia.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/ControladorResumos.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/DeclaracaoSimplificada.h"
#include "model/declaration/RendPJ.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace zirk::teste {

// A declaration of one model (DeclaracaoCompleta or DeclaracaoSimplificada) over registries in memory,
// every part empty, with the helpers both models' scenarios enter their incomes and read their issues by.
template<class Modelo> struct ModeloMontado
{
    ModeloMontado()
    {
        cadastros.Montar(declaracao);
        id.SetCompleta(std::is_same_v<Modelo, DeclaracaoCompleta>);
    }

    void RendaPJ(double rendimentos, double retido = 0, bool dependente = false, double previdencia = 0)
    {
        auto rend = std::make_unique<zirk::RendPJ>();
        rend->SetCGCCPF("11222333000181");
        rend->SetRendimentos(rendimentos);
        rend->SetImpostoRetidoFonte(retido);
        rend->SetPrevidenciaOficial(previdencia);
        cadastros.repositorioRendPJ->Adicionar(id, dependente, std::move(rend));
    }

    std::vector<Pendencia> PendenciasOnde(const std::function<bool(const Pendencia &)> &escolher)
    {
        ListaPendencias lista;
        declaracao.VerificarPendencias(lista);
        std::vector<Pendencia> achadas;
        for (const Pendencia &p : lista)
            if (escolher(p))
                achadas.push_back(p);
        return achadas;
    }

    std::vector<Pendencia> PendenciasNaFicha(const std::string &ficha)
    {
        return PendenciasOnde([&](const Pendencia &p) { return p.Ficha == ficha; });
    }

    CadastrosEmMemoria cadastros;
    IdDeclaracao &id = cadastros.id;
    Modelo declaracao {&cadastros.id};
};

// The summaries' controller over a registry of declarations that answers with the one declaration.
struct ControladorDaDeclaracao
{
    explicit ControladorDaDeclaracao(Declaracao &declaracao) { repositorio->declaracao = &declaracao; }

    std::shared_ptr<RepositorioDeclaracaoFalso> repositorio = std::make_shared<RepositorioDeclaracaoFalso>();
    CadastroDeclaracoes declaracoes {repositorio};
    ControladorResumos controlador {declaracoes};
};

} // namespace zirk::teste
