#include "gui/sheets/identification/TfmInventariante.h"
#include "AmbienteFicha.h"
#include "base/files/GravacaoSegura.h"
#include "gui/common/GuardaExcecoes.h"

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

class TfmInventarianteTest : public AmbienteFicha
{
protected:
    TfmInventariante *Abrir()
    {
        ficha = AbrirFicha<TfmInventariante>(Inventariante::Ficha);
        return ficha;
    }

    TfmInventariante *ficha = nullptr;
};

// The tests of TfmInventarianteTest whose keys are pressed on the X server.
class TfmInventarianteTeclado : public TfmInventarianteTest
{
};

// CPF, name with its blanks compacted and address reach the file; a pending issue lands on its field.
TEST_F(TfmInventarianteTeclado, DigitadosChegamAoDisco)
{
    ASSERT_NE(Abrir(), nullptr);
    Preencher(ficha->meCPFInventariante, "52998224725", ficha->eNomeInventariante);
    Preencher(ficha->eNomeInventariante, "JOAO   DA SILVA", ficha->eEnderecoInventariante);
    Preencher(ficha->eEnderecoInventariante, "RUA DAS FLORES, 10", ficha->meCPFInventariante);
    EXPECT_EQ(ficha->eNomeInventariante->text().toStdString(), "JOAO DA SILVA");
    SairDaFicha();
    EXPECT_TRUE(mensagens->pedidos.empty()) << mensagens->pedidos[0].texto;
    const auto gravado = RegistroNoDisco("Inventariante");
    EXPECT_EQ(gravado.at("CPFInventariante"), "52998224725");
    EXPECT_EQ(gravado.at("NomeInventariante"), "JOAO DA SILVA");
    EXPECT_EQ(gravado.at("EndInventariante"), "RUA DAS FLORES, 10");

    janela->MostrarCampo(id, Pendencia(true, Inventariante::Ficha, "Nome do Inventariante", "falta", 0));
    EXPECT_TRUE(ficha->eNomeInventariante->hasFocus());
}

// A CPF whose digits do not check is refused: told, kept out of the record, which keeps the CPF it held,
// and the focus stays in the field. The declarant's own CPF is told, emptied and not stored; a blank
// name is refused only while there is a CPF.
TEST_F(TfmInventarianteTeclado, CpfInvalidoOuDoContribuinte)
{
    Abrir();
    Preencher(ficha->meCPFInventariante, "52998224725", ficha->eEnderecoInventariante);
    EXPECT_TRUE(mensagens->pedidos.empty());
    Preencher(ficha->meCPFInventariante, "52998224700", ficha->eEnderecoInventariante);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(ficha->Registro()->GetCPFInventariante(), "52998224725");
    EXPECT_EQ(ficha->meCPFInventariante->text().toStdString(), "529.982.247-00");
    EXPECT_TRUE(ficha->meCPFInventariante->hasFocus());

    // Corrected, the CPF is taken; a blank name is then asked for, and refused until one is typed.
    mensagens->pedidos.clear();
    Preencher(ficha->meCPFInventariante, "52998224725", ficha->eEnderecoInventariante);
    Preencher(ficha->eNomeInventariante, "", ficha->eEnderecoInventariante);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_NE(mensagens->pedidos[0].texto.find("Falta nome do inventariante"), std::string::npos);
    EXPECT_TRUE(ficha->eNomeInventariante->hasFocus());
    Preencher(ficha->eNomeInventariante, "JOAO DA SILVA", ficha->eEnderecoInventariante);

    mensagens->pedidos.clear();
    Preencher(ficha->meCPFInventariante, id.GetCPF().c_str(), ficha->eEnderecoInventariante);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_NE(mensagens->pedidos[0].texto.find("O CPF do Inventariante não pode ser o mesmo do Contribuinte"),
              std::string::npos);
    // Refused, the CPF typed is not what the sheet keeps: it holds the one it held before.
    EXPECT_EQ(ficha->Registro()->GetCPFInventariante(), "52998224725");
    EXPECT_TRUE(ficha->meCPFInventariante->hasFocus());

    mensagens->pedidos.clear();
    Preencher(ficha->meCPFInventariante, "", ficha->eEnderecoInventariante);
    Preencher(ficha->eNomeInventariante, "", ficha->eEnderecoInventariante);
    EXPECT_TRUE(mensagens->pedidos.empty());
}

// With a CPF, a name the rules of names do not take is refused as the taxpayer's is: told once, kept out
// of the record, which keeps the name it held, the field showing it with the focus. Without a CPF the name
// is not checked.
TEST_F(TfmInventarianteTeclado, NomeRecusadoComCpf)
{
    struct Caso
    {
        const char *cpf;
        const char *nome;
        const char *mensagem;
    };
    Abrir();
    for (const Caso &caso :
         {Caso {"52998224725", "JOAO 2 SILVA", "Nome não pode ter números"},
          Caso {"52998224725", "", "Falta nome do inventariante"}, Caso {"", "JOAO 2 SILVA", nullptr}}) {
        SCOPED_TRACE(std::string(caso.cpf) + " " + caso.nome);
        Preencher(ficha->eNomeInventariante, "JOAO DA SILVA", ficha->meCPFInventariante);
        Preencher(ficha->meCPFInventariante, caso.cpf, ficha->eNomeInventariante);
        mensagens->pedidos.clear();
        Preencher(ficha->eNomeInventariante, caso.nome, ficha->eEnderecoInventariante);
        EXPECT_EQ(ficha->eNomeInventariante->text().toStdString(), caso.nome);
        if (!caso.mensagem) {
            EXPECT_TRUE(mensagens->pedidos.empty());
            EXPECT_EQ(ficha->Registro()->GetNomeInventariante(), caso.nome);
            continue;
        }
        ASSERT_EQ(mensagens->pedidos.size(), 1u);
        EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Erro);
        EXPECT_NE(mensagens->pedidos[0].texto.find(caso.mensagem), std::string::npos)
            << mensagens->pedidos[0].texto;
        EXPECT_EQ(ficha->Registro()->GetNomeInventariante(), "JOAO DA SILVA");
        EXPECT_TRUE(ficha->eNomeInventariante->hasFocus());
    }
}

// The store failing while an edited sheet is left closes the declaration: the store's message comes
// first, the close does not stop at the save that fails again, and the window has no declaration.
TEST_F(TfmInventarianteTeclado, ErroDoRepositorioAoSairFechaADeclaracao)
{
    Abrir();
    Preencher(ficha->eEnderecoInventariante, "RUA A", ficha->meCPFInventariante);
    ambiente.SimularFalha([](const std::string &, GravacaoSegura::Etapa) { return true; });
    GuardaExcecoes::Executar([this] { SairDaFicha(); });
    ambiente.SimularFalha(nullptr);

    EXPECT_FALSE(janela->Sessao().Aberta());
    EXPECT_EQ(janela->Navegacao().FichaAtual(), nullptr);
    ASSERT_EQ(mensagens->pedidos.size(), 2u);
    EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Erro);
    EXPECT_NE(mensagens->pedidos[0].texto.find("Repositório XML"), std::string::npos)
        << mensagens->pedidos[0].texto;
    EXPECT_EQ(mensagens->pedidos[1].texto, "A declaração atual foi fechada.");
}

} // namespace
} // namespace zirk::teste
