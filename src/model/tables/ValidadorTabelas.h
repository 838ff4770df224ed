#pragma once

#include <string>

namespace zirk {

class CadastroTabelas;

// The checks of a value against the reference tables, looked up in `tabelas`. A refused CEP raises
// ECepInvalido, a refused code ElementoTabelaInvalidoException; whatever error the tables raise
// passes through.
class ValidadorTabelas
{
public:
    static void ValidarCEPMunicipio(const std::string &cep, const std::string &codigoMunicipio,
                                    const CadastroTabelas &tabelas);
    static void ValidarNaturezaOcupacao(const std::string &codigo, const CadastroTabelas &tabelas);
    static void ValidarOcupacaoPrincipal(const std::string &codigo, const CadastroTabelas &tabelas);
    static void ValidarUF(const std::string &codigo, const CadastroTabelas &tabelas);
    static void ValidarRepresentacao(const std::string &codigo, const CadastroTabelas &tabelas);
    static void ValidarCondicaoExploracao(const std::string &codigo, const CadastroTabelas &tabelas);
    static void ValidarTipoAtividadeRural(const std::string &codigo, const CadastroTabelas &tabelas);
};

} // namespace zirk
