/*
 * Describes the columns of the export file's header and of records "70" to "78" as constant arrays
 * of field name and format, and hands them out through one table keyed by record code.
 * TRegistroVCTXT looks its code up there and builds its fields from the array found. The readers
 * then ask for fields by these names, so a name changed here must change in them too. The order
 * within an array is the order of the columns.
 */
#include "textformat/foreigncurrency/LayoutsVC.h"

#include <string>

namespace zirk {

namespace {

// One field a line, as the tables are read against the layouts.
// clang-format off
// The first line of the foreign-currency program's export file.
constexpr CampoLayout Cabecalho[] = {
    {"SISTEMA", "C8"},
    {"ANO", "N4"},
    {"IN_COMPLETA", "C1"},
    {"IN_RETIFICADORA", "C1"},
    {"CD_SITESP", "C1"},
    {"NR_CPF", "N11"},
    {"FILLER1", "C3"},
    {"NM_NOME", "C60"},
    {"FILLER2", "C4"},
    {"CGC_SW", "N14"},
    {"NR_VERSAO", "N3"},
    {"NR_INSTALACAO", "C28"},
    {"IN_MULT_VOL", "C1"},
    {"IN_MIDIA", "C1"},
    {"IN_TIPO_CONT", "C1"},
    {"NR_HASH", "N10"},
    {"FILLER3", "C6"},
    {"VERSAO_WINDOWS", "N1"},
    {"FILLER4", "C53"},
};

// An item: its identification ("70"), its result and instalments in reais ("71", "72") and in foreign
// currency ("73", "74"), the consolidated tax of a mixed item by month ("75"); a currency held in cash,
// sale by sale ("76") and in total ("77"); and the totals carried to the declaration ("78").
constexpr CampoLayout Registro70[] = {
    {"CD_ORIGEM", "N1"},
    {"NR_ITEM", "N2"},
    {"NM_ADQUIR", "C60"},
    {"NR_ADQUIR", "C14"},
    {"NM_DESCRICAO", "C250"},
    {"NM_ENDERECO", "C250"},
    {"TX_OPER", "C43"},
    {"DT_AQUIS", "N8"},
    {"DT_ALIEN", "N8"},
    {"IN_PRESTACAO", "I1"},
};

// CD_ORIGEM and NR_ITEM tie this record to its "70" and "72". Origin 1 makes an item of its own,
// while origin 3 is the part in reais of a mixed item.
constexpr CampoLayout Registro71[] = {
    {"CD_ORIGEM", "N1"},
    {"NR_ITEM", "N2"},
    {"IN_PARCELA", "I1"},
    {"DT_ULTPARCELA", "N8"},
    {"VR_AQUIS_BR", "N13,2"},
    {"VR_ALIEN_BR", "N13,2"},
    {"VR_RECTOTPARCEL_BR", "N13,2"},
    {"VR_CUSTOTPARCEL_BR", "N13,2"},
    {"VR_GANHO1_BR", "N13,2"},
    {"VR_TOTREDUCAO_BR", "N13,2"},
    {"VR_GANHO2_BR", "N13,2"},
    {"VR_TOTIMPDEV_BR", "N13,2"},
    {"VR_TOTIMPPAGO_BR", "N13,2"},
    {"VR_GANHO3AJ_BR", "N13,2"},
    {"VR_REDUCAOAJ_BR", "N13,2"},
    {"VR_GANHO4AJ_BR", "N13,2"},
    {"VR_IMPTOTALAJ_BR", "N13,2"},
    {"VR_SALDOIMPAJ_BR", "N13,2"},
    {"VR_TOTIMPPGAJ_BR", "N13,2"},
    {"VR_REDUCAOMP252AP_BR", "N13,2"},
    {"VR_REDUCAOAP_BR", "N13,2"},
    {"VR_COMPEMP252AP_BR", "N13,2"},
    {"VR_COMPEMP252AJ_BR", "N13,2"},
    {"VR_REDUCAOMP252AJ_BR", "N13,2"},
    {"VR_GANHO5AJ_BR", "N13,2"},
    {"VR_GANHO6AJ_BR", "N13,2"},
    {"IN_AJUSTEHABILITADA", "I1"},
};

// An item has one of these for each instalment. They carry the same CD_ORIGEM and NR_ITEM as their
// "71", which is how the reader gathers them.
constexpr CampoLayout Registro72[] = {
    {"CD_ORIGEM", "N1"},
    {"NR_ITEM", "N2"},
    {"DT_RECPARC", "N8"},
    {"NR_ORDEM", "N3"},
    {"VR_RECPARC_BR", "N13,2"},
    {"VR_CUSTPARC_BR", "N13,2"},
    {"VR_GC1PARC_BR", "N13,2"},
    {"VR_REDPARC_BR", "N13,2"},
    {"VR_GC2PARC_BR", "N13,2"},
    {"VR_IMPDEVPARC_BR", "N13,2"},
    {"VR_IMPPAGPARC_BR", "N13,2"},
    {"VR_REDUCAOMP252PARC_BR", "N13,2"},
    {"VR_COMPEMP252PARC_BR", "N13,2"},
    {"VR_GC3PARC_BR", "N13,2"},
};

// The counterpart of "71" for origins 2 and 3. The quotation has four decimals where the amounts
// have two, so its format must not be levelled with theirs.
constexpr CampoLayout Registro73[] = {
    {"CD_ORIGEM", "N1"},
    {"NR_ITEM", "N2"},
    {"VR_AQUIS_US", "N13,2"},
    {"VR_ALIEN_US", "N13,2"},
    {"VR_RECTOTPARCEL_US", "N13,2"},
    {"VR_CUSTOTPARCEL_US", "N13,2"},
    {"VR_GANHO1_US", "N13,2"},
    {"VR_COTACAOVISTA_US", "N13,4"},
    {"VR_GANHO1REAL_US", "N13,2"},
    {"VR_GANHO2_US", "N13,2"},
    {"VR_TOTREDUCAO_US", "N13,2"},
    {"VR_GANHO3_US", "N13,2"},
    {"VR_TOTIMPDEV_US", "N13,2"},
    {"VR_TOTIMPPAGO_US", "N13,2"},
    {"VR_REDUCAO_US", "N13,2"},
    {"VR_REDUCAOMP252_US", "N13,2"},
    {"VR_COMPENSACAOMP252_US", "N13,2"},
};

// The instalments of a "73", found by the same origin and item number. Each has a quotation of its
// own, again with four decimals.
constexpr CampoLayout Registro74[] = {
    {"CD_ORIGEM", "N1"},
    {"NR_ITEM", "N2"},
    {"DT_RECPARC", "N8"},
    {"NR_ORDEM", "N3"},
    {"VR_RECPARC_US", "N13,2"},
    {"VR_CUSTPARC_US", "N13,2"},
    {"VR_GC1USPARC_US", "N13,2"},
    {"VR_COTACAO_US", "N13,4"},
    {"VR_GC1BRPARC_US", "N13,2"},
    {"VR_REDPARC_US", "N13,2"},
    {"VR_GC2PARC_US", "N13,2"},
    {"VR_IMPDEVPARC_US", "N13,2"},
    {"VR_IMPPAGPARC_US", "N13,2"},
    {"VR_TOTREDPARC_US", "N13,2"},
    {"VR_REDMP252PARC_US", "N13,2"},
    {"VR_COMPENSACAOMP252PAR_US", "N13,2"},
    {"VR_GC3PARCREAL_US", "N13,2"},
};

// There is no CD_ORIGEM here, so these records can be matched only by contributor and NR_ITEM. The
// reader asks for them only for mixed items.
constexpr CampoLayout Registro75[] = {
    {"NR_ITEM", "N2"},
    {"DT_DATA", "N8"},
    {"VR_IMP_DEVIDO_1", "N13,2"},
    {"VR_IMP_DEVIDO_2", "N13,2"},
    {"VR_IMP_CONSOLID", "N13,2"},
};

// A sale is joined to its "77" by contributor and NM_MOEDA. That column must keep the same width
// in both records, as a name cut shorter in one would no longer equal the other.
constexpr CampoLayout Registro76[] = {
    {"PAIS", "C7"},
    {"NM_MOEDA", "C40"},
    {"NR_ITEM", "N2"},
    {"NM_ADQUIR", "C60"},
    {"NR_ADQUIR", "C14"},
    {"DTA_ALIEN", "N8"},
    {"VR_ALIEN", "N13,2"},
    {"NR_QUANTIDADE", "N13,2"},
    {"VR_CUSTO", "N13,4"},
    {"VR_CUSTOTOTAQUIS", "N13,2"},
    {"VR_GANHOCAPITAL", "N13,2"},
};

// NM_MOEDA is the key by which the sales "76" are found; NR_ITEM only numbers the cash item.
constexpr CampoLayout Registro77[] = {
    {"NR_ITEM", "N2"},
    {"NM_MOEDA", "C40"},
    {"VR_GANHOCAPITAL", "N13,2"},
    {"VR_IMPOSTO", "N13,2"},
};

// Totals of a contributor, not of an item, hence neither an origin nor an item number.
constexpr CampoLayout Registro78[] = {
    {"VR_BENSISENTO", "N13,2"},
    {"VR_BENSIMPOSTO", "N13,2"},
    {"VR_BENSEXCLUSIVO", "N13,2"},
    {"VR_ESPECIEIMPOSTO", "N13,2"},
    {"VR_ESPECIEEXCLUSIVO", "N13,2"},
};
// clang-format on

} // namespace

// The table is built on the first call and shared from then on, so the reference stays valid until
// the program ends.
const TabelaLayouts &LayoutsVC::Tabela()
{
    // A record code can be looked up only once it has an entry here. The header alone names its
    // frame, Moldura::Cabecalho; the numbered records take the default one.
    static const TabelaLayouts tabela {
        {std::string(CodigoCabecalho), {{Cabecalho}, Moldura::Cabecalho}},
        {"70", {Registro70}},
        {"71", {Registro71}},
        {"72", {Registro72}},
        {"73", {Registro73}},
        {"74", {Registro74}},
        {"75", {Registro75}},
        {"76", {Registro76}},
        {"77", {Registro77}},
        {"78", {Registro78}},
    };
    return tabela;
}

} // namespace zirk
