/*
 * Checks that foreign currency items put into a declaration's XML document come back field by
 * field, and pins the order of elements and attributes, the reading of absent or malformed parts,
 * and the moment the file is written. Builder functions derive an object's values from one number,
 * `base`, and checking functions recompute them from the same number, so a lost or swapped field
 * shows up. The fixture puts one repository over one store; changes stay in memory until a save, a
 * deletion by person or a switch of declaration. Reabrir throws that memory away, so later reads
 * come from the file.
 */
#include "store/foreigncurrency/VariacaoCambialXML.h"
#include "base/text/DataHora.h"
#include "common/FalhaEsperada.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/declaration/RepositorioZirkXML.h"
#include "store/foreigncurrency/PartesVariacaoCambialXML.h"
#include "store/foreigncurrency/RepositorioVariacaoCambialXML.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;
using Tipo = TipoVariacaoCambial;

// The repository names a person by the first eight digits, so the two texts must differ within
// them. IncluirDeDuasPessoas also compares these pointers themselves, which is why both are named
// constants.
constexpr const char *Declarante = "11144477735";
constexpr const char *Dependente = "52998224725";

// ---- building and checking items field by field

// The money fields of a class, filled with distinct values from `base` in steps of 1,25 (exact in
// binary, so the values come back exactly) and checked in the same order.
template<class T> struct Real
{
    // Getter and setter of one field stand together, so a single table drives both filling and
    // checking and the two cannot fall out of step.
    double (T::*get)() const;
    void (T::*set)(double);
};

// `base` is a copy that grows before each call: with base 1 the fields receive 2.25, 3.5, 4.75 and
// so on, in table order. Two neighbouring fields exchanged by the store therefore come back with
// different values.
template<class T> void PreencherReais(T &objeto, const std::vector<Real<T>> &campos, double base)
{
    for (const Real<T> &campo : campos)
        (objeto.*campo.set)(base += 1.25);
}

// Walks the table with the same growing number as PreencherReais, so it must be given the same
// starting base. Plain equality is enough because the multiples of 1.25 used here have an exact
// binary form.
template<class T> void ConferirReais(const T &objeto, const std::vector<Real<T>> &campos, double base)
{
    int i = 0;
    for (const Real<T> &campo : campos)
        EXPECT_EQ((objeto.*campo.get)(), base += 1.25) << "campo " << i++;
}

// The position in the table decides the value: Aquisicao is first and gets base + 1.25, the
// thirteenth field gets base + 16.25. Moving the first entry would break the check of the written
// text "2,25" further down.
const std::vector<Real<ApuracaoVC>> ReaisApuracao {
    {&ApuracaoVC::GetAquisicao, &ApuracaoVC::SetAquisicao},
    {&ApuracaoVC::GetAlienacao, &ApuracaoVC::SetAlienacao},
    {&ApuracaoVC::GetTotalRecebidoParcelas, &ApuracaoVC::SetTotalRecebidoParcelas},
    {&ApuracaoVC::GetTotalCustoParcelas, &ApuracaoVC::SetTotalCustoParcelas},
    {&ApuracaoVC::GetGanhoCapital1, &ApuracaoVC::SetGanhoCapital1},
    {&ApuracaoVC::GetTotalReducao, &ApuracaoVC::SetTotalReducao},
    {&ApuracaoVC::GetGanhoCapital2, &ApuracaoVC::SetGanhoCapital2},
    {&ApuracaoVC::GetTotalImpostoDevido, &ApuracaoVC::SetTotalImpostoDevido},
    {&ApuracaoVC::GetTotalImpostoPago, &ApuracaoVC::SetTotalImpostoPago},
    {&ApuracaoVC::GetGanhoCapital3, &ApuracaoVC::SetGanhoCapital3},
    {&ApuracaoVC::GetReducao7713, &ApuracaoVC::SetReducao7713},
    {&ApuracaoVC::GetReducaoMP252, &ApuracaoVC::SetReducaoMP252},
    {&ApuracaoVC::GetCompensacaoMP252, &ApuracaoVC::SetCompensacaoMP252},
};
// Filled from base + 50, so these values run from base + 51.25 upward and cannot meet those of
// ReaisApuracao, which end at base + 16.25.
const std::vector<Real<ApuracaoVCReal>> ReaisAjuste {
    {&ApuracaoVCReal::GetReducaoAjuste, &ApuracaoVCReal::SetReducaoAjuste},
    {&ApuracaoVCReal::GetGanhoCapital4, &ApuracaoVCReal::SetGanhoCapital4},
    {&ApuracaoVCReal::GetImpostoAjuste, &ApuracaoVCReal::SetImpostoAjuste},
    {&ApuracaoVCReal::GetSaldoImpostoAjuste, &ApuracaoVCReal::SetSaldoImpostoAjuste},
    {&ApuracaoVCReal::GetImpostoPagoAjuste, &ApuracaoVCReal::SetImpostoPagoAjuste},
    {&ApuracaoVCReal::GetReducaoAjusteMP, &ApuracaoVCReal::SetReducaoAjusteMP},
    {&ApuracaoVCReal::GetCompensacaoAjusteMP, &ApuracaoVCReal::SetCompensacaoAjusteMP},
    {&ApuracaoVCReal::GetGanhoCapital5, &ApuracaoVCReal::SetGanhoCapital5},
    {&ApuracaoVCReal::GetGanhoCapital6, &ApuracaoVCReal::SetGanhoCapital6},
};
// These two also start at base + 50. They do not clash with ReaisAjuste, because the two tables
// belong to different classes and are never applied to the same object.
const std::vector<Real<ApuracaoVCEstrangeira>> ReaisEstrangeira {
    {&ApuracaoVCEstrangeira::GetCotacaoVista, &ApuracaoVCEstrangeira::SetCotacaoVista},
    {&ApuracaoVCEstrangeira::GetGanhoCapital1Reais, &ApuracaoVCEstrangeira::SetGanhoCapital1Reais},
};
// Ten fields, from base + 1.25 to base + 12.5. Instalments start 100 apart, so values of one
// instalment cannot be taken for those of the next.
const std::vector<Real<PrazoVC>> ReaisPrazo {
    {&PrazoVC::GetRecebidoParcela, &PrazoVC::SetRecebidoParcela},
    {&PrazoVC::GetCustoParcela, &PrazoVC::SetCustoParcela},
    {&PrazoVC::GetGanhoCapital1Parcela, &PrazoVC::SetGanhoCapital1Parcela},
    {&PrazoVC::GetReducaoParcela, &PrazoVC::SetReducaoParcela},
    {&PrazoVC::GetGanhoCapital2Parcela, &PrazoVC::SetGanhoCapital2Parcela},
    {&PrazoVC::GetImpostoDevidoParcela, &PrazoVC::SetImpostoDevidoParcela},
    {&PrazoVC::GetImpostoPagoParcela, &PrazoVC::SetImpostoPagoParcela},
    {&PrazoVC::GetReducaoParcelaMP252, &PrazoVC::SetReducaoParcelaMP252},
    {&PrazoVC::GetCompensacaoParcelaMP252, &PrazoVC::SetCompensacaoParcelaMP252},
    {&PrazoVC::GetGanhoCapital3Parcela, &PrazoVC::SetGanhoCapital3Parcela},
};
// The values that only instalments in foreign currency have; NovosPrazos and ConferirPrazos use
// this table under a compile-time test of the class.
const std::vector<Real<PrazoVCEstrangeira>> ReaisPrazoEstrangeiro {
    {&PrazoVCEstrangeira::GetCotacaoDolar, &PrazoVCEstrangeira::SetCotacaoDolar},
    {&PrazoVCEstrangeira::GetGanhoCapital1Real, &PrazoVCEstrangeira::SetGanhoCapital1Real},
    {&PrazoVCEstrangeira::GetTotalReducaoParcela, &PrazoVCEstrangeira::SetTotalReducaoParcela},
};
// Three fields reach base + 3.75, and the second consolidated tax starts 10 higher, so the two
// entries share no value.
const std::vector<Real<ImpostoConsolidadoMistoVC>> ReaisImposto {
    {&ImpostoConsolidadoMistoVC::GetImposto1, &ImpostoConsolidadoMistoVC::SetImposto1},
    {&ImpostoConsolidadoMistoVC::GetImposto2, &ImpostoConsolidadoMistoVC::SetImposto2},
    {&ImpostoConsolidadoMistoVC::GetImpostoConsolidado, &ImpostoConsolidadoMistoVC::SetImpostoConsolidado},
};
// Five fields reach base + 6.25, below the start of the next sale at base + 10.
const std::vector<Real<CustoAlienacaoEspecie>> ReaisVenda {
    {&CustoAlienacaoEspecie::GetAlienacao, &CustoAlienacaoEspecie::SetAlienacao},
    {&CustoAlienacaoEspecie::GetQuantidadeAlienada, &CustoAlienacaoEspecie::SetQuantidadeAlienada},
    {&CustoAlienacaoEspecie::GetCusto, &CustoAlienacaoEspecie::SetCusto},
    {&CustoAlienacaoEspecie::GetCustoTotal, &CustoAlienacaoEspecie::SetCustoTotal},
    {&CustoAlienacaoEspecie::GetGanhoCapital, &CustoAlienacaoEspecie::SetGanhoCapital},
};
// IsentoBens comes first, so a transport item built with base 10 carries 11.25 there; the tests of
// totals and of deletion rely on that number.
const std::vector<Real<TransportesVariacaoCambial>> ReaisTransporte {
    {&TransportesVariacaoCambial::GetIsentoBens, &TransportesVariacaoCambial::SetIsentoBens},
    {&TransportesVariacaoCambial::GetImpostoBens, &TransportesVariacaoCambial::SetImpostoBens},
    {&TransportesVariacaoCambial::GetExclusivoBens, &TransportesVariacaoCambial::SetExclusivoBens},
    {&TransportesVariacaoCambial::GetImpostoEspecie, &TransportesVariacaoCambial::SetImpostoEspecie},
    {&TransportesVariacaoCambial::GetExclusivoEspecie, &TransportesVariacaoCambial::SetExclusivoEspecie},
};

// Day `base` of March 2007 and the days after it.
TDateTime Dia(double base, int depois = 0)
{
    // The remainder keeps the day between 1 and 20 before `depois` is added, so large bases still
    // give a valid date: base 3 and base 1003 both give day 4. The largest offset used here is 5,
    // which stays within March.
    return DataHora::Codificar(2007, 3, 1 + static_cast<int>(base) % 20 + depois);
}

std::unique_ptr<IdentificacaoVC> NovaIdentificacao(double base)
{
    auto identificacao = std::make_unique<IdentificacaoVC>();
    // Ampersand, angle brackets and, further down, double quotes have to be escaped in XML, and
    // the accented letters need the right encoding, so a round trip of these texts tests both. The
    // number at the end tells items apart.
    identificacao->SetNomeAdquirente("Comprador & Filhos <Ltda> " + std::to_string(base));
    identificacao->SetNumeroAdquirente("11222333000181");
    identificacao->SetDescricaoBem("Apartamento em Lisboa, \"Alfama\"");
    identificacao->SetEnderecoBem("Rua São João, 1");
    identificacao->SetDescricaoOperacao("Venda à vista");
    // Fixed and in another year, while the other date depends on `base`; exchanging the two dates
    // would be noticed.
    identificacao->SetDataAquisicao(DataHora::Codificar(1999, 12, 31));
    identificacao->SetDataAlienacao(Dia(base));
    identificacao->SetIndicadorPrestacao(true);
    return identificacao;
}

void ConferirIdentificacao(const IdentificacaoVC *identificacao, double base)
{
    // A fatal check leaves only this function, not the test that called it; the caller goes on
    // with its next check.
    ASSERT_NE(identificacao, nullptr);
    // The expected texts and dates come from the builder itself, so a change in NovaIdentificacao
    // needs no second edit here.
    auto esperada = NovaIdentificacao(base);
    EXPECT_EQ(identificacao->GetNomeAdquirente(), esperada->GetNomeAdquirente());
    EXPECT_EQ(identificacao->GetNumeroAdquirente(), esperada->GetNumeroAdquirente());
    EXPECT_EQ(identificacao->GetDescricaoBem(), esperada->GetDescricaoBem());
    EXPECT_EQ(identificacao->GetEnderecoBem(), esperada->GetEnderecoBem());
    EXPECT_EQ(identificacao->GetDescricaoOperacao(), esperada->GetDescricaoOperacao());
    EXPECT_EQ(identificacao->GetDataAquisicao(), esperada->GetDataAquisicao());
    EXPECT_EQ(identificacao->GetDataAlienacao(), esperada->GetDataAlienacao());
    // Compared with true directly, because false is also what a missing attribute would give.
    EXPECT_TRUE(identificacao->GetIndicadorPrestacao());
}

// `quantos` instalments numbered from 1; those in foreign currency carry their three more values.
template<class P> std::unique_ptr<ColecaoPartesVC<P>> NovosPrazos(double base, int quantos)
{
    std::vector<std::unique_ptr<P>> prazos;
    for (int i = 0; i < quantos; ++i) {
        auto prazo = std::make_unique<P>();
        prazo->SetDataRecebimentoParcela(Dia(base, i));
        prazo->SetNumeroOrdem(i + 1);
        // The class is named because the table is for the base class: with a foreign currency
        // instalment the two arguments would suggest different types and deduction would fail.
        PreencherReais<PrazoVC>(*prazo, ReaisPrazo, base + 100 * i);
        // Decided at compile time, since the plain instalment has no such setters. The base goes
        // down as `i` grows: with base 2, the second instalment has -96.75 here and 103.25 in its
        // first common field, so negative amounts are tried too.
        if constexpr (std::is_same_v<P, PrazoVCEstrangeira>)
            PreencherReais(*prazo, ReaisPrazoEstrangeiro, base - 100 * i);
        prazos.push_back(std::move(prazo));
    }
    return std::make_unique<ColecaoPartesVC<P>>(std::move(prazos));
}

template<class P> void ConferirPrazos(const ColecaoPartesVC<P> *prazos, double base, int quantos)
{
    ASSERT_NE(prazos, nullptr);
    // Fatal, so that the loop does not index past the end of a list that came back too short.
    ASSERT_EQ(prazos->Quantidade(), quantos);
    for (int i = 0; i < quantos; ++i) {
        const P &prazo = *prazos->GetLista()[i];
        EXPECT_EQ(prazo.GetDataRecebimentoParcela(), Dia(base, i));
        EXPECT_EQ(prazo.GetNumeroOrdem(), i + 1);
        // Repeats the two starting values of NovosPrazos, upward for the common fields and
        // downward for the foreign ones; a change in one function needs the same change in the
        // other.
        ConferirReais<PrazoVC>(prazo, ReaisPrazo, base + 100 * i);
        if constexpr (std::is_same_v<P, PrazoVCEstrangeira>)
            ConferirReais(prazo, ReaisPrazoEstrangeiro, base - 100 * i);
    }
}

// Fills what the real and foreign calculations have in common; the two overloads further down call
// it first. The item number is the whole part of `base`, so base 1002 gives item 1002.
void PreencherApuracao(ApuracaoVC &apuracao, double base, const std::string &cpf)
{
    apuracao.SetNumeroItem(static_cast<int>(base));
    apuracao.SetCPFContribuinte(cpf);
    PreencherReais(apuracao, ReaisApuracao, base);
}

// Counterpart of the common filling, called first by the two more specific checks.
void ConferirApuracao(const ApuracaoVC &apuracao, double base, const std::string &cpf)
{
    EXPECT_EQ(apuracao.GetNumeroItem(), static_cast<int>(base));
    EXPECT_EQ(apuracao.GetCPFContribuinte(), cpf);
    ConferirReais(apuracao, ReaisApuracao, base);
}

void PreencherApuracao(ApuracaoVCReal &apuracao, double base, const std::string &cpf)
{
    // The cast selects the overload for the base class. Without it the call would pick this same
    // function again and never end.
    PreencherApuracao(static_cast<ApuracaoVC &>(apuracao), base, cpf);
    apuracao.SetIndUltimaParcela(true);
    // Five days after the sale, so it differs from it and from the instalment dates; with base 1
    // it is 7 March 2007.
    apuracao.SetDataUltimaParcela(Dia(base, 5));
    PreencherReais(apuracao, ReaisAjuste, base + 50);
    apuracao.SetIndFichaAjuste(true);
    apuracao.SetColecaoPrazoVCReal(NovosPrazos<PrazoVC>(base, 2));
}

void ConferirApuracao(const ApuracaoVCReal &apuracao, double base, const std::string &cpf)
{
    // The cast is needed here for the same reason as in the filling function: it stops the
    // overload from calling itself.
    ConferirApuracao(static_cast<const ApuracaoVC &>(apuracao), base, cpf);
    EXPECT_TRUE(apuracao.GetIndUltimaParcela());
    EXPECT_EQ(apuracao.GetDataUltimaParcela(), Dia(base, 5));
    ConferirReais(apuracao, ReaisAjuste, base + 50);
    EXPECT_TRUE(apuracao.GetIndFichaAjuste());
    ConferirPrazos(apuracao.GetColecaoPrazoVCReal(), base, 2);
}

void PreencherApuracao(ApuracaoVCEstrangeira &apuracao, double base, const std::string &cpf)
{
    PreencherApuracao(static_cast<ApuracaoVC &>(apuracao), base, cpf);
    PreencherReais(apuracao, ReaisEstrangeira, base + 50);
    // Three instalments, against two in the real calculation, so a mixed item whose two lists were
    // exchanged fails on the count.
    apuracao.SetColecaoPrazoVCE(NovosPrazos<PrazoVCEstrangeira>(base, 3));
}

void ConferirApuracao(const ApuracaoVCEstrangeira &apuracao, double base, const std::string &cpf)
{
    ConferirApuracao(static_cast<const ApuracaoVC &>(apuracao), base, cpf);
    // Uses the same start, base + 50, as the filling function.
    ConferirReais(apuracao, ReaisEstrangeira, base + 50);
    ConferirPrazos(apuracao.GetColecaoPrazoVCE(), base, 3);
}

std::unique_ptr<VariacaoCambialReais> NovaReais(double base, const std::string &cpf)
{
    auto item = std::make_unique<VariacaoCambialReais>();
    // The overload is chosen by the closest base class, so this also fills the adjustment fields
    // and the instalments, not just the common part.
    PreencherApuracao(*item, base, cpf);
    item->SetIdentificacaoVC(NovaIdentificacao(base));
    return item;
}

std::unique_ptr<VariacaoCambialMEstrangeira> NovaEstrangeira(double base, const std::string &cpf)
{
    auto item = std::make_unique<VariacaoCambialMEstrangeira>();
    // Here the closest base is the foreign currency calculation, which brings its two extra values
    // and three instalments.
    PreencherApuracao(*item, base, cpf);
    item->SetIdentificacaoVC(NovaIdentificacao(base));
    return item;
}

// Builds the item with two calculations inside. The item itself has a number, a person and an
// identification; the amounts belong to the parts.
std::unique_ptr<VariacaoCambialMista> NovaMista(double base, const std::string &cpf)
{
    auto item = std::make_unique<VariacaoCambialMista>();
    item->SetNumeroItem(static_cast<int>(base));
    item->SetCPFContribuinte(cpf);
    item->SetIdentificacaoVC(NovaIdentificacao(base));
    auto real = std::make_unique<ApuracaoVCReal>();
    // The offsets of 1000 and 2000 keep the two calculations apart: with base 3, Aquisicao is
    // 1004.25 in the real part and 2004.25 in the foreign one.
    PreencherApuracao(*real, base + 1000, cpf);
    item->SetApuracaoReal(std::move(real));
    auto estrangeira = std::make_unique<ApuracaoVCEstrangeira>();
    PreencherApuracao(*estrangeira, base + 2000, cpf);
    item->SetApuracaoEstrangeira(std::move(estrangeira));
    std::vector<std::unique_ptr<ImpostoConsolidadoMistoVC>> impostos;
    for (int i = 0; i < 2; ++i) {
        impostos.push_back(std::make_unique<ImpostoConsolidadoMistoVC>());
        impostos.back()->SetData(Dia(base, i));
        PreencherReais(*impostos.back(), ReaisImposto, base + 10 * i);
    }
    // The finished vector is moved into the collection and the collection into the item, so
    // `impostos` must not be used after this line.
    item->SetColecaoICM(std::make_unique<ColecaoImpostoConsolidadoMistoVC>(std::move(impostos)));
    return item;
}

// Repeats the offsets of NovaMista; each pointer is checked before it is followed, because a part
// that was lost would come back null.
void ConferirMista(const VariacaoCambialMista &item, double base, const std::string &cpf)
{
    EXPECT_EQ(item.GetNumeroItem(), static_cast<int>(base));
    EXPECT_EQ(item.GetCPFContribuinte(), cpf);
    ConferirIdentificacao(item.GetIdentificacaoVC(), base);
    ASSERT_NE(item.GetApuracaoReal(), nullptr);
    ConferirApuracao(*item.GetApuracaoReal(), base + 1000, cpf);
    ASSERT_NE(item.GetApuracaoEstrangeira(), nullptr);
    ConferirApuracao(*item.GetApuracaoEstrangeira(), base + 2000, cpf);
    ASSERT_NE(item.GetColecaoICM(), nullptr);
    // Checked before the loop, which reads two entries by index.
    ASSERT_EQ(item.GetColecaoICM()->Quantidade(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(item.GetColecaoICM()->GetLista()[i]->GetData(), Dia(base, i));
        ConferirReais(*item.GetColecaoICM()->GetLista()[i], ReaisImposto, base + 10 * i);
    }
}

std::unique_ptr<Especie> NovaEspecie(double base, const std::string &cpf)
{
    auto item = std::make_unique<Especie>();
    item->SetNumeroItem(static_cast<int>(base));
    item->SetCPFContribuinte(cpf);
    item->SetNomePais("Estados Unidos da América");
    item->SetNomeMoeda("Dólar");
    // Halves and quarters are exact in binary for these small bases, so the check can ask for
    // equality after the trip through text.
    item->SetGanhoCapital(base + 0.5);
    item->SetImposto(base / 4);
    std::vector<std::unique_ptr<CustoAlienacaoEspecie>> vendas;
    for (int i = 0; i < 2; ++i) {
        auto venda = std::make_unique<CustoAlienacaoEspecie>();
        // Sales are numbered from 1, while the buyer's name uses the index from 0; the two cannot
        // be mistaken for each other.
        venda->SetNumeroItem(i + 1);
        venda->SetNomeAdquirente("Casa de Câmbio " + std::to_string(i));
        venda->SetAdquirente("11222333000181");
        venda->SetDataAlienacao(Dia(base, i));
        PreencherReais(*venda, ReaisVenda, base + 10 * i);
        vendas.push_back(std::move(venda));
    }
    item->SetColecaoCAE(std::make_unique<ColecaoCustoAlienacaoEspecie>(std::move(vendas)));
    return item;
}

// Recomputes the values of NovaEspecie, including base + 0.5 and base / 4; both functions have to
// change together.
void ConferirEspecie(const Especie &item, double base, const std::string &cpf)
{
    EXPECT_EQ(item.GetNumeroItem(), static_cast<int>(base));
    EXPECT_EQ(item.GetCPFContribuinte(), cpf);
    EXPECT_EQ(item.GetNomePais(), "Estados Unidos da América");
    EXPECT_EQ(item.GetNomeMoeda(), "Dólar");
    EXPECT_EQ(item.GetGanhoCapital(), base + 0.5);
    EXPECT_EQ(item.GetImposto(), base / 4);
    ASSERT_NE(item.GetColecaoCAE(), nullptr);
    ASSERT_EQ(item.GetColecaoCAE()->Quantidade(), 2);
    for (int i = 0; i < 2; ++i) {
        const CustoAlienacaoEspecie &venda = *item.GetColecaoCAE()->GetLista()[i];
        EXPECT_EQ(venda.GetNumeroItem(), i + 1);
        EXPECT_EQ(venda.GetNomeAdquirente(), "Casa de Câmbio " + std::to_string(i));
        EXPECT_EQ(venda.GetAdquirente(), "11222333000181");
        EXPECT_EQ(venda.GetDataAlienacao(), Dia(base, i));
        ConferirReais(venda, ReaisVenda, base + 10 * i);
    }
}

// Starts all five amounts from `base`; with base 1000 the exempt amount is 1001.25, a number the
// totals test adds by hand.
TransportesVariacaoCambial NovoTransporte(double base, const std::string &cpf)
{
    TransportesVariacaoCambial transporte;
    PreencherReais(transporte, ReaisTransporte, base);
    transporte.SetCPFContribuinte(cpf);
    return transporte;
}

// Keeps document order and repeated names, so one comparison covers the presence, order and number
// of the children.
std::vector<std::string> Nomes(pugi::xml_node no)
{
    std::vector<std::string> nomes;
    for (pugi::xml_node filho : no.children())
        nomes.push_back(filho.name());
    return nomes;
}

// The attribute counterpart of Nomes: an attribute added, dropped or moved by the store changes
// the list.
std::vector<std::string> Atributos(pugi::xml_node no)
{
    std::vector<std::string> nomes;
    for (pugi::xml_attribute atributo : no.attributes())
        nomes.push_back(atributo.name());
    return nomes;
}

// ---- the fixture: declarations A (Ana) and B (Bia) and one store over them

class VariacaoCambialXMLTest : public ::testing::Test
{
protected:
    // The files are written first, then Reabrir builds the first store and repository, in the same
    // way as tests do it later.
    VariacaoCambialXMLTest()
    {
        ambiente.EscreverDeclaracao("A", "Ana");
        ambiente.EscreverDeclaracao("B", "Bia");
        Reabrir();
    }

    // A new store and repository, as at the next start of the program: what they read is the file.
    void Reabrir()
    {
        // Dropped before the store is replaced, since it was built over the old one. Changes that
        // were not saved are lost here, which is what lets a test prove that something did reach
        // the file.
        repositorio.reset();
        store = std::make_shared<RepositorioZirkXML>(ambiente.DirDados());
        repositorio = std::make_shared<RepositorioVariacaoCambialXML>(store);
    }

    // Replaces the whole content of A's foreign currency document, with `filhos` as the children
    // of the root. Reopening is needed because an open store would go on using the document it
    // holds in memory.
    void EscreverVC(const std::string &filhos)
    {
        ambiente.Escrever(AmbienteDeclaracoes::CaminhoVC("A"),
                          AmbienteDeclaracoes::Documento("VariacaoCambial", filhos));
        Reabrir();
    }

    // A handle into the store's document in memory, so it shows unsaved changes. It needs a
    // declaration opened before, and must be fetched again after Reabrir, which destroys that
    // document.
    pugi::xml_node Raiz() { return store->GetDocumentoVariacaoCambial().document_element(); }
    // Reads the disk and not the store, to tell what was saved from what is only in memory.
    std::string ArquivoA() { return ambiente.Ler(AmbienteDeclaracoes::CaminhoVC("A")); }

    // One item of each kind of each person, with their transport items.
    void IncluirDeDuasPessoas()
    {
        for (const char *cpf : {Declarante, Dependente}) {
            // Compares pointers, not texts; this works because the loop copies the very constants.
            // The holder's items get base 10 and the dependant's 20, numbers the deletion test
            // uses to know whose items remain.
            double base = cpf == Declarante ? 10 : 20;
            repositorio->Incluir(a, Tipo::Reais, *NovaReais(base, cpf));
            repositorio->Incluir(a, Tipo::MoedaEstrangeira, *NovaEstrangeira(base, cpf));
            repositorio->Incluir(a, Tipo::Mista, *NovaMista(base, cpf));
            repositorio->Incluir(a, Tipo::Especie, *NovaEspecie(base, cpf));
            repositorio->IncluirTransporte(a, NovoTransporte(base, cpf));
        }
        // The additions above made A the current declaration, which Salvar demands.
        repositorio->Salvar(a);
    }

    // Lists the persons in the order of the items in the section, so a test can check both who is
    // left and in which order.
    std::vector<std::string> CPFs(Tipo tipo)
    {
        std::vector<std::string> cpfs;
        auto itens = repositorio->Recuperar(a, tipo);
        for (int i = 0; i < itens->Quantidade(); ++i)
            cpfs.push_back(itens->GetItem(i)->GetCPFContribuinte());
        return cpfs;
    }

    // Declared first and therefore destroyed last, after the store and repository that work on its
    // directory.
    AmbienteDeclaracoes ambiente;
    std::shared_ptr<RepositorioZirkXML> store;
    std::shared_ptr<RepositorioVariacaoCambialXML> repositorio;
    IdDeclaracao a {"A"}, b {"B"};
};

// Goes through the model's class instead of the repository, adds one item of each kind, saves, and
// compares every kind after a restart. Distinct bases from 1 to 4 make an item returned from the
// wrong section fail.
TEST_F(VariacaoCambialXMLTest, IdaEVoltaDeCadaTipoComParcelasEImpostosConsolidados)
{
    CadastroVariacaoCambial cadastro(repositorio);
    cadastro.IncluirVariacaoCambialReais(a, *NovaReais(1, Declarante));
    cadastro.IncluirVariacaoCambialMoedaEstrangeira(a, *NovaEstrangeira(2, Declarante));
    cadastro.IncluirVariacaoCambialMista(a, *NovaMista(3, Dependente));
    cadastro.IncluirVariacaoCambialEspecie(a, *NovaEspecie(4, Dependente));
    cadastro.SalvarVariacaoCambial(a);
    // From here on only the file can supply the values; the old `cadastro` still refers to the
    // repository before it, so a second one is made.
    Reabrir();
    CadastroVariacaoCambial relido(repositorio);

    // The returned list has to stay in a variable: the items live only as long as it does, and the
    // pointer taken next would dangle.
    auto reais = relido.RecuperarVariacoesCambiaisReais(a);
    ASSERT_EQ(reais->Quantidade(), 1);
    // The list hands out the common item type; the cast checks that the object has the class that
    // belongs to its section.
    auto *itemReais = dynamic_cast<VariacaoCambialReais *>(reais->Primeiro());
    ASSERT_NE(itemReais, nullptr);
    ConferirApuracao(*itemReais, 1, Declarante);
    ConferirIdentificacao(itemReais->GetIdentificacaoVC(), 1);

    auto estrangeiras = relido.RecuperarVariacoesCambiaisMoedaEstrangeira(a);
    ASSERT_EQ(estrangeiras->Quantidade(), 1);
    auto *itemEstrangeira = dynamic_cast<VariacaoCambialMEstrangeira *>(estrangeiras->Primeiro());
    ASSERT_NE(itemEstrangeira, nullptr);
    ConferirApuracao(*itemEstrangeira, 2, Declarante);
    ConferirIdentificacao(itemEstrangeira->GetIdentificacaoVC(), 2);

    auto mistas = relido.RecuperarVariacoesCambiaisMistas(a);
    ASSERT_EQ(mistas->Quantidade(), 1);
    auto *itemMista = dynamic_cast<VariacaoCambialMista *>(mistas->Primeiro());
    ASSERT_NE(itemMista, nullptr);
    ConferirMista(*itemMista, 3, Dependente);

    auto especies = relido.RecuperarVariacoesCambiaisEspecie(a);
    ASSERT_EQ(especies->Quantidade(), 1);
    auto *itemEspecie = dynamic_cast<Especie *>(especies->Primeiro());
    ASSERT_NE(itemEspecie, nullptr);
    ConferirEspecie(*itemEspecie, 4, Dependente);
}

// Fixes the shape of the document, so a reordered or renamed attribute fails even if the program
// could still read its own output.
TEST_F(VariacaoCambialXMLTest, ElementosDoDocumentoNaOrdemDosAtributosEFilhos)
{
    repositorio->Incluir(a, Tipo::Reais, *NovaReais(1, Declarante));
    repositorio->Incluir(a, Tipo::MoedaEstrangeira, *NovaEstrangeira(2, Declarante));
    repositorio->Incluir(a, Tipo::Mista, *NovaMista(3, Declarante));
    repositorio->Incluir(a, Tipo::Especie, *NovaEspecie(4, Declarante));
    // The sections stand in the order in which they were first needed, here the order of the four
    // additions.
    EXPECT_EQ(Nomes(Raiz()), (std::vector<std::string> {"REAIS", "ESTRANGEIRAS", "MISTAS", "ESPECIES"}));

    const std::vector<std::string> base {"NumeroItem", "CPFContribuinte"};
    // The expected lists grow as the classes do: number and person, then the common amounts, then
    // what the real or the foreign calculation adds.
    auto apuracao = base;
    for (const char *nome :
         {"Aquisicao", "Alienacao", "TotalRecebidoParcelas", "TotalCustoParcelas", "GanhoCapital1",
          "TotalReducao", "GanhoCapital2", "TotalImpostoDevido", "TotalImpostoPago", "GanhoCapital3",
          "Reducao7713", "ReducaoMP252", "CompensacaoMP252"})
        apuracao.push_back(nome);
    auto real = apuracao;
    for (const char *nome : {"IndUltimaParcela", "DataUltimaParcela", "ReducaoAjuste", "GanhoCapital4",
                             "ImpostoAjuste", "SaldoImpostoAjuste", "ImpostoPagoAjuste", "ReducaoAjusteMP",
                             "CompensacaoAjusteMP", "GanhoCapital5", "GanhoCapital6", "IndFichaAjuste"})
        real.push_back(nome);
    // The foreign calculation takes the common list and adds two names; it has none of the
    // adjustment attributes of the real one.
    auto estrangeira = apuracao;
    estrangeira.insert(estrangeira.end(), {"CotacaoVista", "GanhoCapital1Reais"});
    const std::vector<std::string> prazo {
        "DataRecebimentoParcela", "NumeroOrdem",         "RecebidoParcela",         "CustoParcela",
        "GanhoCapital1Parcela",   "ReducaoParcela",      "GanhoCapital2Parcela",    "ImpostoDevidoParcela",
        "ImpostoPagoParcela",     "ReducaoParcelaMP252", "CompensacaoParcelaMP252", "GanhoCapital3Parcela"};
    // Built from the plain instalment, since the three extra values are written after the common
    // ones.
    auto prazoEstrangeiro = prazo;
    prazoEstrangeiro.insert(prazoEstrangeiro.end(),
                            {"CotacaoDolar", "GanhoCapital1Real", "TotalReducaoParcela"});
    const std::vector<std::string> identificacao {"NomeAdquirente", "NumeroAdquirente",  "DescricaoBem",
                                                  "EnderecoBem",    "DescricaoOperacao", "DataAquisicao",
                                                  "DataAlienacao",  "IndicadorPrestacao"};

    pugi::xml_node reais = Raiz().child("REAIS").child("Variacao");
    pugi::xml_node estrangeiras = Raiz().child("ESTRANGEIRAS").child("Variacao");
    pugi::xml_node mista = Raiz().child("MISTAS").child("Variacao");
    pugi::xml_node especie = Raiz().child("ESPECIES").child("Variacao");
    // Each row gives an element with its exact attributes and children. The mixed item has the two
    // base attributes only, and its calculations have no identification of their own, as that
    // belongs to the item.
    struct Caso
    {
        pugi::xml_node no;
        std::vector<std::string> atributos, filhos;
    } casos[] = {
        {reais, real, {"ColecaoPrazoVCReal", "IdentificacaoVC"}},
        {reais.child("ColecaoPrazoVCReal").first_child(), prazo, {}},
        {reais.child("IdentificacaoVC"), identificacao, {}},
        {estrangeiras, estrangeira, {"ColecaoPrazoVCE", "IdentificacaoVC"}},
        {estrangeiras.child("ColecaoPrazoVCE").first_child(), prazoEstrangeiro, {}},
        {mista, base, {"IdentificacaoVC", "ApuracaoReal", "ApuracaoEstrangeira", "ColecaoICM"}},
        {mista.child("ApuracaoReal"), real, {"ColecaoPrazoVCReal"}},
        {mista.child("ApuracaoEstrangeira"), estrangeira, {"ColecaoPrazoVCE"}},
        {mista.child("ColecaoICM"), {}, {"ICMVC", "ICMVC"}},
        {mista.child("ColecaoICM").first_child(), {"Data", "Imposto1", "Imposto2", "ImpostoConsolidado"}, {}},
        {especie,
         {"NumeroItem", "CPFContribuinte", "NomePais", "NomeMoeda", "GanhoCapital", "Imposto"},
         {"ColecaoCAE"}},
        {especie.child("ColecaoCAE").first_child(),
         {"NumeroItem", "NomeAdquirente", "Adquirente", "DataAlienacao", "Alienacao", "QuantidadeAlienada",
          "Custo", "CustoTotal", "GanhoCapital"},
         {}},
    };
    for (const Caso &caso : casos) {
        // Names the element's path in a failure, since all rows run through the same lines.
        SCOPED_TRACE(caso.no.path());
        // A null node would give empty lists, which a row that expects none could accept; so the
        // element has to exist first.
        ASSERT_TRUE(caso.no);
        EXPECT_EQ(Atributos(caso.no), caso.atributos);
        EXPECT_EQ(Nomes(caso.no), caso.filhos);
    }
    EXPECT_EQ(Nomes(reais.child("ColecaoPrazoVCReal")), (std::vector<std::string> {"PRAZOVC", "PRAZOVC"}));
    // The item was built with base 1: the day is 1 + 1 + 5, and the date is written day first.
    EXPECT_STREQ(reais.attribute("DataUltimaParcela").value(), "07/03/2007");
    EXPECT_STREQ(reais.attribute("IndFichaAjuste").value(), "true");
    // Base 1 plus the step of 1.25 gives 2.25, and the text uses a decimal comma.
    EXPECT_STREQ(reais.attribute("Aquisicao").value(), "2,25");
}

// A part the item does not have is still written as an empty element, and reading gives an empty
// object or list, not null. Only an empty date leaves its attribute out.
TEST_F(VariacaoCambialXMLTest, PartesAusentesGravadasVaziasELidasVazias)
{
    VariacaoCambialReais semPartes; // no identification, no instalments
    semPartes.SetNumeroItem(9);
    repositorio->Incluir(a, Tipo::Reais, semPartes);
    // A default mixed item has none of its four parts; the element names below show that all four
    // are written nevertheless.
    repositorio->Incluir(a, Tipo::Mista, VariacaoCambialMista());
    pugi::xml_node reais = Raiz().child("REAIS").child("Variacao");
    EXPECT_EQ(Nomes(reais), (std::vector<std::string> {"ColecaoPrazoVCReal", "IdentificacaoVC"}));
    EXPECT_FALSE(reais.attribute("DataUltimaParcela")); // the empty date is left out
    EXPECT_TRUE(Atributos(reais.child("IdentificacaoVC")).empty());
    EXPECT_EQ(
        Nomes(Raiz().child("MISTAS").child("Variacao")),
        (std::vector<std::string> {"IdentificacaoVC", "ApuracaoReal", "ApuracaoEstrangeira", "ColecaoICM"}));

    auto relidos = repositorio->Recuperar(a, Tipo::Reais); // the items live as long as the iterator
    auto *relido = dynamic_cast<VariacaoCambialReais *>(relidos->Primeiro());
    ASSERT_NE(relido, nullptr);
    EXPECT_EQ(relido->GetNumeroItem(), 9);
    // The attribute is absent from the element, so this also checks that a missing date reads as
    // the empty date.
    EXPECT_EQ(relido->GetDataUltimaParcela(), DataVazia);
    ASSERT_NE(relido->GetColecaoPrazoVCReal(), nullptr);
    EXPECT_EQ(relido->GetColecaoPrazoVCReal()->Quantidade(), 0);
    ASSERT_NE(relido->GetIdentificacaoVC(), nullptr);
    EXPECT_EQ(relido->GetIdentificacaoVC()->GetDataAlienacao(), DataVazia);
}

// Bad or missing content must cost only the value concerned: an unreadable number becomes 0, an
// impossible date the empty date, an absent part an empty one, and the rest of the item is still
// read.
TEST_F(VariacaoCambialXMLTest, LeituraToleraFilhosEAtributosAusentesOuMalFormados)
{
    // The sections are also in another order than the store writes them, and strange elements
    // stand beside the real items and instalments; reading has to go by name, not by position.
    EscreverVC(
        R"(<ESPECIES><Variacao NumeroItem="x" CPFContribuinte="11144477735" GanhoCapital="12,5"/></ESPECIES>)"
        R"(<REAIS><Outro/><Variacao NumeroItem="4" IndFichaAjuste="True" Aquisicao="1.000,00">)"
        R"(<ColecaoPrazoVCReal><PRAZOVC NumeroOrdem="a1" RecebidoParcela="7,5"/><Outro/></ColecaoPrazoVCReal>)"
        R"(</Variacao></REAIS>)"
        R"(<MISTAS><Variacao NumeroItem="6"><ColecaoICM><ICMVC Data="31/02/2007" Imposto1="3"/></ColecaoICM>)"
        R"(</Variacao></MISTAS>)");

    auto especies = repositorio->Recuperar(a, Tipo::Especie);
    ASSERT_EQ(especies->Quantidade(), 1);
    auto *especie = dynamic_cast<Especie *>(especies->Primeiro());
    ASSERT_NE(especie, nullptr);
    // The text "x" is no number, yet the person and the amount of the same element are read as
    // usual.
    EXPECT_EQ(especie->GetNumeroItem(), 0);
    EXPECT_EQ(especie->GetCPFContribuinte(), Declarante);
    EXPECT_EQ(especie->GetGanhoCapital(), 12.5);
    ASSERT_NE(especie->GetColecaoCAE(), nullptr);
    EXPECT_EQ(especie->GetColecaoCAE()->Quantidade(), 0);

    auto reais = repositorio->Recuperar(a, Tipo::Reais);
    ASSERT_EQ(reais->Quantidade(), 1); // the other child is not an item
    auto *real = dynamic_cast<VariacaoCambialReais *>(reais->Primeiro());
    ASSERT_NE(real, nullptr);
    EXPECT_FALSE(real->GetIndFichaAjuste()); // only "true" is true
    EXPECT_EQ(real->GetAquisicao(), 0); // thousands separators are not written by the store
    ASSERT_EQ(real->GetColecaoPrazoVCReal()->Quantidade(), 1);
    const PrazoVC &prazo = *real->GetColecaoPrazoVCReal()->Primeiro();
    EXPECT_EQ(prazo.GetDataRecebimentoParcela(), DataVazia);
    EXPECT_EQ(prazo.GetNumeroOrdem(), 0);
    EXPECT_EQ(prazo.GetRecebidoParcela(), 7.5);

    auto mistas = repositorio->Recuperar(a, Tipo::Mista);
    auto *mista = dynamic_cast<VariacaoCambialMista *>(mistas->Primeiro());
    ASSERT_NE(mista, nullptr);
    // The element has no such child at all, and the reader still supplies a calculation, with zero
    // amounts.
    ASSERT_NE(mista->GetApuracaoReal(), nullptr);
    EXPECT_EQ(mista->GetApuracaoReal()->GetAquisicao(), 0);
    ASSERT_EQ(mista->GetColecaoICM()->Quantidade(), 1);
    // 31 February does not exist, so the date is empty, while the amount in the same element is
    // kept.
    EXPECT_EQ(mista->GetColecaoICM()->Primeiro()->GetData(), DataVazia);
    EXPECT_EQ(mista->GetColecaoICM()->Primeiro()->GetImposto1(), 3);
}

// Even reading changes the document: a section that is asked for and not found is added, empty,
// after the last child of the root.
TEST_F(VariacaoCambialXMLTest, SecaoAusenteCriadaVaziaNoFimDaRaiz)
{
    EscreverVC("<REAIS/>");
    auto mistas = repositorio->Recuperar(a, Tipo::Mista);
    EXPECT_EQ(mistas->Quantidade(), 0);
    // An empty list has no first item, and asking for one throws instead of returning null;
    // callers have to look at Quantidade first.
    EXPECT_THROW(mistas->Primeiro(), EListError);
    EXPECT_EQ(Nomes(Raiz()), (std::vector<std::string> {"REAIS", "MISTAS"}));
    EXPECT_TRUE(Nomes(Raiz().child("MISTAS")).empty());

    // The answer is false although sections exist, because only items count. To look for them the
    // call adds the two sections still missing, hence the order checked next.
    EXPECT_FALSE(repositorio->PossuiVariacoes(a));
    EXPECT_EQ(Nomes(Raiz()), (std::vector<std::string> {"REAIS", "MISTAS", "ESTRANGEIRAS", "ESPECIES"}));
    repositorio->Incluir(a, Tipo::Especie, Especie());
    EXPECT_TRUE(repositorio->PossuiVariacoes(a));
}

// The lists are snapshots. To change an item in the document, it has to be given back to the
// repository; editing what was read has no effect.
TEST_F(VariacaoCambialXMLTest, CadaRecuperarLeDeNovoEEntregaObjetosNovos)
{
    repositorio->Incluir(a, Tipo::Reais, *NovaReais(1, Declarante));
    auto primeira = repositorio->Recuperar(a, Tipo::Reais);
    primeira->Primeiro()->SetNumeroItem(77); // not kept: the repository writes only what it is given
    auto segunda = repositorio->Recuperar(a, Tipo::Reais);
    // Both lists are still alive, so two different addresses really mean two different objects.
    EXPECT_NE(primeira->Primeiro(), segunda->Primeiro());
    EXPECT_EQ(segunda->Primeiro()->GetNumeroItem(), 1);
    // The search goes by object and not by content, so the equivalent item of the other list is
    // not found.
    EXPECT_EQ(primeira->GetIndice(segunda->Primeiro()), -1);
}

// The totals add the five amounts of every child of TransportesVC; the list holds the items only.
TEST_F(VariacaoCambialXMLTest, TransportesSomadosSobreOsItens)
{
    // TotalAnterior is a child that is no item. It has to count in the sums and be missing from
    // the list, which separates the two readings.
    EscreverVC(R"(<REAIS/><TransportesVC><ItemTransporte IsentoBens="100" ImpostoBens="1,1"/>)"
               R"(<ItemTransporte IsentoBens="50,5" ExclusivoEspecie="0,03" CPFContribuinte="52998224725"/>)"
               R"(<TotalAnterior IsentoBens="2" ImpostoBens="0,4" ExclusivoBens="3" ImpostoEspecie="5" )"
               R"(ExclusivoEspecie="7"/></TransportesVC>)");
    TransportesVariacaoCambial total = repositorio->RecuperarTransportes(a);
    // 100 + 50.5 + 2, the last being the amount of TotalAnterior.
    EXPECT_EQ(total.GetIsentoBens(), 152.5);
    // 1.1 + 0.4 has no exact binary terms, so this check allows the rounding that the plain
    // equalities around it do not need.
    EXPECT_DOUBLE_EQ(total.GetImpostoBens(), 1.5);
    EXPECT_EQ(total.GetExclusivoBens(), 3);
    EXPECT_EQ(total.GetImpostoEspecie(), 5);
    EXPECT_DOUBLE_EQ(total.GetExclusivoEspecie(), 7.03);
    // A sum over several persons belongs to none of them, even though one of the items names a
    // person.
    EXPECT_EQ(total.GetCPFContribuinte(), "");
    auto itens = repositorio->RecuperarItensTransporte(a);
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[1].GetIsentoBens(), 50.5);
    EXPECT_EQ(itens[1].GetCPFContribuinte(), Dependente);

    // Added items count at once, and come back whole from the file after Salvar.
    repositorio->IncluirTransporte(a, NovoTransporte(1000, Declarante));
    // The new item adds 1000 + 1.25 before anything is saved.
    EXPECT_EQ(repositorio->RecuperarTransportes(a).GetIsentoBens(), 152.5 + 1001.25);
    repositorio->Salvar(a);
    Reabrir();
    itens = repositorio->RecuperarItensTransporte(a);
    ASSERT_EQ(itens.size(), 3u);
    // The third entry after reopening is the added one, so items are appended behind those already
    // there.
    ConferirReais(itens[2], ReaisTransporte, 1000);
    EXPECT_EQ(itens[2].GetCPFContribuinte(), Declarante);
}

// The place of a new transport section depends on which operation needs it first: reading puts it
// before the other sections, adding an item puts it after them.
TEST_F(VariacaoCambialXMLTest, TransportesCriadosNoInicioNaLeituraENoFimNaInclusao)
{
    EscreverVC("<REAIS/>");
    TransportesVariacaoCambial vazio = repositorio->RecuperarTransportes(a);
    EXPECT_EQ(vazio.GetIsentoBens(), 0);
    EXPECT_EQ(vazio.GetImpostoEspecie(), 0);
    EXPECT_EQ(Nomes(Raiz()), (std::vector<std::string> {"TransportesVC", "REAIS"}));

    // Writes the file again, because the document in memory has the section by now and the second
    // case needs it absent.
    EscreverVC("<REAIS/>");
    repositorio->IncluirTransporte(a, NovoTransporte(0, Declarante));
    EXPECT_EQ(Nomes(Raiz()), (std::vector<std::string> {"REAIS", "TransportesVC"}));
    // Reading after the section exists must neither move it nor add another, as the next check of
    // the names confirms.
    EXPECT_EQ(repositorio->RecuperarItensTransporte(a).size(), 1u);
    EXPECT_EQ(Nomes(Raiz()), (std::vector<std::string> {"REAIS", "TransportesVC"}));
}

// One call removes a person's items of all four kinds and the transport items, and must leave
// those of the other person complete.
TEST_F(VariacaoCambialXMLTest, ExcluirDoContribuinteTiraOsItensDeTodosOsTiposEOsTransportes)
{
    IncluirDeDuasPessoas();
    // The person is given by eight digits, while the items carry all eleven: 52998224 stands for
    // 52998224725.
    EXPECT_TRUE(repositorio->PossuiVariacoesDoContribuinte(a, "52998224"));
    repositorio->ExcluirVariacoesDoContribuinte(a, "52998224");
    EXPECT_FALSE(repositorio->PossuiVariacoesDoContribuinte(a, "52998224"));
    EXPECT_TRUE(repositorio->PossuiVariacoesDoContribuinte(a, "11144477"));

    Reabrir(); // the file was written
    // Runs over the program's own list of kinds, with the holder expected as the only person left
    // in each.
    for (Tipo tipo : TiposVariacaoCambial)
        EXPECT_EQ(CPFs(tipo), std::vector<std::string> {Declarante}) << static_cast<int>(tipo);
    auto mistas = repositorio->Recuperar(a, Tipo::Mista);
    auto *mista = dynamic_cast<VariacaoCambialMista *>(mistas->Primeiro());
    ASSERT_NE(mista, nullptr);
    // Base 10 marks the holder's item. The comparison goes down to its instalments and taxes,
    // since these have to survive the rewriting too.
    ConferirMista(*mista, 10, Declarante); // what is kept is written again whole
    auto transportes = repositorio->RecuperarItensTransporte(a);
    ASSERT_EQ(transportes.size(), 1u);
    EXPECT_EQ(transportes[0].GetCPFContribuinte(), Declarante);
    // Just the holder's 10 + 1.25; with the dependant's item still there the sum would be 32.5.
    EXPECT_EQ(repositorio->RecuperarTransportes(a).GetIsentoBens(), 11.25);
}

// Only exactly eight digits may select a person. A shorter text must not match as a prefix, nor a
// longer one by its beginning, and an empty text must not match everybody.
TEST_F(VariacaoCambialXMLTest, SoOsOitoPrimeirosDigitosExatosNomeiamUmContribuinte)
{
    IncluirDeDuasPessoas();
    // Empty, seven digits, nine digits, the full eleven, and eight characters of which the first
    // is a blank.
    for (const char *texto : {"", "5299822", "529982247", "52998224725", " 5299822"}) {
        SCOPED_TRACE(texto);
        EXPECT_FALSE(repositorio->PossuiVariacoesDoContribuinte(a, texto));
        // Must do nothing and raise nothing; the lists below still show both persons in each
        // round.
        repositorio->ExcluirVariacoesDoContribuinte(a, texto);
        EXPECT_EQ(CPFs(Tipo::Especie), (std::vector<std::string> {Declarante, Dependente}));
        EXPECT_EQ(repositorio->RecuperarItensTransporte(a).size(), 2u);
    }
}

// Deletion looks for sections without adding them, unlike reading, so a document that lacks them
// keeps its shape.
TEST_F(VariacaoCambialXMLTest, ExcluirSemSecoesNaoAsCria)
{
    EscreverVC("<ESPECIES/>");
    // Opened explicitly, because deletion refuses a declaration that is not the current one and no
    // reading has come before it.
    store->AbrirDeclaracao(a);
    repositorio->ExcluirVariacoesDoContribuinte(a, "11144477");
    EXPECT_EQ(Nomes(Raiz()), std::vector<std::string> {"ESPECIES"});
}

// Clearing empties the document in memory and leaves the file alone until Salvar, so a cleared but
// unsaved repository can still be read back from disk.
TEST_F(VariacaoCambialXMLTest, LimparEsvaziaODocumentoQueSoOSalvarGrava)
{
    IncluirDeDuasPessoas();
    const std::string gravado = ArquivoA();
    repositorio->LimparRepositorio(a);
    EXPECT_TRUE(Nomes(Raiz()).empty());
    EXPECT_STREQ(Raiz().name(), "VariacaoCambial");
    // This question adds empty sections again, since it reads. That is why the repository is
    // cleared once more before it is saved.
    EXPECT_FALSE(repositorio->PossuiVariacoes(a));
    EXPECT_EQ(ArquivoA(), gravado);
    repositorio->LimparRepositorio(a);
    repositorio->Salvar(a);
    Reabrir();
    EXPECT_FALSE(repositorio->PossuiVariacoes(a));
    EXPECT_EQ(repositorio->RecuperarItensTransporte(a).size(), 0u);
    // The root has to keep its namespace attribute, as only its children are removed.
    EXPECT_EQ(Raiz().attribute("xmlns").value(), std::string(RepositorioZirkXML::NamespaceURI));
}

// Saving, clearing and deleting refuse a declaration that is not open, whereas reading and adding
// open it. The refusal must leave A current, its items in place and the file of B unchanged.
TEST_F(VariacaoCambialXMLTest, OperacoesQueGravamExigemADeclaracaoCorrente)
{
    IncluirDeDuasPessoas(); // A is current
    const std::string arquivoB = ambiente.Ler(AmbienteDeclaracoes::CaminhoVC("B"));
    // Pairs a call with its message; clearing and deleting are expected to give the same one.
    struct Caso
    {
        const char *operacao;
        std::function<void()> chamada;
        std::string mensagem;
    } casos[] = {
        {"Salvar", [&] { repositorio->Salvar(b); }, mensagens::vc::SalvarAntes},
        {"Limpar", [&] { repositorio->LimparRepositorio(b); }, mensagens::vc::ExcluirAntes},
        {"Excluir", [&] { repositorio->ExcluirVariacoesDoContribuinte(b, "52998224"); },
         mensagens::vc::ExcluirAntes},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.operacao);
        EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>(caso.chamada), caso.mensagem);
        EXPECT_TRUE(store->EhDeclaracaoCorrente(a));
        // The order, holder before dependant, is that of the additions in IncluirDeDuasPessoas.
        EXPECT_EQ(CPFs(Tipo::Reais), (std::vector<std::string> {Declarante, Dependente}));
        EXPECT_EQ(ambiente.Ler(AmbienteDeclaracoes::CaminhoVC("B")), arquivoB);
    }
    EXPECT_EQ(mensagens::vc::ExcluirAntes,
              std::string("Repositório XML - Excluir Repositório Variação Cambial antes "
                          "de Recuperar Repositório Variação Cambial"));
}

// Two sources of failure are told apart: an error of the store keeps its own text, while a wrong
// class of item gets the message of the operation.
TEST_F(VariacaoCambialXMLTest, FalhasComAMensagemDaOperacao)
{
    // A store error goes on with its own text: the declaration Z has no files.
    const IdDeclaracao z {"Z"};
    const std::string semArquivo = mensagens::xml::ArquivoNaoEncontrado;
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { repositorio->Recuperar(z, Tipo::Reais); }),
              semArquivo);
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { repositorio->RecuperarTransportes(z); }),
              semArquivo);

    // An item of another class than its section's is refused with the operation's message, and
    // nothing is written.
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>(
                  [&] { repositorio->Incluir(a, Tipo::Especie, *NovaReais(1, Declarante)); }),
              "Repositório XML - Erro ao Incluir Variação Cambial no repositório");
    // This one has the fields of a real calculation but is not the item class of that section, so
    // a likeness in content is not enough.
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>(
                  [&] { repositorio->Incluir(a, Tipo::Reais, ApuracaoVCReal()); }),
              "Repositório XML - Erro ao Incluir Variação Cambial no repositório");
    // An element added before the class was checked would be counted here, so the refusal has to
    // leave both sections without items.
    EXPECT_EQ(repositorio->Recuperar(a, Tipo::Especie)->Quantidade(), 0);
    EXPECT_EQ(repositorio->Recuperar(a, Tipo::Reais)->Quantidade(), 0);
}

// Naming another declaration in a call is enough to switch to it, and switching loses nothing that
// was added before.
TEST_F(VariacaoCambialXMLTest, OutraDeclaracaoAbertaPeloRepositorio)
{
    repositorio->Incluir(a, Tipo::Especie, *NovaEspecie(1, Declarante));
    repositorio->IncluirTransporte(b, NovoTransporte(1, Dependente)); // the store saves A and opens B
    EXPECT_TRUE(store->EhDeclaracaoCorrente(b));
    // B has its own document, so the item just added to A must not show up in it.
    EXPECT_EQ(repositorio->Recuperar(b, Tipo::Especie)->Quantidade(), 0);
    // Salvar was never called for A, so its item comes back only because the switch wrote the
    // file.
    EXPECT_EQ(repositorio->Recuperar(a, Tipo::Especie)->Quantidade(), 1);
}

} // namespace
} // namespace zirk
