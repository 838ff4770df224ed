/*
 * Checks the declarant's address, whose rules split on one stored field, the address type. In
 * Brazil the street type, UF, CEP and municipality are examined; abroad, the code of the
 * representation and the city take their place. The single-field checks throw, and Validar gathers
 * their failures together with the rules it tests itself. The setters here also keep dependent
 * fields in step, so the order in which they are called matters.
 */
#include "model/declaration/Endereco.h"

#include "base/text/Texto.h"
#include "model/common/ColetorPendencias.h"
#include "model/common/RelancarNaFicha.h"
#include "model/common/TClasseStr.h"
#include "model/declaration/Contribuinte.h"
#include "model/tables/CadastroTabelas.h"
#include "model/tables/ValidadorTabelas.h"

namespace zirk {

namespace {

// An issue of this sheet whose text is fixed, raised where the rule is tested.
bool SemTexto(const std::string &texto)
{
    return TClasseStr::RetirarEspacos(texto).empty();
}

} // namespace

void Endereco::SetCEP(const std::string &cep)
{
    // The width depends on the type held at this moment, so SetTipoEndereco must come first. A
    // 9-character code set while the type is still NoBrasil loses its last character, and changing
    // the type later does not bring it back.
    m_cep = Texto::Copiar(cep, 0, m_tipoEndereco == NoExterior ? 9 : 8);
}

void Endereco::SetEmail(const std::string &email)
{
    m_email = email;
    if (email.empty())
        m_contactarViaEmail = false;
}

void Endereco::SetTipoEndereco(int tipo)
{
    m_tipoEndereco = tipo == NoExterior ? NoExterior : NoBrasil;
}

void Endereco::ValidarCEP(const std::string &cep) const
{
    RelancarNaFicha<ECepInvalido>([&] { Validador::ValidarCEP(cep); });
}

void Endereco::ValidarCEPMunicipio(const std::string &cep, const std::string &codigoMunicipio,
                                   const CadastroTabelas &tabelas) const
{
    // Without a CEP there is nothing to match with the municipality; a missing CEP is a matter for
    // ValidarCEP.
    if (cep.empty())
        return;
    RelancarNaFicha<ECepInvalido>(
        [&] { ValidadorTabelas::ValidarCEPMunicipio(cep, codigoMunicipio, tabelas); });
}

void Endereco::ValidarCodigoArea(const std::string &codigo) const
{
    // Phone and fax share this check. The same field holds a country code (DDI) abroad and an area
    // code (DDD) in Brazil, so the address type picks the validator.
    RelancarNaFicha<EDDDInvalido, EAvisoZirk>([&] {
        if (NoExteriorInformado())
            Validador::ValidarDDI(codigo);
        else
            Validador::ValidarDDD(codigo);
    });
}

void Endereco::ValidarDDDFone(const std::string &codigo) const
{
    ValidarCodigoArea(codigo);
}

void Endereco::ValidarDDDFax(const std::string &codigo) const
{
    ValidarCodigoArea(codigo);
}

void Endereco::ValidarEmail(const std::string &email) const
{
    if (email.empty())
        return;
    RelancarNaFicha<EEmail>([&] { Validador::ValidarEmail(email); });
}

void Endereco::ValidarUF(const std::string &codigo, const CadastroTabelas &tabelas) const
{
    RelancarNaFicha<ElementoTabelaInvalidoException>([&] { ValidadorTabelas::ValidarUF(codigo, tabelas); },
                                                     "UF em branco ou sigla inválida");
}

void Endereco::ValidarCodigoExterior(const std::string &codigo, const CadastroTabelas &tabelas) const
{
    RelancarNaFicha<ElementoTabelaInvalidoException>(
        [&] { ValidadorTabelas::ValidarRepresentacao(codigo, tabelas); },
        "Código do exterior em branco/inválido");
}

void Endereco::ValidarCodigoPais(const std::string &codigo, const CadastroTabelas &tabelas) const
{
    RelancarNaFicha<ElementoTabelaInvalidoException>([&] { tabelas.VerificarPais(codigo); },
                                                     "Código do país em branco ou inválido");
}

bool Endereco::VerificarRepeticao(const std::string &texto)
{
    // Decoded first so that an accented letter, several bytes in UTF-8, is compared as one
    // character.
    std::u32string c = Texto::Decodificar(texto);
    // Written as i + 3 < size because size - 3 would wrap round for texts shorter than four
    // characters. "AAAA" is a repetition; "AAA" and "1111" are not.
    for (size_t i = 0; i + 3 < c.size(); ++i)
        if (!(c[i] >= U'0' && c[i] <= U'9') && c[i] == c[i + 1] && c[i] == c[i + 2] && c[i] == c[i + 3])
            return true;
    return false;
}

// The delivery file holds each text of the address in a column of its own width; a longer one, which
// a file of another program or an older store may hold, would stop the write, so it is named here.
namespace {

void ValidarLarguras(const Endereco &endereco, ColetorPendencias &coletor, bool exterior)
{
    // The text is held by reference, so the entries must not outlive the address or semCidade.
    struct Largura
    {
        const char *campo;
        const std::string &texto;
        std::size_t maximo;
    };
    // The city goes to the file for an address abroad only.
    const std::string semCidade;
    const Largura larguras[] {
        {"Nome do Logradouro", endereco.GetLogradouro(), 40},         {"Número", endereco.GetNumero(), 6},
        {"Complemento do Logradouro", endereco.GetComplemento(), 21}, {"Bairro", endereco.GetBairro(), 19},
        {"Cidade", exterior ? endereco.GetCidade() : semCidade, 40},
    };
    // The limit is inclusive and outer blanks do not count: a street of 40 characters fits, one of
    // 41 is reported.
    for (const Largura &largura : larguras)
        if (Texto::Comprimento(Texto::Aparar(largura.texto)) > largura.maximo)
            coletor.Adicionar(true, largura.campo,
                              std::string(largura.campo) + " com mais de " + std::to_string(largura.maximo)
                                  + " caracteres");
}

} // namespace

void Endereco::Validar(ListaPendencias &pendencias, const CadastroTabelas &tabelas) const
{
    // The address belongs to the taxpayer's sheet and is no row of a list, hence that sheet's name
    // and item 0.
    ColetorPendencias coletor(pendencias, Contribuinte::Ficha, 0);
    bool exterior = NoExteriorInformado();
    if (!exterior && SemTexto(m_tipoLogradouro))
        coletor.Adicionar(true, "Tipo do Logradouro", " Tipo do logradouro em branco");
    // Either text is enough: an address given only in the complement passes.
    if (SemTexto(m_logradouro) && SemTexto(m_complemento))
        coletor.Adicionar(true, "Nome do Logradouro", "Endereço inválido");
    if (VerificarRepeticao(m_logradouro))
        coletor.Adicionar(true, "Nome do Logradouro", "Logradouro inválido");
    if (VerificarRepeticao(m_complemento))
        coletor.Adicionar(true, "Complemento do Logradouro", "Complemento inválido");
    if (VerificarRepeticao(m_bairro))
        coletor.Adicionar(true, "Bairro", "Bairro inválido");
    if (VerificarRepeticao(m_numero))
        coletor.Adicionar(true, "Número", "Número inválido");
    ValidarLarguras(*this, coletor, exterior);
    if (exterior)
        coletor.Verificar("Cod. EX", [&] { ValidarCodigoExterior(m_codigoExterior, tabelas); });
    else
        coletor.Verificar("UF", [&] { ValidarUF(m_uf.GetCodigo(), tabelas); });
    if (!exterior) {
        coletor.Verificar("CEP", [&] { ValidarCEP(m_cep); });
        // The match with the municipality is a second step with its own message, taken only when
        // there is a CEP to look up.
        if (!m_cep.empty())
            coletor.VerificarComTexto<Ezirk>("CEP", false, "CEP não pertence ao município.", [&] {
                ValidarCEPMunicipio(m_cep, m_municipio.GetCodigo(), tabelas);
            });
    }
    if (exterior && Texto::Aparar(m_cidade).empty())
        coletor.Adicionar(true, "Cidade", "Endereço inválido. Falta nome da cidade");
    // The municipality is judged by its description, so a code without a description still counts
    // as missing.
    if (!exterior && Texto::Aparar(m_municipio.GetDescricao()).empty())
        coletor.Adicionar(true, "Município", "Endereço inválido. Falta nome do município");
    coletor.Verificar("Correio Eletrônico", [&] { ValidarEmail(m_email); });
}

} // namespace zirk
