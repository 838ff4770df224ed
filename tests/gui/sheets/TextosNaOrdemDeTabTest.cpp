// The accessibility text of a sheet tells its fields in the order Tab walks them: each control Tab
// visits has its words in the text, after the words of the controls visited before it.
#include "AmbienteFicha.h"
#include "Jornada.h"
#include "base/settings/TAcessibilidade.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace zirk::teste {
namespace {

using jornada::Passo;

// Typed over what the field holds, then that many Tabs.
Passo Texto(const char *texto, int tabs = 1)
{
    // Home then Shift+End selects all the field holds, so the text replaces it; without the
    // selection, it would be added to the old value.
    return {QString::fromUtf8(texto), tabs, {QKeySequence(Qt::Key_Home), QKeySequence("Shift+End")}};
}

// Keys alone, with no text. With tabs at 0 the focus stays where the last key leaves it, so the
// next step starts from there.
Passo Teclas(std::vector<QKeySequence> teclas, int tabs = 1)
{
    return {QString(), tabs, std::move(teclas)};
}

// The Shift+Tabs go in as keys and the count of Tabs is 0, so nothing walks forward again
// afterwards. The count must not be negative: the cast to size_t would turn it into a huge one.
Passo Voltar(int vezes)
{
    return {QString(), 0, std::vector<QKeySequence>(static_cast<size_t>(vezes), QKeySequence("Shift+Tab"))};
}

// One sheet to walk. The map's own order, by control name, plays no part: the order checked comes
// from the walk alone.
struct TextoDaFicha
{
    const char *nome;
    // The node of the tree, and the sheet's own title, the key of its text.
    const char *no;
    const char *titulo;
    // Typed first on the holder's income (a balance to pay on the summaries).
    std::vector<Passo> rendimento;
    // Typed on the sheet before the walk, which starts where they leave the focus.
    std::vector<Passo> preparo;
    // The Tabs of the walk, one fewer than the controls checked, because the control focused at
    // the start counts too: 17 Tabs for the 18 entries of "Contribuinte".
    int tabs;
    // The words of the text that name each control.
    std::map<std::string, std::string> palavras;
};

// Googletest finds this by its name and prints the case as its short name instead of its raw
// bytes.
void PrintTo(const TextoDaFicha &caso, std::ostream *saida)
{
    *saida << caso.nome;
}

const std::vector<TextoDaFicha> &Casos()
{
    // Where a case has a preparo, it goes back as many controls as the walk then goes forward. In
    // "Dividas" three texts with one Tab each lead from the code to the 2006 value, the fourth
    // stays there with 0 Tabs, Voltar(3) returns to the code, and the walk's 3 Tabs end on the
    // 2006 value again.
    static const std::vector<TextoDaFicha> casos = {
        {"Contribuinte",
         "Identificação do Contribuinte",
         "Identificação do Contribuinte",
         {},
         {},
         17,
         {{"LBLEDTContribuinte", "nome"},
          {"LBLEDTDataNascimento", "data de nascimento"},
          {"LBLEDTTituloEleitoral", "título eleitoral"},
          {"RGTipoEndereco", "No Brasil ou No Exterior"},
          {"gbTipoLogradouros", "tipo do logradouro"},
          {"LBLEDTEndereco", "logradouro"},
          {"LBLEDTNumero", "número"},
          {"LBLEDTComplemento", "complemento"},
          {"LBLEDTBairro", "bairro"},
          {"GBuf", "UF"},
          {"LBLEDTCEP", "CEP"},
          {"LBLEDTDDDTelefone", "DDD"},
          {"LBLEDTTelefone", "telefone"},
          {"CBCodigoNaturezaOcupacao", "natureza da ocupação"},
          {"LBLDescricaoOcupacaoPrincipal", "ocupação principal"},
          {"RGEnderecoDiferente", "endereço atual é diferente"},
          {"RGDeclaracaoRetificadora", "retificadora"},
          {"MENumeroReciboUltimaDeclaracao", "número do recibo"}}},
        {"Inventariante",
         "Espólio",
         "Espólio",
         {},
         {},
         2,
         {{"meCPFInventariante", "CPF do inventariante"},
          {"eNomeInventariante", "nome do inventariante"},
          {"eEnderecoInventariante", "endereço do inventariante"}}},
        {"ImpostoPago",
         "Imposto Pago",
         "Imposto Pago",
         {},
         {},
         2,
         {{"ceImpComplemen", "imposto complementar"},
          {"ceImpPagoExt", "imposto pago no exterior"},
          {"ceImpRendaFonteLei", "Lei nº 11.033"}}},
        {"Dividas",
         "Dívidas e Ônus Reais",
         "Dívidas e Ônus Reais",
         {},
         {Texto("11"), Texto("FINANCIAMENTO IMOBILIARIO"), Texto("50000"), Texto("45000", 0), Voltar(3)},
         3,
         {{"gbTipoDivida", "código da dívida"},
          {"meDiscriminacao", "discriminação"},
          {"ceValorAnoAnt", "2005"},
          {"ceValorAnoBase", "2006"}}},
        {"Doacoes",
         "Doações a Part. Políticos, Comitês Financ. e Candidatos",
         "Doações a Partidos Políticos, Comitês Financeiros e Candidatos a Cargos Eletivos",
         {},
         {Texto("11222333000181"), Texto("PARTIDO DO TESTE"), Texto("500,5", 0), Voltar(2)},
         2,
         {{"ceCNPJ", "CNPJ"}, {"meDescricao", "nome do candidato"}, {"ceValorDoacao", "valor"}}},
        // A balance to pay in three quotas with the automatic debit, back to the bank.
        {"CalculoDoImposto",
         "Cálculo do Imposto",
         "Cálculo do Imposto",
         {Texto("EMPRESA UM"), Texto("11222333000181"), Texto("100000"), Texto("0"), Texto("0"), Texto("0")},
         {Teclas({QKeySequence(Qt::Key_Up), QKeySequence(Qt::Key_Up)}),
          Teclas({QKeySequence(Qt::Key_Space)}, 0), Voltar(6)},
         6,
         {{"gbBancos", "banco"},
          {"eAgenciaCompleta", "agência"},
          {"eDvAgenciaCompleta", "dígito verificador"},
          {"eContaCompleta", "conta"},
          {"eDvContaCompleta", "dígito verificador"},
          {"eQuotasCompleta", "número de quotas"},
          {"cbDebitoAutomaticoSim", "débito automático"}}},
    };
    return casos;
}

class TextosNaOrdemDeTab : public AmbienteFicha, public ::testing::WithParamInterface<TextoDaFicha>
{
protected:
    // The texts the program ships.
    const TAcessibilidade textos {ZIRK_SOURCE_DIR "/data"};

    // The order matters: the income is typed before the sheet under test is opened, and the
    // preparo comes last because it leaves the focus where the walk begins.
    void Abrir(const TextoDaFicha &caso)
    {
        tabelas->SetBancos({{"001", "BANCO DO BRASIL S.A."}, {"237", "BANCO BRADESCO S.A."}});
        tabelas->SetBancosDebito({{"001", "BANCO DO BRASIL S.A."}, {"237", "BANCO BRADESCO S.A."}});
        AbrirGravada();
        janela->resize(1000, 700);
        MostrarAtiva(*janela);
        // Only "CalculoDoImposto" has income to type; the other cases go straight to their sheet.
        if (!caso.rendimento.empty()) {
            janela->Navegacao().IrParaFicha("pelo Titular");
            teclado::Esperar();
            jornada::Percorrer(caso.rendimento);
        }
        janela->Navegacao().IrParaFicha(caso.no);
        teclado::Esperar();
        jornada::Percorrer(caso.preparo);
    }
};

TEST_P(TextosNaOrdemDeTab, TextoSegueAOrdem)
{
    const TextoDaFicha &caso = GetParam();
    Abrir(caso);
    ASSERT_NE(janela->Navegacao().FichaAtual(), nullptr);
    // The node and the title may differ, as in "Doacoes", so this confirms that the node led to
    // the sheet whose text is looked up below.
    ASSERT_EQ(janela->Navegacao().FichaAtual()->GetNomeFicha(), caso.titulo);
    QWidget *primeiro = teclado::Foco();
    ASSERT_NE(primeiro, nullptr);
    // The starting control is put in by hand, since the walk adds only those reached by a Tab.
    std::vector<std::string> visitados {primeiro->objectName().toStdString()};
    for (const std::string &seguinte : teclado::OrdemDeFoco(caso.tabs))
        visitados.push_back(seguinte);
    const std::string texto = textos.ObterTexto(caso.titulo, TAcessibilidade::SecaoMensagens);
    size_t posicao = 0;
    std::string anterior = "(início)";
    for (const std::string &controle : visitados) {
        SCOPED_TRACE(controle);
        const auto palavras = caso.palavras.find(controle);
        // This has to stop the test, as the entry is read on the next line. A control newly added
        // to the Tab order fails here until the case gives its words.
        ASSERT_NE(palavras, caso.palavras.end()) << "no words for a control Tab visits";
        // The search is exact, capitals and accents included, and starts where the previous
        // control's words ended, so words told only earlier in the text do not count.
        const size_t achado = texto.find(palavras->second, posicao);
        EXPECT_NE(achado, std::string::npos)
            << "\"" << palavras->second << "\" is not told after " << anterior << ":\n"
            << texto;
        // Going on would add to npos and wrap around: with the 5 bytes of "valor" the position
        // would become 4, and later controls would be searched from near the start.
        if (achado == std::string::npos)
            return;
        // Moving past the words found makes a repeated phrase count once for each control: the
        // account's "dígito verificador" must be a second one, after the agency's.
        posicao = achado + palavras->second.size();
        anterior = controle;
    }
}

// The case's name becomes part of the test's name, so it must be unique and hold only ASCII
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Fichas, TextosNaOrdemDeTab, ::testing::ValuesIn(Casos()),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
} // namespace zirk::teste
