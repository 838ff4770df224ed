/*
 * Turns the code at the front of an export line into the fields of that line. The constructor and
 * DefinirLayout share one path: the record is started from its code, the code is looked up in a
 * table built once, and the layout found there mounts its fields on the record. A layout is a
 * chain of pieces, some declared here and some taken from LayoutsGanhoCapital, so a change to a
 * shared piece also moves the fields of these records. The lines are read by position, so the
 * order and width of the entries are the format itself.
 */
#include "operations/imports/TRegistroZenkTXT.h"

#include "textformat/capitalgains/LayoutsGanhoCapital.h"
#include "textformat/kit/TabelaLayouts.h"

namespace zirk {

namespace {

// clang-format off
constexpr CampoLayout Cabecalho[] = {
    {"SISTEMA", "C8"},
    {"ANO", "C4"},
    {"FILLER1", "C2"},
    {"SITESP", "N1"},
    {"NR_CPF", "N11"},
    {"FILLER2", "C3"},
    {"NM_NOME", "C60"},
    {"CGCSW", "N14"},
    {"NR_VERSAO", "N3"},
    {"NR_INSTALACAO", "C28"},
    {"CD_FINALIDADE", "C2"},
    {"NR_ERROS", "N3"},
    {"NR_AVISOS", "N3"},
    {"FILLER3", "C67"},
};

// The person's transport totals follow the name.
constexpr CampoLayout Registro16[] = {
    {"NM_NOME", "C60"},
};

// A property sold.
constexpr CampoLayout Registro60[] = {
    {"NR_ITEM", "N2"},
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
    {"SG_UF", "C2"},
    {"VR_CUSTO", "N13,2"},
    {"VR_RESULTVISTA", "N13,2"},
    {"IN_PERCENTUNICO", "I1"},
    {"VR_REDUNICO", "N5,2"},
    {"VR_REDUCAO", "N13,2"},
    {"VR_RESULTREDUZIDO", "N13,2"},
    {"IN_PRAZO", "I1"},
    {"VR_RESULTPRAZO", "N13,2"},
    {"VR_GANHODECAPITAL", "N13,2"},
    {"VR_IMPOSTODEVIDO", "N13,2"},
    {"VR_ISENTO", "N13,2"},
    {"VR_EXCLUSIVO", "N13,2"},
    {"VR_IMPOSTOPAGO", "N13,2"},
    {"IN_P1", "I1"},
    {"IN_P2", "I1"},
    {"IN_BAIXO", "I1"},
    {"IN_OUTRIMO", "I1"},
    {"IN_OUTRALI", "I1"},
    {"IN_PEQUENOVALOR", "I1"},
    {"IN_UNICOIMOVEL", "I1"},
    {"IN_FICHAIDENT", "I1"},
    {"IN_FICHAAPURACAO", "I1"},
    {"IN_FICHAREDUCAO", "I1"},
    {"IN_FICHAPRAZO", "I1"},
    {"IN_FICHACALCULO", "I1"},
};

// A movable asset sold.
constexpr CampoLayout Registro61[] = {
    {"NR_ITEM", "N2"},
    {"NR_ADQUIR", "C14"},
    {"NM_ADQUIR", "C60"},
    {"TX_BEM", "C152"},
    {"TX_OPER", "C20"},
    {"VR_CUSTO", "N13,2"},
    {"VR_RESULTVISTA", "N13,2"},
    {"IN_PRAZO", "I1"},
    {"VR_RESULTPRAZO", "N13,2"},
    {"VR_GANHODECAPITAL", "N13,2"},
    {"VR_IMPOSTODEVIDO", "N13,2"},
    {"VR_ISENTO", "N13,2"},
    {"VR_EXCLUSIVO", "N13,2"},
    {"VR_IMPOSTOPAGO", "N13,2"},
    {"IN_BAIXO", "I1"},
    {"IN_PEQUENOVALOR", "I1"},
    {"IN_FICHAIDENT", "I1"},
    {"IN_FICHAAPURACAO", "I1"},
    {"IN_FICHAPRAZO", "I1"},
    {"IN_FICHACALCULO", "I1"},
};

// Shares or quotas sold.
constexpr CampoLayout Registro62[] = {
    {"NR_ITEM", "N2"},
    {"NR_ADQUIR", "C14"},
    {"NM_ADQUIR", "C60"},
    {"NR_SOC", "N14"},
    {"NM_SOC", "C60"},
    {"NM_CIDADE", "C20"},
    {"SG_UF", "C2"},
    {"DT_ALIEN", "N8"},
    {"VR_ALIEN", "N13,2"},
    {"VR_IMPOSTO", "N13,2"},
    {"VR_CUSTO", "N13,2"},
    {"VR_RESULTVISTA", "N13,2"},
    {"IN_PRAZO", "I1"},
    {"VR_RESULTPRAZO", "N13,2"},
    {"VR_GANHODECAPITAL", "N13,2"},
    {"VR_IMPOSTODEVIDO", "N13,2"},
    {"VR_IMP_RENDA_FONTE", "N13,2"},
    {"VR_IMP_DEV_APOS_COMP", "N13,2"},
    {"VR_ISENTO", "N13,2"},
    {"VR_EXCLUSIVO", "N13,2"},
    {"VR_IMPOSTOPAGO", "N13,2"},
    {"IN_BAIXO", "I1"},
    {"IN_PEQUENOVALOR", "I1"},
    {"IN_FICHAIDENT", "I1"},
    {"IN_FICHACUSTO", "I1"},
    {"IN_FICHAAPURACAO", "I1"},
    {"IN_FICHAPRAZO", "I1"},
    {"IN_FICHACALCULO", "I1"},
    {"IN_ESPECIE", "C1"},
};

// The assessment of a property or movable asset.
constexpr CampoLayout Registro63[] = {
    {"CD_NATUR", "N1"},
    {"NR_ITEM", "N2"},
    {"DT_AQUIS", "N8"},
    {"DT_ALIEN", "N8"},
    {"VR_ALIEN", "N13,2"},
    {"VR_PAGO", "N13,2"},
    {"VR_IMPOSTO", "N13,2"},
    {"VR_CUSTPERMUTA", "N13,2"},
    {"VR_APLICA", "N13,2"},
};

// One month of an instalment sale: the tax after compensation and the tax paid before what was
// applied.
constexpr CampoLayout Registro64[] = {
    {"VR_IMP_DEV_APOS_COMP", "N13,2"},
    {"VR_IMPPAGO", "N13,2"},
};

// The cost of one kind of shares sold.
constexpr CampoLayout Registro65[] = {
    {"NR_ITEM", "N2"},
    {"CD_ESPECIE", "N1"},
};

// One deferred reduction of a property.
constexpr CampoLayout Registro66[] = {
    {"NR_ITEM", "N2"},
    {"NR_ANO", "N4"},
    {"VR_PARCELA", "N13,2"},
    {"PC_COEF", "N5,2"},
    {"VR_PASRED", "N13,2"},
    {"PC_REDUC", "N5,2"},
    {"VR_REDUC", "N13,2"},
};

// One building, improvement or extension instalment of a property.
constexpr CampoLayout Registro68[] = {
    {"NR_ITEM", "N2"},
    {"NR_ANO", "N4"},
    {"NR_MES", "N2"},
};
// clang-format on

// What the declaration file carries alike is laid out in LayoutsGanhoCapital's pieces.
const TabelaLayouts &Tabela()
{
    using GC = LayoutsGanhoCapital;
    // The pieces of an entry are laid one after another, so their order matters: "16" has the name
    // before the transport totals, and "64" has the month's shared piece before its two own
    // values. Only the header names a frame of its own; the other entries take the default one.
    // "67" has no entry and is treated as any code absent from the table.
    static const TabelaLayouts tabela {
        {TRegistroZenkTXT::CodigoCabecalho, {{Cabecalho}, Moldura::Cabecalho}},
        {"16", {Registro16, GC::Transporte}},
        {"60", {Registro60, GC::ReducoesMedidasProvisorias, GC::Reaplicacao}},
        {"61", {Registro61}},
        {"62", {Registro62}},
        {"63", {Registro63}},
        {"64", {GC::MesAPrazo, Registro64, GC::Reaplicacao}},
        {"65", {Registro65, GC::CustoDaEspecie}},
        {"66", {Registro66}},
        {"68", {Registro68, GC::ParcelaReforma}},
    };
    // The table is static, so the reference stays valid after the return and no record needs a
    // copy of the layouts.
    return tabela;
}

} // namespace

TRegistroZenkTXT::TRegistroZenkTXT(int tipo, const std::string &codigo)
{
    // Inside a constructor the virtual call stops at this class. A class derived from it with
    // other layouts would have to call its own DefinirLayout.
    DefinirLayout(tipo, codigo);
}

// The kind is left unnamed because it is not consulted: two calls with the same code and different
// kinds give the same fields.
void TRegistroZenkTXT::DefinirLayout(int, const std::string &codigo)
{
    // The record is started before the lookup, so that Montar adds its fields to a record that
    // already has its code.
    IniciarLayout(codigo);
    // There is no test of the code here: one without an entry still goes through Montar. The
    // closing "NR_CONTROLE" is in none of the arrays above, the header's included, so it is added
    // in this step and must not be listed there as well.
    Tabela().Buscar(codigo).Montar(*this, false, true);
}

} // namespace zirk
