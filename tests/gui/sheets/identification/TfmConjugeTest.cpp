#include "gui/sheets/identification/TfmConjuge.h"
#include "AmbienteFicha.h"
#include "gui/common/AjudaZirk.h"
#include "gui/sheets/identification/TfmConjugeDlg.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/RendPJ.h"

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

constexpr const char *CpfDoConjuge = "52998224725";

class TfmConjugeTest : public AmbienteFicha
{
protected:
    TfmConjuge *Abrir()
    {
        ficha = AbrirFicha<TfmConjuge>(Conjuge::Ficha);
        return ficha;
    }

    // Types the spouse's CPF and leaves the field for the tree, the one other control always enabled.
    void InformarCpf(const char *cpf) { Preencher(ficha->MEcpfConjuge, cpf, janela->Navegacao().Arvore()); }

    // Types a value into a field and leaves it for the CPF field.
    void Valor(TCurrencyEdit *edit, const char *valor) { Preencher(edit, valor, ficha->MEcpfConjuge); }

    std::map<std::string, std::string> NoDiscoConjuge() const
    {
        return RegistroNoDisco("Contribuinte", "Conjuge");
    }

    TfmConjuge *ficha = nullptr;
};

// The tests of TfmConjugeTest whose keys are pressed on the X server.
class TfmConjugeTeclado : public TfmConjugeTest
{
};

// With a valid CPF and the complete model, the values typed reach the file, the carnê-leão field is
// hidden, the tax field is everything paid, and the result is base minus tax plus exempt and
// exclusive income; the pending issue lands on the CPF.
TEST_F(TfmConjugeTeclado, ValoresDoModeloCompletoChegamAoDisco)
{
    ASSERT_NE(Abrir(), nullptr);
    EXPECT_FALSE(ficha->ceSimpBaseCalculo->isEnabled());
    InformarCpf(CpfDoConjuge);
    EXPECT_TRUE(mensagens->pedidos.empty()) << mensagens->pedidos[0].texto;
    EXPECT_TRUE(ficha->rgPerguntaModelo->isEnabled());
    EXPECT_FALSE(ficha->ceSimpBaseCalculo->isEnabled()) << "no model answered yet";

    Marcar(ficha->rgPerguntaModelo, "Não");
    EXPECT_TRUE(ficha->ceSimpBaseCalculo->isEnabled());
    EXPECT_FALSE(ficha->ceSimpCarneLeao->isVisibleTo(ficha));
    EXPECT_EQ(ficha->lSimpImpostoRetido->text().toStdString(), "Total do imposto pago");
    Valor(ficha->ceSimpBaseCalculo, "1000,00");
    Valor(ficha->ceSimpImpostoRetido, "100,00");
    Valor(ficha->ceSimpRendIsento, "50,00");
    Valor(ficha->ceSimpRendExclusiva, "20,00");
    EXPECT_EQ(ficha->blResultado->Texto().toStdString(), "970,00");
    SalvarImagem(ficha, "conjuge.png");

    // Each value left is on disk already, before the sheet is left.
    const auto gravado = NoDiscoConjuge();
    EXPECT_EQ(gravado.at("CPF"), CpfDoConjuge);
    EXPECT_EQ(gravado.at("EhSimplificada"), "N");
    EXPECT_EQ(gravado.at("BensComunsInformados"), "S");
    EXPECT_EQ(std::stod(gravado.at("BaseCalculo")), 1000.0);
    EXPECT_EQ(std::stod(gravado.at("ImpostoRetidoFonte")), 100.0);
    EXPECT_EQ(std::stod(gravado.at("RendIsentos")), 50.0);
    EXPECT_EQ(std::stod(gravado.at("RendTribExclusiva")), 20.0);
    EXPECT_TRUE(mensagens->pedidos.empty()) << mensagens->pedidos[0].texto;

    janela->MostrarCampo(id, Pendencia(true, Conjuge::Ficha, "CPF do Cônjuge", "falta", 0));
    EXPECT_TRUE(ficha->MEcpfConjuge->hasFocus());
    // A field without a help context of its own opens the sheet's.
    EXPECT_EQ(AjudaZirk::ContextoDe(ficha->ceSimpBaseCalculo), 8501);
}

// A simplified spouse's carnê-leão is its own field; switching to the complete model shows the tax
// withheld plus carnê-leão in the tax field and stores that total with carnê-leão 0.
TEST_F(TfmConjugeTeclado, TrocaDeModeloSomaOCarneLeao)
{
    Abrir();
    InformarCpf(CpfDoConjuge);
    Marcar(ficha->rgPerguntaModelo, "Sim");
    EXPECT_TRUE(ficha->ceSimpCarneLeao->isVisibleTo(ficha));
    EXPECT_EQ(ficha->lSimpImpostoRetido->text().toStdString(), "Imposto retido na fonte");
    Valor(ficha->ceSimpImpostoRetido, "100,00");
    Valor(ficha->ceSimpCarneLeao, "30,00");
    EXPECT_EQ(std::stod(NoDiscoConjuge().at("CarneLeao")), 30.0);

    Marcar(ficha->rgPerguntaModelo, "Não");
    EXPECT_DOUBLE_EQ(ficha->ceSimpImpostoRetido->Value(), 130.0);
    const auto gravado = NoDiscoConjuge();
    EXPECT_EQ(std::stod(gravado.at("ImpostoRetidoFonte")), 130.0);
    EXPECT_EQ(std::stod(gravado.at("CarneLeao")), 0.0);
}

// A CPF whose digits do not check is refused: told, kept out of the record, which keeps the CPF it held
// and the values it opened, and the focus stays in the field. The declarant's own CPF is told and taken
// out of the field, which shows again the CPF the record keeps.
TEST_F(TfmConjugeTeclado, CpfInvalidoOuDoDeclarante)
{
    Abrir();
    InformarCpf(CpfDoConjuge);
    Marcar(ficha->rgPerguntaModelo, "Não");
    Valor(ficha->ceSimpBaseCalculo, "1000,00");
    mensagens->pedidos.clear();
    InformarCpf("52998224700");
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, TfmConjuge::CpfInvalido);
    EXPECT_EQ(ficha->Registro()->GetCPF(), CpfDoConjuge);
    EXPECT_EQ(ficha->Registro()->GetBaseCalculo(), 1000.0);
    EXPECT_TRUE(ficha->MEcpfConjuge->hasFocus());

    mensagens->pedidos.clear();
    InformarCpf(id.GetCPF().c_str());
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_NE(mensagens->pedidos[0].texto.find("não pode ser o mesmo do declarante"), std::string::npos);
    EXPECT_EQ(ficha->Registro()->GetCPF(), CpfDoConjuge);
    EXPECT_EQ(CampoFicha<Conjuge>::SemMascara(ficha->MEcpfConjuge), CpfDoConjuge);
    SairDaFicha();
    EXPECT_EQ(NoDiscoConjuge().at("CPF"), CpfDoConjuge);
    EXPECT_EQ(std::stod(NoDiscoConjuge().at("BaseCalculo")), 1000.0);
}

// The spouse's own simplified declaration stored here is offered and, accepted, fills the model
// answer and the values, carnê-leão included.
TEST_F(TfmConjugeTeclado, ImportaADeclaracaoDoConjuge)
{
    const IdDeclaracao doConjuge = Guardar(CpfDoConjuge, "JOSE DE SOUZA", false);
    auto rendimento = std::make_unique<RendPJ>();
    rendimento->SetCGCCPF("11222333000181");
    rendimento->SetNomeFontePagadora("EMPRESA");
    rendimento->SetRendimentos(50000);
    rendimento->SetImpostoRetidoFonte(3000);
    fachada->Lista<CadastroRendPJ>(doConjuge, false).Incluir(std::move(rendimento));
    fachada->Lista<CadastroRendPJ>(doConjuge, false).Salvar();
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    Abrir();
    respostas.Quando<TfmConjugeDlg>([](TfmConjugeDlg &dialogo) { dialogo.YesBtn->click(); });
    InformarCpf(CpfDoConjuge);
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_EQ(ficha->RespostaModelo(), 1);
    EXPECT_TRUE(ficha->ceSimpCarneLeao->isVisibleTo(ficha));
    EXPECT_TRUE(ficha->ceSimpBaseCalculo->isEnabled());
    SairDaFicha();
    const auto gravado = NoDiscoConjuge();
    EXPECT_EQ(gravado.at("CPF"), CpfDoConjuge);
    EXPECT_EQ(gravado.at("EhSimplificada"), "S");
    // The simplified base: the income less its 20 % discount.
    EXPECT_EQ(std::stod(gravado.at("BaseCalculo")), 40000.0);
    EXPECT_EQ(std::stod(gravado.at("ImpostoRetidoFonte")), 3000.0);
    EXPECT_DOUBLE_EQ(ficha->ceSimpBaseCalculo->Value(), 40000.0);
    // The window still works on its own declaration.
    EXPECT_EQ(janela->DeclaracaoAtual()->GetCPF(), id.GetCPF());
}

// A joint declaration leaves the CPF only: leaving it says the rest is not needed, and the values
// stay closed and zero.
TEST_F(TfmConjugeTeclado, DeclaracaoEmConjuntoSoPedeOCpf)
{
    Abrir();
    SairDaFicha();
    fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->SetDeclaracaoConjunta(1);
    janela->Navegacao().IrParaFicha(Conjuge::Ficha);
    EXPECT_FALSE(ficha->rgPerguntaModelo->isEnabled());
    InformarCpf(CpfDoConjuge);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Informacao);
    EXPECT_NE(mensagens->pedidos[0].texto.find("a declaração é em conjunto"), std::string::npos);
    EXPECT_FALSE(ficha->ceSimpBaseCalculo->isEnabled());
    EXPECT_EQ(NoDiscoConjuge().at("CPF"), CpfDoConjuge);
    EXPECT_EQ(NoDiscoConjuge().at("EhSimplificada"), " ") << "unanswered";
}

// Declining the import leaves the model unanswered and the values closed.
TEST_F(TfmConjugeTeclado, ImportacaoRecusada)
{
    Guardar(CpfDoConjuge, "JOSE DE SOUZA", false);
    Abrir();
    respostas.Quando<TfmConjugeDlg>([](TfmConjugeDlg &dialogo) { dialogo.NoBtn->click(); });
    InformarCpf(CpfDoConjuge);
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_EQ(ficha->RespostaModelo(), 255);
    EXPECT_FALSE(ficha->ceSimpBaseCalculo->isEnabled());
}

} // namespace
} // namespace zirk::teste
