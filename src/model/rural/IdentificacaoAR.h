#pragma once

#include "model/common/Pendencia.h"

#include <span>
#include <string>
#include <string_view>

namespace zirk {

class CadastroTabelas;

// One property explored in the rural activity, of the set Brasil or Exterior (`Pais`): the kind of
// activity, the property, the declarant's share and condition, and its number at the land registry.
class IdentificacaoAR
{
public:
    static constexpr const char *Ficha = "Dados e Identificação do Imóvel Explorado";

    const std::string &GetCodigo() const { return m_codigo; }
    void SetCodigo(const std::string &valor) { m_codigo = valor; }
    const std::string &GetNomeImovel() const { return m_nomeImovel; }
    void SetNomeImovel(const std::string &valor) { m_nomeImovel = valor; }
    const std::string &GetLocalizacaoImovel() const { return m_localizacaoImovel; }
    void SetLocalizacaoImovel(const std::string &valor) { m_localizacaoImovel = valor; }
    double GetArea() const { return m_area; }
    void SetArea(double valor) { m_area = valor; }
    double GetParticipacao() const { return m_participacao; }
    void SetParticipacao(double valor) { m_participacao = valor; }
    const std::string &GetCondicaoExploracao() const { return m_condicaoExploracao; }
    void SetCondicaoExploracao(const std::string &valor) { m_condicaoExploracao = valor; }
    const std::string &GetNumeroDVN() const { return m_numeroDVN; }
    void SetNumeroDVN(const std::string &valor) { m_numeroDVN = valor; }
    const std::string &GetPais() const { return m_pais; }
    void SetPais(const std::string &valor) { m_pais = valor; }

    // The stored activity code: typed and in the table.
    void ValidarCodigo(const CadastroTabelas &tabelas) const;
    // An activity code as typed, before it is stored: in the table.
    void ValidarCodigo(const std::string &codigo, const CadastroTabelas &tabelas) const;
    // Name, location and area are required or warned about by the stored activity code.
    void ValidarNomeImovel(const std::string &nome) const;
    void ValidarLocalizacaoImovel(const std::string &localizacao) const;
    void ValidarArea(double area) const;
    void ValidarParticipacao(double percentual) const;
    // The condition in the table, and the share it allows (with the stored `Participacao`).
    void ValidarCondicaoExploracao(const std::string &condicao, const CadastroTabelas &tabelas) const;
    // A condition as typed, before it is stored: in the table only.
    void ValidarCondicaoNaTabela(const std::string &condicao, const CadastroTabelas &tabelas) const;
    // Eight digits, the last a check digit; a wrong number is only a warning.
    void ValidarNumeroDVN(const std::string &numero) const;

    void Validar(ListaPendencias &pendencias, int item, const CadastroTabelas &tabelas) const;

private:
    void ExigirPelaAtividade(bool informado, const char *mensagem,
                             std::span<const std::string_view> codigosAvisados) const;

    std::string m_codigo;
    std::string m_nomeImovel;
    std::string m_localizacaoImovel;
    double m_area = 0;
    double m_participacao = 0;
    std::string m_condicaoExploracao;
    std::string m_numeroDVN;
    std::string m_pais;
};

} // namespace zirk
