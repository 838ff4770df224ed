// The rules of the identification sheets that a person meets as a refusal or a box, reached with keys
// only: each box is the program's own, answered by the key a person presses, and what the rule left
// is read in the declaration's file.
#include "JornadaDasRegras.h"
#include "gui/sheets/identification/TFMContribuinte.h"
#include "gui/sheets/identification/TfmConjuge.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Conjuge.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/InformacoesBancarias.h"
#include "model/declaration/Inventariante.h"

#include <QLineEdit>
#include <QMessageBox>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zirk::teste {
namespace {

using jornada::Esperado;
using jornada::Passo;

// The taxpayer's CPF of the declaration the journeys open.
constexpr const char *CpfDoDeclarante = "11144477735";
constexpr const char *CpfValido = "52998224725";

class JornadasDaIdentificacao : public JornadaDasRegras
{
protected:
    std::string TextoDe(const char *controle) const
    {
        const auto *linha = janela->Navegacao().FichaAtual()->findChild<QLineEdit *>(controle);
        return linha ? linha->text().toStdString() : std::string("?");
    }
};

// A value the taxpayer's sheet refuses: its message is told in a box, and once the box is answered the
// field still shows what was typed. A refused date keeps the focus, and the person selects it and
// types over it; a voter number that does not check is kept and stored.
struct Recusado
{
    const char *nome;
    // Tabs from the name, where the sheet opens, to the field.
    int tabs;
    const char *digitado;
    const char *mensagem;
    const char *controle;
    const char *mostrado;
    // Typed over the refused text when the field keeps the focus; none when it lets it go.
    const char *corrigido;
    Esperado gravado;
    // The boxes that leaving the sheet afterwards shows.
    int caixasAoSair;
};

void PrintTo(const Recusado &caso, std::ostream *saida)
{
    *saida << caso.nome;
}

const Recusado Recusados[] = {
    {"DataInexistente",
     1,
     "31022000",
     "Data inválida.",
     "LBLEDTDataNascimento",
     "31/02/2000",
     "01021970",
     {"Contribuinte", "DataNascimento", "01/02/1970"},
     2},
    {"TituloQueNaoConfere",
     2,
     "1234567890508",
     "Número do título eleitoral inválido.",
     "LBLEDTTituloEleitoral",
     "1234567890508",
     nullptr,
     {"Contribuinte", "TituloEleitoral", "1234567890508"},
     1},
};

class JornadaDaRecusaDoContribuinte : public JornadasDaIdentificacao,
                                      public ::testing::WithParamInterface<Recusado>
{
};

TEST_P(JornadaDaRecusaDoContribuinte, ContaEGuardaOTexto)
{
    const Recusado &caso = GetParam();
    Abrir(Contribuinte::Ficha);
    ASSERT_EQ(NomeDoFoco(), "LBLEDTContribuinte");
    jornada::PercorrerAdiante({Digitado("", caso.tabs)});
    ASSERT_EQ(NomeDoFoco(), caso.controle);
    jornada::PercorrerAdiante({Digitado(caso.digitado), Responder()});
    EXPECT_EQ(caixas.Textos(), std::vector<std::string> {caso.mensagem});
    EXPECT_EQ(TextoDe(caso.controle), caso.mostrado) << "the field shows what was typed";
    if (caso.corrigido) {
        EXPECT_EQ(NomeDoFoco(), caso.controle) << "the field keeps the focus";
        jornada::PercorrerAdiante({Sobrescrito(caso.corrigido)});
    }
    SairPelaArvore(caso.caixasAoSair);
    EXPECT_THAT(jornada::Divergencias(DeclaracaoNoDisco(), {caso.gravado}), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Campos, JornadaDaRecusaDoContribuinte, ::testing::ValuesIn(Recusados),
                         [](const auto &info) { return std::string(info.param.nome); });

// A telephone area code of one digit: the warning comes under "Atenção", and the code stays stored.
TEST_F(JornadasDaIdentificacao, CodigoDeAreaErradoSobAtencao)
{
    Abrir(Contribuinte::Ficha);
    std::string titulo, texto;
    teclado::ResponderComTeclas<QMessageBox>(respostas, {Qt::Key_Return});
    respostas.Quando<QMessageBox>([&titulo, &texto](QMessageBox &caixa) {
        titulo = caixa.windowTitle().toStdString();
        texto = caixa.text().toStdString();
        teclado::Enter();
    });
    // Past the voter number, the address from "No Brasil" to the area code.
    teclado::Tab(3);
    teclado::Tab(8);
    ASSERT_EQ(NomeDoFoco(), "LBLEDTDDDTelefone");
    teclado::Digitar("1");
    teclado::Tab();
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_EQ(titulo, "Atenção") << texto;
    EXPECT_FALSE(texto.empty());
    SairPelaArvore(1);
    EXPECT_THAT(jornada::Divergencias(DeclaracaoNoDisco(), {{"Contribuinte/Endereco", "DDDFone", "1"}}),
                ::testing::IsEmpty());
}

// Answering that the declaration rectifies another, with the arrows: the box tells that the model
// cannot change, the automatic debit goes with its bank data, and the earlier receipt takes the focus.
TEST_F(JornadasDaIdentificacao, RetificadoraLimpaODebitoAutomatico)
{
    Abrir(Contribuinte::Ficha);
    InformacoesBancarias &banco
        = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->GetInformacoesBancarias();
    banco.SetDebitoAutomatico(true);
    banco.SetCodigoBanco("001");
    banco.SetCodigoAgencia("1234");
    banco.SetContaCorrente("56789");
    fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(id);
    ASSERT_THAT(jornada::Divergencias(DeclaracaoNoDisco(),
                                      {{"DadosDeclaracao/InformacoesBancarias", "DebitoAutomatico", "1"}}),
                ::testing::IsEmpty());
    // The voter number left blank, then the address question left unanswered.
    teclado::ResponderComTeclas<QMessageBox>(respostas, {Qt::Key_Return});
    teclado::Tab(16);
    EXPECT_EQ(respostas.Restantes(), 0u);
    ASSERT_EQ(NomeDoFoco(), "RGDeclaracaoRetificadora");
    // The focus is on "Não", unchosen; Left chooses "Sim", and its box is closed by Enter.
    caixas.Esquecer();
    teclado::ResponderComTeclas<QMessageBox>(respostas, {Qt::Key_Return});
    teclado::Seta(Qt::Key_Left);
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_EQ(caixas.Textos(), std::vector<std::string> {TFMContribuinte::AvisoRetificadora});
    EXPECT_EQ(NomeDoFoco(), "MENumeroReciboDeclaracaoAnter");
    // Leaving asks for the earlier receipt and the address question.
    SairPelaArvore(4);
    EXPECT_THAT(jornada::Divergencias(DeclaracaoNoDisco(),
                                      {{"IdDeclaracao", "Retificadora", "S"},
                                       {"DadosDeclaracao/InformacoesBancarias", "DebitoAutomatico", "0"},
                                       {"DadosDeclaracao/InformacoesBancarias", "CodigoBanco", ""},
                                       {"DadosDeclaracao/InformacoesBancarias", "CodigoAgencia", ""},
                                       {"DadosDeclaracao/InformacoesBancarias", "ContaCorrente", ""}}),
                ::testing::IsEmpty());
}

// One dependant typed from the sheet's first field: code, name, CPF, birth date. The CPF's exit tells
// what the relation and the age ask for and refuses a wrong CPF, which keeps the focus: the person
// then types the right one over it. What the file then holds.
struct CpfDoDependente
{
    const char *nome;
    const char *codigo;
    const char *cpf;
    // The message of the CPF's exit, none when empty.
    const char *mensagem;
    // What the refused CPF's field shows; none when the exit lets the field go.
    const char *mostrado;
    const char *data;
    const char *gravado;
};

void PrintTo(const CpfDoDependente &caso, std::ostream *saida)
{
    *saida << caso.nome;
}

const CpfDoDependente CpfsDosDependentes[] = {
    // A student always needs one.
    {"EstudanteSemCpf", "22", "", "CPF do dependente em branco ou inválido.", nullptr, "01011984", ""},
    // A spouse without a birth date yet counts as of age.
    {"ConjugeSemCpf", "11", "", "CPF do dependente em branco ou inválido.", nullptr, "10101970", ""},
    {"IncapazSemCpf", "51", "", "", nullptr, "10052000", ""},
    // Taken out of the field.
    {"CpfDoDeclarante", "21", CpfDoDeclarante,
     "Numero de inscrição no CPF do dependente não pode ser o mesmo do declarante", "..-", "10052000",
     CpfValido},
    {"CpfInvalido", "21", "12345678901", "CPF inválido", "123.456.789-01", "10052000", CpfValido},
};

class JornadaDoCpfDoDependente : public JornadasDaIdentificacao,
                                 public ::testing::WithParamInterface<CpfDoDependente>
{
};

TEST_P(JornadaDoCpfDoDependente, PelaRelacaoEIdade)
{
    const CpfDoDependente &caso = GetParam();
    Abrir(Dependente::Ficha);
    ASSERT_EQ(NomeDoFoco(), "gbTipoDep");
    std::vector<Passo> passos = {Digitado(caso.codigo), Digitado("MARIA DA SILVA"), Digitado(caso.cpf)};
    if (*caso.mensagem)
        passos.push_back(Responder());
    jornada::PercorrerAdiante(passos);
    if (*caso.mensagem) {
        EXPECT_EQ(caixas.Textos().size(), 1u) << ::testing::PrintToString(caixas.Textos());
        EXPECT_TRUE(Mostrada(caso.mensagem)) << ::testing::PrintToString(caixas.Textos());
    } else {
        EXPECT_THAT(caixas.Textos(), ::testing::IsEmpty());
    }
    if (caso.mostrado) {
        EXPECT_EQ(NomeDoFoco(), "meCPF") << "a refused CPF keeps the focus";
        EXPECT_EQ(TextoDe("meCPF"), caso.mostrado);
        jornada::PercorrerAdiante({Sobrescrito(CpfValido)});
    }
    ASSERT_EQ(NomeDoFoco(), "meData");
    jornada::PercorrerAdiante({Digitado(caso.data)});
    EXPECT_EQ(NomeDoFoco(), "gbTipoDep") << "Tab out of the date starts the next dependant";
    SairPelaArvore();
    EXPECT_THAT(jornada::Divergencias(DeclaracaoNoDisco(),
                                      {{"Dependentes/Dependente[1]", "Codigo", caso.codigo},
                                       {"Dependentes/Dependente[1]", "CPF", caso.gravado},
                                       {"Dependentes/Dependente[2]", "", ""}}),
                ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Casos, JornadaDoCpfDoDependente, ::testing::ValuesIn(CpfsDosDependentes),
                         [](const auto &info) { return std::string(info.param.nome); });

// A birth date that the relation does not allow: its message is told, the date keeps the focus
// (Tab does not go on to a next dependant) and is never stored; the sheet left for another stays, the
// keyboard back in the date, and a date the relation allows typed at once is the one stored.
TEST_F(JornadasDaIdentificacao, DataQueNaoCabeNaRelacaoFicaComAMensagem)
{
    Abrir(Dependente::Ficha);
    jornada::PercorrerAdiante(
        {Digitado("21"), Digitado("JOAO DE SOUZA"), Digitado(CpfValido), Digitado("01011970"), Responder()});
    EXPECT_EQ(caixas.Textos(), std::vector<std::string> {"Data de nascimento incompatível."});
    EXPECT_EQ(NomeDoFoco(), "meData");
    EXPECT_EQ(TextoDe("meData"), "01/01/1970");
    SairPelaArvore();
    EXPECT_EQ(NomeDoFoco(), "meData") << "the sheet refused stays";
    EXPECT_THAT(jornada::Divergencias(DeclaracaoNoDisco(),
                                      {{"Dependentes/Dependente[1]", "DataNascimento", ""},
                                       {"Dependentes/Dependente[1]", "CPF", CpfValido},
                                       {"Dependentes/Dependente[2]", "", ""}}),
                ::testing::IsEmpty());
    teclado::Digitar("01012001");
    SairPelaArvore();
    EXPECT_THAT(jornada::Divergencias(DeclaracaoNoDisco(),
                                      {{"Dependentes/Dependente[1]", "DataNascimento", "01/01/2001"},
                                       {"Dependentes/Dependente[1]", "CPF", CpfValido},
                                       {"Dependentes/Dependente[2]", "", ""}}),
                ::testing::IsEmpty());
}

// A CPF typed as the spouse's or the executor's sheet opens: one whose digits do not check is refused,
// told once and kept out of the file, the field showing it to be corrected; the declarant's own is told
// and taken out of the field and the file.
struct CpfRecusado
{
    const char *nome;
    const char *ficha;
    const char *controle;
    const char *cpf;
    const char *mensagem;
    const char *mostrado;
    Esperado gravado;
    // The boxes that leaving the sheet afterwards shows.
    int caixasAoSair = 0;
};

void PrintTo(const CpfRecusado &caso, std::ostream *saida)
{
    *saida << caso.nome;
}

const CpfRecusado CpfsRecusados[] = {
    {"ConjugeInvalido",
     Conjuge::Ficha,
     "MEcpfConjuge",
     "52998224700",
     TfmConjuge::CpfInvalido,
     "529.982.247-00",
     {"Contribuinte/Conjuge", "CPF", ""}},
    {"ConjugeDeclarante",
     Conjuge::Ficha,
     "MEcpfConjuge",
     CpfDoDeclarante,
     "Numero de inscrição no CPF do Cônjuge não pode ser o mesmo do declarante",
     "..-",
     {"Contribuinte/Conjuge", "CPF", ""}},
    {"InventarianteInvalido",
     Inventariante::Ficha,
     "meCPFInventariante",
     "52998224700",
     "CPF inválido",
     "529.982.247-00",
     {"Inventariante", "CPFInventariante", ""}},
    {"InventarianteDeclarante",
     Inventariante::Ficha,
     "meCPFInventariante",
     CpfDoDeclarante,
     "O CPF do Inventariante não pode ser o mesmo do Contribuinte",
     "..-",
     {"Inventariante", "CPFInventariante", ""}},
};

class JornadaDoCpfDoConjugeOuInventariante : public JornadasDaIdentificacao,
                                             public ::testing::WithParamInterface<CpfRecusado>
{
};

TEST_P(JornadaDoCpfDoConjugeOuInventariante, Recusado)
{
    const CpfRecusado &caso = GetParam();
    Abrir(caso.ficha);
    ASSERT_EQ(NomeDoFoco(), caso.controle);
    jornada::PercorrerAdiante({Digitado(caso.cpf), Responder()});
    EXPECT_EQ(caixas.Textos().size(), 1u) << ::testing::PrintToString(caixas.Textos());
    EXPECT_TRUE(Mostrada(caso.mensagem)) << ::testing::PrintToString(caixas.Textos());
    EXPECT_EQ(TextoDe(caso.controle), caso.mostrado);
    SairPelaArvore(caso.caixasAoSair);
    EXPECT_THAT(jornada::Divergencias(DeclaracaoNoDisco(), {caso.gravado}), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Fichas, JornadaDoCpfDoConjugeOuInventariante, ::testing::ValuesIn(CpfsRecusados),
                         [](const auto &info) { return std::string(info.param.nome); });

// The spouse's simplified declaration typed with its carnê-leão, then the model answer changed to the
// complete one by the arrow: the tax field shows, and the file holds, the tax withheld plus the
// carnê-leão, and no carnê-leão of its own.
TEST_F(JornadasDaIdentificacao, ConjugeTrocaDeModeloSomaOCarneLeao)
{
    Abrir(Conjuge::Ficha);
    jornada::PercorrerAdiante({Digitado(CpfValido), Teclas({QKeySequence(Qt::Key_Space)}), Digitado("30000"),
                               Digitado("100"), Digitado("30", 0)});
    EXPECT_THAT(jornada::Divergencias(DeclaracaoNoDisco(),
                                      {{"Contribuinte/Conjuge", "EhSimplificada", "S"},
                                       {"Contribuinte/Conjuge", "ImpostoRetidoFonte", "100"}}),
                ::testing::IsEmpty());
    // Back from the carnê-leão over the tax and the base to the question; Right chooses "Não".
    jornada::PercorrerAdiante({Teclas(std::vector<QKeySequence>(3, QKeySequence("Shift+Tab")), 0),
                               Teclas({QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_Space)}, 0)});
    EXPECT_THAT(caixas.Textos(), ::testing::IsEmpty());
    EXPECT_EQ(TextoDe("ceSimpImpostoRetido"), "130,00");
    SairPelaArvore();
    EXPECT_THAT(jornada::Divergencias(DeclaracaoNoDisco(),
                                      {{"Contribuinte/Conjuge", "EhSimplificada", "N"},
                                       {"Contribuinte/Conjuge", "BaseCalculo", "30000"},
                                       {"Contribuinte/Conjuge", "ImpostoRetidoFonte", "130"},
                                       {"Contribuinte/Conjuge", "CarneLeao", "0"}}),
                ::testing::IsEmpty());
}

} // namespace
} // namespace zirk::teste
