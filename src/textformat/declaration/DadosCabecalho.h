#pragma once

#include "base/text/DataHora.h"

#include <array>
#include <string>
#include <vector>

namespace zirk {

// What the header of a declaration file records about the declaration, gathered once from the
// declaration so that the rules of the header's own fields stand apart from the computations.
struct DadosCabecalho
{
    bool completa = false;
    int retificadora = 0; // the key's tri-state: 1 rectifying
    bool gerada = false;
    std::string cpf;
    std::string nome;
    TDateTime nascimento = DataVazia;

    bool enderecoExterior = false;
    std::string uf;
    std::string municipio;
    bool municipioComDescricao = false;

    std::string reciboDeclaracaoAnterior; // the receipt a rectifying declaration replaces
    std::string reciboUltimaDeclaracao; // last year's receipt, uncut
    std::string reciboTransmitido; // the key's, empty until a transmission
    std::string cpfConjuge;
    std::string cpfInventariante;

    bool obrigatoria = false;
    double impostoDevido = 0;
    double saldo = 0; // positive to pay, negative to refund
    bool debitoAutomatico = false;

    // The rankings as the declaration gives them, empty where no entry qualifies.
    std::array<std::string, 3> fontes;
    std::array<std::string, 4> dependentesMaioresRendimentos;
    std::vector<std::string> cpfsDependentes; // in list order
    std::string beneficiariosDespesaMedica[2];
    std::string beneficiarioPensao;

    // The taxes behind the flags of tax paid; the simplified model gives its carnê-leão of holder and
    // dependants together as the holder's.
    double retidoFonteTitular = 0;
    double retidoFonteDependentes = 0;
    double carneLeaoTitular = 0;
    double carneLeaoDependentes = 0;
    double impostoComplementar = 0;
    double impostoPagoExteriorDedutivel = 0;
    double retidoFonteLei11033 = 0;

    // The system the file is written on, as the tax authority's table names it.
    std::string nomeSistema;
    std::string versaoSistema;
};

} // namespace zirk
