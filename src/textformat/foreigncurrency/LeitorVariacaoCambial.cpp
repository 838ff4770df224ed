/*
 * Joins the flat records "70" to "78" back into items with their parts. The constructor indexes
 * the records and settles which of them begin an item of each kind, and in what order; the reading
 * methods then build new objects from those lists at each call. LerReais and LerEstrangeira serve
 * both the items of a single origin and the two halves of a mixed one. Parts are matched by
 * contributor, origin and number, but cash sales by currency. The reading methods pass over an
 * unknown origin, so VerificarOrigens has to be called separately to refuse it.
 */
#include "textformat/foreigncurrency/LeitorVariacaoCambial.h"

#include "model/common/Excecoes.h"
#include "textformat/foreigncurrency/CamposVCTXT.h"
#include "textformat/kit/CamposNoLayout.h"

#include <string>
#include <utility>

namespace zirk {

namespace {

// The records of the code that belong to the same contributor, origin and item as `registro`.
std::vector<const TRegistroTXT *> DoMesmoItem(const RegistrosPorCodigo &r, const std::string &codigo,
                                              const TRegistroTXT &registro)
{
    // Both the given record and those sought must have CD_ORIGEM and NR_ITEM, which holds for "70"
    // to "74" only. From a "71" of origin 3 and item 2, the "72" records of origin 3 and item 2
    // are taken, and those of origin 1 and item 2 are left out.
    return r.DaPessoa(
        codigo, RegistrosPorCodigo::Cpf(registro),
        {{"CD_ORIGEM", registro.Inteiro("CD_ORIGEM")}, {"NR_ITEM", registro.Inteiro("NR_ITEM")}});
}

// One part for each record, in the order given. Without records the result is an empty collection,
// not null.
template<class T>
std::unique_ptr<ColecaoPartesVC<T>> LerPartes(const std::vector<const TRegistroTXT *> &registros,
                                              const CamposTXT<T> &campos)
{
    std::vector<std::unique_ptr<T>> partes;
    for (const TRegistroTXT *registro : registros)
        LerCampos(*registro, campos, *partes.emplace_back(std::make_unique<T>()));
    return std::make_unique<ColecaoPartesVC<T>>(std::move(partes));
}

// The contributor and the number of the record, which every item and part carries.
void LerDono(const TRegistroTXT &registro, VariacaoCambial &item)
{
    // The field tables leave out the frame, so the owner has to be set apart from LerCampos.
    item.SetCPFContribuinte(RegistrosPorCodigo::Cpf(registro));
    item.SetNumeroItem(registro.Inteiro("NR_ITEM"));
}

// The identification of the "70" records of the same item; empty without one.
std::unique_ptr<IdentificacaoVC> LerIdentificacao(const RegistrosPorCodigo &r, const TRegistroTXT &registro)
{
    auto identificacao = std::make_unique<IdentificacaoVC>();
    // Every match is read into the same object, so a later "70" overwrites what an earlier one
    // gave.
    for (const TRegistroTXT *identificado : DoMesmoItem(r, "70", registro))
        LerCampos(*identificado, CamposVCTXT::Identificacao(), *identificacao);
    return identificacao;
}

// The instalments are sought with the record's own origin, so this works for a "71" of origin 1
// and of origin 3 alike.
void LerReais(const RegistrosPorCodigo &r, const TRegistroTXT &registro, ApuracaoVCReal &apuracao)
{
    LerDono(registro, apuracao);
    LerCampos(registro, CamposVCTXT::ApuracaoReal(), apuracao);
    apuracao.SetColecaoPrazoVCReal(LerPartes(DoMesmoItem(r, "72", registro), CamposVCTXT::PrazoReal()));
}

// The same steps as LerReais, with "73" for the result and "74" for the instalments.
void LerEstrangeira(const RegistrosPorCodigo &r, const TRegistroTXT &registro,
                    ApuracaoVCEstrangeira &apuracao)
{
    LerDono(registro, apuracao);
    LerCampos(registro, CamposVCTXT::ApuracaoEstrangeira(), apuracao);
    apuracao.SetColecaoPrazoVCE(LerPartes(DoMesmoItem(r, "74", registro), CamposVCTXT::PrazoEstrangeira()));
}

// The records of the code of that origin, in file order.
std::vector<const TRegistroTXT *> DaOrigem(const RegistrosPorCodigo &r, const std::string &codigo, int origem)
{
    std::vector<const TRegistroTXT *> daOrigem;
    for (const TRegistroTXT *registro : r.De(codigo))
        if (registro->Inteiro("CD_ORIGEM") == origem)
            daOrigem.push_back(registro);
    return daOrigem;
}

// One item per record: the record's assessment, read by `ler`, and the identification of the same item.
template<class T, class Ler>
LeitorVariacaoCambial::Itens<T> LerApurados(const RegistrosPorCodigo &r,
                                            const std::vector<const TRegistroTXT *> &registros, Ler ler)
{
    // T is handed to `ler` as the assessment itself, so it must be of the type that `ler` fills or
    // derive from it. An item whose "70" is absent is still returned, with a blank identification.
    LeitorVariacaoCambial::Itens<T> itens;
    for (const TRegistroTXT *registro : registros) {
        auto &item = *itens.emplace_back(std::make_unique<T>());
        ler(r, *registro, item);
        item.SetIdentificacaoVC(LerIdentificacao(r, *registro));
    }
    return itens;
}

// The last of the records, read by `ler` into a new part; nothing without a record.
template<class A, class Ler>
std::unique_ptr<A> LerParte(const RegistrosPorCodigo &r, const std::vector<const TRegistroTXT *> &registros,
                            Ler ler)
{
    std::unique_ptr<A> parte;
    for (const TRegistroTXT *registro : registros) {
        // A new object for each record keeps values of an earlier one from showing through in the
        // last. The earlier object is freed by the assignment.
        parte = std::make_unique<A>();
        ler(r, *registro, *parte);
    }
    return parte;
}

} // namespace

// The lists are drawn from m_registros, so it must stay declared before them in the class.
// Single-origin items begin at their result, "71" or "73"; mixed ones begin at the "70", since
// either of their results may be absent.
LeitorVariacaoCambial::LeitorVariacaoCambial(DocumentoTXT &documento, const RegistrosPorCodigo::Ordem &ordem)
    : m_registros(documento, {"70", "71", "72", "73", "74", "75", "76", "77", "78"})
    , m_reais(RegistrosPorCodigo::EmOrdem(DaOrigem(m_registros, "71", OrigemReais), ordem, MesmaPessoa))
    , m_estrangeiras(RegistrosPorCodigo::EmOrdem(DaOrigem(m_registros, "73", OrigemMoedaEstrangeira), ordem,
                                                 MesmaPessoa))
    , m_mistas(RegistrosPorCodigo::EmOrdem(DaOrigem(m_registros, "70", OrigemMista), ordem, MesmaPessoa))
    // A cash item's sales go by its currency, not by its number: cash items that share a number (as
    // the program keeps those it was given none) mix nothing.
    , m_especies(
          RegistrosPorCodigo::EmOrdem({m_registros.De("77").begin(), m_registros.De("77").end()}, ordem,
                                      [](const TRegistroTXT &, const TRegistroTXT &) { return false; }))
{
}

bool LeitorVariacaoCambial::MesmaPessoa(const TRegistroTXT &a, const TRegistroTXT &b)
{
    return RegistrosPorCodigo::Cpf(a) == RegistrosPorCodigo::Cpf(b);
}

std::vector<TransportesVariacaoCambial> LeitorVariacaoCambial::Transportes() const
{
    std::vector<TransportesVariacaoCambial> transportes;
    // A "78" has no item number, so only the CPF is set beside its fields.
    for (const TRegistroTXT *registro : m_registros.De("78")) {
        TransportesVariacaoCambial &transporte = transportes.emplace_back();
        transporte.SetCPFContribuinte(RegistrosPorCodigo::Cpf(*registro));
        LerCampos(*registro, CamposVCTXT::Transporte(), transporte);
    }
    return transportes;
}

LeitorVariacaoCambial::Itens<VariacaoCambialReais> LeitorVariacaoCambial::Reais() const
{
    return LerApurados<VariacaoCambialReais>(m_registros, m_reais, LerReais);
}

LeitorVariacaoCambial::Itens<VariacaoCambialMEstrangeira> LeitorVariacaoCambial::Estrangeiras() const
{
    return LerApurados<VariacaoCambialMEstrangeira>(m_registros, m_estrangeiras, LerEstrangeira);
}

LeitorVariacaoCambial::Itens<VariacaoCambialMista> LeitorVariacaoCambial::Mistas() const
{
    Itens<VariacaoCambialMista> mistas;
    for (const TRegistroTXT *registro : m_mistas) {
        VariacaoCambialMista &item = *mistas.emplace_back(std::make_unique<VariacaoCambialMista>());
        LerDono(*registro, item);
        // The part stays null when the item has no "71", and likewise below when it has no "73".
        item.SetApuracaoReal(
            LerParte<ApuracaoVCReal>(m_registros, DoMesmoItem(m_registros, "71", *registro), LerReais));
        item.SetApuracaoEstrangeira(LerParte<ApuracaoVCEstrangeira>(
            m_registros, DoMesmoItem(m_registros, "73", *registro), LerEstrangeira));
        item.SetIdentificacaoVC(LerIdentificacao(m_registros, *registro));
        // "75" has no CD_ORIGEM, so DoMesmoItem cannot serve here. The number comes from the item,
        // which LerDono must have filled before.
        item.SetColecaoICM(LerPartes(m_registros.DaPessoa("75", RegistrosPorCodigo::Cpf(*registro),
                                                          {{"NR_ITEM", item.GetNumeroItem()}}),
                                     CamposVCTXT::Consolidado()));
    }
    return mistas;
}

LeitorVariacaoCambial::Itens<Especie> LeitorVariacaoCambial::Especies() const
{
    Itens<Especie> especies;
    for (const TRegistroTXT *registro : m_especies) {
        Especie &especie = *especies.emplace_back(std::make_unique<Especie>());
        // The contributor and the currency must both be in the item before the loop below compares
        // the sales with them.
        LerDono(*registro, especie);
        LerCampos(*registro, CamposVCTXT::Especie(), especie);
        std::vector<const TRegistroTXT *> vendas;
        // With sales of one contributor in DOLAR, EURO and DOLAR, the DOLAR item takes the first
        // and the third, and its country from the third. Without a matching sale the country is
        // not set and the collection is empty.
        for (const TRegistroTXT *venda : m_registros.De("76"))
            if (RegistrosPorCodigo::Cpf(*venda) == especie.GetCPFContribuinte()
                && venda->ObterCampo("NM_MOEDA").GetConteudo() == especie.GetNomeMoeda()) {
                especie.SetNomePais(venda->ObterCampo("PAIS").GetConteudo());
                vendas.push_back(venda);
            }
        especie.SetColecaoCAE(LerPartes(vendas, CamposVCTXT::VendaEspecie()));
    }
    return especies;
}

void LeitorVariacaoCambial::VerificarOrigens() const
{
    // The range test relies on the three origins being consecutive: 0 and 4 are refused, 1 to 3
    // pass. Only the "70" records are looked at.
    for (const TRegistroTXT *registro : m_registros.De("70"))
        if (const int origem = registro->Inteiro("CD_ORIGEM"); origem < OrigemReais || origem > OrigemMista)
            throw EInvalido("Valor " + std::to_string(origem)
                            + " fora da faixa no campo CD_ORIGEM do registro " + registro->GetCodigo() + ".");
}

} // namespace zirk
