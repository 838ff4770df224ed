#pragma once

#include "model/common/Pendencia.h"

#include <string>

namespace zirk {

class CadastroTabelas;

// An asset or right of the sheet "Bens e Direitos": its kind, description, where it lies and its
// value on 31/12/2005 and 31/12/2006.
class Bem
{
public:
    static constexpr const char *Ficha = "Bens e Direitos";
    enum Localizacao { Brasil = 0, Exterior = 1 };

    // The labels by which the pending issues name the fields, and the sheet finds them.
    static constexpr const char *CampoTipo = "Tipo do Bem ou Direito";
    static constexpr const char *CampoLocalizacao = "Localizacao do bem ou direito";
    static constexpr const char *CampoPais = "Código do país onde se localiza o bem";
    static constexpr const char *CampoDiscriminacao = "Descricao do bem ou direito";
    static constexpr const char *CampoValorAnterior = "Valor do Bem ou Direito no ano anterior";
    static constexpr const char *CampoValorAtual = "Valor do Bem ou Direito no ano atual";
    static constexpr const char *CodigoInvalido = "Código de bem/direito em branco ou inválido";

    const std::string &GetDiscriminacao() const { return m_discriminacao; }
    void SetDiscriminacao(const std::string &valor) { m_discriminacao = valor; }
    const std::string &GetCodigo() const { return m_codigo; }
    void SetCodigo(const std::string &valor) { m_codigo = valor; }
    int GetLocalizacao() const { return m_localizacao; }
    void SetLocalizacao(int valor) { m_localizacao = valor; }
    int GetCodigoPais() const { return m_codigoPais; }
    void SetCodigoPais(int valor) { m_codigoPais = valor; }
    double GetValorAnoAnterior() const { return m_valorAnoAnterior; }
    void SetValorAnoAnterior(double valor) { m_valorAnoAnterior = valor; }
    double GetValorAnoAtual() const { return m_valorAnoAtual; }
    void SetValorAnoAtual(double valor) { m_valorAnoAtual = valor; }

    // Checks of a candidate value; each raises EErroZirk with the field's message.
    void ValidarCodigo(const std::string &codigo, const CadastroTabelas &tabelas) const;
    void ValidarDiscriminacao(const std::string &discriminacao) const;
    void ValidarCodigoPais(int codigoPais, const CadastroTabelas &tabelas) const;

    // Appends the pending issues of this asset, as row `item` of the sheet.
    void Validar(ListaPendencias &pendencias, int item, const CadastroTabelas &tabelas) const;

private:
    std::string m_discriminacao;
    std::string m_codigo;
    int m_localizacao = Brasil;
    int m_codigoPais = 0;
    double m_valorAnoAnterior = 0;
    double m_valorAnoAtual = 0;
};

} // namespace zirk
