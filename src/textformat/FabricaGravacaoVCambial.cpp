/*
 * Turns a declaration's foreign-currency document into records "70" to "78" of the text file, and
 * such records back into the document. Writing walks the sections of the facade, gathers records
 * in a Registros object and returns them sorted by CompararRegistros. Reading first takes the
 * records out of the file by code, then clears the stored document and rebuilds it item by item
 * through the facade. The two directions meet in the linking fields: the CPF, the origin and the
 * item number tie a result and its instalments to their "70", while the currency's name ties a
 * sale in cash to its "77".
 */
#include "textformat/FabricaGravacaoVCambial.h"

#include "facade/IFachadaZirk.h"
#include "model/common/Excecoes.h"
#include "model/foreigncurrency/Especie.h"
#include "model/foreigncurrency/IIteratorVariacaoCambial.h"
#include "model/foreigncurrency/VariacaoCambialMEstrangeira.h"
#include "model/foreigncurrency/VariacaoCambialMista.h"
#include "model/foreigncurrency/VariacaoCambialReais.h"
#include "textformat/CampoTXT.h"
#include "textformat/CamposVCTXT.h"
#include "textformat/DocumentoTXT.h"
#include "textformat/ExecutarESalvar.h"
#include "textformat/TRegistroVCTXT.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace zirk {

namespace {

// Where an item's result comes from, in "CD_ORIGEM".
constexpr int OrigemReais = 1;
constexpr int OrigemMoedaEstrangeira = 2;
// A mixed item can own both a "71" and a "73". The origin is what keeps the "71" of mixed item 1
// apart from the "71" of reais item 1 when the same contributor has both.
constexpr int OrigemMista = 3;

// The records of one declaration, each made with its contributor's CPF.
class Registros
{
public:
    // The list takes ownership of the record and m_ultimo keeps pointing at it, so the methods
    // below can fill in what belongs to the parent item rather than to the part being written.
    template<class T>
    void Adicionar(const std::string &codigo, const std::string &cpf, const CamposTXT<T> &campos,
                   const T &item)
    {
        auto registro = std::make_unique<TRegistroVCTXT>(DocumentoTXT::TipoDeclaracao, codigo);
        registro->ObterCampo("NR_CPF").SetConteudo(cpf);
        GravarCampos(*registro, campos, item);
        m_ultimo = m_lista->Adicionar(std::move(registro));
    }

    // The item's number and the origin of its result, on the record just added.
    void Origem(const VariacaoCambial &item, int origem)
    {
        m_ultimo->ObterCampo("CD_ORIGEM").SetConteudoInteiro(origem);
        Item(item);
    }

    // For fields whose value lives in the parent: a sale "76" gets its country and currency this
    // way. Like Origem and Item, it needs an earlier call to Adicionar, since m_ultimo starts out
    // null.
    void Texto(const char *campo, const std::string &valor)
    {
        m_ultimo->ObterCampo(campo).SetConteudo(valor);
    }

    // Called directly, without Origem, for "75" and "77", which are given no origin here.
    void Item(const VariacaoCambial &item)
    {
        m_ultimo->ObterCampo("NR_ITEM").SetConteudoInteiro(item.GetNumeroItem());
    }

    // Moves the records out of m_lista into the list returned, so it is the last call to make on
    // this object.
    std::unique_ptr<ListaRegistros> Ordenados()
    {
        // A copy of the pointers, because the loop below takes records out of m_lista while it
        // walks this order.
        std::vector<TRegistroTXT *> ordem = m_lista->Itens();
        // The sort has to be stable: records that compare equal, such as all the "78", keep the
        // order in which they were added.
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
    TRegistroTXT *m_ultimo = nullptr;
};

// A null collection counts as an empty one, so callers can pass the getter's result unchecked.
template<class T, class Parte> void ParaCada(const ColecaoPartesVC<T> *partes, Parte &&parte)
{
    if (partes)
        for (T *item : partes->GetLista())
            parte(*item);
}

// An entry that is null or not a T is skipped by the cast, and the callback gets only items of the
// type it expects.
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
    // Stands in for a missing identification, so that every item still gets its "70". Reading
    // starts from the "70", and without one the item's results and instalments would never be
    // picked up.
    static const IdentificacaoVC vazia;
    registros.Adicionar("70", item.GetCPFContribuinte(), CamposVCTXT::Identificacao(),
                        identificacao ? *identificacao : vazia);
    registros.Origem(item, origem);
}

// The result in reais and its instalments, under the number of the item they belong to.
void AdicionarReais(Registros &registros, const VariacaoCambial &item, const ApuracaoVCReal &apuracao,
                    int origem)
{
    // The CPF comes from the result but the item number from the item. Reading looks for this
    // record under the CPF of the "70", so the two CPFs have to agree for the item to be rebuilt
    // whole.
    registros.Adicionar("71", apuracao.GetCPFContribuinte(), CamposVCTXT::ApuracaoReal(), apuracao);
    registros.Origem(item, origem);
    ParaCada(apuracao.GetColecaoPrazoVCReal(), [&](const PrazoVC &prazo) {
        registros.Adicionar("72", apuracao.GetCPFContribuinte(), CamposVCTXT::PrazoReal(), prazo);
        registros.Origem(item, origem);
    });
}

// Same scheme as AdicionarReais, with "73" for the result and "74" for its instalments. For an
// item wholly in foreign currency, item and apuracao are the same object; for a mixed one,
// apuracao is a part of it.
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

// Stops at the first section that holds an item. The totals carried are not looked at, so they
// alone do not count as content.
bool TemItens(IFachadaZirk &fachada, const IdDeclaracao &id)
{
    return fachada.RecuperarVariacoesCambiaisReais(id)->Quantidade() > 0
        || fachada.RecuperarVariacoesCambiaisMoedaEstrangeira(id)->Quantidade() > 0
        || fachada.RecuperarVariacoesCambiaisMistas(id)->Quantidade() > 0
        || fachada.RecuperarVariacoesCambiaisEspecie(id)->Quantidade() > 0;
}

// ---- reading

// The records of one code, held while their rows are read.
class Lidos
{
public:
    Lidos(DocumentoTXT &documento, const std::string &codigo)
        : m_registros(documento.ObterRegistros(codigo))
    {
    }

    // The records of that contributor whose fields hold those numbers.
    std::vector<const TRegistroTXT *> De(const std::string &cpf,
                                         std::initializer_list<std::pair<const char *, int>> numeros) const
    {
        std::vector<const TRegistroTXT *> encontrados;
        for (const TRegistroTXT *registro : m_registros->Itens()) {
            // The CPF is compared as text and the other fields by their integer value. Asking for
            // origin 3 and item 2 returns that contributor's records holding both numbers, in list
            // order; once one test fails, the remaining fields are not looked up.
            bool igual = registro->ObterCampo("NR_CPF").GetConteudo() == cpf;
            for (const auto &[campo, numero] : numeros)
                igual = igual && registro->ObterCampo(campo).GetConteudoInteiro() == numero;
            if (igual)
                encontrados.push_back(registro);
        }
        return encontrados;
    }

    const std::vector<TRegistroTXT *> &Todos() const { return m_registros->Itens(); }

private:
    std::unique_ptr<ListaRegistros> m_registros;
};

struct RegistrosVC
{
    explicit RegistrosVC(DocumentoTXT &documento)
        : identificacoes(documento, "70")
        , reais(documento, "71")
        , prazosReais(documento, "72")
        , estrangeiras(documento, "73")
        , prazosEstrangeiros(documento, "74")
        , consolidados(documento, "75")
        , vendasEspecie(documento, "76")
        , especies(documento, "77")
        , transportes(documento, "78")
    {
    }

    // Members are initialised in the order declared here, which the constructor's list follows.
    Lidos identificacoes, reais, prazosReais, estrangeiras, prazosEstrangeiros, consolidados, vendasEspecie,
        especies, transportes;
};

std::string Cpf(const TRegistroTXT &registro)
{
    return registro.ObterCampo("NR_CPF").GetConteudo();
}

int Numero(const TRegistroTXT &registro, const char *campo)
{
    return registro.ObterCampo(campo).GetConteudoInteiro();
}

// Keeps the order of the records, one part for each. With no records the result is an empty
// collection, not a null pointer.
template<class T>
std::unique_ptr<ColecaoPartesVC<T>> LerPartes(const std::vector<const TRegistroTXT *> &registros,
                                              const CamposTXT<T> &campos)
{
    std::vector<std::unique_ptr<T>> partes;
    for (const TRegistroTXT *registro : registros)
        LerCampos(*registro, campos, *partes.emplace_back(std::make_unique<T>()));
    return std::make_unique<ColecaoPartesVC<T>>(std::move(partes));
}

// Fills the item and its identification from the same "70". It has to run before the
// identification is moved into the item, because the caller's pointer is null afterwards.
void LerIdentificacao(const TRegistroTXT &registro, VariacaoCambial &item, IdentificacaoVC &identificacao)
{
    item.SetCPFContribuinte(Cpf(registro));
    item.SetNumeroItem(Numero(registro, "NR_ITEM"));
    LerCampos(registro, CamposVCTXT::Identificacao(), identificacao);
}

// The object filled is the item itself for an item in reais, and a separate result for a mixed
// one.
void LerReais(const RegistrosVC &r, ApuracaoVCReal &apuracao, const std::string &cpf, int origem, int numero)
{
    apuracao.SetCPFContribuinte(cpf);
    apuracao.SetNumeroItem(numero);
    // Matches are read in turn into the same object. With no match the result keeps its initial
    // values and the item is still included.
    for (const TRegistroTXT *registro : r.reais.De(cpf, {{"CD_ORIGEM", origem}, {"NR_ITEM", numero}}))
        LerCampos(*registro, CamposVCTXT::ApuracaoReal(), apuracao);
    apuracao.SetColecaoPrazoVCReal(LerPartes(
        r.prazosReais.De(cpf, {{"CD_ORIGEM", origem}, {"NR_ITEM", numero}}), CamposVCTXT::PrazoReal()));
}

// Counterpart of LerReais for "73" and "74", found by the same three values.
void LerEstrangeira(const RegistrosVC &r, ApuracaoVCEstrangeira &apuracao, const std::string &cpf, int origem,
                    int numero)
{
    apuracao.SetCPFContribuinte(cpf);
    apuracao.SetNumeroItem(numero);
    for (const TRegistroTXT *registro : r.estrangeiras.De(cpf, {{"CD_ORIGEM", origem}, {"NR_ITEM", numero}}))
        LerCampos(*registro, CamposVCTXT::ApuracaoEstrangeira(), apuracao);
    apuracao.SetColecaoPrazoVCE(
        LerPartes(r.prazosEstrangeiros.De(cpf, {{"CD_ORIGEM", origem}, {"NR_ITEM", numero}}),
                  CamposVCTXT::PrazoEstrangeira()));
}

// One item of the origin its "70" names; an origin outside the three is refused naming the record.
void LerItem(IFachadaZirk &fachada, const IdDeclaracao &id, const RegistrosVC &r,
             const TRegistroTXT &registro)
{
    const std::string cpf = Cpf(registro);
    const int numero = Numero(registro, "NR_ITEM");
    auto identificacao = std::make_unique<IdentificacaoVC>();
    switch (const int origem = Numero(registro, "CD_ORIGEM")) {
    case OrigemReais: {
        VariacaoCambialReais item;
        LerIdentificacao(registro, item, *identificacao);
        item.SetIdentificacaoVC(std::move(identificacao));
        LerReais(r, item, cpf, origem, numero);
        fachada.IncluirVariacaoCambialReais(id, item);
        return;
    }
    case OrigemMoedaEstrangeira: {
        VariacaoCambialMEstrangeira item;
        LerIdentificacao(registro, item, *identificacao);
        item.SetIdentificacaoVC(std::move(identificacao));
        LerEstrangeira(r, item, cpf, origem, numero);
        fachada.IncluirVariacaoCambialMoedaEstrangeira(id, item);
        return;
    }
    case OrigemMista: {
        VariacaoCambialMista item;
        LerIdentificacao(registro, item, *identificacao);
        item.SetIdentificacaoVC(std::move(identificacao));
        // Both results are created whether or not the file holds a "71" or a "73" for the item, so
        // a mixed item read here has neither of them null.
        auto reais = std::make_unique<ApuracaoVCReal>();
        LerReais(r, *reais, cpf, origem, numero);
        item.SetApuracaoReal(std::move(reais));
        auto estrangeira = std::make_unique<ApuracaoVCEstrangeira>();
        LerEstrangeira(r, *estrangeira, cpf, origem, numero);
        item.SetApuracaoEstrangeira(std::move(estrangeira));
        // The monthly records are written without an origin, so contributor and item number alone
        // select them.
        item.SetColecaoICM(
            LerPartes(r.consolidados.De(cpf, {{"NR_ITEM", numero}}), CamposVCTXT::Consolidado()));
        fachada.IncluirVariacaoCambialMista(id, item);
        return;
    }
    default:
        // An origin of 4 in a "70" gives "Valor 4 fora da faixa no campo CD_ORIGEM do registro
        // 70." and ends the reading; the items after it are not included.
        throw EInvalido("Valor " + std::to_string(origem) + " fora da faixa no campo CD_ORIGEM do registro "
                        + registro.GetCodigo() + ".");
    }
}

// A currency in cash and the sales of the same contributor and currency, which name its country.
void LerEspecie(IFachadaZirk &fachada, const IdDeclaracao &id, const RegistrosVC &r,
                const TRegistroTXT &registro)
{
    Especie especie;
    especie.SetCPFContribuinte(Cpf(registro));
    especie.SetNumeroItem(Numero(registro, "NR_ITEM"));
    // Has to come before the loop, which compares each sale with the currency name held by the
    // object.
    LerCampos(registro, CamposVCTXT::Especie(), especie);
    std::vector<const TRegistroTXT *> vendas;
    for (const TRegistroTXT *venda : r.vendasEspecie.Todos())
        if (Cpf(*venda) == especie.GetCPFContribuinte()
            && venda->ObterCampo("NM_MOEDA").GetConteudo() == especie.GetNomeMoeda()) {
            // Each matching sale sets the country again, so the last one decides. A currency
            // without sales gets none from this loop.
            especie.SetNomePais(venda->ObterCampo("PAIS").GetConteudo());
            vendas.push_back(venda);
        }
    especie.SetColecaoCAE(LerPartes(vendas, CamposVCTXT::VendaEspecie()));
    fachada.IncluirVariacaoCambialEspecie(id, especie);
}

// Compares instead of subtracting, since a difference such as INT_MIN - 1 would overflow and give
// the wrong sign.
int CompararNumeros(int a, int b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Orders by character codes, not by the rules of a language: "Z" goes before "a". The result is
// reduced to -1, 0 or 1.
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
    Registros registros;
    for (const TransportesVariacaoCambial &transporte : fachada.RecuperarItensTransporteVariacaoCambial(id))
        registros.Adicionar("78", transporte.GetCPFContribuinte(), CamposVCTXT::Transporte(), transporte);
    ParaCadaItem<VariacaoCambialReais>(*fachada.RecuperarVariacoesCambiaisReais(id), [&](const auto &item) {
        AdicionarIdentificacao(registros, item, item.GetIdentificacaoVC(), OrigemReais);
        // The item is passed twice because it is also its own result; a mixed item passes a
        // separate object instead.
        AdicionarReais(registros, item, item, OrigemReais);
    });
    ParaCadaItem<VariacaoCambialMEstrangeira>(
        *fachada.RecuperarVariacoesCambiaisMoedaEstrangeira(id), [&](const auto &item) {
            AdicionarIdentificacao(registros, item, item.GetIdentificacaoVC(), OrigemMoedaEstrangeira);
            AdicionarEstrangeira(registros, item, item, OrigemMoedaEstrangeira);
        });
    // Kept in a variable because the mixed items are walked twice, first for their results and
    // then for their monthly records.
    const auto mistas = fachada.RecuperarVariacoesCambiaisMistas(id);
    ParaCadaItem<VariacaoCambialMista>(*mistas, [&](const VariacaoCambialMista &item) {
        AdicionarIdentificacao(registros, item, item.GetIdentificacaoVC(), OrigemMista);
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
    ParaCadaItem<Especie>(*fachada.RecuperarVariacoesCambiaisEspecie(id), [&](const Especie &item) {
        ParaCada(item.GetColecaoCAE(), [&](const CustoAlienacaoEspecie &venda) {
            registros.Adicionar("76", item.GetCPFContribuinte(), CamposVCTXT::VendaEspecie(), venda);
            registros.Texto("PAIS", item.GetNomePais());
            registros.Texto("NM_MOEDA", item.GetNomeMoeda());
        });
        // Written even for a currency with no sales. Item must follow this call directly, or the
        // number would land on the last sale.
        registros.Adicionar("77", item.GetCPFContribuinte(), CamposVCTXT::Especie(), item);
        registros.Item(item);
    });
    return registros.Ordenados();
}

void FabricaGravacaoVCambial::LerRegistros(IFachadaZirk &fachada, const IdDeclaracao &id,
                                           DocumentoTXT &documento)
{
    // Taken before the clearing below, so a failure while fetching the records leaves the stored
    // document as it was.
    const RegistrosVC registros(documento);
    fachada.LimparVariacaoCambial(id);
    fachada.RecuperarVariacoesCambiaisReais(id);
    // What was included before a failure stays stored.
    ExecutarESalvar(
        [&] {
            for (const TRegistroTXT *registro : registros.transportes.Todos()) {
                TransportesVariacaoCambial transporte;
                transporte.SetCPFContribuinte(Cpf(*registro));
                LerCampos(*registro, CamposVCTXT::Transporte(), transporte);
                fachada.IncluirTransporteVariacaoCambial(id, transporte);
            }
            // Each "70" leads to one item. A result or instalment that matches no "70" is not
            // read.
            for (const TRegistroTXT *registro : registros.identificacoes.Todos())
                LerItem(fachada, id, registros, *registro);
            // The "77" leads in the same way: a sale whose contributor and currency match no "77"
            // is left out.
            for (const TRegistroTXT *registro : registros.especies.Todos())
                LerEspecie(fachada, id, registros, *registro);
        },
        [&] { fachada.SalvarVariacaoCambial(id); });
}

int FabricaGravacaoVCambial::CompararRegistros(const TRegistroTXT &a, const TRegistroTXT &b)
{
    // Codes are compared as numbers, so each must start with digits or std::stoi throws. Past this
    // point both records have the same code, and that of the first selects the keys for both.
    if (const int codigo = CompararNumeros(std::stoi(a.GetCodigo()), std::stoi(b.GetCodigo())); codigo != 0)
        return codigo;
    const auto inteiro = [&](const char *campo) {
        return CompararNumeros(a.ObterCampo(campo).GetConteudoInteiro(),
                               b.ObterCampo(campo).GetConteudoInteiro());
    };
    const auto data = [&](const char *campo) {
        const double da = a.ObterCampo(campo).GetConteudoData(), db = b.ObterCampo(campo).GetConteudoData();
        return da < db ? -1 : (da > db ? 1 : 0);
    };
    const auto texto = [&](const char *campo) {
        return CompararTextos(a.ObterCampo(campo).GetConteudo(), b.ObterCampo(campo).GetConteudo());
    };
    // The keys are functions so that a later field is read only when the earlier ones tie. The CPF
    // is not a key, so records of different contributors may interleave.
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
                      // Decides between instalments of the same origin and date. The item number
                      // is not a key: within origin 1, an instalment of item 2 due in January goes
                      // before one of item 1 due in February.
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
                      // Comes last, so sales are grouped by country and then by currency, whatever
                      // their item numbers.
                      return inteiro("NR_ITEM");
                  }};
    else if (codigo == "77")
        chaves = {[&] {
            return inteiro("NR_ITEM");
        }};
    for (const auto &chave : chaves)
        if (const int comparado = chave(); comparado != 0)
            return comparado;
    // Reached when every key ties, and at once for "78", which has no keys.
    return 0;
}

} // namespace zirk
