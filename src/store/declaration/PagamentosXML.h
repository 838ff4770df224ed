#pragma once

#include "model/declaration/FamiliaPagamentos.h"
#include "store/kit/RepositorioListaXML.h"

namespace zirk {

// The payments: the list Pagamentos, right after Alimentandos. Each payment read carries the CPF of
// the declaration it was read from, for the check that the beneficiary is not the declarant.
struct ListaPagamentosXML : FamiliaPagamentos, ListaXMLPadrao
{
    static constexpr const char *Lista = "Pagamentos";
    static constexpr const char *Elemento = "Pagamento";
    static constexpr const char *Antecessor = "Alimentandos";

    static const CamposXML<Pagamento> &Campos()
    {
        using C = CampoXML<Pagamento>;
        static const CamposXML<Pagamento> campos {
            C::Texto("Nome", &Pagamento::GetNome, &Pagamento::SetNome),
            // The link to a dependant does not make a row filled; a key that is not a number fails
            // the load rather than leave the payment pointing at nobody.
            C::Inteiro("ChaveDependente", &Pagamento::GetChaveDependente, &Pagamento::SetChaveDependente,
                       C::Leitura::Estrita, C::Branco::Ignorado),
            C::Texto("Codigo", &Pagamento::GetCodigo, &Pagamento::SetCodigo),
            C::Texto("NIT", &Pagamento::GetNIT, &Pagamento::SetNIT),
            C::Texto("NIBeneficiario", &Pagamento::GetNIBeneficiario, &Pagamento::SetNIBeneficiario),
            C::Real("ValorPago", &Pagamento::GetValorPago, &Pagamento::SetValorPago),
            C::Real("ValorDedutivel", &Pagamento::GetValorDedutivel, &Pagamento::SetValorDedutivel),
        };
        return campos;
    }

    static std::unique_ptr<Pagamento> Novo(const IdDeclaracao &id)
    {
        return std::make_unique<Pagamento>(id.GetCPF());
    }

    static MensagensLista Mensagens()
    {
        auto mensagens = MensagensLista::Padrao(Lista, Elemento);
        mensagens.incluindo = "Repositório XML - Erro ao Incluir Pagamentos no repositório";
        return mensagens;
    }
};

using FabricaPagamento = FabricaDe<ListaPagamentosXML>;
using FabricaColecaoPagamentos = FabricaColecao<ListaPagamentosXML>;
using RepositorioPagamentoXML = RepositorioListaXML<ListaPagamentosXML>;

// Instantiated once, in PagamentosXML.cpp: the files that use the repository only link to it.
extern template class RepositorioListaXML<ListaPagamentosXML>;

} // namespace zirk
