#pragma once

#include "printing/kit/FonteDados.h"
#include "printing/kit/Linha.h"

#include <memory>
#include <string>

namespace zirk::relatorio {

// A list inside a section, fed row by row from its data source: a group header (title and column
// heads) before the rows, one detail band per record and a group footer (totals) after them. When
// the rows run over a page the header is printed again above them on the next page.
class Lista
{
public:
    Lista(std::string nome, std::shared_ptr<const FonteDados> fonte);

    Lista &Cabecalho(Banda banda);
    Lista &Detalhe(Banda banda);
    Lista &Rodape(Banda banda);
    Lista &SemRepetirCabecalho();

    const std::string &Nome() const { return m_nome; }
    void Mostrar(bool visivel) { m_visivel = visivel; }
    bool Visivel() const { return m_visivel; }
    bool Vazia() const { return m_fonte->Quantidade() < 1; }

    const FonteDados &Fonte() const { return *m_fonte; }
    const Banda &GetCabecalho() const { return m_cabecalho; }
    const Banda &GetDetalhe() const { return m_detalhe; }
    const Banda &GetRodape() const { return m_rodape; }
    bool RepeteCabecalho() const { return m_repetirCabecalho; }

private:
    std::string m_nome;
    std::shared_ptr<const FonteDados> m_fonte;
    Banda m_cabecalho;
    Banda m_detalhe;
    Banda m_rodape;
    bool m_repetirCabecalho = true;
    bool m_visivel = true;
};

} // namespace zirk::relatorio
