#pragma once

#include "base/text/DataHora.h"
#include "model/common/Pendencia.h"
#include "model/declaration/Conjuge.h"
#include "model/declaration/Endereco.h"
#include "model/tables/ElementoTabela.h"

#include <memory>
#include <string>

namespace zirk {

class CadastroTabelas;

// The declarant's identification sheet: birth date, voter registration, nature of occupation and
// main occupation, with the address and the spouse's data. A record always has its address and its
// spouse (empty ones when nothing was read), so its checks never meet a missing part.
class Contribuinte
{
public:
    static constexpr const char *Ficha = "Identificação do Contribuinte";
    static constexpr const char *NaturezaEspolio = "81";

    Contribuinte();

    TDateTime GetDataNascimento() const { return m_dataNascimento; }
    void SetDataNascimento(TDateTime valor) { m_dataNascimento = valor; }
    const std::string &GetTituloEleitoral() const { return m_tituloEleitoral; }
    void SetTituloEleitoral(const std::string &valor) { m_tituloEleitoral = valor; }
    const ElementoTabela &GetNaturezaOcupacao() const { return m_naturezaOcupacao; }
    void SetNaturezaOcupacao(const ElementoTabela &valor) { m_naturezaOcupacao = valor; }
    const ElementoTabela &GetOcupacaoPrincipal() const { return m_ocupacaoPrincipal; }
    void SetOcupacaoPrincipal(const ElementoTabela &valor) { m_ocupacaoPrincipal = valor; }
    Endereco &GetEndereco() const { return *m_endereco; }
    void SetEndereco(std::unique_ptr<Endereco> endereco);
    Conjuge &GetConjuge() const { return *m_conjuge; }
    void SetConjuge(std::unique_ptr<Conjuge> conjuge);

    void ValidarDataNascimento(const std::string &data) const;
    // A warning (EAvisoZirk).
    void ValidarTituloEleitoral(const std::string &numero) const;
    // Nature "81" (estate) raises ENaturezaOcupacaoEspolio at once, a signal for the sheet.
    void ValidarNaturezaOcupacao(const std::string &codigo, const CadastroTabelas &tabelas) const;
    void ValidarOcupacaoPrincipal(const std::string &ocupacao, const std::string &natureza,
                                  const CadastroTabelas &tabelas) const;
    void ValidarCodigoPais(const std::string &codigo, const CadastroTabelas &tabelas) const;

    void Validar(ListaPendencias &pendencias, const CadastroTabelas &tabelas) const;

private:
    TDateTime m_dataNascimento;
    std::string m_tituloEleitoral;
    ElementoTabela m_naturezaOcupacao;
    ElementoTabela m_ocupacaoPrincipal;
    std::unique_ptr<Endereco> m_endereco;
    std::unique_ptr<Conjuge> m_conjuge;
};

} // namespace zirk
