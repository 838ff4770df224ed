#pragma once

#include "facade/IFachadaZirk.h"
#include "gui/controls/TGridBox.h"
#include "model/tables/IIteratorTabela.h"

#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTreeWidget>

#include <array>
#include <string>

namespace zirk {

// Fills the code boxes from the facade's reference tables and paints the cells of the month grids.
// A filler gives the box its two columns (code, description) and one row per table row; it leaves a
// box that already holds rows as it is, except the bank boxes, which are filled again each time.
class TGUITools
{
public:
    static constexpr std::array<const char *, 12> Meses
        = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    // The rows of a month grid: the header, the twelve months, the total.
    static constexpr int LinhaTotal = 13;

    static void PreencherTabela(TGridBox &caixa, int largura0, int largura1, IteratorTabela linhas);
    static void PreencherUFs(TGridBox &caixa, int largura0, int largura1, IFachadaZirk &fachada);
    static void PreencherNaturezaOcupacao(TGridBox &caixa, int largura0, int largura1, IFachadaZirk &fachada);
    static void PreencherTipoBens(TGridBox &caixa, int largura0, int largura1, IFachadaZirk &fachada);
    static void PreencherTipoBensAR(TGridBox &caixa, int largura0, int largura1, IFachadaZirk &fachada);
    static void PreencherTipoDivida(TGridBox &caixa, int largura0, int largura1, IFachadaZirk &fachada);
    static void PreencherTipoAtividadesRurais(TGridBox &caixa, int largura0, int largura1,
                                              IFachadaZirk &fachada);
    static void PreencherPaises(TGridBox &caixa, int largura0, int largura1, IFachadaZirk &fachada);
    // The description in upper case without accents.
    static void PreencherTipoLogradouros(TGridBox &caixa, int largura0, int largura1, IFachadaZirk &fachada);
    static void PreencherBancos(TGridBox &caixa, int largura0, int largura1, IFachadaZirk &fachada);
    static void PreencherBancosDebito(TGridBox &caixa, int largura0, int largura1, IFachadaZirk &fachada);
    // The municipalities of one state (name, code), from the run the state's header row opens.
    static void PreencherMunicipios(TGridBox &caixa, const std::string &uf, int largura0, int largura1,
                                    IFachadaZirk &fachada);
    // The postal-code ranges of one municipality (municipality, first, last).
    static void PreencherCeps(TGridBox &caixa, const std::string &municipio, int largura0, int largura1,
                              int largura2, IFachadaZirk &fachada);
    static bool EhUF(const std::string &texto);
    // The representations abroad as a read-only list of four columns (code, city, country,
    // representation), the first row selected.
    static void PreencherRepresentacoes(QTreeWidget &lista, IFachadaZirk &fachada);

    // One row of a code box: the values in double quotes, separated by commas.
    static std::string Linha(std::initializer_list<std::string> valores);

    // Paints a cell of a month grid: the header row blue with white bold text, the month column and
    // (with `linhaTotalDestacada`) the total row as button faces, the total's caption bold, the values
    // right-aligned in the given style.
    static void DesenharCelulaMeses(QPainter &pintor, const QRect &celula, int estiloDados, int coluna,
                                    int linha, const QString &texto, bool linhaTotalDestacada,
                                    const QPalette &paleta = QPalette());

private:
    static void PreencherDe(TGridBox &caixa, int largura0, int largura1, IteratorTabela linhas, bool refazer,
                            bool normalizar = false);
    static void Colunas(TGridBox &caixa, std::initializer_list<int> larguras);
};

} // namespace zirk
