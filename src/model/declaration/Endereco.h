/*
 * Keeps the address as typed, with one set of fields serving both Brazil and abroad. The address
 * type decides which of them count: UF, municipality and street type in Brazil, city and
 * representation code abroad. Changing the type clears nothing, so values of the other kind may
 * remain and the checks pass over them. Except for the CEP, the e-mail and the type, the setters
 * store their value unchanged.
 */
#pragma once

#include "model/common/Pendencia.h"
#include "model/tables/ElementoTabela.h"

#include <string>

namespace zirk {

// Passed by reference only, so a forward declaration is enough.
class CadastroTabelas;

// The declarant's address, in Brazil or abroad.
class Endereco
{
public:
    // The type travels as a plain int through its getter and setter, so these numbers are part of
    // the interface.
    enum Tipo { NoBrasil = 0, NoExterior = 1 };

    const std::string &GetLogradouro() const { return m_logradouro; }
    void SetLogradouro(const std::string &valor) { m_logradouro = valor; }
    const std::string &GetNumero() const { return m_numero; }
    void SetNumero(const std::string &valor) { m_numero = valor; }
    const std::string &GetComplemento() const { return m_complemento; }
    void SetComplemento(const std::string &valor) { m_complemento = valor; }
    const std::string &GetBairro() const { return m_bairro; }
    void SetBairro(const std::string &valor) { m_bairro = valor; }
    const std::string &GetCEP() const { return m_cep; }
    // Keeps the first 8 characters, 9 for an address abroad.
    void SetCEP(const std::string &cep);
    const std::string &GetCidade() const { return m_cidade; }
    void SetCidade(const std::string &valor) { m_cidade = valor; }
    // Holds the country code instead of the area code when the address is abroad.
    const std::string &GetDDDFone() const { return m_dddFone; }
    void SetDDDFone(const std::string &valor) { m_dddFone = valor; }
    const std::string &GetNumeroFone() const { return m_numeroFone; }
    void SetNumeroFone(const std::string &valor) { m_numeroFone = valor; }
    const std::string &GetDDDFax() const { return m_dddFax; }
    void SetDDDFax(const std::string &valor) { m_dddFax = valor; }
    const std::string &GetNumeroFax() const { return m_numeroFax; }
    void SetNumeroFax(const std::string &valor) { m_numeroFax = valor; }
    const std::string &GetEmail() const { return m_email; }
    // An empty address also turns the contact by e-mail off.
    void SetEmail(const std::string &email);
    bool GetContactarViaEmail() const { return m_contactarViaEmail; }
    void SetContactarViaEmail(bool valor) { m_contactarViaEmail = valor; }
    const ElementoTabela &GetUF() const { return m_uf; }
    void SetUF(const ElementoTabela &valor) { m_uf = valor; }
    // For an address in Brazil; abroad the city is free text in GetCidade.
    const ElementoTabela &GetMunicipio() const { return m_municipio; }
    void SetMunicipio(const ElementoTabela &valor) { m_municipio = valor; }
    // Checked against the table of representations, whereas the country code below has a table
    // check of its own.
    const std::string &GetCodigoExterior() const { return m_codigoExterior; }
    void SetCodigoExterior(const std::string &valor) { m_codigoExterior = valor; }
    const std::string &GetCodigoPais() const { return m_codigoPais; }
    void SetCodigoPais(const std::string &valor) { m_codigoPais = valor; }
    const std::string &GetTipoLogradouro() const { return m_tipoLogradouro; }
    void SetTipoLogradouro(const std::string &valor) { m_tipoLogradouro = valor; }
    int GetTipoEndereco() const { return m_tipoEndereco; }
    // Any value other than 1 (abroad) is 0 (in Brazil).
    void SetTipoEndereco(int tipo);
    bool NoExteriorInformado() const { return m_tipoEndereco == NoExterior; }

    void ValidarCEP(const std::string &cep) const;
    // An empty CEP passes; otherwise it must belong to the municipality given.
    void ValidarCEPMunicipio(const std::string &cep, const std::string &codigoMunicipio,
                             const CadastroTabelas &tabelas) const;
    // Warnings (EAvisoZirk): the country code abroad, the area code in Brazil.
    void ValidarDDDFone(const std::string &codigo) const;
    void ValidarDDDFax(const std::string &codigo) const;
    // The e-mail is optional: an empty one passes.
    void ValidarEmail(const std::string &email) const;
    void ValidarUF(const std::string &codigo, const CadastroTabelas &tabelas) const;
    void ValidarCodigoExterior(const std::string &codigo, const CadastroTabelas &tabelas) const;
    void ValidarCodigoPais(const std::string &codigo, const CadastroTabelas &tabelas) const;

    // Four equal characters in a row that are not digits (blanks count).
    static bool VerificarRepeticao(const std::string &texto);

    // Appends the issues of the stored address to the list, under the taxpayer's sheet.
    void Validar(ListaPendencias &pendencias, const CadastroTabelas &tabelas) const;

private:
    // The common check behind ValidarDDDFone and ValidarDDDFax.
    void ValidarCodigoArea(const std::string &codigo) const;

    std::string m_logradouro;
    std::string m_numero;
    std::string m_complemento;
    std::string m_bairro;
    std::string m_cep;
    std::string m_cidade;
    std::string m_dddFone;
    std::string m_numeroFone;
    std::string m_dddFax;
    std::string m_numeroFax;
    std::string m_email;
    // Must not stay true without an e-mail: SetEmail clears it on an empty text, but a new e-mail
    // does not set it again.
    bool m_contactarViaEmail = false;
    ElementoTabela m_uf;
    ElementoTabela m_municipio;
    std::string m_codigoExterior;
    std::string m_codigoPais;
    std::string m_tipoLogradouro;
    // Governs the length kept by SetCEP, so it has to be set before the CEP.
    int m_tipoEndereco = NoBrasil;
};

} // namespace zirk
