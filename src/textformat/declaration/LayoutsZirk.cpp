/*
 * Holds the field tables of the declaration file, of last year's file and of the delivery receipt,
 * and picks the set for a document type. Each record is an ordered run of field names and
 * typespecs in constant arrays; the table functions join one or more such pieces under a record
 * code, and LayoutsZirk::Tabela chooses among the tables. Some arrays serve both years, so
 * changing one of them also alters how last year's file is laid out. Field names count as they are
 * spelled, trailing blanks included.
 */
#include "textformat/declaration/LayoutsZirk.h"

#include "textformat/capitalgains/LayoutsGanhoCapital.h"
#include "textformat/kit/DocumentoTXT.h"

#include <string>
#include <vector>

namespace zirk {

namespace {

// Third entry of a field: marks it as a control field, one whose content alone does not make an
// optional record worth a line.
constexpr bool Controle = true;

// One field a line, as the tables are read against the layouts.
// clang-format off
// The first line of the declaration file; its first two characters are the header code.
constexpr CampoLayout Cabecalho[] = {
    {"SISTEMA", "C8"},
    {"EXERCICIO", "N4"},
    {"ANO_BASE", "N4"},
    {"CODIGO_VELIXA", "N4"},
    {"IN_RETIFICADORA", "C1"},
    {"NR_CPF", "C11"},
    {"FILLER1", "C3"},
    {"TIPO_NI", "N1"},
    {"NR_VERSAO", "N3"},
    {"NM_NOME", "C60"},
    {"SG_UF", "C2"},
    {"NR_HASH", "N10"},
    {"IN_CERTIFICAVEL", "N1"},
    {"DT_NASCIM", "N8"},
    {"IN_COMPLETA", "C1"},
    {"IN_RESULTADO_IMPOSTO", "C1"},
    {"IN_GERADA", "C1"},
    {"NR_RECIBO_ULTIMA_DEC_EX_ATUAL", "C10"},
    {"IN_PLATAFORMAQMZ ", "C1"}, // the name ends in a blank
    {"NOME_SO", "C20"},
    {"VERSAO_SO", "C10"},
    {"NR_RECIBO_DECLARACAO_TRANSMITIDA", "C10"},
    {"CD_MUNICIPIO", "N4"},
    {"NR_CONJ", "C11"},
    {"OBRIGAT_ENTREGA", "C1"},
    {"VR_IMPDEVIDO", "N13,2"},
    {"NR_RECIBO_ULTIMA_DEC_EX_ANTERIOR", "C10"},
    {"NR_BASE_FONTE_MAIOR", "C14"},
    {"NR_BASE_FONTE_DOIS", "C14"},
    {"NR_BASE_FONTE_TRES", "C14"},
    {"CPF_DEPE_REND_MAIOR", "C11"},
    {"CPF_DEPE_REND_DOIS", "C11"},
    {"CPF_DEPE_REND_TRES", "C11"},
    {"CPF_DEPE_REND_QUATRO", "C11"},
    {"BASE_BENEF_DESP_MED_MAIOR", "C14"},
    {"BASE_BENEF_DESP_MED_DOIS", "C14"},
    {"CPF_DEST_PENSAO_ALIMENT_MAIOR", "C11"},
    {"IN_SEGURANCA", "C1"},
    {"IN_IMPOSTO_PAGO", "N2"},
    {"CPF_INVENTARIANTE", "C11"},
    {"FILLER2", "C9"},
    {"VERSAOTESTEQMZ", "C3"},
};

// Record "16", the declarant, up to the bank account; its last columns follow.
constexpr CampoLayout Declarante[] = {
    {"NM_NOME", "C60"},
    {"TIP_LOGRA", "C15"},
    {"NM_LOGRA", "C40"},
    {"NR_NUMERO", "C6"},
    {"NM_COMPLEM", "C21"},
    {"NM_BAIRRO", "C19"},
    {"NR_CEP", "C9"},
    {"CD_MUNICIP", "N4"},
    {"NM_MUNICIP", "C40"},
    {"SG_UF", "C2"},
    {"CD_EX", "C3"},
    {"CD_PAIS", "C3"},
    {"FILLER", "C112"},
    {"NR_DDD_TELEFONE", "C4"},
    {"NR_TELEFONE", "C8"},
    {"DT_NASCIM", "C8"},
    {"NR_TITELEITOR", "C13"},
    {"CD_OCUP", "C3"},
    {"CD_NATUR", "C2"},
    {"NR_QUOTAS", "N1"},
    {"IN_COMPLETA", "C1"},
    {"IN_RETIFICADORA", "C1"},
    {"IN_GERADO", "C1"},
    {"IN_ENDERECO", "C1"},
    {"NR_RECIBO_ORIG", "C12"},
    {"NR_BANCO", "C3"},
    {"NR_AGENCIA", "C5"},
    {"NR_DV_AGENCIA", "C1"},
    {"NR_CONTA", "C13"},
    {"NR_DV_CONTA", "C2"},
};

// A piece of its own because this column is where the two years' "16" differ: last year's table
// puts DebitoAutomaticoAnterior here, between the same Declarante and FontePrincipal.
constexpr CampoLayout DebitoAutomatico[] = {
    {"IN_DEB_AUTO", "I1"},
};

// Closes "16" in both years' tables, so a column added here would shift last year's record too.
constexpr CampoLayout FontePrincipal[] = {
    {"NR_FONTE_PRINCIPAL", "C14"},
    {"NR_RECIBO_ULTIMA_DEC_ANO_ANTERIOR", "C10"},
};

// The totals of the simplified model ("17", "18") and of the complete model ("19", "20").
constexpr CampoLayout Registro17[] = {
    {"VR_RENDPFEXT", "N13,2"},
    {"VR_LEAO", "N13,2"},
    {"VR_LUCROSTIT", "N13,2"},
    {"VR_ISENTOS", "N13,2"},
    {"VR_EXCLUSIVOS", "N13,2"},
    {"VR_TOTAL13", "N13,2"},
    {"VR_IRFONTELEI11033", "N13,2"},
    {"VR_TOTAL13DEPEND", "N13,2"},
    {"VR_LUCROSDEPEND", "N13,2"},
    {"VR_ISENTOSDEPEND", "N13,2"},
    {"VR_EXCLUSIVOSDEPEND", "N13,2"},
    {"VR_RENDPFEXTDEPEND", "N13,2"},
    {"VR_LEAODEPEND", "N13,2"},
    {"VR_IRFONTELEI11033_DEP", "N13,2"},
};

// Every field is an "N13,2" amount except NR_QUOTAS. Names are unique only within a record:
// VR_LEAO and VR_IRFONTELEI11033 also stand in "17", so a field means something only together with
// its record's code.
constexpr CampoLayout Registro18[] = {
    {"VR_RENDTRIB", "N13,2"},
    {"VR_DESCSIMP", "N13,2"},
    {"VR_BASECALC", "N13,2"},
    {"VR_IMPDEVIDO", "N13,2"},
    {"VR_IMPOSTO", "N13,2"},
    {"VR_LEAO", "N13,2"},
    {"VR_IRFONTELEI11033", "N13,2"},
    {"VR_IMPRESTIT", "N13,2"},
    {"VR_IMPPAGAR", "N13,2"},
    {"NR_QUOTAS", "N1"},
    {"VR_QUOTA", "N13,2"},
    {"VR_TOTISENTO", "N13,2"},
    {"VR_TOTEXCLUSIVO", "N13,2"},
    {"VR_CONJUGE", "N13,2"},
    {"VR_RENDTRIBDEPENDENTE", "N13,2"},
    {"VR_IMPOSTODEPENDENTE", "N13,2"},
    {"VR_IMPPAGOESPECIE", "N13,2"},
    {"VR_RENDPJTITULAR", "N13,2"},
    {"VR_RENDTRIBAR", "N13,2"},
    {"VR_IMPFONTETITILAR", "N13,2"},
    {"VR_TOTBENSANOBASEANT", "N13,2"},
    {"VR_TOTBENSANOBASE", "N13,2"},
    {"VR_RENDISENTITULAR", "N13,2"},
    {"VR_RENDISENDEPEND", "N13,2"},
    {"VR_EXCLUSIVOSTITULAR", "N13,2"},
    {"VR_EXCLUSIVOSDEPENDENTES", "N13,2"},
    {"VR_RESNAOTIBAR", "N13,2"},
    {"VR_TOTDIVIDAANOBASEANTERIOR", "N13,2"},
    {"VR_TOTDIVIDAANOBASE", "N13,2"},
    {"VR_TOTIRFONTELEI11033", "N13,2"},
    {"VR_SUBTOTALISENTOTRANSPORTE", "N13,2"},
    {"VR_SUBTOTALEXCLUSIVOTRANSPORTE", "N13,2"},
    {"VR_GANHOLIQUIDORVTRANSPORTE", "N13,2"},
    {"VR_RENDISENTOGCTRANSPORTE", "N13,2"},
    {"VR_RENDPFEXT", "N13,2"},
    {"VR_TOTDOACOESCAMPANHA", "N13,2"},
};

// Amounts throughout, but for the text field NR_FONTE at the start and the two "N5" fields at the
// end.
constexpr CampoLayout Registro19[] = {
    {"NR_FONTE", "C14"},
    {"VR_IMPEXT", "N13,2"},
    {"VR_IMPCOMP", "N13,2"},
    {"VR_IRFONTELEI11033", "N13,2"},
    {"VR_RECEX_TIT", "N13,2"},
    {"VR_LIVCAIX_TIT", "N13,2"},
    {"VR_CARNELEAO_TIT", "N13,2"},
    {"VR_RECEX_DEP", "N13,2"},
    {"VR_LIVCAIX_DEP", "N13,2"},
    {"VR_CARNELEAO_DEP", "N13,2"},
    {"VR_PREVPRIV", "N13,2"},
    {"VR_FAPI", "N13,2"},
    {"VR_PREVOFTITULAR", "N13,2"},
    {"VR_PREVOFDEPENDENTE", "N13,2"},
    {"VR_TOTAL13SALARIOTITULAR", "N13,2"},
    {"VR_TOTAL13SALARIODEPENDENTE", "N13,2"},
    {"NR_DEPENDENTE_DESP_INSTRUCAO", "N5"},
    {"NR_ALIMENTANDO_DESP_INSTRUCAO", "N5"},
};

// VR_IMPDEV1 and VR_IMPDEV2 are two fields with VR_CONTRIBPREV between them, so neither can stand
// for the other. As in "18", NR_QUOTAS is the one field that is not "N13,2".
constexpr CampoLayout Registro20[] = {
    {"VR_RENDJUR", "N13,2"},
    {"VR_RENDFISIC_TIT", "N13,2"},
    {"VR_RENDFISIC_DEP", "N13,2"},
    {"VR_RECEX", "N13,2"},
    {"VR_RESAR", "N13,2"},
    {"VR_TOTTRIB", "N13,2"},
    {"VR_PREVOF", "N13,2"},
    {"VR_TOTPRIVADA", "N13,2"},
    {"VR_DEPEN", "N13,2"},
    {"VR_DESPINST", "N13,2"},
    {"VR_DESPMEDIC", "N13,2"},
    {"VR_PENSAO", "N13,2"},
    {"VR_LIVCAIX", "N13,2"},
    {"VR_DEDUC", "N13,2"},
    {"VR_BASECALC", "N13,2"},
    {"VR_IMPOSTO", "N13,2"},
    {"VR_DEDIMPOSTO", "N13,2"},
    {"VR_IMPDEV1", "N13,2"},
    {"VR_CONTRIBPREV", "N13,2"},
    {"VR_IMPDEV2", "N13,2"},
    {"VR_IMPFONTE", "N13,2"},
    {"VR_CARNELEAO", "N13,2"},
    {"VR_IMPCOMPL", "N13,2"},
    {"VR_IMPEXT", "N13,2"},
    {"VR_IRFONTELEI11033", "N13,2"},
    {"VR_TOTIMPPAGO", "N13,2"},
    {"VR_IMPREST", "N13,2"},
    {"VR_IMPPAGAR", "N13,2"},
    {"NR_QUOTAS", "N1"},
    {"VR_QUOTA", "N13,2"},
    {"VR_BENSANT", "N13,2"},
    {"VR_BENSATUAL", "N13,2"},
    {"VR_DIVIDAANT", "N13,2"},
    {"VR_DIVIDAATUAL", "N13,2"},
    {"VR_CONJUGE", "N13,2"},
    {"VR_TOTISENTOS", "N13,2"},
    {"VR_TOTEXCLUS", "N13,2"},
    {"VR_IMPGC", "N13,2"},
    {"VR_TOTIRFONTELEI11033", "N13,2"},
    {"VR_IMPRV", "N13,2"},
    {"VR_RENDJURDEPENDENTE", "N13,2"},
    {"VR_IMPFONTEDEPENDENTE", "N13,2"},
    {"VR_IMPPAGOVCBENS", "N13,2"},
    {"VR_IMPPAGOVCESPECIE", "N13,2"},
    {"VR_ISENTOTITULAR", "N13,2"},
    {"VR_ISENTODEPENDENTE", "N13,2"},
    {"VR_TOTRENDEXCLTITULAR", "N13,2"},
    {"VR_TOTRENDEXCLDEPENDENTE", "N13,2"},
    {"VR_TOTDOACOESCAMPANHA", "N13,2"},
};

// The records of the declaration's sheets. The simplified model writes the holder's incomes from legal
// entities as "31", a shorter "21".
constexpr CampoLayout Registro21[] = {
    {"NR_PAGADOR", "C14"},
    {"NM_PAGADOR", "C60"},
    {"VR_RENDTO", "N13,2"},
    {"VR_CONTRIB", "N13,2"},
    {"VR_DECTERC", "N13,2"},
    {"VR_IMPOSTO", "N13,2"},
};

// A month without amounts does not fill the record, since NR_MES is a control field; E_DEPENDENTE
// is not marked so. The name here is VR_LIVCIAX, while "20" has VR_LIVCAIX: code that serves both
// records must use each spelling where it stands.
constexpr CampoLayout Registro22[] = {
    {"E_DEPENDENTE", "I1"},
    {"NR_MES", "N2", Controle},
    {"VR_RENDTO", "N13,2"},
    {"VR_EXTER", "N13,2"},
    {"VR_LIVCIAX", "N13,2"},
    {"VR_ALIMENT", "N13,2"},
    {"VR_DEDUC", "N13,2"},
    {"VR_PREVID", "N13,2"},
    {"VR_BASECALCULO", "N13,2"},
    {"VR_IMPOSTO", "N13,2"},
};

// A text field of "23" is named after its own typespec.
constexpr CampoLayout Registro23[] = {
    {"VR_BOLSA", "N13,2"},
    {"VR_PREVID", "N13,2"},
    {"VR_FGTS", "N13,2"},
    {"VR_GCISENTO", "N13,2"},
    {"VR_LUCROS", "N13,2"},
    {"VR_RURAL", "N13,2"},
    {"VR_65ANOS", "N13,2"},
    {"VR_INVALIDEZ", "N13,2"},
    {"VR_POUPANCA", "N13,2"},
    {"VR_SOCIO", "N13,2"},
    {"VR_HERANCA", "N13,2"},
    {"VR_OUTROS", "N13,2"},
    {"C60", "C60"},
    {"VR_ISENTOSDEPENDENTES ", "N13,2"}, // the name ends in a blank
    {"VR_PEQUENO", "N13,2"},
    {"VR_UNICO", "N13,2"},
    {"VR_REDUCAO", "N13,2"},
    {"VR_PEQTRANSP", "N13,2"},
    {"VR_UNITRANSP", "N13,2"},
    {"VR_REDTRANSP", "N13,2"},
    {"VR_GCMOEDAEST", "N13,2"},
    {"VR_GCMOEDAESTTRANSP", "N13,2"},
    {"VR_GCTOTALINFORMADO", "N13,2"},
    {"VR_GCTOTALTRANSPORTADO ", "N13,2"}, // the name ends in a blank
};

constexpr CampoLayout Registro24[] = {
    {"VR_13SAL", "N13,2"},
    {"VR_GC", "N13,2"},
    {"VR_RENDAVAR", "N13,2"},
    {"VR_FINANCEIRAS", "N13,2"},
    {"VR_OUTROS", "N13,2"},
    {"TX_OUTROS", "C60"},
    {"VR_GCBENSMOEDAEST", "N13,2"},
    {"VR_GCALIENMOEDAEST", "N13,2"},
    {"VR_13SALDEPENDENTES", "N13,2"},
    {"VR_EXCLUSIVAEXCETO13SALDEP", "N13,2"},
};

// Used for both years. DT_NASCIM is "N8" here but "C8" in "16", so the two dates do not share a
// typespec.
constexpr CampoLayout Registro25[] = {
    {"NR_CHAVE", "N5"},
    {"CD_DEPEND", "C2"},
    {"NM_DEPEND", "C60"},
    {"DT_NASCIM", "N8"},
    {"NI_DEPEND", "C11"},
};

constexpr CampoLayout Registro26[] = {
    {"CD_PAGTO", "N2"},
    {"NR_CHAVEDEP", "N5"},
    {"NR_BENEF", "C14"},
    {"NM_BENEF", "C60"},
    {"NIT", "C11"},
    {"VR_PAGTO", "N13,2"},
    {"VR_REDUC", "N13,2"},
};

// IN_EXTERIOR is an ordinary field here, unlike in the rural records "50" to "55", where it is a
// control field. Last year's table uses this array too.
constexpr CampoLayout Registro27[] = {
    {"CD_BEM", "N2"},
    {"IN_EXTERIOR", "N1"},
    {"CD_PAIS", "N3"},
    {"TX_BEM", "C512"},
    {"VR_ANTER", "N13,2"},
    {"VR_ATUAL", "N13,2"},
};

// Serves last year's file as well. VR_ANTER and VR_ATUAL close the record under the same names and
// in the same order as in "27".
constexpr CampoLayout Registro28[] = {
    {"CD_DIV", "N2"},
    {"TX_DIV", "C250"},
    {"VR_ANTER", "N13,2"},
    {"VR_ATUAL", "N13,2"},
};

constexpr CampoLayout Registro29[] = {
    {"NR_CONJ", "C11"},
    {"VR_BASE", "N13,2"},
    {"VR_RETIDO_S", "N13,2"},
    {"VR_LEAO_S", "N13,2"},
    {"VR_IMPOSTO_C", "N13,2"},
    {"VR_ISENTO_C", "N13,2"},
    {"VR_EXCLUSIVO_C", "N13,2"},
    {"VR_TOTALCONJ", "N13,2"},
    {"BENS_COMUNS", "C1"},
    {"IN_TIPO", "C1"},
};

constexpr CampoLayout Registro30[] = {
    {"NR_INVENT", "N11"},
    {"NM_INVENT", "C60"},
    {"END_INVENT", "C70"},
};

// This is "21" without VR_CONTRIB and VR_DECTERC; the four fields left keep their names, typespecs
// and order.
constexpr CampoLayout Registro31[] = {
    {"NR_PAGADOR", "C14"},
    {"NM_PAGADOR", "C60"},
    {"VR_RENDTO", "N13,2"},
    {"VR_IMPOSTO", "N13,2"},
};

// This is "21" with CPF_BENEF in front; the six fields after it are the same and in the same
// order.
constexpr CampoLayout Registro32[] = {
    {"CPF_BENEF", "C11"},
    {"NR_PAGADOR", "C14"},
    {"NM_PAGADOR", "C60"},
    {"VR_RENDTO", "N13,2"},
    {"VR_CONTRIB", "N13,2"},
    {"VR_DECTERC", "N13,2"},
    {"VR_IMPOSTO", "N13,2"},
};

// The payer's field is NR_PAGADORA here, not NR_PAGADOR as in "21", "31" and "32".
constexpr CampoLayout Registro33[] = {
    {"NR_CHAVE", "N5"},
    {"IN_TIPO", "C1"},
    {"NR_PAGADORA", "C14"},
    {"NM_NOME", "C60"},
    {"VR_LUCRO", "N13,2"},
};

constexpr CampoLayout Registro34[] = {
    {"NR_PARTIDO", "C14"},
    {"NM_PARTIDO", "C60"},
    {"VR_DOACAO", "N13,2"},
};

// Both names carry a prefix, so the key is ALIMENT_NR_CHAVE and not NR_CHAVE as in "25" and "33".
constexpr CampoLayout Registro35[] = {
    {"ALIMENT_NR_CHAVE", "N5"},
    {"ALIMENT_NM_NOME", "C60"},
};

constexpr CampoLayout Registro36[] = {
    {"NR_CPF_DEPEND", "N11"},
};

// The demonstratives: variable income ("40" to "43"), rural activity ("50" to "56") and capital gains
// ("60" to "68"). Months, countries, kinds and the Brasil/abroad flag are control fields: a key alone
// leaves a record empty.
constexpr CampoLayout Registro40[] = {
    {"RV_MES", "N2", Controle},
    {"COM_MV_ACOES", "N13,2"},
    {"COM_MV_OURO", "N13,2"},
    {"COM_MV_OUROFORA", "N13,2"},
    {"COM_MO_ACOES", "N13,2"},
    {"COM_MO_OURO", "N13,2"},
    {"COM_MO_OUROFORA", "N13,2"},
    {"COM_MO_OUTROS", "N13,2"},
    {"COM_MF_DOLAR", "N13,2"},
    {"COM_MF_INDICES", "N13,2"},
    {"COM_MF_JUROS", "N13,2"},
    {"COM_MF_OUTROS", "N13,2"},
    {"COM_MV_ACOESOURO", "N13,2"},
    {"COM_MV_OUTROS", "N13,2"},
    {"DTR_MV_ACOES", "N13,2"},
    {"DTR_MV_OURO", "N13,2"},
    {"DTR_MV_OUROFORA", "N13,2"},
    {"DTR_MO_ACOES", "N13,2"},
    {"DTR_MO_OURO", "N13,2"},
    {"DTR_MO_OUROFORA", "N13,2"},
    {"DTR_MO_OUTROS", "N13,2"},
    {"DTR_MF_DOLAR", "N13,2"},
    {"DTR_MF_INDICES", "N13,2"},
    {"DTR_MF_JUROS", "N13,2"},
    {"DTR_MF_OUTROS", "N13,2"},
    {"DTR_MV_ACOESOURO", "N13,2"},
    {"DTR_MV_OUTROS", "N13,2"},
    {"RV_VR_FONTE_DAYTRADE", "N13,2"},
    {"RV_VR_IMPOSTOPAGO", "N13,2"},
    {"RV_VR_IMPRENDAFONTE", "N13,2"},
    {"RV_VRRESULT_NEG_COMUM", "N13,2"},
    {"RV_VRRESULT_NEG_DAYTR", "N13,2"},
    {"RV_VR_FONTE_DAYTRADEANTERIORJANEIRO", "N13,2"},
    {"RV_VR_RESULTADO_MES_OPCOMUNS", "N13,2"},
    {"RV_VR_RESULTADO_MES_DAYTRADE", "N13,2"},
    {"RV_VR_BASECALCULOIMP_MES_OPCOMUNS", "N13,2"},
    {"RV_VR_BASECALCULOIMP_MES_DAYTRADE", "N13,2"},
    {"RV_VR_PREJACOMPENSAR_MES_OPCOMUNS", "N13,2"},
    {"RV_VR_PREJACOMPENSAR_MES_DAYTRADE", "N13,2"},
    {"RV_ALIQUOTA_IMPOSTO_OPCOMUNS", "N3"},
    {"RV_ALIQUOTA_IMPOSTO_DAYTRADE", "N3"},
    {"RV_IMPOSTODEVIDO_MES_OPCOMUNS", "N13,2"},
    {"RV_IMPOSTODEVIDO_MES_DAYTRADE", "N13,2"},
    {"RV_TOTAL_IMPOSTODEVIDO", "N13,2"},
    {"RV_IRFONTE_MESESANTERIORES_DAYTRADE", "N13,2"},
    {"RV_IRFONTE_DAYTRADE_ACOMPENSAR", "N13,2"},
    {"RV_IMPOSTOAPAGAR", "N13,2"},
};

// Yearly totals, so there is no month and no control field. One name ends in _CCOMUNSDT, with two
// Cs, where its neighbours end in _COMUNSDT.
constexpr CampoLayout Registro41[] = {
    {"RV_VR_TOTALANUALRESULTADOLIQUIDOSRENDAVARIAVEL_COMUNSDT", "N13,2"},
    {"RV_VR_TOTALANUALRESULTADONEGATIVOMESANTERIOR_COMUNSDT", "N13,2"},
    {"RV_VR_TOTALANUALBASECALCULOIMPOSTO_COMUNSDT", "N13,2"},
    {"RV_VR_TOTALANUALPREJUIZOCOMPENSAR_COMUNSDT", "N13,2"},
    {"RV_VR_TOTALANUALIMPOSTODEVIDO_CCOMUNSDT", "N13,2"},
    {"RV_VR_TOTALANUALIMPOSTODEVIDOCONSOLIDACAO", "N13,2"},
    {"RV_VR_TOTALANUALFONTEDAYTRADEMESESANTERIOR", "N13,2"},
    {"RV_VR_TOTALANUALFONTEDAYTRADECOMPENSAR", "N13,2"},
    {"RV_VR_TOTALANUALIRFONTELEI11033", "N13,2"},
    {"RV_VR_TOTALANUALIMPOSTOPAGO", "N13,2"},
};

// The month is a control field, as in "40", but the rate is "N3,2" where the two rates of "40" are
// "N3".
constexpr CampoLayout Registro42[] = {
    {"RV_MES", "N2", Controle},
    {"VR_RESLIQUIDO_MES_FI", "N13,2"},
    {"VR_RESULT_NEG_MESANT_FI", "N13,2"},
    {"VR_BASECALCULO_FI", "N13,2"},
    {"VR_PREJACOMPENSAR_FI", "N13,2"},
    {"VR_ALIQUOTA_IMPOSTO_FI", "N3,2"},
    {"VR_IMPOSTODEVIDO_FI", "N13,2"},
    {"VR_IMPOSTOPAGO_FI", "N13,2"},
};

// The yearly totals that go with "42". The names resemble those of "41", but begin with VR_ and
// end in _FI.
constexpr CampoLayout Registro43[] = {
    {"VR_TOTALANUALRESULTADOLIQUIDOSRENDAVARIAVEL_FI", "N13,2"},
    {"VR_TOTALANUALRESULTADONEGATIVOMESANTERIOR_FI", "N13,2"},
    {"VR_TOTALANUALBASECALCULOIMPOSTO_FI", "N13,2"},
    {"VR_TOTALANUALPREJUIZOCOMPENSAR_FI", "N13,2"},
    {"VR_TOTALANUALIMPOSTODEVIDO_FI", "N13,2"},
    {"VR_TOTALANUALIMPOSTOPAGO_FI", "N13,2"},
};

// For a family by side, GravarItens sets IN_EXTERIOR after the table has filled the record, and
// LadoDoRegistro accepts only 0 or 1 when reading it back. As a control field, the flag does not
// turn an empty property into a line.
constexpr CampoLayout Registro50[] = {
    {"IN_EXTERIOR", "N1", Controle},
    {"NR_INCRA", "C8"},
    {"NM_IMOVEL", "C60"},
    {"NM_LOCAL", "C55"},
    {"QT_AREA", "N10,1"},
    {"PC_PARTIC", "N5,2"},
    {"CD_EXPLOR", "C1"},
    {"CD_ATIV", "C2"},
};

// Side and month are both control fields, so a month needs an amount to count as filled. VR_DESP
// comes before VR_REC, while "52" has VR_RECTOTAL before VR_DESPTOTAL.
constexpr CampoLayout Registro51[] = {
    {"IN_EXTERIOR", "N1", Controle},
    {"NR_MES", "N2", Controle},
    {"VR_DESP", "N13,2"},
    {"VR_REC", "N13,2"},
};

constexpr CampoLayout Registro52[] = {
    {"IN_EXTERIOR", "N1", Controle},
    {"VR_RECTOTAL", "N13,2"},
    {"VR_DESPTOTAL", "N13,2"},
    {"VR_RES1REAL", "N13,2"},
    {"VR_PREJEXERCANT", "N13,2"},
    {"VR_RESAPOS", "N13,2"},
    {"VR_OPCAO", "N13,2"},
    {"VR_RESTRIB", "N13,2"},
    {"VR_PREJUIZO", "N13,2"},
    {"VR_RECVENDAFUTURA", "N13,2"},
    {"VR_ADIANT", "N13,2"},
    {"VR_RESNAOTRIBAR", "N13,2"},
    {"VR_RES1DOLAR", "N13,2"},
};

// Side and CD_ESPEC are both control fields, so a row with a code but no quantities stays empty.
constexpr CampoLayout Registro53[] = {
    {"IN_EXTERIOR", "N1", Controle},
    {"CD_ESPEC", "N1", Controle},
    {"QT_INIC", "N10,2"},
    {"QT_COMPRA", "N10,2"},
    {"QT_NASCIM ", "N10,2"}, // the name ends in a blank
    {"QT_PERDA", "N10,2"},
    {"QT_VENDA", "N10,2"},
    {"QT_ESTFINAL", "N10,2"},
};

// CD_PAIS is ordinary content here, so a row that names only a country is not empty; in "56" the
// same name is a control field.
constexpr CampoLayout Registro54[] = {
    {"IN_EXTERIOR", "N1", Controle},
    {"CD_PAIS", "N3"},
    {"CD_BEMAR", "N2"},
    {"TX_BEM", "C512"},
    {"VR_BEM", "N13,2"},
};

// The one rural record that both years take from the same array. Its flag is therefore a control
// field for last year's file too, while last year's "50", "53" and "54" have it as a plain field.
constexpr CampoLayout Registro55[] = {
    {"IN_EXTERIOR", "N1", Controle},
    {"TX_DIVIDA", "C250"},
    {"VR_DIVATE", "N13,2"},
    {"VR_DIVATU", "N13,2"},
    {"VR_DIVPAG", "N13,2"},
};

// Kept by country and not by side: there is no IN_EXTERIOR for LadoDoRegistro to read, and CD_PAIS
// is the control field instead.
constexpr CampoLayout Registro56[] = {
    {"CD_PAIS", "N3", Controle},
    {"RECEITABRUTA", "N13,2"},
    {"DESPCUSTEIO", "N13,2"},
    {"RESORIGINAL", "N13,2"},
    {"RESDOLAR", "N13,2"},
};

// The capital-gain records: what the capital-gain program's export file carries alike is laid out in
// LayoutsGanhoCapital's pieces, which the table below sets among these.
constexpr CampoLayout Registro60[] = {
    {"NR_ITEM", "N2"},
    {"TX_BEM", "C152"},
    {"DT_AQUIS", "N8"},
    {"TX_OPER", "C43"},
    {"NM_LOGRA", "C40"},
    {"NR_NUMERO", "C6"},
    {"NM_COMPLEM", "C21"},
    {"NM_BAIRRO", "C20"},
    {"NR_CEP", "C8"},
    {"NM_MUNICIP", "C40"},
    {"SG_UF", "C2"},
    {"VR_CUSTPERMUTA", "N13,2"},
    {"VR_RESULTADO2", "N13,2"},
    {"VR_RESULTADO3", "N13,2"},
    {"TOTAL_REDUCAO", "N13,2"},
    {"IN_PERCENTUNICO", "I1"},
    {"IN_AMPLREFORMA", "I1"},
    {"IN_AQUISPARC", "I1"},
    {"IN_PROPOUTROIMOV", "I1"},
    {"IN_OUTRAALIEN", "I1"},
    {"IN_UNICO", "I1"},
    {"IN_FICHAREDUCAO", "I1"},
};

// These are the first four fields of "60", with the same names and typespecs.
constexpr CampoLayout Registro61[] = {
    {"NR_ITEM", "N2"},
    {"TX_BEM", "C152"},
    {"DT_AQUIS", "N8"},
    {"TX_OPER", "C43"},
};

constexpr CampoLayout Registro62[] = {
    {"NR_ITEM", "N2"},
    {"NM_SOC", "C60"},
    {"NR_SOC", "C14"},
    {"NM_CIDADE", "C20"},
    {"SG_UF", "C2"},
    {"IN_CUSTO", "I1"},
    {"IN_ESPECIE", "C1"},
};

// CD_NATUR comes ahead of NR_ITEM, whereas "60", "61", "62", "64", "65" and "68" open with
// NR_ITEM.
constexpr CampoLayout Registro63[] = {
    {"CD_NATUR", "N1"},
    {"NR_ITEM", "N2"},
    {"NM_ADQUIR", "C60"},
    {"NR_ADQUIR", "C14"},
    {"DT_ALIEN", "N8"},
    {"IN_PRAZO", "I1"},
    {"VR_ALIEN", "N13,2"},
    {"VR_CUSTO", "N13,2"},
    {"VR_RESULTADO1", "N13,2"},
    {"VR_GANHODECAPITAL", "N13,2"},
    {"VR_IMPOSTODEVIDO", "N13,2"},
    {"VR_IMP_RENDA_FONTE", "N13,2"},
    {"VR_IMP_APOS_COMP", "N13,2"},
    {"VR_IMPOSTOPAGO", "N13,2"},
    {"VR_ISENTO", "N13,2"},
    {"VR_EXCLUSIVO", "N13,2"},
    {"VR_TOTRECPRAZO", "N13,2"},
    {"IN_FICHAIDENT", "I1"},
    {"IN_FICHACALCULO", "I1"},
    {"IN_FICHAPRAZO", "I1"},
    {"IN_FICHAAPURACAO", "I1"},
    {"IN_CONJBENSBAIXOVALOR", "I1"},
    {"IN_BEMISENTOPEQVLR", "I1"},
};

// NR_ANO is text, "C4", as it is in "68". Each percentage is "N5,2" and has amounts beside it in
// "N13,2".
constexpr CampoLayout Registro64[] = {
    {"NR_ITEM", "N2"},
    {"PC_REDUCAO", "N5,2"},
    {"VR_REDUCAO", "N13,2"},
    {"NR_ANO", "C4"},
    {"VR_PARCELA", "N13,2"},
    {"PC_COEF", "N5,2"},
    {"VR_PASRED", "N13,2"},
};

constexpr CampoLayout Registro65[] = {
    {"NR_ITEM", "N2"},
    {"CD_ESPECIE", "N1"},
    {"TX_ESPECIE", "C60"},
};

// A month of a sale on credit has the tax after compensation before what was applied, the tax paid
// after it.
constexpr CampoLayout ImpostoAposCompensacao66[] = {
    {"VR_IMP_APOS_COMP", "N13,2"},
};

// A single field on its own, because GC::Reaplicacao has to come between it and the tax after
// compensation. The name is VR_IMPPAGO here, but VR_IMPOSTOPAGO in "63".
constexpr CampoLayout ImpostoPago66[] = {
    {"VR_IMPPAGO", "N13,2"},
};

constexpr CampoLayout Registro67[] = {
    {"VR_IMPOSTODEVIDO", "N13,2"},
    {"VR_ISENTRIB", "N13,2"},
};

// The start of "68", before GC::ParcelaReforma. NR_MES is text here, "C2", while in "22" and "51"
// it is "N2".
constexpr CampoLayout Registro68[] = {
    {"NR_ITEM", "N2"},
    {"NR_ANO", "C4"},
    {"NR_MES", "C2"},
};

// The receipt summary that closes the delivery file.
constexpr CampoLayout RegistroHR[] = {
    {"FILLER", "C3"},
};

// Much of "16" comes back here, but not field for field: IN_COMPLETA and IN_RETIFICADORA are "I1"
// instead of "C1", and CD_MUNICIP is "C4" instead of "N4". The "C112" filler is called FILLER1, as
// FILLER already names the first column.
constexpr CampoLayout RegistroDR[] = {
    {"FILLER", "C3"},
    {"IN_COMPLETA", "I1"},
    {"NM_NOME ", "C60"}, // the name ends in a blank
    {"TIP_LOGRA", "C15"},
    {"NM_LOGRA", "C40"},
    {"NR_NUMERO", "C6"},
    {"NM_COMPLEM", "C21"},
    {"NM_BAIRRO", "C19"},
    {"NR_CEP", "C9"},
    {"CD_MUNICIP", "C4"},
    {"NM_MUNICIP", "C40"},
    {"SG_UF", "C2"},
    {"FILLER1", "C112"},
    {"NR_DDD_TELEFONE", "C4"},
    {"NR_TELEFONE", "C8"},
    {"IN_RETIFICADORA", "I1"},
    {"VR_TOTTRIB", "N13,2"},
    {"VR_IMPDEV", "N13,2"},
    {"VR_IMPREST", "N13,2"},
    {"VR_IMPPAGAR", "N13,2"},
    {"NR_QUOTAS", "N1"},
    {"VR_QUOTA", "N13,2"},
    {"NR_BANCO", "C3"},
    {"NR_AGENCIA ", "C5"}, // the name ends in a blank
    {"NR_DV_AGENCIA", "C1"},
    {"VR_GCIMPOSTOPAGO", "N13,2"},
    {"NR_CONTA", "C13"},
    {"NR_DV_CONTA", "C2"},
    {"VR_VCMOEDAEST", "N13,2"},
};

constexpr CampoLayout RegistroR9[] = {
    {"FILLER", "C3"},
    {"NR_HASH", "N10"},
};

// Last year's file: its header, and the records that it lays out otherwise than this year's.
constexpr CampoLayout CabecalhoAnterior[] = {
    {"SISTEMA", "C8"},
    {"EXERCICIO", "N4"},
    {"ANO_BASE", "N4"},
    {"CODIGO_VELIXA", "N4"},
    {"IN_RETIFICADORA", "C1"},
    {"NR_CPF", "C11"},
    {"FILLER1", "C3"},
    {"TIPO_NI", "N1"},
    {"NR_VERSAO", "N3"},
    {"NM_NOME", "C60"},
    {"SG_UF", "C2"},
    {"NR_HASH", "N10"},
    {"IN_CERTIFICAVEL", "N1"},
    {"DT_NASCIM", "N8"},
    {"IN_COMPLETA", "C1"},
    {"IN_RESULTADO_IMPOSTO", "C1"},
    {"IN_GERADA", "C1"},
    {"NR_RECIBO_ULTIMA_DEC_EX_ATUAL", "C10"},
    {"IN_PLATAFORMAQMZ ", "C1"}, // the name ends in a blank
    {"NOME_SO", "C20"},
    {"VERSAO_SO", "C10"},
    {"NR_RECIBO_TRANSMITIDA", "C10"},
    {"CD_MUNICIPIO", "N4"},
    {"NR_CONJ", "C11"},
    {"OBRIGAT_ENTREGA", "C1"},
    {"VR_IMPDEVIDO", "N13,2"},
    {"NR_RECIBO_ULTIMA_DEC_EX_ANTERIOR", "C10"},
    {"NR_BASE_FONTE_MAIOR", "C14"},
    {"NR_BASE_FONTE_DOIS", "C14"},
    {"CPF_DEPE_REND_MAIOR", "C11"},
    {"CPF_DEPE_REND_DOIS", "C11"},
    {"BASE_BENEF_DESP_MED_MAIOR", "C14"},
    {"BASE_BENEF_DESP_MED_DOIS", "C14"},
    {"IN_SEGURANCA", "C1"},
    {"IN_IMPOSTO_PAGO", "C1"},
    {"FILLER2", "C68"},
    {"VERSAOTESTEQMZ", "C3"},
};

// Last year's "16" had a filler where the automatic debit stands now.
constexpr CampoLayout DebitoAutomaticoAnterior[] = {
    {"FILLER", "C1"},
};

// Last year's rural records had the Brasil/abroad flag as a plain field.
constexpr CampoLayout Registro50Anterior[] = {
    {"IN_EXTERIOR", "C1"},
    {"NR_INCRA", "C8"},
    {"NM_IMOVEL", "C60"},
    {"NM_LOCAL", "C55"},
    {"QT_AREA", "N10,1"},
    {"PC_PARTIC", "N5,2"},
    {"CD_EXPLOR", "C1"},
    {"CD_ATIV", "N2"},
};

// Differs from this year's "53" only in that IN_EXTERIOR and CD_ESPEC are not control fields.
constexpr CampoLayout Registro53Anterior[] = {
    {"IN_EXTERIOR", "N1"},
    {"CD_ESPEC", "N1"},
    {"QT_INIC", "N10,2"},
    {"QT_COMPRA", "N10,2"},
    {"QT_NASCIM ", "N10,2"}, // the name ends in a blank
    {"QT_PERDA", "N10,2"},
    {"QT_VENDA", "N10,2"},
    {"QT_ESTFINAL", "N10,2"},
};

// The flag is a plain "C1"; the other four fields match this year's "54".
constexpr CampoLayout Registro54Anterior[] = {
    {"IN_EXTERIOR", "C1"},
    {"CD_PAIS", "N3"},
    {"CD_BEMAR", "N2"},
    {"TX_BEM", "C512"},
    {"VR_BEM", "N13,2"},
};

// The delivery receipt that the transmission writes beside a delivered file. "NA" is last year's fine
// notice, read from a line that begins with "NC".
constexpr CampoLayout ReciboHC[] = {
    {"FILLER", "C3"},
};

// The moment of receipt is split into six numeric fields, day to second, so it has to be put
// together from them. The fillers are numbered because the record has three.
constexpr CampoLayout ReciboRC[] = {
    {"FILLER1", "C3"},
    {"DIAREC", "N2"},
    {"MESREC", "N2"},
    {"ANOREC", "N4"},
    {"HORAREC", "N2"},
    {"MINREC", "N2"},
    {"SEGREC", "N2"},
    {"LOCALREC", "C25"},
    {"NR_REMESSA", "C4"},
    {"ASSINATURA", "C10"},
    {"GATEWAY", "C1"},
    {"FILLER2", "C1"},
    {"IN_APLIC_TRANSM", "N1"},
    {"APLIC_TRANSMISSAO", "C2"},
    {"COD_AG_TRANSMISSOR", "C3"},
    {"NI_ASSINATURA_DECL", "C14"},
    {"CONTROLE_DVN", "C10"},
    {"FILLER3", "C20"},
};

// Adding up the sizes in the typespecs, with 13 for "N13,2", gives 250: 1 for IN_ACAOFISCAL, 195
// for the fields up to TP_DELEGACIA and 54 for the filler.
constexpr CampoLayout ReciboNC[] = {
    {"IN_ACAOFISCAL", "N1"},
    {"NM_DELEGADO", "C60"},
    {"NM_MATRIC_DELEGADO", "C8"},
    {"NR_CARGO", "N1"},
    {"NR_UA", "C7"},
    {"NM_UA", "C50"},
    {"DT_VENCIMENTO", "N8"},
    {"QT_MESES", "N2"},
    {"VR_MULTA", "N13,2"},
    {"NR_DISTRIBUICAO", "C14"},
    {"IN_OBRIGATORIEDADE", "C1"},
    {"TP_DELEGACIA", "C31"},
    {"FILLER", "C54"},
};

// Only the flag is told apart and the remainder is taken whole: 1 + 249 is 250, the same size as
// "NC".
constexpr CampoLayout ReciboNP[] = {
    {"IN_ACAOFISCAL", "N1"},
    {"RESTO", "C249"},
};

// Without the IN_ACAOFISCAL of "NC", each field starts one place earlier. The filler is 55 instead
// of 54, so 195 + 55 again makes 250.
constexpr CampoLayout ReciboNA[] = {
    {"NM_DELEGADO", "C60"},
    {"NM_MATRIC_DELEGADO", "C8"},
    {"NR_CARGO", "N1"},
    {"NR_UA", "C7"},
    {"NM_UA", "C50"},
    {"DT_VENCIMENTO", "N8"},
    {"QT_MESES", "N2"},
    {"VR_MULTA", "N13,2"},
    {"NR_DISTRIBUICAO", "C14"},
    {"IN_OBRIGATORIEDADE", "C1"},
    {"TP_DELEGACIA", "C31"},
    {"FILLER", "C55"},
};

constexpr CampoLayout ReciboTC[] = {
    {"FILLER", "C3"},
    {"MD5", "C32"},
};
// clang-format on

// The trailer counts the header and the record lines before it, and the lines of each record code
// that a declaration file can hold.
constexpr CampoLayout TotalLinhas[] = {{"QT_TOTAL", "N6"}};

// Makes the counters of "T9", one "N5" field for each code, named QT_R and the code, from QT_R16
// to QT_R78. The ranges give 21 + 4 + 7 + 9 + 9 = 50 fields. They are built on the first call and
// kept until the program ends.
const std::vector<CampoLayout> &ContadoresPorCodigo()
{
    // Kept as a static list of its own, so that the strings live as long as the fields made from
    // them. It is complete before campos is built and must not grow afterwards, since that could
    // move the strings.
    static const std::vector<std::string> nomes = [] {
        std::vector<std::string> contadores;
        // Both ends of a range count. A new record code needs its place here as well as its entry
        // in the table, or the trailer has no counter for it. "70" to "78" are counted although
        // the table below has no entry for them; FabricaGravacaoVCambial makes those as
        // TRegistroVCTXT.
        for (auto [primeiro, ultimo] : {std::pair {16, 36}, {40, 43}, {50, 56}, {60, 68}, {70, 78}})
            for (int codigo = primeiro; codigo <= ultimo; ++codigo)
                contadores.push_back("QT_R" + std::to_string(codigo));
        return contadores;
    }();
    static const std::vector<CampoLayout> campos = [] {
        std::vector<CampoLayout> contadores;
        for (const std::string &nome : nomes)
            contadores.push_back({nome, "N5"});
        return contadores;
    }();
    return campos;
}

const TabelaLayouts &Declaracao()
{
    using GC = LayoutsGanhoCapital;
    // An entry gives the code, the pieces in the order of their columns and, where the default
    // does not serve, the frame. Reordering pieces moves columns. GC::Reaplicacao stands in both
    // "60" and "66", so a change to it touches both records.
    static const TabelaLayouts tabela {
        {std::string(LayoutsZirk::CodigoCabecalho), {{Cabecalho}, Moldura::Cabecalho}},
        {"16", {Declarante, DebitoAutomatico, FontePrincipal}},
        {"17", {Registro17}},
        {"18", {Registro18}},
        {"19", {Registro19}},
        {"20", {Registro20}},
        {"21", {Registro21}},
        {"22", {Registro22}},
        {"23", {Registro23}},
        {"24", {Registro24}},
        {"25", {Registro25}},
        {"26", {Registro26}},
        {"27", {Registro27}},
        {"28", {Registro28}},
        {"29", {Registro29}},
        {"30", {Registro30}},
        {"31", {Registro31}},
        {"32", {Registro32}},
        {"33", {Registro33}},
        {"34", {Registro34}},
        {"35", {Registro35}},
        {"36", {Registro36}},
        {"40", {Registro40}},
        {"41", {Registro41}},
        {"42", {Registro42}},
        {"43", {Registro43}},
        {"50", {Registro50}},
        {"51", {Registro51}},
        {"52", {Registro52}},
        {"53", {Registro53}},
        {"54", {Registro54}},
        {"55", {Registro55}},
        {"56", {Registro56}},
        {"60", {Registro60, GC::ReducoesMedidasProvisorias, GC::Reaplicacao}},
        {"61", {Registro61}},
        {"62", {Registro62}},
        {"63", {Registro63}},
        {"64", {Registro64}},
        {"65", {Registro65, GC::CustoDaEspecie}},
        {"66", {GC::MesAPrazo, ImpostoAposCompensacao66, GC::Reaplicacao, ImpostoPago66}},
        {"67", {GC::Transporte, Registro67}},
        {"68", {Registro68, GC::ParcelaReforma}},
        {"T9", {{TotalLinhas, ContadoresPorCodigo()}, Moldura::Completa, true}},
        {"HR", {RegistroHR}},
        {"DR", {RegistroDR}},
        {"R9", {RegistroR9}},
    };
    return tabela;
}

// The two headers differ near the end, yet take the same room. This year's five additional fields
// take 14 + 11 + 11 + 11 + 11, IN_IMPOSTO_PAGO 2 and FILLER2 9, in all 69; last year's
// IN_IMPOSTO_PAGO and FILLER2 take 1 + 68. Last year's NR_RECIBO_TRANSMITIDA stands where this
// year has NR_RECIBO_DECLARACAO_TRANSMITIDA.
const TabelaLayouts &DeclaracaoAnterior()
{
    // Records without an entry, such as "21" or "40", have no layout for last year's file. "25",
    // "27" to "30" and "55" take this year's arrays, so a change meant for this year alone needs a
    // separate array, as "50", "53" and "54" have.
    static const TabelaLayouts tabela {
        {std::string(LayoutsZirk::CodigoCabecalho), {{CabecalhoAnterior}, Moldura::Cabecalho}},
        {"16", {Declarante, DebitoAutomaticoAnterior, FontePrincipal}},
        {"25", {Registro25}},
        {"27", {Registro27}},
        {"28", {Registro28}},
        {"29", {Registro29}},
        {"30", {Registro30}},
        {"50", {Registro50Anterior}},
        {"53", {Registro53Anterior}},
        {"54", {Registro54Anterior}},
        {"55", {Registro55}},
    };
    return tabela;
}

// "NA" has an entry of its own although its lines begin with "NC", because its fields stand
// elsewhere; the reader has to ask for it by this code.
const TabelaLayouts &Recibo()
{
    // The fine notices carry no CPF.
    static const TabelaLayouts tabela {
        {"HC", {ReciboHC}},
        {"RC", {ReciboRC}},
        {"NC", {{ReciboNC}, Moldura::SemCpf}},
        {"NP", {{ReciboNP}, Moldura::SemCpf}},
        {"NA", {{ReciboNA}, Moldura::SemCpf}},
        {"TC", {ReciboTC}},
    };
    return tabela;
}

} // namespace

// The tables are function statics, so the reference returned stays valid until the program ends,
// and a table is built only when first asked for.
const TabelaLayouts &LayoutsZirk::Tabela(int tipo)
{
    switch (tipo) {
    case DocumentoTXT::TipoDeclaracaoAnterior:
        return DeclaracaoAnterior();
    case DocumentoTXT::TipoRecibo:
        return Recibo();
    // Any other number, TipoDeclaracao included, gets this year's layouts. A new document type
    // without a case of its own would get them too, with no error.
    default:
        return Declaracao();
    }
}

} // namespace zirk
