/*
 * Writes the foreign-currency items of a declaration as records "70" to "78" and reads such
 * records back into storage. On the way out, GerarRegistros fetches each section from the
 * registry, turns its items into records through a local collector and returns the list sorted. On
 * the way in, LerRegistros lets LeitorVariacaoCambial build the items and then replaces what is
 * stored, kind by kind. Both directions go by one order, CompararRegistros, so a change to its
 * keys affects reading as well as writing.
 */
#include "textformat/declaration/FabricaGravacaoVCambial.h"

#include "facade/IFachadaZirk.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "model/foreigncurrency/Especie.h"
#include "model/foreigncurrency/IIteratorVariacaoCambial.h"
#include "model/foreigncurrency/VariacaoCambialMEstrangeira.h"
#include "model/foreigncurrency/VariacaoCambialMista.h"
#include "model/foreigncurrency/VariacaoCambialReais.h"
#include "textformat/declaration/ExecutarESalvar.h"
#include "textformat/foreigncurrency/CamposVCTXT.h"
#include "textformat/foreigncurrency/LeitorVariacaoCambial.h"
#include "textformat/foreigncurrency/TRegistroVCTXT.h"
#include "textformat/kit/CamposNoLayout.h"
#include "textformat/kit/DocumentoTXT.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace zirk {

namespace {

// Taken from the reader, so that the two sides cannot come to disagree on the numbers in
// CD_ORIGEM.
constexpr int OrigemReais = LeitorVariacaoCambial::OrigemReais;
constexpr int OrigemMoedaEstrangeira = LeitorVariacaoCambial::OrigemMoedaEstrangeira;
constexpr int OrigemMista = LeitorVariacaoCambial::OrigemMista;

// The records of one declaration, each made with its contributor's CPF.
class Registros
{
public:
    // Makes a record of the given code, fills it through the table and leaves it as the target of
    // Origem, Texto and Item. The item's type is open because each code has a table over its own
    // entity.
    template<class T>
    void Adicionar(const std::string &codigo, const std::string &cpf, const CamposTXT<T> &campos,
                   const T &item)
    {
        auto registro = std::make_unique<TRegistroVCTXT>(DocumentoTXT::TipoDeclaracao, codigo);
        registro->ObterCampo("NR_CPF").SetConteudo(cpf);
        GravarCampos(*registro, campos, item);
        // The list takes ownership and gives back a plain pointer, which is what the later setters
        // work on.
        m_ultimo = m_lista->Adicionar(std::move(registro));
    }

    // The item's number and the origin of its result, on the record just added.
    void Origem(const VariacaoCambial &item, int origem)
    {
        m_ultimo->ObterCampo("CD_ORIGEM").SetConteudoInteiro(origem);
        Item(item);
    }

    // For a field that a record takes from an entity other than the one its table covers, as "76"
    // takes its country and currency.
    void Texto(const char *campo, const std::string &valor)
    {
        m_ultimo->ObterCampo(campo).SetConteudo(valor);
    }

    // Sets the number alone, for "75" and "77", which get no origin here; Origem calls it for "70"
    // to "74".
    void Item(const VariacaoCambial &item)
    {
        m_ultimo->ObterCampo("NR_ITEM").SetConteudoInteiro(item.GetNumeroItem());
    }

    // Call it last: it moves every record out of m_lista into the list it returns.
    std::unique_ptr<ListaRegistros> Ordenados()
    {
        std::vector<TRegistroTXT *> ordem = m_lista->Itens();
        // The sort has to be stable, because CompararRegistros returns 0 for some different
        // records, any two "78" for instance, and those must come out in the order they were
        // added.
        std::stable_sort(ordem.begin(), ordem.end(), [](const TRegistroTXT *a, const TRegistroTXT *b) {
            return FabricaGravacaoVCambial::CompararRegistros(*a, *b) < 0;
        });
        auto ordenados = std::make_unique<ListaRegistros>();
        for (TRegistroTXT *registro : ordem)
            ordenados->Adicionar(m_lista->Retirar(registro));
        return ordenados;
    }

private:
    std::unique_ptr<ListaRegistros> m_lista = std::make_unique<ListaRegistros>();
    // Not owned: it points at a record of the list. Null until the first Adicionar, so Origem,
    // Texto and Item need one before them.
    TRegistroTXT *m_ultimo = nullptr;
};

// A null collection counts as an empty one.
template<class T, class Parte> void ParaCada(const ColecaoPartesVC<T> *partes, Parte &&parte)
{
    if (partes)
        for (T *item : partes->GetLista())
            parte(*item);
}

// Entries that are null or not a T are passed over silently, since dynamic_cast gives null for
// both.
template<class T, class F> void ParaCadaItem(const IIteratorVariacaoCambial &itens, F &&f)
{
    for (int i = 0; i < itens.Quantidade(); ++i)
        if (auto *item = dynamic_cast<T *>(itens.GetItem(i)))
            f(*item);
}

// The identification, written when the item has one.
void AdicionarIdentificacao(Registros &registros, const VariacaoCambial &item,
                            const IdentificacaoVC *identificacao, int origem)
{
    // An item without an identification still gets its "70", filled from this empty one and then
    // given its number and origin.
    static const IdentificacaoVC vazia;
    registros.Adicionar("70", item.GetCPFContribuinte(), CamposVCTXT::Identificacao(),
                        identificacao ? *identificacao : vazia);
    registros.Origem(item, origem);
}

// The result in reais and its instalments, under the number of the item they belong to.
void AdicionarReais(Registros &registros, const VariacaoCambial &item, const ApuracaoVCReal &apuracao,
                    int origem)
{
    // The CPF comes from the result, the number and origin from the item. For an item wholly in
    // reais both arguments are the same object; a mixed item passes one of its parts as the
    // result.
    registros.Adicionar("71", apuracao.GetCPFContribuinte(), CamposVCTXT::ApuracaoReal(), apuracao);
    registros.Origem(item, origem);
    ParaCada(apuracao.GetColecaoPrazoVCReal(), [&](const PrazoVC &prazo) {
        // The instalment borrows the CPF of its result and the number and origin of the item,
        // which tie the "72" back to its "71".
        registros.Adicionar("72", apuracao.GetCPFContribuinte(), CamposVCTXT::PrazoReal(), prazo);
        registros.Origem(item, origem);
    });
}

// The counterpart of AdicionarReais for results in foreign currency: one "73", then a "74" for
// each instalment. A result without an instalment collection leaves the "73" alone.
void AdicionarEstrangeira(Registros &registros, const VariacaoCambial &item,
                          const ApuracaoVCEstrangeira &apuracao, int origem)
{
    registros.Adicionar("73", apuracao.GetCPFContribuinte(), CamposVCTXT::ApuracaoEstrangeira(), apuracao);
    registros.Origem(item, origem);
    ParaCada(apuracao.GetColecaoPrazoVCE(), [&](const PrazoVCEstrangeira &prazo) {
        registros.Adicionar("74", apuracao.GetCPFContribuinte(), CamposVCTXT::PrazoEstrangeira(), prazo);
        registros.Origem(item, origem);
    });
}

// Stops at the first section that holds an item, so one item in reais spares the other three
// queries. The transported totals are not looked at.
bool TemItens(IFachadaZirk &fachada, const IdDeclaracao &id)
{
    return fachada.Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisReais(id)->Quantidade() > 0
        || fachada.Cadastro<CadastroVariacaoCambial>()
               .RecuperarVariacoesCambiaisMoedaEstrangeira(id)
               ->Quantidade()
        > 0
        || fachada.Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisMistas(id)->Quantidade() > 0
        || fachada.Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisEspecie(id)->Quantidade()
        > 0;
}

// Compares rather than subtracts, since a - b can overflow for numbers far apart.
int CompararNumeros(int a, int b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Goes by character code and not by the rules of a language, so "b" comes after "Z". The result is
// brought to -1, 0 or 1.
int CompararTextos(const std::string &a, const std::string &b)
{
    const int comparado = a.compare(b);
    return comparado < 0 ? -1 : (comparado > 0 ? 1 : 0);
}

} // namespace

std::unique_ptr<ListaRegistros> FabricaGravacaoVCambial::GerarRegistros(IFachadaZirk &fachada,
                                                                        const IdDeclaracao &id)
{
    if (!TemItens(fachada, id))
        return std::make_unique<ListaRegistros>();
    // The order of the blocks below decides only between ties, because Ordenados sorts at the end:
    // the "78" records go in first and still come out after the "77".
    Registros registros;
    for (const TransportesVariacaoCambial &transporte :
         fachada.Cadastro<CadastroVariacaoCambial>().RecuperarItensTransporteVariacaoCambial(id))
        registros.Adicionar("78", transporte.GetCPFContribuinte(), CamposVCTXT::Transporte(), transporte);
    ParaCadaItem<VariacaoCambialReais>(
        *fachada.Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisReais(id),
        [&](const auto &item) {
            AdicionarIdentificacao(registros, item, item.GetIdentificacaoVC(), OrigemReais);
            AdicionarReais(registros, item, item, OrigemReais);
        });
    ParaCadaItem<VariacaoCambialMEstrangeira>(
        *fachada.Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisMoedaEstrangeira(id),
        [&](const auto &item) {
            AdicionarIdentificacao(registros, item, item.GetIdentificacaoVC(), OrigemMoedaEstrangeira);
            AdicionarEstrangeira(registros, item, item, OrigemMoedaEstrangeira);
        });
    // Fetched once and walked twice, first for the results and then for the consolidated months.
    const auto mistas = fachada.Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisMistas(id);
    ParaCadaItem<VariacaoCambialMista>(*mistas, [&](const VariacaoCambialMista &item) {
        AdicionarIdentificacao(registros, item, item.GetIdentificacaoVC(), OrigemMista);
        // Either half may be absent. With both, the item leaves a "71" and a "73" under one number
        // and the same mixed origin; with neither, this pass writes only its "70".
        if (item.GetApuracaoReal())
            AdicionarReais(registros, item, *item.GetApuracaoReal(), OrigemMista);
        if (item.GetApuracaoEstrangeira())
            AdicionarEstrangeira(registros, item, *item.GetApuracaoEstrangeira(), OrigemMista);
    });
    ParaCadaItem<VariacaoCambialMista>(*mistas, [&](const VariacaoCambialMista &item) {
        ParaCada(item.GetColecaoICM(), [&](const ImpostoConsolidadoMistoVC &mes) {
            registros.Adicionar("75", item.GetCPFContribuinte(), CamposVCTXT::Consolidado(), mes);
            registros.Item(item);
        });
    });
    ParaCadaItem<Especie>(
        *fachada.Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisEspecie(id),
        [&](const Especie &item) {
            // Country and currency are copied from the item onto each sale because they are the
            // first two sort keys of "76". An item without sales leaves only its "77".
            ParaCada(item.GetColecaoCAE(), [&](const CustoAlienacaoEspecie &venda) {
                registros.Adicionar("76", item.GetCPFContribuinte(), CamposVCTXT::VendaEspecie(), venda);
                registros.Texto("PAIS", item.GetNomePais());
                registros.Texto("NM_MOEDA", item.GetNomeMoeda());
            });
            registros.Adicionar("77", item.GetCPFContribuinte(), CamposVCTXT::Especie(), item);
            registros.Item(item);
        });
    return registros.Ordenados();
}

void FabricaGravacaoVCambial::LerRegistros(IFachadaZirk &fachada, const IdDeclaracao &id,
                                           DocumentoTXT &documento)
{
    // The items in the order the file is written in, so that a copy read, written and read again is
    // the same: the instalments of two items that the order ties keep their places.
    const LeitorVariacaoCambial leitor(documento, CompararRegistros);
    // The reader must be built before this line: if building it throws, the stored document is
    // still untouched.
    fachada.Cadastro<CadastroVariacaoCambial>().LimparVariacaoCambial(id);
    fachada.Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisReais(id);
    // What was included before a failure stays stored.
    ExecutarESalvar(
        [&] {
            for (const TransportesVariacaoCambial &transporte : leitor.Transportes())
                fachada.Cadastro<CadastroVariacaoCambial>().IncluirTransporteVariacaoCambial(id, transporte);
            // Stands before the first item is included, so a refusal here leaves no item of the
            // file in the document.
            leitor.VerificarOrigens();
            for (const auto &item : leitor.Reais())
                fachada.Cadastro<CadastroVariacaoCambial>().IncluirVariacaoCambialReais(id, *item);
            for (const auto &item : leitor.Estrangeiras())
                fachada.Cadastro<CadastroVariacaoCambial>().IncluirVariacaoCambialMoedaEstrangeira(id, *item);
            for (const auto &item : leitor.Mistas())
                fachada.Cadastro<CadastroVariacaoCambial>().IncluirVariacaoCambialMista(id, *item);
            for (const auto &item : leitor.Especies())
                fachada.Cadastro<CadastroVariacaoCambial>().IncluirVariacaoCambialEspecie(id, *item);
        },
        [&] { fachada.Cadastro<CadastroVariacaoCambial>().SalvarVariacaoCambial(id); });
}

// Orders by record code, then by the keys of that code in turn, stopping at the first that
// differs. Two "70" records of one origin with NR_ITEM 2 and 10 give -1, as the numbers are
// compared and not their digits.
int FabricaGravacaoVCambial::CompararRegistros(const TRegistroTXT &a, const TRegistroTXT &b)
{
    // std::stoi throws on a code that does not begin with a number, such as "T9", so only numeric
    // codes may come here.
    if (const int codigo = CompararNumeros(std::stoi(a.GetCodigo()), std::stoi(b.GetCodigo())); codigo != 0)
        return codigo;
    const auto inteiro = [&](const char *campo) {
        return CompararNumeros(a.Inteiro(campo), b.Inteiro(campo));
    };
    const auto data = [&](const char *campo) {
        const double da = a.ObterCampo(campo).GetConteudoData(), db = b.ObterCampo(campo).GetConteudoData();
        return da < db ? -1 : (da > db ? 1 : 0);
    };
    const auto texto = [&](const char *campo) {
        return CompararTextos(a.ObterCampo(campo).GetConteudo(), b.ObterCampo(campo).GetConteudo());
    };
    // The keys are functions so that a field is read only when the keys before it tied. They refer
    // to locals of this call and must not outlive it.
    std::vector<std::function<int()>> chaves;
    const std::string &codigo = a.GetCodigo();
    if (codigo == "70" || codigo == "71" || codigo == "73")
        chaves = {[&] { return inteiro("CD_ORIGEM"); },
                  [&] {
                      return inteiro("NR_ITEM");
                  }};
    else if (codigo == "72" || codigo == "74")
        chaves = {[&] { return inteiro("CD_ORIGEM"); }, [&] { return data("DT_RECPARC"); },
                  [&] {
                      // NR_ITEM is not a key of instalments: within one origin, an instalment of
                      // item 2 with an earlier date goes ahead of one of item 1.
                      return inteiro("NR_ORDEM");
                  }};
    else if (codigo == "75")
        chaves = {[&] { return inteiro("NR_ITEM"); },
                  [&] {
                      return data("DT_DATA");
                  }};
    else if (codigo == "76")
        chaves = {[&] { return texto("PAIS"); }, [&] { return texto("NM_MOEDA"); },
                  [&] {
                      return inteiro("NR_ITEM");
                  }};
    else if (codigo == "77")
        chaves = {[&] {
            return inteiro("NR_ITEM");
        }};
    for (const auto &chave : chaves)
        if (const int comparado = chave(); comparado != 0)
            return comparado;
    // Reached on a full tie, and for "78", which has no keys.
    return 0;
}

} // namespace zirk
