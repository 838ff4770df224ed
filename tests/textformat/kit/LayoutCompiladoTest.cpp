#include "textformat/kit/IndiceCampos.h"
#include "textformat/kit/LayoutRegistro.h"
#include "textformat/kit/TRegistroTXT.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace zirk {
namespace {

// A record that only holds the fields a layout gives it.
class RegistroDoLayout : public TRegistroTXT
{
public:
    explicit RegistroDoLayout(const std::string &codigo) { IniciarLayout(codigo); }
    void DefinirLayout(int, const std::string &) override { }
};

// Names of one layout differ mostly in their ends, and many share their length and their last
// characters: each is found at its own place, in any letter case, and a name the layout lacks is not.
TEST(LayoutCompiladoTest, IndiceAchaCadaNomeNoSeuLugar)
{
    std::vector<TCampoReg> campos;
    std::vector<std::string> nomes;
    for (const char *prefixo : {"VR_", "QT_", "NR_", "IN_"})
        for (int i = 0; i < 40; ++i)
            nomes.push_back(prefixo + std::string(i < 10 ? "A0" : "A") + std::to_string(i));
    nomes.push_back("NM_NOME ");
    nomes.push_back("VR_A01"); // a repeated name keeps its first place
    for (const std::string &nome : nomes)
        campos.emplace_back(nome, "C1");
    const IndiceCampos indice(campos);
    for (size_t lugar = 0; lugar + 1 < nomes.size(); ++lugar) {
        EXPECT_EQ(indice.Buscar(nomes[lugar]), static_cast<int>(lugar)) << nomes[lugar];
        std::string minusculas = nomes[lugar];
        for (char &c : minusculas)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(indice.Buscar(minusculas), static_cast<int>(lugar)) << minusculas;
    }
    EXPECT_EQ(indice.Buscar("VR_A01"), 1);
    for (const char *ausente : {"", "VR_A40", "VR_A1", "NM_NOME", "VR_A01 ", "XR_A01"})
        EXPECT_EQ(indice.Buscar(ausente), IndiceCampos::Ausente) << ausente;
}

// The fields of a compiled layout share its names rather than copy them: a record keeps them for as
// long as it holds those fields, after the layout is gone, as do the fields added after them.
TEST(LayoutCompiladoTest, RegistroGuardaOsNomesDoLayout)
{
    static constexpr CampoLayout Proprios[]
        = {{"VR_RENDIMENTO_TRIBUTAVEL", "N13,2"}, {"NM_BENEFICIARIO_DA_PENSAO", "C20"}};
    auto registro = std::make_unique<RegistroDoLayout>("77");
    {
        const LayoutRegistro layout({Proprios});
        layout.Montar(*registro, true, true);
    }
    registro->AdicionarCampo("TX_ACRESCIDO_DEPOIS_DO_LAYOUT", "C3");
    registro->ObterCampo("vr_rendimento_tributavel").SetConteudoDecimal(12.5);
    registro->ObterCampo("NM_BENEFICIARIO_DA_PENSAO").SetConteudo("joão");
    registro->ObterCampo("TX_ACRESCIDO_DEPOIS_DO_LAYOUT").SetConteudo("x");
    std::vector<std::string> nomes;
    for (const TCampoReg &campo : registro->GetCampos())
        nomes.push_back(campo.GetCampo().GetNome());
    EXPECT_EQ(nomes,
              (std::vector<std::string> {"NR_REG", "NR_CPF", "VR_RENDIMENTO_TRIBUTAVEL",
                                         "NM_BENEFICIARIO_DA_PENSAO", "NR_CONTROLE",
                                         "TX_ACRESCIDO_DEPOIS_DO_LAYOUT"}));
    EXPECT_EQ(registro->GerarLinha(), "77           0000000001250JOAO                0000000000X  ");
}

} // namespace
} // namespace zirk
