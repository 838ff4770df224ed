#pragma once

#include "model/capitalgains/BemImovelGanhoCapital.h"
#include "model/capitalgains/BemMovelGanhoCapital.h"
#include "model/capitalgains/BemParticipacaoSocietariaGanhoCapital.h"
#include "model/capitalgains/CalculoPrazoGanhoCapital.h"
#include "model/capitalgains/CustoAquisicaoParticipacaoSocietaria.h"
#include "model/capitalgains/ReducaoImovelGanhoCapital.h"
#include "model/capitalgains/ReformaImovelGanhoCapital.h"
#include "model/capitalgains/TransportesGanhoCapital.h"
#include "textformat/kit/CampoTXT.h"
#include "textformat/kit/RegistrosPorCodigo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zirk {

// How one file lays the capital-gains demonstrative out in records: the code of each part, the fields
// it is read with, and the few rules in which the files differ. The delivery file (FabricaGanhoCapital)
// and the capital-gains program's export file (FormatoGanhoCapital) lay it out each its own way, and
// LeitorGanhoCapital reads both.
struct DisposicaoGanhoCapital
{
    // The records of one code, each read into a new item through the table.
    template<class T> struct Parte
    {
        std::string codigo;
        CamposTXT<T> campos;
    };
    // An asset's own record, and what it takes of each record of its sale.
    template<class B> struct Bem
    {
        std::string codigo;
        CamposTXT<B> campos;
        CamposTXT<B> venda;
    };

    Parte<TransportesGanhoCapital> transporte;
    Bem<BemImovelGanhoCapital> imovel;
    Bem<BemMovelGanhoCapital> movel;
    Bem<BemParticipacaoSocietariaGanhoCapital> participacao;
    // The sale of an asset of any kind, of the asset's nature.
    std::string codigoVenda;
    // The months of a sale on credit, of the asset's nature, each put at its month.
    Parte<CalculoPrazoGanhoCapital> prazo;
    Parte<ReducaoImovelGanhoCapital> reducao;
    Parte<ReformaImovelGanhoCapital> reforma;
    Parte<CustoAquisicaoParticipacaoSocietaria> custo;

    // A file of several people: an asset's parts are the records of its contributor's CPF and item
    // number; otherwise of its item number alone.
    bool partesDaPessoa = false;
    // A record of a part that belongs to no asset of the file refuses the file, which would otherwise
    // lose it and leave its asset without it.
    bool partesSoltasRecusadas = false;
    // Not empty: a property whose reduction is single takes its one reduction from its own record
    // through these fields, and no reduction record.
    CamposTXT<ReducaoImovelGanhoCapital> reducaoUnica;
    // A property takes its reform records only when its "IN_REFORMA" says "S".
    bool reformasSoIndicadas = false;
    // The sums of what the months received, withheld and owed after compensation, every record of
    // the asset counted (a month outside the year too), become the asset's totals; without a record
    // the asset keeps its own.
    bool totaisDosMeses = false;
    // The order in which the assets of a kind are taken (negative: the first goes first), under which
    // no two may be equal; none: the file's order, repeated assets taken as they come.
    RegistrosPorCodigo::Ordem ordem;
};

// The capital-gains items of records "60" to "68" and their totals, read alike from the delivery file
// and from the capital-gains program's export file as each lays them out (DisposicaoGanhoCapital). An
// asset's parts are matched to it by its item number (and its CPF where the file has several people)
// and, where the record has one, its nature. Reading stores nothing.
class LeitorGanhoCapital
{
public:
    template<class T> using Itens = std::vector<std::unique_ptr<T>>;

    // The kind of asset a sale or a month belongs to, in "CD_NATUR".
    static constexpr int NaturezaImovel = 1;
    static constexpr int NaturezaMovel = 2;
    static constexpr int NaturezaParticipacao = 3;
    static constexpr const char *BemRepetido = RegistrosPorCodigo::BemRepetido;
    static constexpr const char *ParteSemBem = "O registro %s do bem de número %d do CPF %s não pertence a "
                                               "nenhum bem do arquivo. Nenhum dado foi lido.";

    // The disposition outlives the reader (each file keeps its own for the whole run). Under an order,
    // a file that names one asset twice (its details could be either's) is refused here with
    // EInvalido BemRepetido; where the disposition says so, one with a part of no asset with EInvalido
    // ParteSemBem.
    LeitorGanhoCapital(DocumentoTXT &documento, const DisposicaoGanhoCapital &disposicao);

    const RegistrosPorCodigo &Registros() const { return m_registros; }

    std::vector<TransportesGanhoCapital> Transportes() const;
    Itens<BemImovelGanhoCapital> Imoveis() const;
    Itens<BemMovelGanhoCapital> Moveis() const;
    Itens<BemParticipacaoSocietariaGanhoCapital> Participacoes() const;

private:
    // The asset records of a kind in the order they are taken.
    std::vector<const TRegistroTXT *> EmOrdem(const std::string &codigo) const;
    // EInvalido ParteSemBem for the first record of a part that belongs to no asset of the file.
    void RecusarPartesSoltas() const;
    // Whether `parte` belongs to one of the asset records `principais`.
    bool PertenceA(const TRegistroTXT &parte, const std::vector<const TRegistroTXT *> &principais) const;
    // The records of the code that belong to the asset of `principal`, of that nature where not 0.
    std::vector<const TRegistroTXT *> Partes(const std::string &codigo, const TRegistroTXT &principal,
                                             int natureza = 0) const;
    // What every kind takes last: its sale and its months.
    template<class B>
    void LerVenda(const TRegistroTXT &principal, int natureza, const CamposTXT<B> &venda, B &bem) const;
    // One asset per record of `principais`: its own fields, what `completar` adds of its parts, then
    // its sale and its months.
    template<class B, class Completar>
    Itens<B> LerBens(const std::vector<const TRegistroTXT *> &principais,
                     const DisposicaoGanhoCapital::Bem<B> &disposto, int natureza, Completar completar) const;

    const DisposicaoGanhoCapital &m_disposicao;
    RegistrosPorCodigo m_registros;
    std::vector<const TRegistroTXT *> m_imoveis, m_moveis, m_participacoes;
};

} // namespace zirk
