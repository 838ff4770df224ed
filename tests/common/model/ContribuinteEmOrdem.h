#pragma once

#include "base/text/DataHora.h"
#include "model/declaration/Contribuinte.h"

#include <memory>

namespace zirk::teste {

// An address in São Paulo that passes every rule (with the test tables, TabelasDeTeste).
inline Endereco EnderecoEmSaoPaulo()
{
    Endereco e;
    e.SetTipoLogradouro("RUA");
    e.SetLogradouro("DAS FLORES");
    e.SetNumero("100");
    e.SetBairro("CENTRO");
    e.SetUF({"SP", "São Paulo"});
    e.SetMunicipio({"7107", "São Paulo"});
    e.SetCEP("01310100");
    return e;
}

// A taxpayer whose every field passes (with the test tables).
inline std::unique_ptr<Contribuinte> ContribuinteEmOrdem()
{
    auto c = std::make_unique<Contribuinte>();
    c->SetDataNascimento(DataHora::Codificar(1970, 8, 15));
    c->SetTituloEleitoral("1234567890108");
    c->SetNaturezaOcupacao({"11", ""});
    c->SetOcupacaoPrincipal({"101", ""});
    c->SetEndereco(std::make_unique<Endereco>(EnderecoEmSaoPaulo()));
    c->SetConjuge(std::make_unique<Conjuge>("12345678909")); // the store gives the declarant's CPF
    return c;
}

} // namespace zirk::teste
