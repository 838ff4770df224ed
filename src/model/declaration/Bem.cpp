#include "model/declaration/Bem.h"

#include "model/common/ColetorPendencias.h"
#include "model/common/RelancarNaFicha.h"
#include "model/tables/CadastroTabelas.h"

namespace zirk {

void Bem::ValidarCodigo(const std::string &codigo) const
{
    RelancarNaFicha<ElementoTabelaInvalidoException>(
        [&] {
            auto &tabelas = CadastroTabelas::Instancia();
            tabelas.VerificarCodigo(codigo, *tabelas.ObterTipoBens());
        },
        "Código de bem/direito em branco ou inválido");
}

void Bem::ValidarDiscriminacao(const std::string &discriminacao) const
{
    if (discriminacao.empty())
        throw EErroZirk("Discriminação do bem não pode ser omitida");
}

void Bem::ValidarCodigoPais(int codigoPais) const
{
    RelancarNaFicha<ElementoTabelaInvalidoException>(
        [&] { CadastroTabelas::Instancia().VerificarPais(std::to_string(codigoPais)); },
        "Código de pais inválido");
}

void Bem::Validar(ListaPendencias &pendencias, int item) const
{
    ColetorPendencias coletor(pendencias, Ficha, item);
    coletor.Verificar("Tipo do Bem ou Direito", [&] {
        ValidarCodigo(m_codigo);
        if ((m_localizacao == Exterior && m_codigo == "61") || (m_localizacao == Brasil && m_codigo == "62"))
            throw EErroZirk("Código do bem incompatível com a localização");
    });
    if (m_localizacao == Exterior)
        coletor.Verificar("Código do país onde se localiza o bem", [&] {
            if (m_codigoPais == 0)
                throw EErroZirk("Falta informar o país de localização do bem");
            ValidarCodigoPais(m_codigoPais);
        });
    coletor.Verificar("Descricao do bem ou direito", [&] { ValidarDiscriminacao(m_discriminacao); });
    if (m_valorAnoAnterior == 0 && m_valorAnoAtual == 0)
        coletor.Adicionar(false, "Valor do Bem ou Direito no ano anterior", "Valor do bem  não informado");
    coletor.VerificarValorNaoNegativo("Valor do Bem ou Direito no ano anterior", m_valorAnoAnterior);
    coletor.VerificarValorNaoNegativo("Valor do Bem ou Direito no ano atual", m_valorAnoAtual);
}

} // namespace zirk
