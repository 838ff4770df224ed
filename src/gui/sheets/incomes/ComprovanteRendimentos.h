#pragma once

#include "facade/IFachadaZirk.h"

#include <string>

namespace zirk {

// The boxes of one income statement of a paying source, as the wizard gathers them, and their
// distribution into the declaration's sheets: an income from a legal entity, the exempt and the
// exclusive-taxation incomes and the payments in the complete model; the other-income record in the
// simplified one. Every part touched is saved through the facade.
struct ComprovanteRendimentos
{
    static constexpr const char *CodigoPrevidenciaPrivadaPadrao = "13";
    static constexpr const char *CodigoFAPI = "14";
    static constexpr const char *CodigoPensaoAlimenticia = "12";
    static constexpr const char *ComplementoDiarias = " Diárias e ajuda de custo";

    bool Dependente = false;
    std::string CPFDependente;
    std::string NomeFonte;
    std::string NIFonte;
    double Rendimentos = 0;
    double PrevidenciaOficial = 0;
    double PrevidenciaPrivada = 0;
    // "13" private pension, "14" FAPI, empty when no type was chosen.
    std::string CodigoPrevidenciaPrivada;
    double PensaoAlimenticia = 0;
    double ImpostoRetidoFonte = 0;
    double ParcelaIsentaAposentadoria = 0;
    double DiariasAjudaCusto = 0;
    double PensaoMolestiaGrave = 0;
    double TitularMicroEmpresa = 0;
    double Indenizacoes = 0;
    double OutrosIsentos = 0;
    std::string DescricaoOutrosIsentos;
    double DecimoTerceiro = 0;
    double OutrosExclusivos = 0;
    std::string DescricaoOutrosExclusivos;

    // The statement names a source or carries one of its taxable values.
    bool TemDadosFonte() const;
    double TotalIsentos() const;

    void Transportar(IFachadaZirk &fachada, const IdDeclaracao &id) const;

private:
    void IncluirRendimentoPJ(IFachadaZirk &fachada, const IdDeclaracao &id, bool completa) const;
    void TransportarCompleta(IFachadaZirk &fachada, const IdDeclaracao &id) const;
    void TransportarSimplificada(IFachadaZirk &fachada, const IdDeclaracao &id) const;
    static void IncluirPagamento(IFachadaZirk &fachada, const IdDeclaracao &id, const std::string &codigo,
                                 double valor);
};

} // namespace zirk
