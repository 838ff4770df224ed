#pragma once

#include "common/model/CadastrosEmMemoria.h"
#include "common/model/ContribuinteEmOrdem.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/DeclaracaoSimplificada.h"
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"
#include "textformat/kit/DocumentoTXT.h"

#include <memory>
#include <string>

namespace zirk::teste {

// A field of the first record of a list, as the record holds it.
inline std::string Campo(const ListaRegistros &lista, const std::string &nome)
{
    return lista[0]->ObterCampo(nome).GetConteudo();
}

// The records as a file of that kind gives them back: each line written, then read into a new record.
inline std::unique_ptr<ListaRegistros> PelaLinha(const ListaRegistros &lista,
                                                 int tipo = DocumentoTXT::TipoDeclaracao)
{
    auto relidos = std::make_unique<ListaRegistros>();
    for (size_t i = 0; i < lista.Quantidade(); ++i) {
        auto registro = FabricaDeclaracaoCentralTXT::CriarRegistro(tipo, lista[i]->GetCodigo());
        registro->LerLinha(lista[i]->GerarLinha());
        relidos->Adicionar(std::move(registro));
    }
    return relidos;
}

// A declaration of each model over the same registries in memory: the taxpayer in order, everything
// else empty until the test enters it. The key says which model the file is written for.
struct DeclaracaoEmMemoria
{
    inline static const std::string Cpf = "12345678909";

    DeclaracaoEmMemoria()
    {
        cadastros.Montar(completa);
        cadastros.Montar(simplificada);
        cadastros.id.SetCPF(Cpf);
        cadastros.id.SetNome("Ana de Araújo");
        cadastros.id.SetCompleta(true);
        cadastros.id.SetRecibo("9876543210");
        cadastros.repositorioContribuinte->registro = std::move(*ContribuinteEmOrdem());
    }

    void Rendimento(bool dependente, const std::string &fonte, double valor, double retido,
                    const std::string &beneficiario = "")
    {
        auto rendimento = std::make_unique<RendPJ>(Cpf);
        rendimento->SetCGCCPF(fonte);
        rendimento->SetRendimentos(valor);
        rendimento->SetImpostoRetidoFonte(retido);
        if (!beneficiario.empty())
            rendimento->SetCpfBeneficiario(beneficiario);
        cadastros.repositorioRendPJ->Adicionar(cadastros.id, dependente, std::move(rendimento));
    }

    void Dependente(const std::string &cpf)
    {
        auto dependente = std::make_unique<zirk::Dependente>(Cpf);
        dependente->SetCPF(cpf);
        cadastros.repositorioDependentes->Adicionar(cadastros.id, std::move(dependente));
    }

    void Pagar(const std::string &codigo, const std::string &beneficiario, double valor,
               int chaveDependente = 0)
    {
        auto pagamento = std::make_unique<Pagamento>(Cpf);
        pagamento->SetChaveDependente(chaveDependente);
        pagamento->SetCodigo(codigo);
        pagamento->SetNIBeneficiario(beneficiario);
        pagamento->SetValorPago(valor);
        cadastros.repositorioPagamentos->Adicionar(cadastros.id, std::move(pagamento));
    }

    Contribuinte &Declarante() { return cadastros.repositorioContribuinte->registro; }
    Conjuge &ConjugeDaDeclaracao() { return cadastros.repositorioConjuge->registro; }
    Inventariante &InventarianteDaDeclaracao() { return cadastros.repositorioInventariante->registro; }
    RendImpostoPago &ImpostoPago() { return cadastros.repositorioRendImpostoPago->registro; }

    CadastrosEmMemoria cadastros;
    DeclaracaoCompleta completa {&cadastros.id};
    DeclaracaoSimplificada simplificada {&cadastros.id};
};

} // namespace zirk::teste
