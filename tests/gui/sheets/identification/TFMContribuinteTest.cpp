#include "gui/sheets/identification/TFMContribuinte.h"
#include "AmbienteFicha.h"
#include "gui/pending/FmPendenciaU.h"
#include "gui/pending/TfmPendencia.h"
#include "gui/sheets/identification/LocalidadeEndereco.h"
#include "gui/sheets/identification/TfrEnderecoExterior.h"
#include "gui/sheets/identification/TfrOcupacaoPrincipal.h"
#include "model/declaration/CadastroContribuintes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/InformacoesBancarias.h"
#include "model/tables/CadastroTabelas.h"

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

    // Picks the row of a code box whose first cell is that text, as a click in its grid does.
    static void Escolher(TGridBox *caixa, const std::string &celula)
    {
        const int linha = caixa->IndexOfCell(0, celula);
        ASSERT_GE(linha, 0) << celula;
        caixa->setFocus();
        caixa->SetItemIndex(linha);
        emit caixa->ItemClicado(linha);
        QApplication::processEvents();
    }

    void Salvar(const char *arquivo) const { SalvarImagem(ficha, arquivo); }

    TFMContribuinte *ficha = nullptr;
};

// The tests of TFMContribuinteTest whose keys are pressed on the X server.
class TFMContribuinteTeclado : public TFMContribuinteTest
{
};

// What the user types reaches the declaration's file: the name with its blanks compacted, the
// birth date, the voter number, the address in Brazil with its CEP kept as digits, the answers.
TEST_F(TFMContribuinteTeclado, DigitadosChegamAoDisco)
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
    Preencher(ficha->CBCodigoNaturezaOcupacao, "11", ficha->LBLDescricaoOcupacaoPrincipal);
    Preencher(ficha->LBLDescricaoOcupacaoPrincipal, "202", ficha->LBLEDTEndereco);
    Escolher(ficha->gbTipoLogradouros, "RUA");
    Preencher(ficha->GBuf, "sp", ficha->LBLEDTEndereco);
    Escolher(ficha->gbMunicipio, "São Paulo");
    Preencher(ficha->LBLEDTCEP, "01310100", ficha->LBLEDTDDDTelefone);
    Preencher(ficha->LBLEDTDDDTelefone, "11", ficha->LBLEDTTelefone);
    Preencher(ficha->LBLEDTTelefone, "32251234", ficha->LBLEDTEndereco);
    Marcar(ficha->RGEnderecoDiferente, "Não");
    Marcar(ficha->RGDeclaracaoRetificadora, "Não");
    // Entering the last receipt explains where its number is found.
    Preencher(ficha->MENumeroReciboUltimaDeclaracao, "", ficha->LBLEDTEndereco);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Informacao);
    EXPECT_EQ(mensagens->pedidos[0].texto.rfind(
                  "O preenchimento do nº do recibo da declaração do exercício de 2006", 0),
              0u);
    mensagens->pedidos.clear();
    EXPECT_EQ(ficha->LBLEDTCEP->text().toStdString(), "01310-100");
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
    EXPECT_EQ(endereco.at("CEP"), "01310100");
    EXPECT_EQ(endereco.at("DDDFone"), "11");
    EXPECT_EQ(endereco.at("TipoLogradouro"), "RUA");
    EXPECT_EQ(RegistroNoDisco("Contribuinte", "Endereco/Municipio").at("Descricao"), "São Paulo");
    EXPECT_EQ(RegistroNoDisco("Contribuinte", "NaturezaOcupacao").at("Codigo"), "11");
    EXPECT_EQ(RegistroNoDisco("Contribuinte", "OcupacaoPrincipal").at("Descricao"), "Advogado");
    EXPECT_EQ(endereco.at("NumeroFone"), "32251234");
    EXPECT_EQ(endereco.at("TipoEndereco"), "0");
}

// The state, municipality, CEP and street type come from the tables: a state typed in lower case
// opens its municipalities, a CEP outside the municipality is told and kept, a state not in the
// table lets the municipality go.
TEST_F(TFMContribuinteTeclado, EnderecoNoBrasilPelasTabelas)
{
    Abrir();
    EXPECT_FALSE(ficha->gbMunicipio->isEnabled());
    Preencher(ficha->GBuf, "sp", ficha->LBLEDTEndereco);
    EXPECT_EQ(ficha->GBuf->text().toStdString(), "SP");
    ASSERT_TRUE(ficha->gbMunicipio->isEnabled());
    EXPECT_EQ(ficha->gbMunicipio->Count(), 2);
    Escolher(ficha->gbMunicipio, "Campinas");
    Escolher(ficha->gbTipoLogradouros, "AVENIDA");
    Preencher(ficha->LBLEDTCEP, "70040010", ficha->LBLEDTEndereco);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, TFMContribuinte::CepForaDoMunicipio);
    EXPECT_EQ(ficha->Registro()->GetEndereco().GetCEP(), "70040010");
    mensagens->pedidos.clear();
    Preencher(ficha->LBLEDTCEP, "13010000", ficha->LBLEDTEndereco);
    EXPECT_TRUE(mensagens->pedidos.empty()) << mensagens->pedidos[0].texto;
    Marcar(ficha->RGEnderecoDiferente, "Não");
    Marcar(ficha->RGDeclaracaoRetificadora, "Não");
    SairDaFicha();
    EXPECT_TRUE(mensagens->pedidos.empty()) << mensagens->pedidos[0].texto;
    EXPECT_EQ(RegistroNoDisco("Contribuinte", "Endereco/UF").at("Codigo"), "SP");
    EXPECT_EQ(RegistroNoDisco("Contribuinte", "Endereco/Municipio").at("Codigo"), "6291");
    EXPECT_EQ(RegistroNoDisco("Contribuinte", "Endereco").at("TipoLogradouro"), "AVENIDA");
    EXPECT_EQ(RegistroNoDisco("Contribuinte", "Endereco").at("CEP"), "13010000");

    // Back on the sheet the stored place shows; another municipality lets the CEP go.
    janela->Navegacao().IrParaFicha(Contribuinte::Ficha);
    EXPECT_EQ(ficha->gbMunicipio->text().toStdString(), "Campinas");
    Escolher(ficha->gbMunicipio, "São Paulo");
    EXPECT_EQ(ficha->LBLEDTCEP->text().toStdString(), "-");
    EXPECT_EQ(ficha->Registro()->GetEndereco().GetCEP(), "");
    EXPECT_EQ(ficha->gbTipoLogradouros->text().toStdString(), "AVENIDA");
    Escolher(ficha->gbMunicipio, "Campinas");
    // A state no row has is refused as the box is left: the state, its municipality and the CEP stay,
    // and the keyboard is back in the state. The state stored, typed again, changes nothing.
    mensagens->pedidos.clear();
    Preencher(ficha->GBuf, "XX", ficha->LBLEDTEndereco);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_TRUE(mensagens->pedidos[0].texto.starts_with(LocalidadeEndereco::UFInvalida));
    EXPECT_TRUE(ficha->GBuf->hasFocus());
    EXPECT_TRUE(ficha->gbMunicipio->isEnabled());
    EXPECT_EQ(ficha->Registro()->GetEndereco().GetUF().GetCodigo(), "SP");
    EXPECT_EQ(ficha->Registro()->GetEndereco().GetMunicipio().GetCodigo(), "6291");
    Preencher(ficha->GBuf, "SP", ficha->LBLEDTEndereco);
    EXPECT_EQ(ficha->gbMunicipio->text().toStdString(), "Campinas");
    EXPECT_EQ(ficha->Registro()->GetEndereco().GetMunicipio().GetCodigo(), "6291");
    SairDaFicha();
    EXPECT_EQ(RegistroNoDisco("Contribuinte", "Endereco/UF").at("Codigo"), "SP");
    EXPECT_EQ(RegistroNoDisco("Contribuinte", "Endereco/Municipio").at("Codigo"), "6291");
}

// The nature of occupation and the principal occupation: the chooser gives a second-level code (a
// group chooses nothing), an estate empties and closes the occupation, natures that need none say so.
TEST_F(TFMContribuinteTeclado, NaturezaEOcupacao)
{
    Abrir();
    Preencher(ficha->CBCodigoNaturezaOcupacao, "11", ficha->LBLEDTEndereco);
    EXPECT_EQ(ficha->LBLEDTNaturezaOcupacao->Texto().toStdString(), "Empregado de empresa do setor privado");
    respostas.Quando<TfrOcupacaoPrincipal>([](TfrOcupacaoPrincipal &escolha) {
        QTreeWidgetItem *grupo = escolha.tvOcupacaoPrincipal->topLevelItem(0);
        escolha.tvOcupacaoPrincipal->setCurrentItem(grupo);
        escolha.tvOcupacaoPrincipalClick();
        EXPECT_TRUE(escolha.isVisible()) << "a group is no occupation";
        escolha.tvOcupacaoPrincipal->setCurrentItem(grupo->child(0));
        escolha.tvOcupacaoPrincipalClick();
    });
    ficha->BtOcupacao->click();
    MostrarAtiva(*janela);
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_EQ(ficha->LBLDescricaoOcupacaoPrincipal->text().toStdString(), "101");
    EXPECT_EQ(ficha->BOcupacaoPrincipal->Texto().toStdString(), "Diretor de empresa");
    Preencher(ficha->LBLDescricaoOcupacaoPrincipal, "10", ficha->LBLEDTEndereco);
    EXPECT_EQ(ficha->BOcupacaoPrincipal->Texto().toStdString(), "Código Inválido");
    Preencher(ficha->LBLDescricaoOcupacaoPrincipal, "101", ficha->LBLEDTEndereco);

    mensagens->pedidos.clear();
    Preencher(ficha->CBCodigoNaturezaOcupacao, "13", ficha->LBLEDTEndereco);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, std::string(TFMContribuinte::SemOcupacao) + ".");
    EXPECT_TRUE(ficha->BtOcupacao->isEnabled());

    mensagens->pedidos.clear();
    Preencher(ficha->CBCodigoNaturezaOcupacao, "81", ficha->LBLEDTEndereco);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Informacao);
    EXPECT_FALSE(ficha->BtOcupacao->isEnabled());
    EXPECT_FALSE(ficha->LBLDescricaoOcupacaoPrincipal->isEnabled());
    EXPECT_EQ(ficha->LBLDescricaoOcupacaoPrincipal->text().toStdString(), "");
    SairDaFicha();
    EXPECT_EQ(RegistroNoDisco("Contribuinte", "NaturezaOcupacao").at("Codigo"), "81");
    EXPECT_EQ(RegistroNoDisco("Contribuinte", "OcupacaoPrincipal").count("Codigo"), 0u);
}

// A main occupation the nature asks for whose code no occupation has (a group's code, a code past the
// table's, none at all) is refused: told once, the declarant keeps the occupation stored and the field the
// text typed, with the focus; a nature that asks for no occupation takes any code.
TEST_F(TFMContribuinteTeclado, OcupacaoSemLinhaRecusada)
{
    struct Caso
    {
        const char *natureza;
        const char *ocupacao;
        bool recusada;
    };
    Abrir();
    for (const Caso &caso : {Caso {"11", "109", true}, Caso {"11", "10", true}, Caso {"11", "", true},
                             Caso {"13", "109", false}}) {
        SCOPED_TRACE(std::string(caso.natureza) + " " + caso.ocupacao);
        // The field held by the case before takes its correction first.
        Preencher(ficha->LBLDescricaoOcupacaoPrincipal, "101", ficha->LBLEDTEndereco);
        Preencher(ficha->CBCodigoNaturezaOcupacao, caso.natureza, ficha->LBLEDTEndereco);
        mensagens->pedidos.clear();
        Preencher(ficha->LBLDescricaoOcupacaoPrincipal, caso.ocupacao, ficha->LBLEDTEndereco);
        EXPECT_EQ(ficha->LBLDescricaoOcupacaoPrincipal->text().toStdString(), caso.ocupacao);
        if (!caso.recusada) {
            EXPECT_TRUE(mensagens->pedidos.empty());
            EXPECT_EQ(ficha->Registro()->GetOcupacaoPrincipal().GetCodigo(), caso.ocupacao);
            continue;
        }
        ASSERT_EQ(mensagens->pedidos.size(), 1u);
        EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Erro);
        EXPECT_EQ(mensagens->pedidos[0].texto, "Código de Ocupação Principal em branco ou inválido.");
        EXPECT_EQ(ficha->Registro()->GetOcupacaoPrincipal().GetCodigo(), "101");
        EXPECT_TRUE(ficha->LBLDescricaoOcupacaoPrincipal->hasFocus());
    }
}

// Codes stored without their descriptions (read from a file of an older version) get the ones the
// sheet shows; an invalid code gets none.
TEST_F(TFMContribuinteTest, CodigosSemDescricaoGuardamAMostrada)
{
    Abrir();
    for (const auto &[ocupacao, descricao] :
         {std::pair<std::string, std::string> {"101", "Diretor de empresa"}, {"10", ""}}) {
        SCOPED_TRACE(ocupacao);
        SairDaFicha();
        Contribuinte &guardado = *fachada->Registro<CadastroContribuintes>(id).Recuperar();
        guardado.SetNaturezaOcupacao(ElementoTabela("11", ""));
        guardado.SetOcupacaoPrincipal(ElementoTabela(ocupacao, ""));
        fachada->Registro<CadastroContribuintes>(id).Salvar();
        janela->Navegacao().IrParaFicha(Contribuinte::Ficha);
        SairDaFicha();
        const auto natureza = RegistroNoDisco("Contribuinte", "NaturezaOcupacao");
        EXPECT_EQ(natureza.count("Descricao") ? natureza.at("Descricao") : "",
                  "Empregado de empresa do setor privado");
        const auto principal = RegistroNoDisco("Contribuinte", "OcupacaoPrincipal");
        EXPECT_EQ(principal.at("Codigo"), ocupacao);
        EXPECT_EQ(principal.count("Descricao") ? principal.at("Descricao") : "", descricao);
    }
}

// A street longer than the delivery file's column: typed, the field keeps the 40 characters the file
// holds; stored so by a file of another program, the sheet shows it whole and the pending check names
// it, so that nothing of it is cut behind the person's back and the write is not the first to fail.
TEST_F(TFMContribuinteTeclado, LogradouroNoTamanhoDoArquivoDeEntrega)
{
    const std::string longo = "AVENIDA PRESIDENTE JUSCELINO KUBITSCHEK DE OLIVEIRA";
    ASSERT_GT(longo.size(), 40u);
    Abrir();
    Preencher(ficha->LBLEDTEndereco, QString::fromStdString(longo), ficha->LBLEDTNumero);
    EXPECT_EQ(ficha->LBLEDTEndereco->text().toStdString(), longo.substr(0, 40));
    SairDaFicha();
    EXPECT_EQ(RegistroNoDisco("Contribuinte", "Endereco").at("Logradouro"), longo.substr(0, 40));

    Contribuinte &guardado = *fachada->Registro<CadastroContribuintes>(id).Recuperar();
    guardado.GetEndereco().SetLogradouro(longo);
    fachada->Registro<CadastroContribuintes>(id).Salvar();
    janela->Navegacao().IrParaFicha(Contribuinte::Ficha);
    ficha = dynamic_cast<TFMContribuinte *>(janela->Navegacao().FichaAtual());
    ASSERT_NE(ficha, nullptr);
    EXPECT_EQ(ficha->LBLEDTEndereco->text().toStdString(), longo);
    SairDaFicha();
    EXPECT_EQ(RegistroNoDisco("Contribuinte", "Endereco").at("Logradouro"), longo);
    ListaPendencias pendencias;
    fachada->Registro<CadastroContribuintes>(id).Recuperar()->GetEndereco().Validar(
        pendencias, fachada->Cadastro<CadastroTabelas>());
    bool nomeada = false;
    for (const Pendencia &pendencia : pendencias)
        nomeada = nomeada || pendencia.Campo == "Nome do Logradouro";
    EXPECT_TRUE(nomeada);
}

// An invalid value shows its field's message and stays in the field, which keeps the focus.
TEST_F(TFMContribuinteTeclado, InvalidoMostraAMensagemEMantemOTexto)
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
TEST_F(TFMContribuinteTeclado, EnderecoNoExterior)
{
    Abrir();
    Marcar(ficha->RGTipoEndereco, "No Exterior");
    EXPECT_EQ(ficha->LCEP->text().toStdString(), "ZIP");
    EXPECT_EQ(ficha->LDDDTelefone->text().toStdString(), "DDI 0xx");
    EXPECT_FALSE(ficha->gbTipoLogradouros->isVisibleTo(ficha));
    EXPECT_FALSE(ficha->btCEP->isEnabled());
    Preencher(ficha->LBLEDTCidade, "LISBOA", ficha->LBLEDTCEP);
    Preencher(ficha->LBLEDTCEP, "AB1234", ficha->LBLEDTEndereco);
    // A country typed with two digits is the code with a zero before it.
    Preencher(ficha->gbPaises, "5", ficha->LBLEDTEndereco);
    EXPECT_EQ(ficha->gbPaises->text().toStdString(), "005");
    // The representations open with the first row selected: confirming at once takes it.
    respostas.Quando<TfrEnderecoExterior>([](TfrEnderecoExterior &escolha) { escolha.OKBtn->click(); });
    ficha->BtCodigoExterior->click();
    MostrarAtiva(*janela);
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_EQ(ficha->BLEnderecoExterior->Texto().toStdString(), "001");
    EXPECT_TRUE(mensagens->pedidos.empty()) << mensagens->pedidos[0].texto;
    Salvar("contribuinte-exterior.png");
    SairDaFicha();
    const auto endereco = RegistroNoDisco("Contribuinte", "Endereco");
    EXPECT_EQ(endereco.at("TipoEndereco"), "1");
    EXPECT_EQ(endereco.at("CEP"), "AB1234");
    EXPECT_EQ(endereco.at("Cidade"), "LISBOA");
    EXPECT_EQ(endereco.at("CodigoPais"), "005");
    EXPECT_EQ(endereco.at("CodigoExterior"), "001");

    janela->Navegacao().IrParaFicha(Contribuinte::Ficha);
    Marcar(ficha->RGTipoEndereco, "No Brasil");
    EXPECT_EQ(ficha->BLEnderecoExterior->Texto().toStdString(), "");
    EXPECT_EQ(ficha->Registro()->GetEndereco().GetCodigoExterior(), "");
    EXPECT_EQ(ficha->LCEP->text().toStdString(), "CEP");
    EXPECT_EQ(ficha->LDDDTelefone->text().toStdString(), "DDD 0xx");
}

// A second declaration shows its own data: the birth date of the first does not stay on the field
// when the second has none.
TEST_F(TFMContribuinteTeclado, SegundaDeclaracaoMostraSeusDados)
{
    Abrir();
    Preencher(ficha->LBLEDTDataNascimento, "01021970", ficha->LBLEDTEndereco);
    Preencher(ficha->LBLEDTEndereco, "RUA A", ficha->LBLEDTNumero);
    SairDaFicha();

    const IdDeclaracao segunda = Guardar("52998224725", "JOSE DA COSTA");
    janela->AtivarDeclaracao(segunda);
    janela->Navegacao().IrParaFicha(Contribuinte::Ficha);
    auto *atual = dynamic_cast<TFMContribuinte *>(janela->Navegacao().FichaAtual());
    ASSERT_NE(atual, nullptr);
    EXPECT_EQ(atual->LBLEDTContribuinte->text().toStdString(), "JOSE DA COSTA");
    EXPECT_EQ(atual->LBLEDTDataNascimento->text().toStdString(), "//");
    EXPECT_EQ(atual->LBLEDTEndereco->text().toStdString(), "");
}

// The window's title shows the name the sheet stores, from the moment the sheet is left, as the index
// of the declarations does.
TEST_F(TFMContribuinteTeclado, TituloDaJanelaSegueONomeGuardado)
{
    ASSERT_NE(Abrir(), nullptr);
    EXPECT_EQ(janela->windowTitle().toStdString(), "ZIRK 2007 - 111.444.777-35 - ANA DE SOUZA");
    Preencher(ficha->LBLEDTContribuinte, "ANA MARIA DE SOUZA", ficha->LBLEDTDataNascimento);
    SairDaFicha();
    EXPECT_EQ(RegistroNoDisco("IdDeclaracao").at("Nome"), "ANA MARIA DE SOUZA");
    EXPECT_EQ(janela->windowTitle().toStdString(), "ZIRK 2007 - 111.444.777-35 - ANA MARIA DE SOUZA");
}

// A second Tab from a name refused, to the birth date of the sheet's other fields, tells the refusal again
// and keeps the keyboard: the correction typed next is the name's, and the birth date keeps what it held.
TEST_F(TFMContribuinteTeclado, SegundoTabDoNomeRecusadoFicaNoNome)
{
    ASSERT_NE(Abrir(), nullptr);
    Preencher(ficha->LBLEDTDataNascimento, "15031970", ficha->LBLEDTContribuinte);
    Preencher(ficha->LBLEDTContribuinte, "MARIA 2");
    mensagens->pedidos.clear();
    for (const std::size_t vezes : {1u, 2u}) {
        SCOPED_TRACE(vezes);
        teclado::Tab();
        QApplication::processEvents();
        ASSERT_EQ(mensagens->pedidos.size(), vezes);
        EXPECT_NE(mensagens->pedidos.back().texto.find("Nome não pode ter números"), std::string::npos);
        ASSERT_TRUE(ficha->LBLEDTContribuinte->hasFocus());
    }
    teclado::Digitar("MARIA SOUZA");
    teclado::Tab();
    QApplication::processEvents();
    EXPECT_TRUE(ficha->LBLEDTDataNascimento->hasFocus());
    SairDaFicha();
    EXPECT_EQ(RegistroNoDisco("IdDeclaracao").at("Nome"), "MARIA SOUZA");
    EXPECT_EQ(RegistroNoDisco("Contribuinte").at("DataNascimento"), "15/03/1970");
}

// A pending issue lands on its field, also one of the declaration's; leaving with the questions
// unanswered says so and still saves.
TEST_F(TFMContribuinteTeclado, PendenciaNoCampoERespostasEmFalta)
{
    Abrir();
    janela->MostrarCampo(id, Pendencia(true, Contribuinte::Ficha, "CEP", "falta", 0));
    EXPECT_TRUE(ficha->LBLEDTCEP->hasFocus());
    janela->MostrarCampo(id, Pendencia(true, Contribuinte::Ficha, "Nome do Contribuinte", "falta", 0));
    EXPECT_TRUE(ficha->LBLEDTContribuinte->hasFocus());
    // No state yet: the municipality's issue lands on the state.
    janela->MostrarCampo(id, Pendencia(true, Contribuinte::Ficha, "Município", "falta", 0));
    EXPECT_TRUE(ficha->GBuf->hasFocus());

    mensagens->pedidos.clear();
    Preencher(ficha->LBLEDTEndereco, "RUA B", ficha->LBLEDTNumero);
    SairDaFicha();
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_NE(mensagens->pedidos[0].texto.find("devem ser respondidas"), std::string::npos);
    EXPECT_EQ(RegistroNoDisco("Contribuinte", "Endereco").at("Logradouro"), "RUA B");
}

// The joint declaration is not offered: its answer is no from the sheet's first showing, and a new
// declaration whose identification is only passed through stores it, without a word about the questions
// nobody answered yet; no pending issue names the question the sheet does not show.
TEST_F(TFMContribuinteTest, RespostaConjuntaGuardadaComAFichaSoPercorrida)
{
    Abrir();
    SairDaFicha();
    EXPECT_TRUE(mensagens->pedidos.empty()) << mensagens->pedidos[0].texto;
    EXPECT_EQ(RegistroNoDisco("DadosDeclaracao").at("DeclaracaoConjunta"), "N");
    janela->Pendencias().VerificarPendencias(id);
    for (const TLabelLink *linha : janela->Pendencias().JanelaAtual()->Lista()->Linhas())
        EXPECT_EQ(linha->Texto().toStdString().find("em conjunto"), std::string::npos)
            << linha->Texto().toStdString();
}

// Answering that the declaration rectifies another tells that the model cannot change, and drops
// the automatic debit with its bank data; the earlier receipt takes the focus.
TEST_F(TFMContribuinteTest, RetificadoraLimpaODebitoAutomatico)
{
    Abrir();
    InformacoesBancarias &banco
        = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->GetInformacoesBancarias();
    banco.SetDebitoAutomatico(true);
    banco.SetCodigoBanco("001");
    banco.SetCodigoAgencia("1234");
    Marcar(ficha->RGDeclaracaoRetificadora, "Sim");
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, TFMContribuinte::AvisoRetificadora);
    EXPECT_FALSE(banco.GetDebitoAutomatico());
    EXPECT_EQ(banco.GetCodigoBanco(), "");
    EXPECT_EQ(banco.GetCodigoAgencia(), "");
    EXPECT_TRUE(ficha->MENumeroReciboDeclaracaoAnter->hasFocus());
    // Back to "Não", the bank data stay cleared.
    Marcar(ficha->RGDeclaracaoRetificadora, "Não");
    EXPECT_EQ(banco.GetCodigoBanco(), "");
}

// A wrong telephone area code is warned of under "Atenção".
TEST_F(TFMContribuinteTeclado, CodigoDeAreaErradoAvisadoSobAtencao)
{
    ASSERT_NE(Abrir(), nullptr);
    Marcar(ficha->RGTipoEndereco, "No Brasil");
    mensagens->pedidos.clear();
    Preencher(ficha->LBLEDTDDDTelefone, "1", ficha->LBLEDTTelefone);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].titulo, "Atenção");
    EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Aviso);
}

} // namespace
} // namespace zirk::teste
