#include "printing/text/ImpressaoDeclaracaoTXT.h"

#include "model/common/DataHora.h"
#include "model/common/Formatador.h"
#include "model/common/TClasseStr.h"
#include "model/common/Texto.h"
#include "model/common/Validador.h"
#include "model/declaration/Alimentando.h"
#include "model/declaration/Bem.h"
#include "model/declaration/Conjuge.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/Divida.h"
#include "model/declaration/Eleicao.h"
#include "model/declaration/Endereco.h"
#include "model/declaration/FamiliaBens.h"
#include "model/declaration/FamiliaDependentes.h"
#include "model/declaration/FamiliaDividas.h"
#include "model/declaration/FamiliaEleicoes.h"
#include "model/declaration/FamiliaPagamentos.h"
#include "model/declaration/Inventariante.h"
#include "model/declaration/Ordenacao.h"
#include "model/declaration/Pagamento.h"
#include "printing/EnderecoImpresso.h"

#include <optional>
#include <utility>

namespace zirk {

void ImpressaoDeclaracaoTXT::ImprimirDeclaracaoTexto(std::shared_ptr<IFachadaZirk> fachada,
                                                     const IdDeclaracao &declaracao, const SrVisible *selecao,
                                                     const std::string &acentuacao)
{
    // An exception leaves here with the job neither sent nor freed: the engine is released on
    // unwinding only, nothing reaches the printer.
    auto imp = std::make_unique<ImpTexto>();
    imp->DefinirAcentuacao(acentuacao);
    DefinirCabecalhoDeclaracao(*imp, declaracao);

    const bool todas = selecao == nullptr;
    auto marcada = [&](bool (SrVisible::*flag)() const) {
        return todas || (selecao->*flag)();
    };

    const bool completa = declaracao.GetCompleta();
    auto secao = [&](bool (SrVisible::*flag)() const,
                     void (*imprimir)(ImpTexto &, IFachadaZirk &, const IdDeclaracao &)) {
        if (marcada(flag))
            imprimir(*imp, *fachada, declaracao);
    };

    secao(&SrVisible::GetIdentificacao, &ImprimirIdentificacao);
    // Incomes, tax paid and transports follow here.
    secao(&SrVisible::GetDependentes, &ImprimirDependentes);
    if (completa)
        secao(&SrVisible::GetPagamentos, &ImprimirPagamentos);
    secao(&SrVisible::GetBens, &ImprimirBens);
    secao(&SrVisible::GetDividas, &ImprimirDividas);
    if (marcada(&SrVisible::GetConjugeComp) || marcada(&SrVisible::GetConjugeSimp))
        ImprimirConjuge(*imp, *fachada, declaracao);
    secao(&SrVisible::GetEspolio, &ImprimirEspolio);
    secao(&SrVisible::GetDoacoesCampanha, &ImprimirDoacoesCampanha);
    // The summaries, the rural activity and the variable income follow here.

    imp->EnviarImpressora();
}

std::string ImpressaoDeclaracaoTXT::FormatarCep(const std::string &cep)
{
    if (cep.empty())
        return cep;
    std::string r = cep;
    if (r.size() >= 5)
        r.insert(5, "-");
    if (r.size() >= 2)
        r.insert(2, ".");
    return r;
}

void ImpressaoDeclaracaoTXT::ImprimirRotulo(ImpTexto &imp, const std::string &rotulo,
                                            const std::string &valor, std::size_t largura)
{
    imp.ImprimirTexto(Texto::PreencherDireita(rotulo, largura) + valor);
}

void ImpressaoDeclaracaoTXT::ImprimirValor(ImpTexto &imp, const std::string &rotulo, double valor,
                                           std::size_t largura)
{
    ImprimirRotulo(imp, rotulo, Formatador::FormatarValor(valor), largura);
}

void ImpressaoDeclaracaoTXT::ImprimirItem(ImpTexto &imp, std::initializer_list<const char *> textos,
                                          double valor)
{
    const char *ultimo = *(textos.end() - 1);
    for (const char *texto : textos) {
        if (texto == ultimo)
            ImprimirValor(imp, texto, valor);
        else
            imp.ImprimirTexto(texto);
    }
}

void ImpressaoDeclaracaoTXT::ImprimirBranco(ImpTexto &imp)
{
    imp.ImprimirTexto(" ");
}

void ImpressaoDeclaracaoTXT::ImprimirTitulo(ImpTexto &imp, const std::string &titulo)
{
    imp.ImprimirTraco();
    imp.ImprimirTexto(titulo);
    imp.ImprimirTraco();
}

void ImpressaoDeclaracaoTXT::DefinirCabecalhoDeclaracao(ImpTexto &imp, const IdDeclaracao &declaracao)
{
    imp.LimparCabecalho();
    imp.AdicionarCabecalho("IMPOSTO DE RENDA - PESSOA FÍSICA");
    imp.AdicionarCabecalho("CPF:" + declaracao.GetCPFFormatado());
    imp.AdicionarCabecalho("NOME:" + declaracao.GetNome());
    imp.AdicionarCabecalho("EXERCÍCIO:2007   ANO BASE:2006");
}

namespace {

std::string SimNao(int valor)
{
    return valor == 1 ? "SIM" : "NÃO";
}

// Each item of a list, in the list's order.
template<class Iterador, class Acao> void ParaCadaItem(const Iterador &itens, Acao acao)
{
    for (int i = 0; i < itens.Quantidade(); ++i)
        acao(*itens.GetItem(i));
}

} // namespace

void ImpressaoDeclaracaoTXT::ImprimirIdentificacao(ImpTexto &imp, IFachadaZirk &fachada,
                                                   const IdDeclaracao &declaracao)
{
    Contribuinte &contribuinte = *fachada.RecuperarContribuinte(declaracao);
    const Endereco &endereco = contribuinte.GetEndereco();
    Declaracao &dec = *fachada.RecuperarDeclaracao(declaracao);

    imp.ImprimirTexto("IDENTIFICAÇÃO DO CONTRIBUINTE");
    imp.ImprimirTraco();
    ImprimirRotulo(imp, "CPF", declaracao.GetCPFFormatado());
    imp.ImprimirTexto("Nome: " + declaracao.GetNome());
    if (Validador::DataInformada(contribuinte.GetDataNascimento()))
        ImprimirRotulo(imp, "Data de nascimento", DataHora::DataParaTexto(contribuinte.GetDataNascimento()));
    else
        imp.ImprimirTexto("Data de nascimento");
    ImprimirRotulo(imp, "Título eleitoral", contribuinte.GetTituloEleitoral());
    imp.ImprimirTexto("Endereço : " + EnderecoImpresso::TipoLogradouro(endereco.GetTipoLogradouro()) + " "
                      + endereco.GetLogradouro());
    ImprimirRotulo(imp, "Número", endereco.GetNumero());
    imp.ImprimirTexto("Complemento : " + endereco.GetComplemento());
    imp.ImprimirTexto("Bairro/Distrito: " + endereco.GetBairro());
    if (endereco.GetTipoEndereco() == 1) {
        ImprimirRotulo(imp, "Cód. Ext.", endereco.GetCodigoExterior());
        ImprimirRotulo(imp, "ZIP", FormatarCep(endereco.GetCEP()));
        ImprimirRotulo(imp, "DDI/Telefone", endereco.GetDDDFone() + " " + endereco.GetNumeroFone());
        ImprimirRotulo(imp, "DDI/Fax", endereco.GetDDDFax() + " " + endereco.GetNumeroFax());
        imp.ImprimirTexto("Cidade :" + endereco.GetCidade());
        imp.ImprimirTexto("Estado : " + endereco.GetCodigoExterior());
        imp.ImprimirTexto("País : " + endereco.GetCodigoPais());
    } else {
        imp.ImprimirTexto("Município :" + endereco.GetMunicipio().GetDescricao());
        ImprimirRotulo(imp, "Estado", endereco.GetUF().GetCodigo());
        ImprimirRotulo(imp, "CEP", FormatarCep(endereco.GetCEP()));
    }

    ImprimirBranco(imp);
    imp.ImprimirTexto("NATUREZA DA OCUPAÇÃO");
    imp.ImprimirTexto("Código - Descrição");
    imp.ImprimirTexto(contribuinte.GetNaturezaOcupacao().GetCodigo() + " - "
                      + contribuinte.GetNaturezaOcupacao().GetDescricao());
    ImprimirBranco(imp);
    imp.ImprimirTexto("OCUPAÇÃO PRINCIPAL");
    imp.ImprimirTexto("Código - Descrição");
    imp.ImprimirTexto(contribuinte.GetOcupacaoPrincipal().GetCodigo() + " - "
                      + contribuinte.GetOcupacaoPrincipal().GetDescricao());
    ImprimirBranco(imp);

    const int retificadora = dec.GetRetificadora();
    if (retificadora == 1) {
        ImprimirRotulo(imp, "Retificadora", "SIM");
        imp.ImprimirTexto("Número do recibo da declaração anterior");
        ImprimirRotulo(imp, "exercício de 2007", dec.GetNumeroReciboDeclaracaoAnterior());
    } else {
        if (retificadora == 0)
            ImprimirRotulo(imp, "Retificadora", "NÃO");
        imp.ImprimirTexto("Número do recibo da declaração anterior");
        ImprimirRotulo(imp, "do exercício de 2006", dec.GetNumeroReciboUltimaDeclaracao());
    }

    const int conjunta = dec.GetDeclaracaoConjunta();
    if (conjunta == 0 || conjunta == 1)
        ImprimirRotulo(imp, "Declaração em conjunto", SimNao(conjunta));
    else
        imp.ImprimirTexto("Declaração em conjunto: ");

    const int mudanca = dec.GetMudancaEndereco();
    if (mudanca == 0 || mudanca == 1)
        ImprimirRotulo(imp, "Endereço diferente", SimNao(mudanca));
    else
        imp.ImprimirTexto("Endereço diferente: ");
}

void ImpressaoDeclaracaoTXT::ImprimirDependentes(ImpTexto &imp, IFachadaZirk &fachada,
                                                 const IdDeclaracao &declaracao)
{
    auto dependentes = fachada.RecuperarDependentes(declaracao, OrdemAtual);
    if (dependentes->Quantidade() == 0)
        return;
    ImprimirTitulo(imp, "DEPENDENTES");
    ParaCadaItem(*dependentes, [&](const Dependente &dependente) {
        ImprimirRotulo(imp, "Código", dependente.GetCodigo());
        imp.ImprimirTexto("Nome: " + dependente.GetNome());
        if (Validador::DataInformada(dependente.GetDataNascimento()))
            ImprimirRotulo(imp, "Data Nascimento", DataHora::DataParaTexto(dependente.GetDataNascimento()));
        else
            imp.ImprimirTexto("Data Nascimento");
        ImprimirRotulo(imp, "CPF", Formatador::FormatarCPF(dependente.GetCPF()));
        imp.ImprimirTracejado();
    });
    imp.ImprimirTexto("TOTAL DE DEDUÇÃO COM DEPENDENTES:"
                      + Formatador::FormatarValor(fachada.CalcularDeducaoDependentes(declaracao)));
}

namespace {

// The name of the person a payment is for: an alimentando for alimony (codes 05, 06), a dependant
// for education (03, 04); none when the payment names nobody or its key matches no one.
std::optional<std::string> NomeDoBeneficiario(IFachadaZirk &fachada, const IdDeclaracao &declaracao,
                                              const Pagamento &pagamento)
{
    const std::string &codigo = pagamento.GetCodigo();
    if (codigo == "05" || codigo == "06") {
        if (const Alimentando *a
            = fachada.RecuperarAlimentandoPorChave(declaracao, pagamento.GetChaveDependente()))
            return a->GetNome();
    } else if (codigo == "03" || codigo == "04") {
        if (const Dependente *d
            = fachada.RecuperarDependentePorChave(declaracao, pagamento.GetChaveDependente()))
            return d->GetNome();
    }
    return std::nullopt;
}

} // namespace

void ImpressaoDeclaracaoTXT::ImprimirPagamentos(ImpTexto &imp, IFachadaZirk &fachada,
                                                const IdDeclaracao &declaracao)
{
    auto pagamentos = fachada.RecuperarPagamentos(declaracao, OrdemAtual);
    if (pagamentos->Quantidade() == 0)
        return;
    ImprimirTitulo(imp, "PAGAMENTOS E DOAÇÕES EFETUADOS");
    ParaCadaItem(*pagamentos, [&](const Pagamento &pagamento) {
        ImprimirRotulo(imp, "Código", pagamento.GetCodigo());
        imp.ImprimirTexto("Nome do Beneficiário: " + pagamento.GetNome());
        if (pagamento.GetCodigo() == "18")
            ImprimirRotulo(imp, "NIT", TClasseStr::FormatarNIT(pagamento.GetNIT()));
        else
            ImprimirRotulo(imp, "CPF/CNPJ", Formatador::FormatarNI(pagamento.GetNIBeneficiario()));
        ImprimirValor(imp, "Valor pago", pagamento.GetValorPago());
        ImprimirValor(imp, "Parc. Não dedutível", pagamento.GetValorDedutivel());
        if (const auto nome = NomeDoBeneficiario(fachada, declaracao, pagamento))
            imp.ImprimirTexto("Nome do Dependente/alimentando: " + *nome);
        imp.ImprimirTracejado();
    });
}

void ImpressaoDeclaracaoTXT::ImprimirBens(ImpTexto &imp, IFachadaZirk &fachada,
                                          const IdDeclaracao &declaracao)
{
    // The totals stand at column 46, before the other lines' values.
    constexpr std::size_t LarguraTotais = 45;
    auto bens = fachada.RecuperarBens(declaracao, OrdemAtual);
    if (bens->Quantidade() == 0)
        return;
    ImprimirTitulo(imp, "DECLARAÇÃO DE BENS E DIREITOS");
    ParaCadaItem(*bens, [&](const Bem &bem) {
        ImprimirRotulo(imp, "Código", bem.GetCodigo());
        imp.ImprimirTexto("Discriminação: " + bem.GetDiscriminacao());
        ImprimirBranco(imp);
        if (bem.GetCodigoPais() != 0) {
            imp.ImprimirTexto(" " + std::to_string(bem.GetCodigoPais()) + " "
                              + DescricaoTabela(fachada, bem.GetCodigoPais()));
            ImprimirBranco(imp);
        }
        ImprimirValor(imp, "Situação em 31/12/2005", bem.GetValorAnoAnterior());
        ImprimirValor(imp, "Situação em 31/12/2006", bem.GetValorAnoAtual());
        imp.ImprimirTracejado();
    });
    ImprimirValor(imp, "TOTAL EM 31/12/2005", fachada.CalcularTotalBensAnoAnterior(declaracao),
                  LarguraTotais);
    ImprimirValor(imp, "TOTAL EM 31/12/2006", fachada.CalcularTotalBensAnoAtual(declaracao), LarguraTotais);
}

void ImpressaoDeclaracaoTXT::ImprimirDividas(ImpTexto &imp, IFachadaZirk &fachada,
                                             const IdDeclaracao &declaracao)
{
    auto dividas = fachada.RecuperarDividas(declaracao, OrdemAtual);
    if (dividas->Quantidade() == 0)
        return;
    ImprimirTitulo(imp, "DÍVIDAS E ÔNUS REAIS");
    ParaCadaItem(*dividas, [&](const Divida &divida) {
        ImprimirRotulo(imp, "Código", divida.GetCodigo());
        imp.ImprimirTexto("Discriminação: " + divida.GetDiscriminacao());
        ImprimirValor(imp, "Situação em 31/12/2005", divida.GetValorAnoAnterior());
        ImprimirValor(imp, "Situação em 31/12/2006", divida.GetValorAnoAtual());
        imp.ImprimirTracejado();
    });
    ImprimirValor(imp, "TOTAL EM 31/12/2005", fachada.CalcularTotalDividasAnoAnterior(declaracao));
    ImprimirValor(imp, "TOTAL EM 31/12/2006", fachada.CalcularTotalDividasAnoAtual(declaracao));
}

void ImpressaoDeclaracaoTXT::ImprimirDoacoesCampanha(ImpTexto &imp, IFachadaZirk &fachada,
                                                     const IdDeclaracao &declaracao)
{
    constexpr std::size_t LarguraCnpj = 10;
    auto doacoes = fachada.RecuperarEleicoes(declaracao, OrdemAtual);
    if (doacoes->Quantidade() == 0)
        return;
    ImprimirTitulo(imp, "DOAÇÕES DE CAMPANHA");
    ParaCadaItem(*doacoes, [&](const Eleicao &doacao) {
        ImprimirRotulo(imp, "CNPJ:", doacao.GetNI(), LarguraCnpj);
        imp.ImprimirTexto("NOME DO CANDIDATO, PARTIDO POLÍTICO OU COMITÊ FINANCEIRO: "
                          + doacao.GetDescricao());
        imp.ImprimirTexto("Valor: " + Formatador::FormatarValor(doacao.GetValorDoacao()));
        ImprimirBranco(imp);
        imp.ImprimirTracejado();
    });
}

void ImpressaoDeclaracaoTXT::ImprimirConjuge(ImpTexto &imp, IFachadaZirk &fachada,
                                             const IdDeclaracao &declaracao)
{
    const Conjuge &conjuge = *fachada.RecuperarConjuge(declaracao);
    ImprimirTitulo(imp, "INFORMAÇÕES DO CÔNJUGE");
    ImprimirRotulo(imp, "CPF do cônjuge", conjuge.GetCPFFormatado());
    // Only a spouse who answered "no" to the simplified model shows the short block; an unanswered
    // indicator shows the detailed one.
    if (conjuge.GetEhSimplificada() != 0) {
        ImprimirValor(imp, "Base de cálculo do imposto devido", conjuge.GetBaseCalculo());
        ImprimirValor(imp, "Imposto retido na fonte", conjuge.GetImpostoRetidoFonte());
        ImprimirValor(imp, "Carnê-leão e imposto complementar", conjuge.GetCarneLeao());
        ImprimirValor(imp, "Rendimentos isentos e não-tributáveis", conjuge.GetRendIsentos());
        ImprimirItem(imp, {"Rendimentos sujeitos à tributação", "exclusiva(inclusive 13º salário)"},
                     conjuge.GetRendTribExclusiva());
    } else {
        ImprimirValor(imp, "Base de cálculo", conjuge.GetBaseCalculo());
        ImprimirValor(imp, "Total do imposto pago", conjuge.CalcularTotalImpostoPago());
        ImprimirValor(imp, "Rendimentos isentos e não-tributáveis", conjuge.GetRendIsentos());
        ImprimirValor(imp, "Rendimentos sujeitos à tributação exclusiva", conjuge.GetRendTribExclusiva());
    }
    ImprimirBranco(imp);
    ImprimirValor(imp, "RESULTADO", conjuge.CalcularResultado());
}

void ImpressaoDeclaracaoTXT::ImprimirEspolio(ImpTexto &imp, IFachadaZirk &fachada,
                                             const IdDeclaracao &declaracao)
{
    const Inventariante &inventariante = *fachada.RecuperarInventariante(declaracao);
    ImprimirTitulo(imp, "INVENTARIANTE");
    if (!inventariante.GetCPFInventariante().empty())
        ImprimirRotulo(imp, "CPF do inventariante",
                       Formatador::FormatarCPF(inventariante.GetCPFInventariante()));
    else
        imp.ImprimirTexto("CPF do inventariante:");
    imp.ImprimirTexto("Nome do inventariante: " + inventariante.GetNomeInventariante());
    imp.ImprimirTexto("Endereço do inventariante: " + inventariante.GetEndInventariante());
}

std::string ImpressaoDeclaracaoTXT::DescricaoTabela(IFachadaZirk &fachada, int codigo)
{
    for (const ElementoTabela *pais : fachada.RecuperarTabelaPaises()->GetLista())
        if (CodigoComoInteiro(pais->GetCodigo()) == codigo)
            return pais->GetDescricao();
    return {};
}

} // namespace zirk
