/*
 * Holds the field lists that import tests use to write export files, one table per exporting
 * program, each keyed by the two-character record code. A list pairs each field name with its
 * format text, in a fixed order. Short lists are written out in full; longer ones are joined with
 * + from written-out pieces and from Valores, which gives one format to a whole run of names. Each
 * function builds its table on its first call and hands out that same constant table afterwards,
 * so the two can be called in either order. The codes of the two tables don't overlap: 16 and the
 * sixties in one, 70 to 78 in the other.
 */
#pragma once

#include "operations/imports/ArquivoExportado.h"

#include <vector>

namespace zirk::teste {

// The records' own fields as the capital-gains program writes them.
inline const EscritorRegistros::Layouts &LayoutsGanhoCapital()
{
    // Built once, on the first call, and shared by every source file that includes this header,
    // because the function is inline. The joined pieces follow the field order, so a field with
    // another format splits a run: in record 60, twelve written-out fields and two from Valores
    // come first, then IN_PERCENTUNICO as the 15th and VR_REDUNICO as the 16th, and only then the
    // next run. The prefix of a name doesn't settle its format: VR_REDUNICO is N5,2 and VR_PONDER
    // N13,4, while IN_MP252 is C1 though IN_P1 is I1.
    static const EscritorRegistros::Layouts layouts {
        {"16",
         std::vector<Campo> {{"NM_NOME", "C60"}}
             + Valores({"VR_EXCLUSIVO", "VR_PEQUENO", "VR_UNICOIMOVEL", "VR_REDUCAO", "VR_IMPOSTOPAGO"})},
        {"60",
         std::vector<Campo> {{"NR_ITEM", "N2"},
                             {"NR_ADQUIR", "C14"},
                             {"NM_ADQUIR", "C60"},
                             {"TX_BEM", "C152"},
                             {"TX_OPER", "C43"},
                             {"NM_LOGRA", "C40"},
                             {"NR_NUMERO", "C6"},
                             {"NM_COMPLEM", "C21"},
                             {"NM_BAIRRO", "C20"},
                             {"NR_CEP", "C8"},
                             {"NM_MUNICIP", "C20"},
                             {"SG_UF", "C2"}}
             + Valores({"VR_CUSTO", "VR_RESULTVISTA"})
             + std::vector<Campo> {{"IN_PERCENTUNICO", "I1"}, {"VR_REDUNICO", "N5,2"}}
             + Valores({"VR_REDUCAO", "VR_RESULTREDUZIDO"}) + std::vector<Campo> {{"IN_PRAZO", "I1"}}
             + Valores({"VR_RESULTPRAZO", "VR_GANHODECAPITAL", "VR_IMPOSTODEVIDO", "VR_ISENTO",
                        "VR_EXCLUSIVO", "VR_IMPOSTOPAGO"})
             + Valores({"IN_P1", "IN_P2", "IN_BAIXO", "IN_OUTRIMO", "IN_OUTRALI", "IN_PEQUENOVALOR",
                        "IN_UNICOIMOVEL", "IN_FICHAIDENT", "IN_FICHAAPURACAO", "IN_FICHAREDUCAO",
                        "IN_FICHAPRAZO", "IN_FICHACALCULO"},
                       "I1")
             + std::vector<Campo> {{"IN_MP252", "C1"}, {"IN_REFORMA", "C1"}, {"FT_REDUCMP60", "N5,2"}}
             + Valores({"VR_REDUCMP60", "VR_RESULTREDMP60"}) + std::vector<Campo> {{"FT_REDUCMP35", "N5,2"}}
             + Valores({"VR_REDUCMP35", "VR_RESULTREDMP35", "VR_APLICA"})
             + std::vector<Campo> {{"PC_APLICA", "N5,2"}}
             + Valores({"VR_GANHOAPOSAPLICA", "VR_IMPDEVAPLICA"})},
        {"61",
         std::vector<Campo> {{"NR_ITEM", "N2"},
                             {"NR_ADQUIR", "C14"},
                             {"NM_ADQUIR", "C60"},
                             {"TX_BEM", "C152"},
                             {"TX_OPER", "C20"}}
             + Valores({"VR_CUSTO", "VR_RESULTVISTA"}) + std::vector<Campo> {{"IN_PRAZO", "I1"}}
             + Valores({"VR_RESULTPRAZO", "VR_GANHODECAPITAL", "VR_IMPOSTODEVIDO", "VR_ISENTO",
                        "VR_EXCLUSIVO", "VR_IMPOSTOPAGO"})
             + Valores({"IN_BAIXO", "IN_PEQUENOVALOR", "IN_FICHAIDENT", "IN_FICHAAPURACAO", "IN_FICHAPRAZO",
                        "IN_FICHACALCULO"},
                       "I1")},
        {"62",
         std::vector<Campo> {{"NR_ITEM", "N2"},
                             {"NR_ADQUIR", "C14"},
                             {"NM_ADQUIR", "C60"},
                             {"NR_SOC", "N14"},
                             {"NM_SOC", "C60"},
                             {"NM_CIDADE", "C20"},
                             {"SG_UF", "C2"},
                             {"DT_ALIEN", "N8"}}
             + Valores({"VR_ALIEN", "VR_IMPOSTO", "VR_CUSTO", "VR_RESULTVISTA"})
             + std::vector<Campo> {{"IN_PRAZO", "I1"}}
             + Valores({"VR_RESULTPRAZO", "VR_GANHODECAPITAL", "VR_IMPOSTODEVIDO", "VR_IMP_RENDA_FONTE",
                        "VR_IMP_DEV_APOS_COMP", "VR_ISENTO", "VR_EXCLUSIVO", "VR_IMPOSTOPAGO"})
             + Valores({"IN_BAIXO", "IN_PEQUENOVALOR", "IN_FICHAIDENT", "IN_FICHACUSTO", "IN_FICHAAPURACAO",
                        "IN_FICHAPRAZO", "IN_FICHACALCULO"},
                       "I1")
             + std::vector<Campo> {{"IN_ESPECIE", "C1"}}},
        {"63",
         std::vector<Campo> {{"CD_NATUR", "N1"}, {"NR_ITEM", "N2"}, {"DT_AQUIS", "N8"}, {"DT_ALIEN", "N8"}}
             + Valores({"VR_ALIEN", "VR_PAGO", "VR_IMPOSTO", "VR_CUSTPERMUTA", "VR_APLICA"})},
        {"64",
         std::vector<Campo> {{"CD_NATUR", "N1"},
                             {"NR_ITEM", "N2"},
                             {"NR_MES", "N2"},
                             {"VR_RECEB", "N13,2"},
                             {"PC_DIFER", "N5,2"}}
             + Valores({"VR_GANHO", "VR_IMPDEV", "VR_IMP_RENDA_FONTE", "VR_IMP_DEV_APOS_COMP", "VR_IMPPAGO",
                        "VR_APLICA"})
             + std::vector<Campo> {{"PC_APLICA", "N5,2"}}
             + Valores({"VR_GANHOAPOSAPLICA", "VR_IMPDEVAPLICA"})},
        {"65",
         {{"NR_ITEM", "N2"},
          {"CD_ESPECIE", "N1"},
          {"QT_ALIEN", "N10"},
          {"VR_PONDER", "N13,4"},
          {"VR_CUSTO", "N13,2"}}},
        {"66",
         {{"NR_ITEM", "N2"},
          {"NR_ANO", "N4"},
          {"VR_PARCELA", "N13,2"},
          {"PC_COEF", "N5,2"},
          {"VR_PASRED", "N13,2"},
          {"PC_REDUC", "N5,2"},
          {"VR_REDUC", "N13,2"}}},
        {"68",
         {{"NR_ITEM", "N2"},
          {"NR_ANO", "N4"},
          {"NR_MES", "N2"},
          {"VR_PARCELA", "N13,2"},
          {"PC_PARC", "N5,2"},
          {"PC_RED_PAR", "N5,2"},
          {"PC_REDUC", "N5,2"}}},
    };
    // The reference stays valid until the program ends and the table is constant, so a test that
    // needs a changed layout must alter its own copy. A field shared by several records can differ
    // between them, so a list can't be reused for a neighbouring code: TX_OPER is C43 in record 60
    // but C20 in 61, and NR_ITEM comes first in 60 but second, after CD_NATUR, in 63 and 64. The
    // codes run from 60 to 66 and then 68; there is no entry for 67.
    return layouts;
}

// The records' own fields as the foreign-currency program writes them, between the code and CPF in
// front and the control number at the end.
inline const EscritorRegistros::Layouts &LayoutsVariacaoCambial()
{
    // Built once like the table above, with the same splitting of runs. In record 73 the two
    // leading fields and five values put VR_COTACAOVISTA_US eighth, in a Valores call of its own
    // because it takes N13,4, and nine more values follow it. Record 76 does the same for
    // VR_CUSTO, and there NR_QUANTIDADE shares the format of VR_ALIEN despite its prefix. Records
    // 70 to 74 open with CD_ORIGEM and NR_ITEM, 75 and 77 with NR_ITEM alone, 76 with PAIS, and 78
    // has no item number at all.
    static const EscritorRegistros::Layouts layouts {
        {"70",
         {{"CD_ORIGEM", "N1"},
          {"NR_ITEM", "N2"},
          {"NM_ADQUIR", "C60"},
          {"NR_ADQUIR", "C14"},
          {"NM_DESCRICAO", "C250"},
          {"NM_ENDERECO", "C250"},
          {"TX_OPER", "C43"},
          {"DT_AQUIS", "N8"},
          {"DT_ALIEN", "N8"},
          {"IN_PRESTACAO", "I1"}}},
        {"71",
         std::vector<Campo> {
             {"CD_ORIGEM", "N1"}, {"NR_ITEM", "N2"}, {"IN_PARCELA", "I1"}, {"DT_ULTPARCELA", "N8"}}
             + Valores(
                 {"VR_AQUIS_BR",      "VR_ALIEN_BR",        "VR_RECTOTPARCEL_BR", "VR_CUSTOTPARCEL_BR",
                  "VR_GANHO1_BR",     "VR_TOTREDUCAO_BR",   "VR_GANHO2_BR",       "VR_TOTIMPDEV_BR",
                  "VR_TOTIMPPAGO_BR", "VR_GANHO3AJ_BR",     "VR_REDUCAOAJ_BR",    "VR_GANHO4AJ_BR",
                  "VR_IMPTOTALAJ_BR", "VR_SALDOIMPAJ_BR",   "VR_TOTIMPPGAJ_BR",   "VR_REDUCAOMP252AP_BR",
                  "VR_REDUCAOAP_BR",  "VR_COMPEMP252AP_BR", "VR_COMPEMP252AJ_BR", "VR_REDUCAOMP252AJ_BR",
                  "VR_GANHO5AJ_BR",   "VR_GANHO6AJ_BR"})
             + std::vector<Campo> {{"IN_AJUSTEHABILITADA", "I1"}}},
        {"72",
         std::vector<Campo> {{"CD_ORIGEM", "N1"}, {"NR_ITEM", "N2"}, {"DT_RECPARC", "N8"}, {"NR_ORDEM", "N3"}}
             + Valores({"VR_RECPARC_BR", "VR_CUSTPARC_BR", "VR_GC1PARC_BR", "VR_REDPARC_BR", "VR_GC2PARC_BR",
                        "VR_IMPDEVPARC_BR", "VR_IMPPAGPARC_BR", "VR_REDUCAOMP252PARC_BR",
                        "VR_COMPEMP252PARC_BR", "VR_GC3PARC_BR"})},
        {"73",
         std::vector<Campo> {{"CD_ORIGEM", "N1"}, {"NR_ITEM", "N2"}}
             + Valores(
                 {"VR_AQUIS_US", "VR_ALIEN_US", "VR_RECTOTPARCEL_US", "VR_CUSTOTPARCEL_US", "VR_GANHO1_US"})
             + Valores({"VR_COTACAOVISTA_US"}, "N13,4")
             + Valores({"VR_GANHO1REAL_US", "VR_GANHO2_US", "VR_TOTREDUCAO_US", "VR_GANHO3_US",
                        "VR_TOTIMPDEV_US", "VR_TOTIMPPAGO_US", "VR_REDUCAO_US", "VR_REDUCAOMP252_US",
                        "VR_COMPENSACAOMP252_US"})},
        {"74",
         std::vector<Campo> {{"CD_ORIGEM", "N1"}, {"NR_ITEM", "N2"}, {"DT_RECPARC", "N8"}, {"NR_ORDEM", "N3"}}
             + Valores({"VR_RECPARC_US", "VR_CUSTPARC_US", "VR_GC1USPARC_US"})
             + Valores({"VR_COTACAO_US"}, "N13,4")
             + Valores({"VR_GC1BRPARC_US", "VR_REDPARC_US", "VR_GC2PARC_US", "VR_IMPDEVPARC_US",
                        "VR_IMPPAGPARC_US", "VR_TOTREDPARC_US", "VR_REDMP252PARC_US",
                        "VR_COMPENSACAOMP252PAR_US", "VR_GC3PARCREAL_US"})},
        {"75",
         std::vector<Campo> {{"NR_ITEM", "N2"}, {"DT_DATA", "N8"}}
             + Valores({"VR_IMP_DEVIDO_1", "VR_IMP_DEVIDO_2", "VR_IMP_CONSOLID"})},
        {"76",
         std::vector<Campo> {{"PAIS", "C7"},
                             {"NM_MOEDA", "C40"},
                             {"NR_ITEM", "N2"},
                             {"NM_ADQUIR", "C60"},
                             {"NR_ADQUIR", "C14"},
                             {"DTA_ALIEN", "N8"}}
             + Valores({"VR_ALIEN", "NR_QUANTIDADE"}) + Valores({"VR_CUSTO"}, "N13,4")
             + Valores({"VR_CUSTOTOTAQUIS", "VR_GANHOCAPITAL"})},
        {"77",
         std::vector<Campo> {{"NR_ITEM", "N2"}, {"NM_MOEDA", "C40"}}
             + Valores({"VR_GANHOCAPITAL", "VR_IMPOSTO"})},
        {"78",
         Valores({"VR_BENSISENTO", "VR_BENSIMPOSTO", "VR_BENSEXCLUSIVO", "VR_ESPECIEIMPOSTO",
                  "VR_ESPECIEEXCLUSIVO"})},
    };
    // Names and order have to be taken from this table and not carried over from the capital-gains
    // one. Records 70 and 76 put NM_ADQUIR before NR_ADQUIR, where 60, 61 and 62 have them the
    // other way round; both have the same formats, C60 and C14, so a swap would change where each
    // text falls without changing the total of the widths. The sale date is DT_ALIEN in record 70
    // but DTA_ALIEN in 76, and VR_CUSTO is N13,4 in 76 but N13,2 in 65.
    return layouts;
}

} // namespace zirk::teste
