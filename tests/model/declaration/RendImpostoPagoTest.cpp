/*
 * Checks the record of other income and tax paid: its sums, the issues its validation raises, and
 * the rule that tax withheld under the law needs a source in one of two demonstratives. Most tests
 * fill a record, pass it with an in-memory source through a helper that flattens the issues, and
 * compare the whole list, order included. The source counts its queries, which shows when
 * validation consults it. The last test replaces that source with the real registries over test
 * repositories.
 */
#include "model/declaration/RendImpostoPago.h"
#include "common/model/DemonstrativosDeTeste.h"
#include "common/model/RepositorioIndiceFixoMemoria.h"
#include "model/capitalgains/ColecaoBemGanhoCapital.h"
#include "model/declaration/DemonstrativosLei11033.h"

#include <gtest/gtest.h>

#include <functional>

namespace zirk {
namespace {

constexpr const char *Titular = "Demais Rendimentos e Imposto Pago do Titular";
constexpr const char *Dependentes = "Demais Rendimentos e Imposto Pago dos Dependentes";
constexpr const char *TotalPF = "Total dos Rendimentos Tributáveis Recebidos de Pessoa Física/Exterior";
constexpr const char *Lei = "Imposto de renda na fonte (Lei nº 11.033/2004)";
constexpr const char *Indevido = "Imposto de renda na fonte (Lei nº 11.033/2004) com valor indevido";

// An issue as (sheet, field, message); all of this record's are errors of row 0.
struct Vista
{
    std::string ficha, campo, mensagem;
    // Defaulted equality compares the three texts, which lets a test compare whole vectors and so
    // pin the order and number of issues too.
    bool operator==(const Vista &) const = default;
};

// GoogleTest uses this operator to print an issue when a comparison fails; without it the message
// would show raw bytes.
std::ostream &operator<<(std::ostream &os, const Vista &v)
{
    return os << "[" << v.ficha << "] [" << v.campo << "] " << v.mensagem;
}

// The two demonstratives in memory, counting how often they are asked.
class DemonstrativosMemoria : public IDemonstrativosLei11033
{
public:
    std::shared_ptr<IIteratorParticipacoesGanhoCapital> RecuperarParticipacoes(const IdDeclaracao &) override
    {
        ++consultas;
        // A new list of bare pointers is built on each call, so shares added between calls are
        // seen. The shares stay owned by this object, which must outlive the collection returned.
        auto ponteiros = std::make_shared<std::vector<BemParticipacaoSocietariaGanhoCapital *>>();
        for (auto &participacao : m_participacoes)
            ponteiros->push_back(participacao.get());
        return std::make_shared<ColecaoBemGanhoCapital<BemParticipacaoSocietariaGanhoCapital>>(ponteiros);
    }
    std::shared_ptr<IIteratorRendaVariavel> RecuperarRendaVariavel(const IdDeclaracao &id) override
    {
        ++consultas;
        return meses.Recuperar(id);
    }

    void IncluirParticipacao()
    {
        m_participacoes.push_back(std::make_unique<BemParticipacaoSocietariaGanhoCapital>());
    }

    teste::RepositorioIndiceFixoMemoria<FamiliaRendaVariavel> meses;
    int consultas = 0;

private:
    std::vector<std::unique_ptr<BemParticipacaoSocietariaGanhoCapital>> m_participacoes;
};

// Runs the validation and reduces each issue to its three texts. The error flag and row 0 are
// checked here, once for every caller, so the expected lists need not repeat them.
std::vector<Vista> Pendencias(const RendImpostoPago &registro, IDemonstrativosLei11033 *demonstrativos)
{
    ListaPendencias lista;
    registro.Validar(IdDeclaracao("A"), lista, demonstrativos);
    std::vector<Vista> vistas;
    for (const auto &p : lista) {
        EXPECT_TRUE(p.Erro) << p.Mensagem;
        EXPECT_EQ(p.Item, 0);
        vistas.push_back({p.Ficha, p.Campo, p.Mensagem});
    }
    return vistas;
}

TEST(RendImpostoPago, ValoresComoDigitadosESomas)
{
    RendImpostoPago r;
    EXPECT_EQ(r.GetImpRendFonteDep(), 0);
    r.SetRendTribExclPFImpPago(1000.00);
    r.SetRendTribExcl13Titular(250.50);
    r.SetLucrosDividendos(10.005);
    r.SetRendTribIsenNTribPFImpPago(1);
    r.SetLucrosDividendosDependentes(2);
    r.SetRendTribIsenNTribDependentes(3);
    r.SetRendTribExcl13Dependentes(4);
    r.SetRendTribExclDependentes(5);
    // The setter keeps the third decimal. Cutting to cents belongs to the validation, as the cases
    // of the next test show.
    EXPECT_EQ(r.GetLucrosDividendos(), 10.005) << "nothing is cut";
    // The amounts differ so that a wrong term changes a sum: 1000.00 + 250.50 for the holder's
    // exclusive income, 10.005 + 1 for the exempt, then 2 + 3 and 4 + 5 for the dependents.
    EXPECT_EQ(r.GetExclusivosTitular(), 1250.50);
    EXPECT_EQ(r.GetIsentosTitular(), 11.005);
    EXPECT_EQ(r.GetIsentosDependentes(), 5);
    EXPECT_EQ(r.GetExclusivosDependentes(), 9);
    EXPECT_EQ(r.GetRendExclDependentes(), 5);
}

TEST(RendImpostoPago, ChecagensDosValores)
{
    using R = RendImpostoPago;
    struct Caso
    {
        const char *nome;
        std::function<void(R &)> preencher;
        std::vector<Vista> esperado;
    };
    // Validation works on amounts cut to cents: -0.004 becomes zero and is not negative, and
    // 10.005 loses its third decimal before the check on decimals could object. An amount such as
    // 1e11 is refused for its size.
    const std::vector<Caso> casos = {
        {"novo", [](R &) {}, {}},
        {"rendimentos negativos",
         [](R &r) { r.SetRendTribPFImpPago(-10); },
         {{Titular, TotalPF, "Valor negativo"}}},
        {"cortado a zero", [](R &r) { r.SetRendTribPFImpPago(-0.004); }, {}},
        {"três casas cortadas antes da checagem", [](R &r) { r.SetLucrosDividendos(10.005); }, {}},
        {"carnê-leão negativo",
         [](R &r) { r.SetImpComplementarPFImpPago(-1); },
         {{Titular, TotalPF, "Valor negativo"}}},
        {"sem checagem",
         [](R &r) {
             // Negative amounts in these seven fields raise no issue. The last two are the tax
             // under the law, and a negative value there does not trigger the search for a source
             // either.
             r.SetLucrosDividendosDependentes(-1);
             r.SetRendTribExclDependentes(-1);
             r.SetRendTribIsenNTribDependentes(-1);
             r.SetImpComplementarPFImpPagoDependentes(-1);
             r.SetRendTribPFImpPagoDependentes(-1);
             r.SetImpRendFonteTit(-1);
             r.SetImpRendFonteDep(-1);
         },
         {}},
        {"grande demais",
         [](R &r) { r.SetRendTribExcl13Titular(1e11); },
         {{Titular, "13o. salário recebido pelo Titular", "Valor informado excede o tamanho do campo"}}},
        {"na ordem, cada um na ficha em que é digitado",
         [](R &r) {
             // The setters run in another order than the issues expected below: the holder's 13th
             // salary is set first and reported last. The order therefore comes from the
             // validation and not from the filling.
             r.SetRendTribExcl13Titular(-1);
             r.SetRendTribExcl13Dependentes(-1);
             r.SetRendTribExclPFImpPago(-1);
             r.SetLucrosDividendos(-1);
             r.SetRendTribIsenNTribPFImpPago(-1);
             r.SetImpComplementarPFImpPago(-1);
             r.SetRendTribPFImpPago(-1);
         },
         {{Titular, TotalPF, "Valor negativo"},
          {Titular, TotalPF, "Valor negativo"},
          {Titular, TotalPF, "Valor negativo"},
          {Titular, TotalPF, "Valor negativo"},
          {Titular, TotalPF, "Valor negativo"},
          {Dependentes, "13o. salário recebido por dependentes", "Valor negativo"},
          {Titular, "13o. salário recebido pelo Titular", "Valor negativo"}}},
    };
    for (const auto &caso : casos) {
        R registro;
        caso.preencher(registro);
        // Each case gets its own source, so the count of zero queries speaks for that case alone.
        DemonstrativosMemoria demonstrativos;
        EXPECT_EQ(Pendencias(registro, &demonstrativos), caso.esperado) << caso.nome;
        EXPECT_EQ(demonstrativos.consultas, 0) << caso.nome << ": no tax under the law, nothing asked";
    }
}

TEST(RendImpostoPago, ImpostoDaLei11033ExigeUmaOrigem)
{
    struct Caso
    {
        const char *nome;
        // The holder and the dependents are checked apart, each on its own sheet, and one cent is
        // enough to require a source. A single source in the declaration satisfies both.
        double titular, dependentes;
        std::function<void(DemonstrativosMemoria &)> origem;
        std::vector<Vista> esperado;
    };
    const IdDeclaracao a("A");
    // Leaves both demonstratives empty, so any tax above zero has no source.
    const auto nenhuma = [](DemonstrativosMemoria &) {
    };
    const std::vector<Caso> casos = {
        {"titular sem origem", 100, 0, nenhuma, {{Titular, Lei, Indevido}}},
        {"dependentes sem origem", 0, 0.01, nenhuma, {{Dependentes, Lei, Indevido}}},
        {"os dois sem origem", 100, 50, nenhuma, {{Titular, Lei, Indevido}, {Dependentes, Lei, Indevido}}},
        {"uma participação", 100, 50, [](DemonstrativosMemoria &m) { m.IncluirParticipacao(); }, {}},
        {"prejuízo no mercado comum de dezembro",
         100,
         0,
         [&](DemonstrativosMemoria &m) { m.meses.Linha(a, 12).GetGCComuns().SetMercFuturoJuros(-0.01); },
         {}},
        {"day trade em janeiro",
         100,
         0,
         [&](DemonstrativosMemoria &m) { m.meses.Linha(a, 1).GetGCDayTrade().SetMercOpcoesOuro(5); },
         {}},
        {"mês que soma exatamente zero conta como vazio",
         100,
         0,
         [&](DemonstrativosMemoria &m) {
             // The month is judged by its sum: 250 and -250 give zero, so it is no source although
             // two amounts were entered. A loss of one cent in December, in the case above, is
             // enough because its sum is not zero.
             m.meses.Linha(a, 6).GetGCComuns().SetMercVistaAcoes(250);
             m.meses.Linha(a, 6).GetGCComuns().SetMercVistaOuro(-250);
         },
         {{Titular, Lei, Indevido}}},
    };
    for (const auto &caso : casos) {
        RendImpostoPago registro;
        registro.SetImpRendFonteTit(caso.titular);
        registro.SetImpRendFonteDep(caso.dependentes);
        DemonstrativosMemoria demonstrativos;
        caso.origem(demonstrativos);
        EXPECT_EQ(Pendencias(registro, &demonstrativos), caso.esperado) << caso.nome;
    }
}

TEST(RendImpostoPago, SemDemonstrativosSoFalhaQuandoPrecisaDeles)
{
    RendImpostoPago registro;
    // A negative amount is reported without touching the source, so a null pointer is accepted
    // here. Only once there is tax under the law does validation need the demonstratives, and then
    // a null one raises an exception.
    registro.SetRendTribPFImpPago(-1);
    EXPECT_EQ(Pendencias(registro, nullptr).size(), 1u);
    registro.SetImpRendFonteTit(1);
    ListaPendencias lista;
    EXPECT_THROW(registro.Validar(IdDeclaracao("A"), lista, nullptr), Exception);
}

// The registries themselves answering the check, as a program assembled without the facade does.
TEST(RendImpostoPago, DemonstrativosPelosPropriosCadastros)
{
    const IdDeclaracao a("A");
    teste::DemonstrativosDeTeste d;
    // This vector owns the shares, while the one below holds the pointers handed to the
    // collection. The lambda captures that second vector by reference, so a share pushed later
    // appears in the next query.
    std::vector<std::unique_ptr<BemParticipacaoSocietariaGanhoCapital>> bens;
    auto participacoes = std::make_shared<std::vector<BemParticipacaoSocietariaGanhoCapital *>>();
    // A default action sets no expectation on the number of calls, so the mock may be queried once
    // per validation.
    ON_CALL(*d.repositorioGanhosCapital, RecuperarParticipacoes).WillByDefault([&](const IdDeclaracao &) {
        return std::make_shared<ColecaoBemGanhoCapital<BemParticipacaoSocietariaGanhoCapital>>(participacoes);
    });
    DemonstrativosLei11033 demonstrativos(d.ganhosCapital, d.rendaVariavel);
    RendImpostoPago registro;
    registro.SetImpRendFonteTit(100);
    EXPECT_EQ(Pendencias(registro, &demonstrativos), (std::vector<Vista> {{Titular, Lei, Indevido}}));

    d.repositorioRendaVariavel->Linha(a, 3).GetGCDayTrade().SetMercVistaAcoes(1);
    EXPECT_EQ(Pendencias(registro, &demonstrativos), std::vector<Vista> {}) << "a day-trade month";

    // The month goes back to zero so that the last check rests on the share alone; left at 1, it
    // would pass without any share.
    d.repositorioRendaVariavel->Linha(a, 3).GetGCDayTrade().SetMercVistaAcoes(0);
    bens.push_back(std::make_unique<BemParticipacaoSocietariaGanhoCapital>());
    participacoes->push_back(bens.back().get());
    EXPECT_EQ(Pendencias(registro, &demonstrativos), std::vector<Vista> {}) << "a company share";
}

} // namespace
} // namespace zirk
