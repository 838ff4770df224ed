/*
 * Checks the validators that accept a CEP or a code only if the reference tables hold it. The
 * fixture fills an in-memory repository with small tables and puts the registry over it, and the
 * validators are handed the registry. They accept by returning and refuse by throwing, so the
 * table-driven cases turn the outcome into a text and compare it with the expected one. A failure
 * in loading a table is a different matter and must reach the caller as it is.
 */
#include "model/tables/ValidadorTabelas.h"
#include "model/common/Excecoes.h"
#include "model/tables/CadastroTabelas.h"

#include "common/FalhaEsperada.h"
#include "common/model/RepositorioTabelasMemoria.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zirk {
namespace {

using teste::Aceito;
using teste::MensagemDaFalha;

// The checks that look codes up in the reference tables, over tables kept in memory.
class ValidadorTabelasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        repositorio = std::make_shared<teste::RepositorioTabelasMemoria>();
        repositorio->SetNaturezaOcupacao(
            {{"11", "Empregado de empresa do setor privado"}, {"81", "Espólio"}});
        // RJ is absent, so a code that is well formed can still be refused below.
        repositorio->SetUFs({{"AC", "Acre"}, {"DF", "Distrito Federal"}, {"SP", "São Paulo"}});
        repositorio->SetCondicoesExploracao(
            {{"1", "Proprietário"}, {"2", "Parceiro"}, {"3", "Arrendatário"}});
        repositorio->SetTipoAtividadesRurais({{"1", "Agricultura"}, {"2", "Pecuária"}});
        repositorio->SetRepresentacoes({{"001", "ALEMANHA", "BERLIM", "Embaixada"},
                                        {"002", "ARGENTINA", "BUENOS AIRES", "Consulado-Geral"}});
        repositorio->SetOcupacaoPrincipal({
            {"1", "Dirigentes", {{"101", "Membro do Poder Legislativo"}, {"102", "Dirigente de empresa"}}},
            {"2", "Profissionais das ciências", {{"201", "Engenheiro"}, {"202", "Médico"}}},
        });
        repositorio->SetCeps({
            {"9701", "70000000", "72799999"}, // a municipality with two ranges
            {"7107", "01000000", "05999999"},
            {"9701", "73000000", "73699999"},
            {" 8801 ", "80000000", "82999999"}, // the code is compared trimmed
            {"5555", "ABC", "99999999"}, // a damaged row matches nothing
            {"5555", "60000000", "6099999X"},
            {"5555", "61000000", "61999999"},
        });
        tabelas = std::make_unique<CadastroTabelas>(repositorio);
    }

    // Shared with the registry, so a test can still make the tables fail after SetUp.
    std::shared_ptr<teste::RepositorioTabelasMemoria> repositorio;
    std::unique_ptr<CadastroTabelas> tabelas;
};

TEST_F(ValidadorTabelasTest, CEPMunicipio)
{
    const std::string Fora = "CEP não pertence ao município";
    const std::string Invalido = "CEP inválido. Informe-o com oito dígitos numéricos";
    struct CasoCep
    {
        std::string cep, municipio, mensagem;
    };
    // Both ends of a range belong to it: 72799999 passes and 72800000 does not. 60500000 would
    // fall in the damaged row 60000000 to 6099999X if that were read loosely, and 61500000 passes
    // because the search goes on past the damaged rows to the good one. 1310100 lies between
    // 1000000 and 5999999. The long run of nines must be refused as badly formed and not overflow.
    const CasoCep casos[] = {
        {"70040010", "9701", Aceito},   {"70000000", "9701", Aceito},
        {"72799999", "9701", Aceito},   {"72800000", "9701", Fora}, // between the two ranges
        {"73000000", "9701", Aceito},   {"73699999", "9701", Aceito},
        {"73700000", "9701", Fora},     {"69999999", "9701", Fora},
        {"01310100", "7107", Aceito},   {"70040010", "7107", Fora}, // in a range of another municipality
        {"01310100", "9999", Fora},     {"80000000", "8801", Aceito},
        {"80000000", " 8801 ", Fora}, // the caller's code is not trimmed
        {"61500000", "5555", Aceito},   {"60500000", "5555", Fora},
        {"99999999", "5555", Fora},     {"1310100", "7107", Aceito}, // compared as numbers, not as text
        {"7004001A", "9701", Invalido}, {"70040-01", "9701", Invalido},
        {"", "9701", Invalido},         {"999999999999999999999", "9701", Invalido},
    };
    // Aceito stands for no exception, so one comparison covers both the accepted and the refused
    // cases.
    for (const CasoCep &c : casos)
        EXPECT_EQ(MensagemDaFalha<ECepInvalido>(
                      [&] { ValidadorTabelas::ValidarCEPMunicipio(c.cep, c.municipio, *tabelas); }),
                  c.mensagem)
            << c.cep << " " << c.municipio;
}

TEST_F(ValidadorTabelasTest, FalhaDaTabelaChegaAoChamador)
{
    // Set after the registry was built; the table requests below then throw this exception. The
    // validators must not turn it into an invalid CEP or an unknown code, which would blame the
    // input for a broken table.
    repositorio->SetFalha(std::make_exception_ptr(EInOutBasesError::ErroChecksum("Ceps.txt")));
    EXPECT_THROW(ValidadorTabelas::ValidarCEPMunicipio("70040010", "9701", *tabelas), EInOutBasesError);
    EXPECT_THROW(ValidadorTabelas::ValidarUF("DF", *tabelas), EInOutBasesError);
}

TEST_F(ValidadorTabelasTest, CodigosDasTabelas)
{
    struct CasoTabela
    {
        const char *nome;
        // The validators listed here share one signature, so a plain function pointer is enough to
        // hold them.
        void (*validar)(const std::string &, const CadastroTabelas &);
        std::vector<std::string> aceitos, recusados;
    };
    // Codes match as exact text, unlike the CEP: 011 and df are refused although 11 and DF exist,
    // and so are 11 and SP with a blank added. An empty code is not found in any of these tables.
    // ALEMANHA is refused because a representation is looked up by its code and not by its
    // country.
    const CasoTabela casos[] = {
        {"NaturezaOcupacao",
         ValidadorTabelas::ValidarNaturezaOcupacao,
         {"11", "81"},
         {"12", "1", "011", " 11", ""}},
        {"UF", ValidadorTabelas::ValidarUF, {"AC", "SP", "DF"}, {"df", "RJ", "SP ", ""}},
        {"CondicaoExploracao", ValidadorTabelas::ValidarCondicaoExploracao, {"1", "3"}, {"4", "01", ""}},
        {"TipoAtividadeRural", ValidadorTabelas::ValidarTipoAtividadeRural, {"1", "2"}, {"3", ""}},
        {"Representacao",
         ValidadorTabelas::ValidarRepresentacao,
         {"001", "002"},
         {"1", "003", "ALEMANHA", ""}},
        // Second-level codes only, under any first-level one.
        {"OcupacaoPrincipal",
         ValidadorTabelas::ValidarOcupacaoPrincipal,
         {"101", "102", "201", "202"},
         {"1", "2", "103", ""}},
    };
    for (const CasoTabela &c : casos) {
        // Twice each: every check walks a fresh iterator from the first row.
        for (int vez = 0; vez < 2; ++vez) {
            for (const std::string &codigo : c.aceitos)
                EXPECT_EQ(
                    MensagemDaFalha<ElementoTabelaInvalidoException>([&] { c.validar(codigo, *tabelas); }),
                    Aceito)
                    << c.nome << " " << codigo;
            for (const std::string &codigo : c.recusados)
                EXPECT_EQ(
                    MensagemDaFalha<ElementoTabelaInvalidoException>([&] { c.validar(codigo, *tabelas); }),
                    "Elemento não encontrado na tabela")
                    << c.nome << " '" << codigo << "'";
        }
    }
}

} // namespace
} // namespace zirk
