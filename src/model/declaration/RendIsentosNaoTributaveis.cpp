/*
 * Holds the amounts typed on the exempt-income sheet and reports those that cannot stand. The
 * setters bring each value to its stored form and refuse nothing; Validar later reads the stored
 * fields and appends the issues to the caller's list. A value can therefore be stored and still be
 * wrong until Validar is run. The cut to cents made by the setters is what the limit check and the
 * sum of the typed capital-gain exemptions rely on.
 */
#include "model/declaration/RendIsentosNaoTributaveis.h"

#include "base/text/NumeroTexto.h"
#include "base/text/Texto.h"
#include "model/common/ColetorPendencias.h"
#include "model/common/TClasseStr.h"

namespace zirk {

namespace {

// Decimals past the second are dropped, not rounded: 10.239 becomes 10.23. The setters below share
// this function so that their amounts are all cut alike.
double Centavos(double valor)
{
    return TClasseStr::TruncarDuasCasas(valor);
}

// Shared by the sign check and the limit check of the same line, so that both issues name the
// field alike.
const char *const CampoAposentadoria
    = "Parcela  Isenta de Proventos de Aposentadoria, Reserva Remunerada, Reforma e Pensão de Declarante "
      "com 65 Anos ou mais";

} // namespace

// Keeps the first TamanhoDescricao characters and drops the rest without an error; Validar does
// not look at the description.
void RendIsentosNaoTributaveis::SetIsentoDescricao(const std::string &valor)
{
    m_isentoDescricao = Texto::Copiar(valor, 0, TamanhoDescricao);
}

// As in the setters that follow, a negative amount is stored too and is left for Validar to
// report.
void RendIsentosNaoTributaveis::SetIsentoLucros(double valor)
{
    m_isentoLucros = Centavos(valor);
}

void RendIsentosNaoTributaveis::SetIsentoIndenizacao(double valor)
{
    m_isentoIndenizacao = Centavos(valor);
}

void RendIsentosNaoTributaveis::SetIsentoPeculio(double valor)
{
    m_isentoPeculio = Centavos(valor);
}

void RendIsentosNaoTributaveis::SetIsentoAposentadoria(double valor)
{
    m_isentoAposentadoria = Centavos(valor);
}

void RendIsentosNaoTributaveis::SetIsentoPoupanca(double valor)
{
    m_isentoPoupanca = Centavos(valor);
}

void RendIsentosNaoTributaveis::SetIsentoPensao(double valor)
{
    m_isentoPensao = Centavos(valor);
}

void RendIsentosNaoTributaveis::SetIsentoPatrimonio(double valor)
{
    m_isentoPatrimonio = Centavos(valor);
}

void RendIsentosNaoTributaveis::SetIsentoOutros(double valor)
{
    m_isentoOutros = Centavos(valor);
}

void RendIsentosNaoTributaveis::SetIsentoBolsa(double valor)
{
    m_isentoBolsa = Centavos(valor);
}

void RendIsentosNaoTributaveis::SetIsentoSocio(double valor)
{
    m_isentoSocio = Centavos(valor);
}

// This amount and the next three are the terms of CalcularAvisoTotalInformado, which counts on
// their being cut already.
void RendIsentosNaoTributaveis::SetAvisoUnico(double valor)
{
    m_avisoUnico = Centavos(valor);
}

void RendIsentosNaoTributaveis::SetAvisoMoeda(double valor)
{
    m_avisoMoeda = Centavos(valor);
}

void RendIsentosNaoTributaveis::SetAvisoPequeno(double valor)
{
    m_avisoPequeno = Centavos(valor);
}

void RendIsentosNaoTributaveis::SetAvisoOutros(double valor)
{
    m_avisoOutros = Centavos(valor);
}

// The terms were cut one by one, so the sum is not cut again: 10.019 and 20.019 typed are kept as
// 10.01 and 20.01 and add up to 30.02, while cutting their raw sum of 30.038 would give 30.03.
double RendIsentosNaoTributaveis::CalcularAvisoTotalInformado() const
{
    return m_avisoUnico + m_avisoMoeda + m_avisoPequeno + m_avisoOutros;
}

// The checks do not depend on one another, so one call can append several issues, in the order of
// the calls below. They all go under item 0, as the sheet holds a single set of values.
void RendIsentosNaoTributaveis::Validar(ListaPendencias &pendencias) const
{
    ColetorPendencias coletor(pendencias, Ficha, 0);
    coletor.VerificarValorNaoNegativo("Indenizações por Rescisão de Contrato de Trabalho, Inclusive a Título "
                                      "de PDV, e por Acidente de Trabalho; e FGTS ",
                                      Centavos(m_isentoIndenizacao));
    coletor.VerificarValorNaoNegativo("Lucros e Dividendos Recebidos", m_isentoLucros);
    coletor.VerificarValorNaoNegativo(CampoAposentadoria, m_isentoAposentadoria);
    // The limit itself is accepted: 16249.44 passes and 16249.45 is an error. The message formats
    // the same constant, so a new limit changes the check and the text together; the line number 6
    // is fixed text.
    if (m_isentoAposentadoria > LimiteAposentadoria)
        coletor.Adicionar(true, CampoAposentadoria,
                          "O valor da linha 6 não pode ser superior a R$"
                              + NumeroTexto::FormatarPadrao(LimiteAposentadoria, "#,##0.00") + ".");
    coletor.VerificarValorNaoNegativo(
        "Pecúlio Recebido de Entidades de Previdência Privada em Decorrência de "
        "Morte ou Invalidez Permanente",
        m_isentoPeculio);
    coletor.VerificarValorNaoNegativo("Rendimentos de Cadernetas de Poupança e Letras Hipotecárias",
                                      m_isentoPoupanca);
    coletor.VerificarValorNaoNegativo("Pensão, Proventos de Aposentadoria ou Reforma por Moléstia Grave e "
                                      "Aposentadoria ou Reforma por Acidente em Serviço",
                                      m_isentoPensao);
    coletor.VerificarValorNaoNegativo("Rendimento de Sócio ou Titular de Microempresa ou Empresa de Pequeno "
                                      "Porte Optante pelo Simples, exceto Pro Labore, Aluguéis e Serviços "
                                      "Prestados",
                                      m_isentoSocio);
    coletor.VerificarValorNaoNegativo("Bolsa de Estudo e Pesquisa, desde que Não Represente Vantagem ao "
                                      "Doador e não Caracterize Contraprestação de Serviço",
                                      m_isentoBolsa);
    coletor.VerificarValorNaoNegativo("Outros - Especifique", m_isentoOutros);
    coletor.VerificarValorNaoNegativo("Único Imóvel", m_avisoUnico);
    coletor.VerificarValorNaoNegativo("Moeda Estrangeira em Espécie", m_avisoMoeda);
    coletor.VerificarValorNaoNegativo("Bens de Pequeno Valor", m_avisoPequeno);
    coletor.VerificarValorNaoNegativo("Outros Bens Imóveis (Valor da Redução)", m_avisoOutros);
    coletor.VerificarValorNaoNegativo(
        "Transferências Patrimoniais - Doações, Heranças, Meações, e Dissolução "
        "da Sociedade Conjugal ou da Unidade Familiar",
        m_isentoPatrimonio);
    // This is the one amount whose setter does not cut it, so it is checked with all its decimals.
    coletor.VerificarValorNaoNegativo("Rendimento Isento Recebidos pelos Dependentes", m_rendDependentes);
}

} // namespace zirk
