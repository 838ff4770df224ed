// A field table resolved against the layout of the records it writes: the places found in one
// compiled layout are never taken for another's, an entry whose field a layout lacks fails when it is
// used, as the lookup by name does, and the entries only written are never read.

#include "textformat/kit/CamposNoLayout.h"

#include "../RegistroDeTeste.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zirk {
namespace {

struct Linha
{
    int numero = 0;
    std::string texto;
    bool comTexto = true;
};

using C = CampoTXT<Linha>;

// The control number stands at the end of every framed layout, so its place differs between codes.
const CamposTXT<Linha> &Campos()
{
    static const CamposTXT<Linha> campos {
        C::Inteiro("NR_CONTROLE", &Linha::numero, Atribuir(&Linha::numero)),
        C::Texto("NR_CPF", &Linha::texto, Atribuir(&Linha::texto)).Se([](const Linha &l) {
            return l.comTexto;
        }),
    };
    return campos;
}

std::unique_ptr<TRegistroTXT> RegistroDoCodigo(const std::string &codigo)
{
    return FabricaDeclaracaoCentralTXT::CriarRegistro(DocumentoTXT::TipoDeclaracao, codigo);
}

TEST(CamposNoLayoutTest, CadaRegistroRecebeOsCamposNoSeuLugar)
{
    // Records of three layouts, the last one built field by field, written through one resolution,
    // then read back through another in the opposite order.
    std::vector<std::unique_ptr<TRegistroTXT>> registros;
    registros.push_back(RegistroDoCodigo("27"));
    registros.push_back(RegistroDoCodigo("28"));
    registros.push_back(RegistroDoCodigo("27"));
    registros.push_back(std::make_unique<teste::RegistroDeTeste>(
        "99",
        std::vector<teste::RegistroDeTeste::Campo> {
            {"NR_REG", "C2", true}, {"NR_CONTROLE", "N10", true}, {"NR_CPF", "C11", true}}));
    ASSERT_NE(registros[0]->Indice(), nullptr);
    ASSERT_NE(registros[0]->Indice(), registros[1]->Indice());

    CamposNoLayout<Linha> escrita(Campos());
    for (size_t i = 0; i < registros.size(); ++i)
        escrita.Gravar(*registros[i], Linha {static_cast<int>(i + 1), "1234567890" + std::to_string(i)});
    CamposNoLayout<Linha> leitura(Campos());
    for (size_t i = registros.size(); i-- > 0;) {
        SCOPED_TRACE(registros[i]->GetCodigo());
        EXPECT_EQ(registros[i]->ObterCampo("NR_CONTROLE").GetConteudo(), std::to_string(i + 1));
        EXPECT_EQ(registros[i]->ObterCampo("NR_CPF").GetConteudo(), "1234567890" + std::to_string(i));
        EXPECT_EQ(registros[i]->ObterCampo("NR_REG").GetConteudo(), registros[i]->GetCodigo());
        Linha lida;
        leitura.Ler(*registros[i], lida);
        EXPECT_EQ(lida.numero, static_cast<int>(i + 1));
        EXPECT_EQ(lida.texto, "1234567890" + std::to_string(i));
    }
}

TEST(CamposNoLayoutTest, CampoAusenteFalhaQuandoUsado)
{
    static const CamposTXT<Linha> campos {
        C::Inteiro("NR_CONTROLE", &Linha::numero, Atribuir(&Linha::numero)),
        C::Texto("TX_AUSENTE", &Linha::texto, Atribuir(&Linha::texto)).Se([](const Linha &l) {
            return l.comTexto;
        }),
    };
    auto registro = RegistroDoCodigo("27");
    CamposNoLayout<Linha> noLayout(campos);
    EXPECT_EQ(teste::MensagemDaFalha<std::exception>([&] {
                  noLayout.Gravar(*registro, Linha {7, "", false});
              }),
              teste::Aceito);
    EXPECT_EQ(registro->ObterCampo("NR_CONTROLE").GetConteudo(), "7");
    EXPECT_EQ(teste::MensagemDaFalha<EInvalido>([&] {
                  noLayout.Gravar(*registro, Linha {8, "x", true});
              }),
              "Campo não encontrado: TX_AUSENTE no Registro tipo 27.");
}

// Entries only written (a fixed text, a computed number) fill their fields and are never read back. A
// reading in steps goes on past a value its field cannot give, where the reading of the whole table
// stops at it.
TEST(CamposNoLayoutTest, SoGravadosNuncaLidosEALeituraEmPassosSegue)
{
    struct Item
    {
        int calculado = 0;
        int numero = 0;
        std::string texto;
    };
    using CI = CampoTXT<Item>;
    const CamposTXT<Item> campos {
        CI::Fixo("TX_FIXO", "ABC"),
        CI::Inteiro("NR_CALC", &Item::calculado),
        CI::Inteiro("NR_LIDO", &Item::numero, Atribuir(&Item::numero)),
        CI::Texto("TX_LIDO", &Item::texto, Atribuir(&Item::texto)),
    };
    teste::RegistroDeTeste registro(
        "99",
        {{"NR_REG", "C2", true}, {"TX_FIXO", "C5"}, {"NR_CALC", "N3"}, {"NR_LIDO", "C3"}, {"TX_LIDO", "C5"}});
    GravarCampos(registro, campos, Item {12, 34, "XY"});
    EXPECT_EQ(registro.ObterCampo("TX_FIXO").GetConteudo(), "ABC");
    EXPECT_EQ(registro.ObterCampo("NR_CALC").GetConteudoInteiro(), 12);

    Item lido;
    LerCampos(registro, campos, lido);
    EXPECT_EQ(lido.calculado, 0) << "a computed field is the model's to compute again";
    EXPECT_EQ(lido.numero, 34);
    EXPECT_EQ(lido.texto, "XY");

    registro.ObterCampo("NR_LIDO").SetConteudo("abc");
    Item inteiro;
    EXPECT_THROW(LerCampos(registro, campos, inteiro), EInvalido);
    EXPECT_EQ(inteiro.texto, "") << "the whole table stops at the first refusal";
    Item emPassos {0, 7, ""};
    LerCamposEmPassos(registro, campos, emPassos);
    EXPECT_EQ(emPassos.numero, 7) << "the value the field cannot give stays as it was";
    EXPECT_EQ(emPassos.texto, "XY");
}

} // namespace
} // namespace zirk
