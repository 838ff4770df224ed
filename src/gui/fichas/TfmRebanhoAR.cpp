/*
 * Edits a table of five species by six quantities, for rural activity in Brazil or abroad.
 * Descricao ties each column to a getter, a setter and a check of RebanhoAR, and GradeFicha works
 * the grid from that description. m_rebanhos is the set on screen, while m_id and m_exterior name
 * it to the facade, so the three must change together. Carregar and Salvar first call Concluir, so
 * that a value still being typed reaches the set before it is written.
 */
#include "gui/fichas/TfmRebanhoAR.h"

#include "gui/AjudaZirk.h"
#include "gui/controles/TCellEditor.h"
#include "gui/controles/TXStringGrid.h"
#include "gui/fichas/GradeFicha.h"
#include "model/common/Excecoes.h"
#include "model/rural/AtividadeRural.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <array>
#include <string_view>

namespace zirk {

namespace {

// Sizes in pixels, shared by the row and column settings and by the fixed size of the grid, which
// must agree.
constexpr int AlturaLinha = 24;
constexpr int LarguraPadrao = 67;
constexpr int LarguraCodigo = 30;
constexpr int LarguraEspecie = 157;

// The pending-issue labels of the five quantities, in the order of their columns.
constexpr std::array<std::string_view, 5> CamposPendentes
    = {"Estoque Inicial", "Aquisições no Ano", "Nascidos no Ano", "Consumo e Perdas", "Vendas no Ano"};

// Describes two fixed columns, code and species, followed by the quantities. `especie` finds a
// row's record by its code, 1 to 5. The final stock is given a getter alone, with no setter or
// check, so it is shown and not typed.
DescricaoGrade Descricao(const std::function<RebanhoAR *(int)> &especie)
{
    using R = RebanhoAR;
    return {{{"Cód.", {"1", "2", "3", "4", "5"}},
             {"Espécie",
              {"Bovinos e bufalinos", "Suínos", "Caprinos e ovinos", "Asininos, equinos e muares", "Outros"},
              Qt::AlignLeft}},
            {ColunaGrade::De<R>("Estoque inicial", especie, &R::GetEstoqueInicial, &R::SetEstoqueInicial,
                                &R::ValidarEstoqueInicial),
             ColunaGrade::De<R>("Aquisições no ano", especie, &R::GetAquisicoes, &R::SetAquisicoes,
                                &R::ValidarAquisicoes),
             ColunaGrade::De<R>("Nascidos no ano", especie, &R::GetNascidos, &R::SetNascidos,
                                &R::ValidarNascidos),
             ColunaGrade::De<R>("Consumo e perdas", especie, &R::GetConsumosPerdas, &R::SetConsumosPerdas,
                                &R::ValidarConsumosPerdas),
             ColunaGrade::De<R>("Vendas no ano", especie, &R::GetVendas, &R::SetVendas, &R::ValidarVendas),
             ColunaGrade::De<R>("Estoque final", especie, &R::GetEstoqueFinal)},
            {},
            &TfmRebanhoAR::AceitaCaractere,
            true};
}

} // namespace

TfmRebanhoAR::TfmRebanhoAR(QWidget *pai)
    : TFrameGenerico(pai)
    , sgARRebanho(new TXStringGrid)
{
    AjudaZirk::DefinirContexto(this, 9505);
    SetNomeFicha(std::string(RebanhoAR::Ficha) + " - " + AtividadeRural::Brasil);
    sgARRebanho->setObjectName("sgARRebanho");
    // The lookup reads m_rebanhos at each call and does not keep a copy, since Carregar and
    // Atualizar replace the set. The second function runs on an edit, marking the sheet and
    // telling its listeners.
    m_grade = new GradeFicha(
        sgARRebanho, Descricao([this](int codigo) { return m_rebanhos->BuscarPorCodigo(codigo); }), [this] {
            SetModificado(true);
            AvisarAlteracao();
        });

    sgARRebanho->setColumnWidth(0, LarguraCodigo);
    sgARRebanho->setColumnWidth(1, LarguraEspecie);
    for (int coluna = 2; coluna < sgARRebanho->ColCount(); ++coluna)
        sgARRebanho->setColumnWidth(coluna, LarguraPadrao);
    for (int linha = 0; linha < sgARRebanho->RowCount(); ++linha)
        sgARRebanho->setRowHeight(linha, linha == 0 ? 3 * AlturaLinha : AlturaLinha);
    // The width is 30 + 157 + 6 × 67 + 4 = 593. The height is 8 × 24 + 4 = 196: the header is
    // three lines tall and the five species take one each.
    sgARRebanho->setFixedSize(LarguraCodigo + LarguraEspecie + 6 * LarguraPadrao + 4, 8 * AlturaLinha + 4);

    auto *linha = new QHBoxLayout;
    linha->addWidget(sgARRebanho);
    linha->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(linha);
    layout->addStretch(1);
    SetPrimeiroControle(sgARRebanho);
}

// Judges one character against the cell's text before it is added. At exactly eight characters a
// digit is refused and a first comma passes: "12345678" takes a comma but not a 9, and digits may
// then follow up to twelve characters, as in "12345678,123".
bool TfmRebanhoAR::AceitaCaractere(const QString &celula, QChar caractere)
{
    constexpr int Cheia = 12;
    constexpr int SoVirgula = 8;
    const bool virgula = caractere == QLatin1Char(',');
    if (celula.size() == SoVirgula && !virgula)
        return false;
    if (virgula && celula.contains(QLatin1Char(',')))
        return false;
    if (caractere == QLatin1Char('.') || caractere == QLatin1Char('\b'))
        return true;
    const bool digito = caractere >= QLatin1Char('0') && caractere <= QLatin1Char('9');
    return (digito || virgula) && celula.size() < Cheia;
}

// One object serves both sets: what was typed in the set shown before is stored in it and written
// before the other set is read.
void TfmRebanhoAR::Carregar(const IdDeclaracao &id)
{
    m_grade->Concluir();
    const bool exterior = GetLocal() == AtividadeRural::Exterior;
    // The old set is written while m_id and m_exterior still name it, so this must come before
    // they are reassigned. On the first load there is no set, and nothing is written.
    if (m_rebanhos && exterior != m_exterior) {
        Fachada().SalvarRebanhosAR(m_id, m_exterior);
        SetModificado(false);
    }
    m_id = id;
    m_exterior = exterior;
    SetNomeFicha(std::string(RebanhoAR::Ficha) + " - " + AtividadeRural::Pais(exterior));
    m_rebanhos = Fachada().RecuperarRebanhosAR(id, exterior);
    m_grade->Mostrar();
    SetPrimeiroControle(sgARRebanho);
}

// Loads the set, then selects the cell by the issue's field, looked up among CamposPendentes, and
// its item. A field that matches no column raises an exception naming the sheet.
void TfmRebanhoAR::CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia)
{
    Carregar(id);
    if (!m_grade->SelecionarCampo(CamposPendentes, pendencia.Campo, pendencia.Item))
        throw Exception(CampoNaoTratado + GetNomeFicha());
}

// Reads the set on screen again and redraws it; before the first load there is nothing to refresh.
void TfmRebanhoAR::Atualizar()
{
    if (!m_rebanhos)
        return;
    m_rebanhos = Fachada().RecuperarRebanhosAR(m_id, m_exterior);
    m_grade->Mostrar();
}

void TfmRebanhoAR::Salvar()
{
    // Closes the cell being typed first, or its value would be left out of what is written.
    m_grade->Concluir();
    if (m_rebanhos)
        Fachada().SalvarRebanhosAR(m_id, m_exterior);
}

} // namespace zirk
