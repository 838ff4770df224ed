#include "gui/fichas/TFMContribuinte.h"
#include "AmbienteFicha.h"

#include <QAbstractButton>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>

namespace zirk::teste {
namespace {

class TFMContribuinteTest : public AmbienteFicha
{
protected:
    TFMContribuinte *Abrir()
    {
        ficha = AbrirFicha<TFMContribuinte>(Contribuinte::Ficha);
        return ficha;
    }

    void Salvar(const char *arquivo) const
    {
        const QImage imagem = ficha->grab().toImage();
        EXPECT_TRUE(
            imagem.save(QString::fromStdString((std::filesystem::current_path() / arquivo).string())));
    }

    TFMContribuinte *ficha = nullptr;
};

// What the user types reaches the declaration's file: the name with its blanks compacted, the
// birth date, the voter number, the address in Brazil with its CEP kept as digits, the answers.
TEST_F(TFMContribuinteTest, DigitadosChegamAoDisco)
{
    ASSERT_NE(Abrir(), nullptr);
    EXPECT_EQ(ficha->LBLEDTContribuinte->text().toStdString(), "ANA DE SOUZA");
    Preencher(ficha->LBLEDTContribuinte, "MARIA   DA  SILVA", ficha->LBLEDTDataNascimento);
    EXPECT_EQ(ficha->LBLEDTContribuinte->text().toStdString(), "MARIA DA SILVA");
    Preencher(ficha->LBLEDTDataNascimento, "01021970", ficha->LBLEDTTituloEleitoral);
    Preencher(ficha->LBLEDTTituloEleitoral, "1234567890507", ficha->LBLEDTEndereco);
    Preencher(ficha->LBLEDTEndereco, "RUA DAS FLORES", ficha->LBLEDTNumero);
    Preencher(ficha->LBLEDTNumero, "100", ficha->LBLEDTComplemento);
    Preencher(ficha->LBLEDTComplemento, "APTO 12", ficha->LBLEDTBairro);
    Preencher(ficha->LBLEDTBairro, "CENTRO", ficha->LBLEDTCidade);
    Preencher(ficha->LBLEDTCEP, "70040010", ficha->LBLEDTDDDTelefone);
    Preencher(ficha->LBLEDTDDDTelefone, "61", ficha->LBLEDTTelefone);
    Preencher(ficha->LBLEDTTelefone, "32251234", ficha->LBLEDTEndereco);
    Marcar(ficha->RGEnderecoDiferente, "Não");
    Marcar(ficha->RGDeclaracaoRetificadora, "Não");
    Preencher(ficha->MENumeroReciboUltimaDeclaracao, "", ficha->LBLEDTEndereco);
    EXPECT_EQ(ficha->LBLEDTCEP->text().toStdString(), "70040-010");
    Salvar("contribuinte.png");
    SairDaFicha();

    EXPECT_TRUE(mensagens->pedidos.empty()) << mensagens->pedidos[0].texto;
    EXPECT_EQ(RegistroNoDisco("IdDeclaracao").at("Nome"), "MARIA DA SILVA");
    const auto contribuinte = RegistroNoDisco("Contribuinte");
    EXPECT_EQ(contribuinte.at("DataNascimento"), "01/02/1970");
    EXPECT_EQ(contribuinte.at("TituloEleitoral"), "1234567890507");
    const auto endereco = RegistroNoDisco("Contribuinte", "Endereco");
    EXPECT_EQ(endereco.at("Logradouro"), "RUA DAS FLORES");
    EXPECT_EQ(endereco.at("Numero"), "100");
    EXPECT_EQ(endereco.at("Complemento"), "APTO 12");
    EXPECT_EQ(endereco.at("Bairro"), "CENTRO");
    EXPECT_EQ(endereco.at("CEP"), "70040010");
    EXPECT_EQ(endereco.at("DDDFone"), "61");
    EXPECT_EQ(endereco.at("NumeroFone"), "32251234");
    EXPECT_EQ(endereco.at("TipoEndereco"), "0");
}

// An invalid value shows its field's message and stays in the field, which keeps the focus.
TEST_F(TFMContribuinteTest, InvalidoMostraAMensagemEMantemOTexto)
{
    Abrir();
    struct Caso
    {
        QLineEdit *campo;
        const char *digitado, *mostrado, *mensagem;
    };
    const Caso casos[] = {
        {ficha->LBLEDTDataNascimento, "31022000", "31/02/2000", "Data inválida"},
        {ficha->LBLEDTCEP, "7004001", "70040-01", "CEP inválido. Informe-o com oito dígitos numéricos"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.digitado);
        mensagens->pedidos.clear();
        Preencher(caso.campo, caso.digitado, ficha->LBLEDTEndereco);
        ASSERT_EQ(mensagens->pedidos.size(), 1u);
        EXPECT_NE(mensagens->pedidos[0].texto.find(caso.mensagem), std::string::npos)
            << mensagens->pedidos[0].texto;
        EXPECT_EQ(caso.campo->text().toStdString(), caso.mostrado);
        EXPECT_TRUE(caso.campo->hasFocus());
        Preencher(caso.campo, "", ficha->LBLEDTEndereco);
    }
    // A voter number that does not check is kept, with a warning only.
    mensagens->pedidos.clear();
    Preencher(ficha->LBLEDTTituloEleitoral, "1234567890508", ficha->LBLEDTEndereco);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, "Número do título eleitoral inválido.");
    EXPECT_EQ(ficha->Registro()->GetTituloEleitoral(), "1234567890508");
}

// Abroad the postal code is free text, stored without the check of a CEP, and the labels say so;
// back in Brazil they return.
TEST_F(TFMContribuinteTest, EnderecoNoExterior)
{
    Abrir();
    Marcar(ficha->RGTipoEndereco, "No Exterior");
    EXPECT_EQ(ficha->LCEP->text().toStdString(), "ZIP");
    EXPECT_EQ(ficha->LDDDTelefone->text().toStdString(), "DDI 0xx");
    Preencher(ficha->LBLEDTCidade, "LISBOA", ficha->LBLEDTCEP);
    Preencher(ficha->LBLEDTCEP, "AB1234", ficha->LBLEDTEndereco);
    EXPECT_TRUE(mensagens->pedidos.empty());
    Salvar("contribuinte-exterior.png");
    SairDaFicha();
    const auto endereco = RegistroNoDisco("Contribuinte", "Endereco");
    EXPECT_EQ(endereco.at("TipoEndereco"), "1");
    EXPECT_EQ(endereco.at("CEP"), "AB1234");
    EXPECT_EQ(endereco.at("Cidade"), "LISBOA");

    janela->IrParaFicha(Contribuinte::Ficha);
    Marcar(ficha->RGTipoEndereco, "No Brasil");
    EXPECT_EQ(ficha->LCEP->text().toStdString(), "CEP");
    EXPECT_EQ(ficha->LDDDTelefone->text().toStdString(), "DDD 0xx");
}

// A second declaration shows its own data: the birth date of the first does not stay on the field
// when the second has none.
TEST_F(TFMContribuinteTest, SegundaDeclaracaoMostraSeusDados)
{
    Abrir();
    Preencher(ficha->LBLEDTDataNascimento, "01021970", ficha->LBLEDTEndereco);
    Preencher(ficha->LBLEDTEndereco, "RUA A", ficha->LBLEDTNumero);
    SairDaFicha();

    const IdDeclaracao segunda = Guardar("52998224725", "JOSE DA COSTA");
    janela->AtivarDeclaracao(segunda);
    janela->IrParaFicha(Contribuinte::Ficha);
    auto *atual = dynamic_cast<TFMContribuinte *>(janela->FichaAtual());
    ASSERT_NE(atual, nullptr);
    EXPECT_EQ(atual->LBLEDTContribuinte->text().toStdString(), "JOSE DA COSTA");
    EXPECT_EQ(atual->LBLEDTDataNascimento->text().toStdString(), "//");
    EXPECT_EQ(atual->LBLEDTEndereco->text().toStdString(), "");
}

// A pending issue lands on its field, also one of the declaration's; leaving with the questions
// unanswered says so and still saves.
TEST_F(TFMContribuinteTest, PendenciaNoCampoERespostasEmFalta)
{
    Abrir();
    janela->MostrarCampo(id, Pendencia(true, Contribuinte::Ficha, "CEP", "falta", 0));
    EXPECT_TRUE(ficha->LBLEDTCEP->hasFocus());
    janela->MostrarCampo(id, Pendencia(true, Contribuinte::Ficha, "Nome do Contribuinte", "falta", 0));
    EXPECT_TRUE(ficha->LBLEDTContribuinte->hasFocus());

    mensagens->pedidos.clear();
    Preencher(ficha->LBLEDTEndereco, "RUA B", ficha->LBLEDTNumero);
    SairDaFicha();
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_NE(mensagens->pedidos[0].texto.find("devem ser respondidas"), std::string::npos);
    EXPECT_EQ(RegistroNoDisco("Contribuinte", "Endereco").at("Logradouro"), "RUA B");
}

} // namespace
} // namespace zirk::teste
