#pragma once

#include "printing/kit/Linha.h"
#include "printing/kit/Papel.h"
#include "printing/kit/Secao.h"

#include <QPageLayout>

#include <deque>
#include <string>

namespace zirk::relatorio {

// A report described, not painted: the paper, the page header and footer printed on every page and
// the sections stacked one under the other. The painter lays it out and the outputs send it to a PDF
// file or to a printer.
class Relatorio
{
public:
    Relatorio();

    void DefinirPapel(const Papel &papel) { m_papel = papel; }
    // The paper turned on its side, for a wide grid.
    void DefinirPaisagem(bool paisagem) { m_paisagem = paisagem; }
    void DefinirNomeDocumento(const std::string &nome) { m_nomeDocumento = nome; }
    void DefinirCabecalhoPagina(Banda banda) { m_cabecalhoPagina = std::move(banda); }
    // By default the footer says "Página n de m" at the right margin.
    void DefinirRodapePagina(Banda banda) { m_rodapePagina = std::move(banda); }

    // The reference stays valid while the report lives.
    Secao &Adicionar(Secao secao);
    bool Contem(const std::string &nome) const;
    // Raises std::out_of_range when no section has that name.
    Secao &Procurar(const std::string &nome);

    const Papel &GetPapel() const { return m_papel; }
    const std::string &GetNomeDocumento() const { return m_nomeDocumento; }
    const Banda &GetCabecalhoPagina() const { return m_cabecalhoPagina; }
    const Banda &GetRodapePagina() const { return m_rodapePagina; }
    const std::deque<Secao> &Secoes() const { return m_secoes; }

    // The page on any device: the given paper in the report's orientation, with its margins on all
    // four sides.
    QPageLayout LayoutDaPagina(const QPageSize &tamanho) const;

    static constexpr double MargemMm = 6.35;
    static constexpr double EspacoEntreSecoesMm = 2.0;

private:
    Papel m_papel;
    bool m_paisagem = false;
    std::string m_nomeDocumento;
    Banda m_cabecalhoPagina;
    Banda m_rodapePagina;
    std::deque<Secao> m_secoes;
};

} // namespace zirk::relatorio
