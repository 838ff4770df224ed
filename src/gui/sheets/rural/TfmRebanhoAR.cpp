#include "gui/sheets/rural/TfmRebanhoAR.h"

#include "gui/common/AjudaZirk.h"
#include "model/rural/AtividadeRural.h"
#include "model/rural/CadastroRebanhoAR.h"

#include <QFontMetrics>

#include <algorithm>
#include <array>
#include <string_view>

namespace zirk {

namespace {

constexpr int AlturaLinha = 24;
constexpr int LarguraPadrao = 67;
constexpr int LarguraCodigo = 30;
constexpr int LarguraEspecie = 157;
// A count has at most 8 integer digits; the final stock adds three of them.
constexpr int DigitosInteiros = 8;
constexpr const char *MaiorRebanho = "999.999.999,99";

// The pending-issue labels of the five quantities, in the order of their columns.
constexpr std::array<std::string_view, 5> CamposPendentes
    = {"Estoque Inicial", "Aquisições no Ano", "Nascidos no Ano", "Consumo e Perdas", "Vendas no Ano"};

// The largest count right-aligned in its cell, past the cell's edge and the painter's margin: with the
// species' names shown whole, the six quantities have no room for more on a usual screen.
int LarguraValor(const QFontMetrics &medidas)
{
    constexpr int MargemValor = 4;
    return std::max(LarguraPadrao,
                    medidas.horizontalAdvance(QString::fromLatin1(MaiorRebanho)) + MargemValor);
}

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

TfmRebanhoAR::TfmRebanhoAR(const ContextoFicha &contexto, QWidget *pai)
    : FichaGrade(contexto,
                 {[this](IFachadaZirk &fachada, const IdDeclaracao &id) {
                      return fachada.Lista<CadastroRebanhoAR>(id, m_exterior).Recuperar();
                  },
                  [this](IFachadaZirk &fachada, const IdDeclaracao &id) {
                      fachada.Lista<CadastroRebanhoAR>(id, m_exterior).Salvar();
                  }},
                 "sgARRebanho", pai)
{
    AjudaZirk::DefinirContexto(this, 9505);
    SetNomeFicha(std::string(RebanhoAR::Ficha) + " - " + AtividadeRural::Brasil);
    MontarGrade(Descricao([this](int codigo) { return Linhas()->BuscarPorCodigo(codigo); }),
                {.largurasRotulos = {LarguraCodigo, LarguraEspecie},
                 .larguraValor = LarguraValor(fontMetrics()),
                 .alturaLinha = AlturaLinha,
                 .linhasTitulo = 3,
                 .rotulosInteiros = true},
                {CamposPendentes.begin(), CamposPendentes.end()});
    Dispor(this);
}

bool TfmRebanhoAR::AceitaCaractere(const QString &produzido, QChar caractere)
{
    constexpr int Cheia = 12;
    // The points are no part of what the count holds.
    QString contagem = produzido;
    contagem.remove(QLatin1Char('.'));
    const qsizetype virgula = contagem.indexOf(QLatin1Char(','));
    // A thousands point is written as the count reads ("1.000.000"), never among its decimals.
    if (caractere == QLatin1Char('.'))
        return virgula < 0;
    // What the cell holds before the character.
    const qsizetype antes = contagem.size() - 1;
    if (caractere == QLatin1Char(','))
        return contagem.count(QLatin1Char(',')) == 1 && antes < Cheia;
    const bool digito = caractere >= QLatin1Char('0') && caractere <= QLatin1Char('9');
    const qsizetype inteiros = virgula < 0 ? contagem.size() : virgula;
    return digito && inteiros <= DigitosInteiros && antes < Cheia;
}

// One object serves both sets: what was typed in the set shown before is stored in it and written
// before the other set is read.
void TfmRebanhoAR::AntesDeLer(const IdDeclaracao &)
{
    const bool exterior = GetLocal() == AtividadeRural::Exterior;
    if (Linhas() && exterior != m_exterior) {
        Salvar();
        SetModificado(false);
    }
    m_exterior = exterior;
    SetNomeFicha(std::string(RebanhoAR::Ficha) + " - " + AtividadeRural::Pais(exterior));
}

void TfmRebanhoAR::Atualizar()
{
    if (!Linhas())
        return;
    Reler();
    // The window's activation, also when a box about the cell being typed closes, comes here: what is
    // being typed stays.
    Grade().Atualizar();
}

} // namespace zirk
