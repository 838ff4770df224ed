/*
 * Pins the column layouts of the declaration, receipt and foreign-currency records to literal
 * lengths, columns, types and decimals. One table of kind, code and length drives the checks of
 * shape and of the set of codes; the other tests build single records and probe named fields.
 * Records come either from a factory that hides the two record classes behind their base, or
 * straight from a constructor when the test needs one concrete class. Lengths count columns and
 * positions are 1-based, while the fields themselves report 0-based starts and inclusive ends. A
 * layout change therefore has to be made here too, in the table and in any test that names a moved
 * field.
 */
#include "textformat/declaration/LayoutsZirk.h"
#include "textformat/foreigncurrency/LayoutsVC.h"

#include "base/text/Texto.h"
#include "common/FalhaEsperada.h"
#include "model/common/Excecoes.h"
#include "textformat/declaration/TRegistroZirkTXT.h"
#include "textformat/foreigncurrency/TRegistroVCTXT.h"
#include "textformat/kit/DocumentoTXT.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zirk {
namespace {

using teste::MensagemDaFalha;

constexpr int Declaracao = DocumentoTXT::TipoDeclaracao;
constexpr int Anterior = DocumentoTXT::TipoDeclaracaoAnterior;
constexpr int Recibo = DocumentoTXT::TipoRecibo;
// The foreign-currency records, whose layouts do not depend on the file kind.
constexpr int VariacaoCambial = -1;

// One expected layout. The kind and the code form the key together, since the same code can have a
// layout in one kind and none in another: "21" has a row for Declaracao but not for Anterior.
struct Layout
{
    int tipo;
    const char *codigo;
    // Whole line in columns, with the leading fields and the ten columns of NR_CONTROLE at the end
    // included.
    int tamanho;
};

// Every record code that has a layout of its own, with the length of its line.
const Layout Layouts[] = {
    {Declaracao, "ZI", 374},      {Declaracao, "16", 461},      {Declaracao, "17", 205},
    {Declaracao, "18", 479},      {Declaracao, "19", 242},      {Declaracao, "20", 648},
    {Declaracao, "21", 149},      {Declaracao, "22", 130},      {Declaracao, "23", 382},
    {Declaracao, "24", 200},      {Declaracao, "25", 109},      {Declaracao, "26", 141},
    {Declaracao, "27", 567},      {Declaracao, "28", 301},      {Declaracao, "29", 127},
    {Declaracao, "30", 164},      {Declaracao, "31", 123},      {Declaracao, "32", 160},
    {Declaracao, "33", 116},      {Declaracao, "34", 110},      {Declaracao, "35", 88},
    {Declaracao, "36", 34},       {Declaracao, "40", 603},      {Declaracao, "41", 153},
    {Declaracao, "42", 106},      {Declaracao, "43", 101},      {Declaracao, "50", 165},
    {Declaracao, "51", 52},       {Declaracao, "52", 180},      {Declaracao, "53", 85},
    {Declaracao, "54", 554},      {Declaracao, "55", 313},      {Declaracao, "56", 78},
    {Declaracao, "60", 532},      {Declaracao, "61", 228},      {Declaracao, "62", 123},
    {Declaracao, "63", 258},      {Declaracao, "64", 78},       {Declaracao, "65", 122},
    {Declaracao, "66", 155},      {Declaracao, "67", 114},      {Declaracao, "68", 59},
    {Declaracao, "T9", 279},      {Declaracao, "HR", 26},       {Declaracao, "DR", 484},
    {Declaracao, "R9", 36},

    {Anterior, "ZI", 374},        {Anterior, "16", 461},        {Anterior, "25", 109},
    {Anterior, "27", 567},        {Anterior, "28", 301},        {Anterior, "29", 127},
    {Anterior, "30", 164},        {Anterior, "50", 165},        {Anterior, "53", 85},
    {Anterior, "54", 554},        {Anterior, "55", 313},

    {Recibo, "HC", 26},           {Recibo, "RC", 131},          {Recibo, "NC", 262},
    {Recibo, "NP", 262},          {Recibo, "NA", 262},          {Recibo, "TC", 58},

    {VariacaoCambial, "TA", 221}, {VariacaoCambial, "70", 660}, {VariacaoCambial, "71", 322},
    {VariacaoCambial, "72", 167}, {VariacaoCambial, "73", 221}, {VariacaoCambial, "74", 206},
    {VariacaoCambial, "75", 72},  {VariacaoCambial, "76", 219}, {VariacaoCambial, "77", 91},
    {VariacaoCambial, "78", 88},
};

// Builds an empty record of the given code, owned by the caller. VariacaoCambial is a marker of
// this test and not a file kind, so it is turned into Declaracao before it reaches a constructor.
std::unique_ptr<TRegistroTXT> Criar(int tipo, const std::string &codigo)
{
    if (tipo == VariacaoCambial)
        return std::make_unique<TRegistroVCTXT>(Declaracao, codigo);
    return std::make_unique<TRegistroZirkTXT>(tipo, codigo);
}

// Picks the table by the same rule as Criar, so that a row is checked against the table its record
// is built from.
const TabelaLayouts &Tabela(int tipo)
{
    return tipo == VariacaoCambial ? LayoutsVC::Tabela() : LayoutsZirk::Tabela(tipo);
}

std::string Descrever(const Layout &layout)
{
    return "tipo " + std::to_string(layout.tipo) + ", registro " + layout.codigo;
}

// The first column (1-based) of a field, as the layouts give it.
int Coluna(const TRegistroTXT &registro, const std::string &nome)
{
    // Compares names exactly, case and final blank included, which is stricter than ObterCampo.
    // Callers must spell the name as the layout does. With a repeated name the first field wins.
    for (const auto &campo : registro.GetCampos())
        if (campo.GetCampo().GetNome() == nome)
            return campo.GetInicio() + 1;
    // Zero cannot be mistaken for a position, because columns start at 1; a misspelt name shows up
    // as a 0 in the failed comparison.
    return 0;
}

TEST(LayoutsRegistrosTest, CadaRegistroTemSeuTamanhoECamposLadoALado)
{
    for (const Layout &layout : Layouts) {
        SCOPED_TRACE(Descrever(layout));
        auto registro = Criar(layout.tipo, layout.codigo);
        EXPECT_EQ(registro->GetCodigo(), layout.codigo);
        EXPECT_EQ(registro->TamanhoRegistro(), layout.tamanho);

        // The 0-based column where the next field must start. GetFim is inclusive, hence the + 1
        // below: a frame of 2, 11 and 10 columns runs 0-1, 2-12 and 13-22 and leaves 23. A gap or
        // an overlap makes the next start differ.
        int proxima = 0;
        std::set<std::string> nomes;
        for (const auto &campo : registro->GetCampos()) {
            EXPECT_EQ(campo.GetInicio(), proxima) << campo.GetCampo().GetNome();
            proxima = campo.GetFim() + 1;
            // Upper case, because lookups ignore case: two names that differ in case alone would
            // collide there and must count as one here.
            nomes.insert(Texto::Maiusculas(campo.GetCampo().GetNome()));
        }
        // After the last field the running position equals the number of columns covered, so the
        // fields fill the stated length exactly.
        EXPECT_EQ(proxima, layout.tamanho);
        const TCampoTXT &ultimo = registro->GetCampos().back().GetCampo();
        EXPECT_EQ(ultimo.GetNome(), "NR_CONTROLE");
        EXPECT_EQ(ultimo.GetTamanho(), 10);
        // A repeated name would hide the second field from every lookup; last year's "16" alone
        // repeats one, "FILLER".
        const bool repeteFiller = layout.tipo == Anterior && std::string(layout.codigo) == "16";
        EXPECT_EQ(nomes.size() + (repeteFiller ? 1 : 0), registro->GetCampos().size());

        // An empty record's line is one its own layout reads back unchanged.
        const std::string linha = registro->GerarLinha();
        EXPECT_EQ(Texto::Comprimento(linha), static_cast<size_t>(layout.tamanho));
        // A fresh record does the reading, so nothing set on the first one can carry over.
        // LerLinha also refuses a line of the wrong length, which would fail the test by
        // exception.
        auto lido = Criar(layout.tipo, layout.codigo);
        lido->LerLinha(linha);
        EXPECT_EQ(lido->GerarLinha(), linha);
    }
}

// Compares whole lists, so it fails both for a row without a layout and for a layout without a
// row. Adding a record code to a table means adding its row above.
TEST(LayoutsRegistrosTest, CadaTipoTemOsCodigosEsperados)
{
    for (int tipo : {Declaracao, Anterior, Recibo, VariacaoCambial}) {
        SCOPED_TRACE(tipo);
        std::vector<std::string> esperados;
        for (const Layout &layout : Layouts)
            if (layout.tipo == tipo)
                esperados.push_back(layout.codigo);
        // The rows are grouped for reading, with "ZI" ahead of "16". Byte order puts digits before
        // letters, so "16" comes first and "ZI" last, and Codigos() has to answer in that order.
        std::sort(esperados.begin(), esperados.end());
        EXPECT_EQ(Tabela(tipo).Codigos(), esperados);
    }
}

// An unknown code is not an error at construction: the record gets the code, the CPF and the
// control number, 2 + 11 + 10 = 23 columns. Kind 0 behaves the same way.
TEST(LayoutsRegistrosTest, CodigoSemLayoutProprioTemSoAMoldura)
{
    for (int tipo : {Declaracao, Anterior, Recibo, VariacaoCambial, 0}) {
        SCOPED_TRACE(tipo);
        auto registro = Criar(tipo, "70");
        // "70" does have a layout among the foreign-currency records, so a code outside their
        // table takes its place.
        if (tipo == VariacaoCambial)
            registro = Criar(tipo, "79");
        EXPECT_EQ(registro->TamanhoRegistro(), 23);
        EXPECT_EQ(Coluna(*registro, "NR_CPF"), 3);
        EXPECT_EQ(Coluna(*registro, "NR_CONTROLE"), 14);
    }
    // So a line of last year's file of such a code is refused on its length.
    TRegistroZirkTXT anterior(Anterior, "21");
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { anterior.LerLinha(std::string(149, '0')); }),
              "Tamanho da linha (149) diferente do tamanho do registro 21 (23).");
}

// Frame of an ordinary record: the code is filled from the start, the empty CPF is eleven blanks,
// and the first field after it, at column 14, shows zeros.
TEST(LayoutsRegistrosTest, MolduraDosRegistrosDaDeclaracao)
{
    TRegistroZirkTXT registro(Declaracao, "27");
    const std::string linha = registro.GerarLinha();
    EXPECT_EQ(linha.substr(0, 15), "27           00");
    EXPECT_EQ(Coluna(registro, "CD_BEM"), 14);
    EXPECT_EQ(registro.ObterCampo("TX_BEM").GetTamanho(), 512);
    // Control fields are left out of TemConteudo, which is why a record holding just its code
    // still counts as empty at the end of this test.
    EXPECT_TRUE(registro.ObterCampo("NR_REG").GetControle());
    EXPECT_TRUE(registro.ObterCampo("NR_CPF").GetControle());
    EXPECT_TRUE(registro.ObterCampo("NR_CONTROLE").GetControle());
    EXPECT_FALSE(registro.ObterCampo("CD_BEM").GetControle());
    EXPECT_FALSE(registro.TemConteudo());
}

TEST(LayoutsRegistrosTest, CabecalhoSemCodigoNemCpfNaFrente)
{
    EXPECT_EQ(LayoutsZirk::CodigoCabecalho, "ZI");
    for (int tipo : {Declaracao, Anterior}) {
        SCOPED_TRACE(tipo);
        TRegistroZirkTXT cabecalho(tipo, std::string(LayoutsZirk::CodigoCabecalho));
        EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { cabecalho.ObterCampo("NR_REG"); }),
                  "Campo não encontrado: NR_REG no Registro tipo ZI.");
        // SISTEMA opens the header line where other records hold their code, and the name is
        // padded with blanks to at least eight columns. Its first two letters are the same "ZI"
        // that keys the layout.
        cabecalho.ObterCampo("SISTEMA").SetConteudo(std::string(LayoutsZirk::NomeSistema));
        EXPECT_EQ(cabecalho.GerarLinha().substr(0, 8), "ZIRK    ");
        EXPECT_EQ(Coluna(cabecalho, "NR_CPF"), 22);
        EXPECT_EQ(Coluna(cabecalho, "NR_HASH"), 102);
        EXPECT_EQ(Coluna(cabecalho, "IN_PLATAFORMAQMZ "), 134);
        EXPECT_EQ(Coluna(cabecalho, "VERSAOTESTEQMZ"), 362);
    }
    TRegistroZirkTXT atual(Declaracao, "ZI");
    TRegistroZirkTXT anterior(Anterior, "ZI");
    // Both years' headers are 374 columns long, yet a field may differ in type or in name at the
    // same column. Code that handles both kinds must look up the name that belongs to the year.
    EXPECT_EQ(atual.ObterCampo("IN_IMPOSTO_PAGO").GetTipo(), 'N');
    EXPECT_EQ(anterior.ObterCampo("IN_IMPOSTO_PAGO").GetTipo(), 'C');
    EXPECT_EQ(Coluna(atual, "NR_RECIBO_DECLARACAO_TRANSMITIDA"), 165);
    EXPECT_EQ(Coluna(anterior, "NR_RECIBO_TRANSMITIDA"), 165);
    EXPECT_EQ(anterior.ObterCampo("FILLER2").GetTamanho(), 68);
}

// Case is ignored in a lookup but a final blank is part of the name. Some layouts have names
// ending in one, and trimming them in a layout would break the callers that ask for the blank.
TEST(LayoutsRegistrosTest, NomesProcuradosSemDistinguirMaiusculasComOBrancoFinal)
{
    TRegistroZirkTXT dr(Declaracao, "DR");
    EXPECT_EQ(dr.ObterCampo("nm_nome ").GetTamanho(), 60);
    EXPECT_EQ(Coluna(dr, "NR_AGENCIA "), 428);
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { dr.ObterCampo("NM_NOME"); }),
              "Campo não encontrado: NM_NOME no Registro tipo DR.");
    // The message repeats the name as the caller wrote it, in lower case here, not in the layout's
    // spelling.
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { dr.ObterCampo("nr_agencia"); }),
              "Campo não encontrado: nr_agencia no Registro tipo DR.");

    TRegistroZirkTXT declarante(Declaracao, "16");
    EXPECT_EQ(declarante.ObterCampo("Nm_Nome").GetTamanho(), 60);
    EXPECT_EQ(declarante.ObterCampo("NR_AGENCIA").GetTamanho(), 5);
    EXPECT_EQ(Coluna(declarante, "IN_DEB_AUTO"), 427);

    TRegistroZirkTXT isentos(Declaracao, "23");
    EXPECT_EQ(isentos.ObterCampo("c60").GetTamanho(), 60);
    EXPECT_EQ(Coluna(isentos, "VR_ISENTOSDEPENDENTES "), 230);
    EXPECT_EQ(Coluna(isentos, "VR_GCTOTALTRANSPORTADO "), 360);
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { isentos.ObterCampo("VR_GCTOTALTRANSPORTADO"); }),
              "Campo não encontrado: VR_GCTOTALTRANSPORTADO no Registro tipo 23.");

    for (int tipo : {Declaracao, Anterior}) {
        TRegistroZirkTXT rebanho(tipo, "53");
        EXPECT_EQ(Coluna(rebanho, "QT_NASCIM "), 36);
    }
}

// A record takes its layout's fields and their index whole; a field added afterwards goes after them
// and is found like them, and a name the record holds twice gives its first field.
TEST(LayoutsRegistrosTest, CampoAcrescentadoAoLayoutEncontradoPeloNome)
{
    // The added NR_CPF is 5 columns wide and the layout's own is 11, so the width found tells
    // which of the two the lookup returned.
    TRegistroZirkTXT bem(Declaracao, "27");
    bem.AdicionarCampo("NR_CPF", "C5");
    bem.AdicionarCampo("Extra", "C3");
    EXPECT_EQ(bem.TamanhoRegistro(), 567 + 5 + 3);
    EXPECT_EQ(bem.ObterCampo("EXTRA").GetTamanho(), 3);
    EXPECT_EQ(bem.ObterCampo("nr_cpf").GetTamanho(), 11);
    EXPECT_EQ(bem.ObterCampo("NR_REG").GetConteudo(), "27");
    // BuscarCampo answers an absent name with null, where ObterCampo throws EInvalido.
    EXPECT_EQ(bem.BuscarCampo("NR_AUSENTE"), nullptr);
}

// The "16" line is 461 columns in both years, so the length check cannot tell them apart. Reading
// with the wrong kind would put values under other fields without being refused.
TEST(LayoutsRegistrosTest, DeclaranteDoAnoAnteriorTemFillerNoLugarDoDebitoAutomatico)
{
    TRegistroZirkTXT anterior(Anterior, "16");
    EXPECT_EQ(anterior.ObterCampo("FILLER").GetTamanho(), 112); // the first of the two
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { anterior.ObterCampo("IN_DEB_AUTO"); }),
              "Campo não encontrado: IN_DEB_AUTO no Registro tipo 16.");
    EXPECT_EQ(Coluna(anterior, "NR_FONTE_PRINCIPAL"), 428);
}

// A record whose keys alone are set must still count as empty. Which fields are keys depends on
// the kind as well as on the code.
TEST(LayoutsRegistrosTest, ChavesSozinhasNaoPreenchemORegistro)
{
    struct Caso
    {
        int tipo;
        const char *codigo;
        std::vector<const char *> chaves;
        bool temConteudo;
    };
    // Last year's "55" differs from its neighbours "50" and "54": its IN_EXTERIOR still does not
    // count as content.
    const Caso casos[] = {
        {Declaracao, "22", {"NR_MES"}, false},
        {Declaracao, "40", {"RV_MES"}, false},
        {Declaracao, "42", {"RV_MES"}, false},
        {Declaracao, "50", {"IN_EXTERIOR"}, false},
        {Declaracao, "51", {"IN_EXTERIOR", "NR_MES"}, false},
        {Declaracao, "53", {"IN_EXTERIOR", "CD_ESPEC"}, false},
        {Declaracao, "55", {"IN_EXTERIOR"}, false},
        {Declaracao, "56", {"CD_PAIS"}, false},
        // Last year's rural records keep the Brasil/abroad flag and the kind as plain fields.
        {Anterior, "50", {"IN_EXTERIOR"}, true},
        {Anterior, "53", {"CD_ESPEC"}, true},
        {Anterior, "54", {"IN_EXTERIOR"}, true},
        {Anterior, "55", {"IN_EXTERIOR"}, false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::to_string(caso.tipo) + " " + caso.codigo);
        TRegistroZirkTXT registro(caso.tipo, caso.codigo);
        // The value is 1 because an untouched numeric field is zero and does not count as content;
        // a plain field has to hold something else for the expected true to appear.
        for (const char *chave : caso.chaves)
            registro.ObterCampo(chave).SetConteudoInteiro(1);
        EXPECT_EQ(registro.TemConteudo(), caso.temConteudo);
    }
}

// The rate has one integer digit and two decimals, written without a separator: 9.99 becomes
// "999". 27.5 would need "2750", one digit too many, and is refused instead of being cut.
TEST(LayoutsRegistrosTest, AliquotaDeUmDigitoInteiro)
{
    TRegistroZirkTXT fundos(Declaracao, "42");
    TCampoTXT &aliquota = fundos.ObterCampo("VR_ALIQUOTA_IMPOSTO_FI");
    aliquota.SetConteudoDecimal(9.99);
    EXPECT_EQ(aliquota.GetConteudoFormatado(), "999");
    EXPECT_THROW(aliquota.SetConteudoDecimal(27.5), EInvalido);
    EXPECT_EQ(TRegistroZirkTXT(Declaracao, "50").ObterCampo("QT_AREA").GetDecimais(), 1);
    EXPECT_EQ(TRegistroZirkTXT(Declaracao, "65").ObterCampo("VR_PONDER").GetDecimais(), 4);
}

// The line adds up to 279 columns: 13 for code and CPF, 6 for QT_TOTAL, 50 counters of 5, and 10
// for the control number. The last three parts give the 266 zeros.
TEST(LayoutsRegistrosTest, TrailerContaCadaCodigoAPartirDeZero)
{
    TRegistroZirkTXT trailer(Declaracao, "T9");
    EXPECT_EQ(trailer.GerarLinha(), "T9" + std::string(11, ' ') + std::string(266, '0'));
    EXPECT_EQ(trailer.ObterCampo("QT_TOTAL").GetConteudoInteiro(), 0);
    EXPECT_EQ(Coluna(trailer, "QT_TOTAL"), 14);
    EXPECT_EQ(Coluna(trailer, "QT_R16"), 20);
    EXPECT_EQ(Coluna(trailer, "QT_R17"), 25);
    // The fiftieth counter starts at 20 + 49 x 5 = 265 and ends at 269, right before the control
    // number.
    EXPECT_EQ(Coluna(trailer, "QT_R78"), 265);
    // NR_REG and NR_CPF, then QT_TOTAL, the counters and NR_CONTROLE.
    EXPECT_EQ(trailer.GetCampos().size(), 2u + 1u + 50u + 1u);
    for (const char *codigo : {"36", "40", "43", "50", "56", "60", "68", "70"})
        EXPECT_EQ(trailer.ObterCampo(std::string("QT_R") + codigo).GetConteudoInteiro(), 0);
    // The counters follow a list of codes and not an unbroken range: 37 has none, and neither has
    // the trailer itself.
    EXPECT_THROW(trailer.ObterCampo("QT_R37"), EInvalido);
    EXPECT_THROW(trailer.ObterCampo("QT_RT9"), EInvalido);
    EXPECT_FALSE(trailer.TemConteudo());
}

// In a receipt the constructor's code selects the layout but is not written into NR_REG, so a new
// line starts with two blanks. Whoever generates a line must set NR_REG first, as is done for the
// notice below.
TEST(LayoutsRegistrosTest, ReciboTomaOCodigoDaLinhaLida)
{
    TRegistroZirkTXT hc(Recibo, "HC");
    EXPECT_EQ(hc.GerarLinha().substr(0, 2), "  ");
    EXPECT_EQ(Coluna(hc, "NR_CPF"), 3);
    EXPECT_EQ(Coluna(TRegistroZirkTXT(Recibo, "RC"), "ASSINATURA"), 60);
    EXPECT_EQ(Coluna(TRegistroZirkTXT(Recibo, "TC"), "MD5"), 17);

    // The fine notices carry no CPF; a current notice read as last year's shifts one column.
    for (const char *codigo : {"NC", "NP", "NA"}) {
        TRegistroZirkTXT aviso(Recibo, codigo);
        EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { aviso.ObterCampo("NR_CPF"); }),
                  std::string("Campo não encontrado: NR_CPF no Registro tipo ") + codigo + ".");
    }
    TRegistroZirkTXT atual(Recibo, "NC");
    atual.ObterCampo("NR_REG").SetConteudo("NC");
    atual.ObterCampo("IN_ACAOFISCAL").SetConteudoInteiro(1);
    atual.ObterCampo("NM_DELEGADO").SetConteudo("FULANO");
    atual.ObterCampo("NM_MATRIC_DELEGADO").SetConteudo("12345678");
    // Both notices are 262 columns long, so the line is accepted. The "NA" layout lacks the
    // one-column IN_ACAOFISCAL, so its digit 1 falls at the head of the name, and the last digit
    // of 12345678 falls into NR_CARGO as 8.
    TRegistroZirkTXT comoAnterior(Recibo, "NA");
    comoAnterior.LerLinha(atual.GerarLinha());
    EXPECT_EQ(comoAnterior.ObterCampo("NR_REG").GetConteudo(), "NC");
    EXPECT_EQ(comoAnterior.ObterCampo("NM_DELEGADO").GetConteudo(), "1FULANO");
    EXPECT_EQ(comoAnterior.ObterCampo("NM_MATRIC_DELEGADO").GetConteudo(), "1234567");
    EXPECT_EQ(comoAnterior.ObterCampo("NR_CARGO").GetConteudoInteiro(), 8);
    EXPECT_EQ(Coluna(atual, "NR_DISTRIBUICAO"), 153);
    EXPECT_EQ(Coluna(TRegistroZirkTXT(Recibo, "NP"), "RESTO"), 4);
}

// Unlike the declaration's frame, no field here is marked as control, not even the code, the CPF
// or the control number.
TEST(LayoutsRegistrosTest, RegistrosDeVariacaoCambialComMolduraSimples)
{
    TRegistroVCTXT item(Declaracao, "70");
    EXPECT_EQ(item.GerarLinha().substr(0, 2), "70");
    for (const auto &campo : item.GetCampos())
        EXPECT_FALSE(campo.GetCampo().GetControle()) << campo.GetCampo().GetNome();
    EXPECT_EQ(Coluna(item, "CD_ORIGEM"), 14);
    EXPECT_EQ(Coluna(item, "IN_PRESTACAO"), 650);

    // Built with Anterior while the others use Declaracao: the kind makes no difference to these
    // layouts. The CPF sits at column 16 here, against 22 in the declaration's header.
    TRegistroVCTXT cabecalho(Anterior, std::string(LayoutsVC::CodigoCabecalho));
    EXPECT_EQ(Coluna(cabecalho, "SISTEMA"), 1);
    EXPECT_EQ(cabecalho.ObterCampo("NR_CPF").GetTipo(), 'N');
    EXPECT_EQ(Coluna(cabecalho, "NR_CPF"), 16);
    EXPECT_EQ(Coluna(cabecalho, "NR_HASH"), 142);

    // Exchange rates and the unit cost carry four decimals, every other value two.
    EXPECT_EQ(TRegistroVCTXT(Declaracao, "73").ObterCampo("VR_COTACAOVISTA_US").GetDecimais(), 4);
    EXPECT_EQ(TRegistroVCTXT(Declaracao, "74").ObterCampo("VR_COTACAO_US").GetDecimais(), 4);
    // Both scales occur within one record, so decimals must be taken from the field: the digits
    // 12500 mean 1.25 in VR_CUSTO and 125.00 in VR_ALIEN.
    TRegistroVCTXT venda(Declaracao, "76");
    EXPECT_EQ(venda.ObterCampo("VR_CUSTO").GetDecimais(), 4);
    EXPECT_EQ(venda.ObterCampo("VR_ALIEN").GetDecimais(), 2);
}

} // namespace
} // namespace zirk
