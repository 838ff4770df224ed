// A record refilled for the next item keeps, between items, only the fields its table sets again
// whatever the item holds: a field written under a condition, or one whose refusal the table
// swallows, goes back to its layout's value.

#include "textformat/declaration/TRegistroZirkTXT.h"
#include "textformat/kit/CamposNoLayout.h"
#include "textformat/kit/DocumentoTXT.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zirk {
namespace {

struct Linha
{
    std::string texto;
    double valor = 0;
    bool comValor = false;
    std::string codigo;
};

const CamposTXT<Linha> &Tabela()
{
    using C = CampoTXT<Linha>;
    static const CamposTXT<Linha> tabela {
        C::Texto("TX_BEM", &Linha::texto, Atribuir(&Linha::texto)),
        C::Valor("VR_ATUAL", &Linha::valor, Atribuir(&Linha::valor)).Se([](const Linha &l) {
            return l.comValor;
        }),
        // A blank code is refused by the number field and leaves its columns unset.
        C::NumeroOpcional("CD_BEM", &Linha::codigo, Atribuir(&Linha::codigo)),
    };
    return tabela;
}

std::string LinhaDeUmRegistroNovo(const Linha &linha)
{
    TRegistroZirkTXT registro(DocumentoTXT::TipoDeclaracao, "27", true);
    GravarCampos(registro, Tabela(), linha);
    return registro.GerarLinha();
}

TEST(CamposReescritosTest, SoOQueATabelaSempreGravaFicaEntreItens)
{
    TRegistroZirkTXT registro(DocumentoTXT::TipoDeclaracao, "27", true);
    CamposNoLayout<Linha> campos(Tabela());

    // Every field of the layout but the text, which the table always sets.
    std::vector<std::string> esperados;
    for (const TCampoReg &campo : registro.GetCampos())
        if (campo.GetCampo().GetNome() != "TX_BEM")
            esperados.push_back(campo.GetCampo().GetNome());
    std::vector<std::string> naoReescritos;
    for (const int lugar : campos.NaoReescritos(registro))
        naoReescritos.push_back(registro.GetCampos().at(static_cast<size_t>(lugar)).GetCampo().GetNome());
    EXPECT_EQ(naoReescritos, esperados);

    campos.Gravar(registro, {"Casa na praia", 1500.25, true, "11"});
    const Linha segunda {"Sala", 99, false, ""};
    ASSERT_TRUE(registro.Reiniciar(campos.NaoReescritos(registro)));
    campos.Gravar(registro, segunda);
    EXPECT_EQ(registro.GerarLinha(), LinhaDeUmRegistroNovo(segunda));
    EXPECT_EQ(registro.ObterCampo("TX_BEM").GetConteudo(), "SALA");
}

} // namespace
} // namespace zirk
