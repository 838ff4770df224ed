/*
 * Covers the identification of a declaration and the pending issues shown to the user. The first
 * tests build an IdDeclaracao from its key, store a CPF and run the static checks, whose refusals
 * must arrive as EErroZirk. The Pendencia tests then show why that class matters: built from an
 * exception, an issue is an error only for EErroZirk and its descendants, and a warning otherwise.
 * The last test fills the same fields from plain values.
 */
#include "model/common/Excecoes.h"
#include "model/common/IdDeclaracao.h"
#include "model/common/Pendencia.h"

#include "common/FalhaEsperada.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace zirk {
namespace {

using teste::Aceito;
using teste::MensagemDaFalha;

TEST(IdDeclaracao, NovaChave)
{
    IdDeclaracao id("12345678909-2007");
    EXPECT_EQ(id.GetIDDeclaracao(), "12345678909-2007");
    EXPECT_EQ(id.GetCPF(), "");
    EXPECT_EQ(id.GetNome(), "");
    EXPECT_FALSE(id.GetGerada());
    // A new declaration is a first one, not "not informed" (255).
    EXPECT_EQ(id.GetRetificadora(), 0);
    EXPECT_FALSE(id.GetCompleta());
    EXPECT_EQ(id.GetRecibo(), "");

    // Both objects hold nothing but their key, so the key alone makes them equal or different
    // here.
    EXPECT_TRUE(id.MesmaDeclaracao(IdDeclaracao("12345678909-2007")));
    EXPECT_FALSE(id.MesmaDeclaracao(IdDeclaracao("12345678909-2006")));
}

TEST(IdDeclaracao, CPFSemMascaraEFormatado)
{
    // SetCPF keeps digits only, at most 11, and the getter returns them bare. The mask is applied
    // only to a full number: "123" comes back as it is, where Formatador::FormatarCPF would pad
    // with blanks.
    struct Caso
    {
        std::string informado, guardado, formatado;
    };
    const Caso casos[] = {
        {"529.982.247-25", "52998224725", "529.982.247-25"},
        {"52998224725", "52998224725", "529.982.247-25"},
        {"529_982_247/25", "52998224725", "529.982.247-25"},
        {"11222333000181", "11222333000", "112.223.330-00"}, // 14 digits keep the first 11
        {"11.222.333/0001-81", "11222333000", "112.223.330-00"},
        {"", "", ""},
        {"123", "123", "123"},
    };
    for (const Caso &c : casos) {
        IdDeclaracao id("x");
        id.SetCPF(c.informado);
        EXPECT_EQ(id.GetCPF(), c.guardado) << c.informado;
        EXPECT_EQ(id.GetCPFFormatado(), c.formatado) << c.informado;
    }
}

TEST(IdDeclaracao, ChecagensLevantamErroZirk)
{
    struct Caso
    {
        // A plain function pointer lets one table drive both checks, which works because they are
        // static and share a signature.
        void (*validar)(const std::string &);
        std::string valor, mensagem;
    };
    // The checks take the value as given: "529982247-5" has 11 characters, but its '-' is refused
    // and not stripped as SetCPF would do. "11111111111" is refused although its check digits add
    // up: both sums (54 and 65) leave 10 modulo 11, which gives the digit 1.
    const Caso casos[] = {
        {IdDeclaracao::ValidarNome, "JOAO DA SILVA", Aceito},
        {IdDeclaracao::ValidarNome, "JOSÉ D'ÁVILA", "Nome tem caracteres inválidos"},
        {IdDeclaracao::ValidarNome, "", "Nome em branco"},
        {IdDeclaracao::ValidarNome, "Espólio de João",
         "Na declaração de espólio, deve ser informado o nome do contribuinte, sem a palavra ESPÓLIO"},
        {IdDeclaracao::ValidarCPF, "52998224725", Aceito},
        {IdDeclaracao::ValidarCPF, "", "Número de inscrição no CPF em branco"},
        {IdDeclaracao::ValidarCPF, "11111111111", "Número de inscrição no CPF inválido"},
        {IdDeclaracao::ValidarCPF, "529982247-5", "Número de inscrição no CPF inválido"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(MensagemDaFalha<EErroZirk>([&] { c.validar(c.valor); }), c.mensagem) << c.valor;
}

// A descendant of EErroZirk, as the attorney's checks declare them.
class EErroDescendente : public EErroZirk
{
public:
    using EErroZirk::EErroZirk;
};

TEST(Pendencia, ErroOuAvisoPelaClasse)
{
    struct Caso
    {
        // The pointer has the base type, so Pendencia has to tell error from warning by the
        // object's real class at run time. The objects are named locals because the table only
        // points to them.
        const std::exception *excecao;
        bool erro;
        std::string mensagem;
    };
    const EErroZirk erro("CEP não pertence ao município");
    const EErroDescendente descendente("Nome do procurador em branco");
    const EAvisoZirk aviso("Número do título eleitoral inválido");
    // A field check's exception that nobody converted is only a warning.
    const ECpfInvalido cpf("Número de inscrição no CPF inválido");
    const std::runtime_error outra("falha qualquer");
    const Caso casos[] = {
        {&erro, true, "CEP não pertence ao município"},
        {&descendente, true, "Nome do procurador em branco"},
        {&aviso, false, "Número do título eleitoral inválido"},
        {&cpf, false, "Número de inscrição no CPF inválido"},
        {&outra, false, "falha qualquer"},
        {nullptr, false, ""},
    };
    for (const Caso &c : casos) {
        // A null exception is accepted too, and gives a warning with an empty message.
        Pendencia p(c.excecao, "Identificação do Contribuinte", "CEP", 3);
        EXPECT_EQ(p.Erro, c.erro) << c.mensagem;
        EXPECT_EQ(p.Mensagem, c.mensagem);
        EXPECT_EQ(p.Ficha, "Identificação do Contribuinte");
        EXPECT_EQ(p.Campo, "CEP");
        EXPECT_EQ(p.Item, 3);
    }
}

TEST(Pendencia, PelosValores)
{
    // Here the order is page, field, message, item. The three texts share a type, so swapping them
    // would still compile; distinct values make a swap show.
    Pendencia p(false, "Espólio", "Correio Eletrônico", "Correio eletrônico inválido", 0);
    EXPECT_FALSE(p.Erro);
    EXPECT_EQ(p.Ficha, "Espólio");
    EXPECT_EQ(p.Campo, "Correio Eletrônico");
    EXPECT_EQ(p.Mensagem, "Correio eletrônico inválido");
    EXPECT_EQ(p.Item, 0);

    Pendencia q(true, "Bens e Direitos", "Discriminação", "Discriminação em branco", 2);
    EXPECT_TRUE(q.Erro);
    EXPECT_EQ(q.Item, 2);
}

} // namespace
} // namespace zirk
