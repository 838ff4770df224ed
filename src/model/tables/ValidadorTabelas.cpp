#include "model/tables/ValidadorTabelas.h"

#include "base/text/NumeroTexto.h"
#include "base/text/Texto.h"
#include "model/common/Excecoes.h"
#include "model/common/Validador.h"
#include "model/tables/CadastroTabelas.h"

namespace zirk {

namespace {

constexpr const char *CepForaMunicipio = "CEP não pertence ao município";

// A table bound that does not convert makes its row count as one that does not match, so that a
// damaged row never turns the check into an unexpected error.
bool CepNaFaixa(long long cep, const Cep &faixa)
{
    auto inicial = NumeroTexto::TextoParaInteiro(faixa.GetCEPInicial());
    auto final_ = NumeroTexto::TextoParaInteiro(faixa.GetCEPFinal());
    return inicial && final_ && *inicial <= cep && cep <= *final_;
}

} // namespace

void ValidadorTabelas::ValidarCEPMunicipio(const std::string &cep, const std::string &codigoMunicipio,
                                           const CadastroTabelas &tabelas)
{
    // Only ECepInvalido leaves this check for bad data (the table's own failures pass through): a
    // CEP that is not a number is refused with the format message, never as a conversion error.
    if (cep.empty() || !Texto::SoDigitos(cep))
        throw ECepInvalido(Validador::CepInvalido);
    auto numero = NumeroTexto::TextoParaInteiro(cep);
    if (!numero) // digits beyond the range of an integer
        throw ECepInvalido(Validador::CepInvalido);

    IteratorCEP faixas = tabelas.ObterCeps();
    while (faixas->TemProximo()) {
        const Cep &faixa = *faixas->Proximo();
        if (Texto::Aparar(faixa.GetCodigoMunicipio()) == codigoMunicipio && CepNaFaixa(*numero, faixa))
            return;
    }
    throw ECepInvalido(CepForaMunicipio);
}

void ValidadorTabelas::ValidarNaturezaOcupacao(const std::string &codigo, const CadastroTabelas &tabelas)
{
    tabelas.VerificarCodigo(codigo, *tabelas.ObterNaturezaOcupacao());
}

void ValidadorTabelas::ValidarOcupacaoPrincipal(const std::string &codigo, const CadastroTabelas &tabelas)
{
    tabelas.VerificarElementoComposto(ElementoTabela(codigo, ""));
}

void ValidadorTabelas::ValidarUF(const std::string &codigo, const CadastroTabelas &tabelas)
{
    tabelas.VerificarCodigo(codigo, *tabelas.ObterUFs());
}

void ValidadorTabelas::ValidarRepresentacao(const std::string &codigo, const CadastroTabelas &tabelas)
{
    Representacao representacao;
    representacao.SetCodigo(codigo);
    tabelas.VerificarRepresentacao(representacao, *tabelas.ObterRepresentacoes());
}

void ValidadorTabelas::ValidarCondicaoExploracao(const std::string &codigo, const CadastroTabelas &tabelas)
{
    tabelas.VerificarCodigo(codigo, *tabelas.ObterCondicoesExploracao());
}

void ValidadorTabelas::ValidarTipoAtividadeRural(const std::string &codigo, const CadastroTabelas &tabelas)
{
    tabelas.VerificarCodigo(codigo, *tabelas.ObterTipoAtividadesRurais());
}

} // namespace zirk
