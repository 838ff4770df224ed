#include "printing/declaration/SecoesDaDeclaracao.h"

#include "facade/IFachadaZirk.h"
#include "model/common/DataHora.h"
#include "model/common/Formatador.h"
#include "model/common/IdDeclaracao.h"
#include "model/declaration/Conjuge.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/Endereco.h"
#include "model/declaration/FamiliaRendPJ.h"
#include "model/declaration/RendPJ.h"
#include "printing/EnderecoImpresso.h"
#include "printing/TabelasDasListas.h"
#include "printing/declaration/GradeDaLista.h"
#include "printing/declaration/QuadroDeValores.h"
#include "printing/declaration/TfrImpressaoDeclaracao.h"

namespace zirk {

using namespace relatorio;

namespace {

const char *const TituloPJ = "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR";
const char *const TituloPJDep = "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELOS DEPENDENTES";

std::string SimNao(int resposta)
{
    if (resposta == 1)
        return "SIM";
    if (resposta == 0)
        return "NÃO";
    return {};
}

Banda Titulo(const std::string &titulo, bool dinheiro)
{
    return SecoesDeListas::Titulo(titulo, dinheiro);
}

Secao SemInformacoes(const std::string &nome, const std::string &titulo,
                     const char *texto = "Sem informações")
{
    return SecoesDeListas::SemInformacoes(nome, titulo, texto);
}

} // namespace

SecoesDaDeclaracao::SecoesDaDeclaracao(IFachadaZirk &fachada, const IdDeclaracao &id)
    : m_fachada(fachada)
    , m_id(id)
    , m_rendimentos(fachada, id)
    , m_listas(fachada, id)
    , m_resumos(fachada, id)
{
}

Secao SecoesDaDeclaracao::Identificacao() const
{
    Contribuinte *contribuinte = m_fachada.RecuperarContribuinte(m_id);
    Declaracao *declaracao = m_fachada.RecuperarDeclaracao(m_id);
    const Endereco &endereco = contribuinte->GetEndereco();
    const bool exterior = endereco.NoExteriorInformado();

    const TDateTime nascimento = contribuinte->GetDataNascimento();
    const std::string dataNascimento = nascimento > DataVazia ? DataHora::DataParaTexto(nascimento) : "";
    const bool retificadora = declaracao->GetRetificadora() == 1;

    Banda linhas = Titulo("IDENTIFICAÇÃO DO CONTRIBUINTE", false);
    linhas.push_back(Linha {Celula::Rotulo("CPF: ").Negrito(),
                            Celula::Rotulo(m_id.GetCPFFormatado()).Largura(25),
                            Celula::Rotulo("Nome: ").Negrito(), Celula::Rotulo(m_id.GetNome()).AteOFim()});
    linhas.push_back(Linha {Celula::Rotulo("Data de nascimento: ").Negrito(),
                            Celula::Rotulo(dataNascimento).Largura(25),
                            Celula::Rotulo("Título eleitoral: ").Negrito(),
                            Celula::Rotulo(contribuinte->GetTituloEleitoral()).AteOFim()});
    linhas.push_back(Linha {Celula::Rotulo("Endereço: ").Negrito(),
                            Celula::Rotulo(EnderecoImpresso::TipoLogradouro(endereco.GetTipoLogradouro())
                                           + " " + endereco.GetLogradouro())
                                .AteOFim()});
    linhas.push_back(Linha {
        Celula::Rotulo("Número: ").Negrito(), Celula::Rotulo(endereco.GetNumero()).Largura(25),
        Celula::Rotulo("Complemento: ").Negrito(), Celula::Rotulo(endereco.GetComplemento()).AteOFim()});
    std::vector<Celula> local {Celula::Rotulo("Bairro/Distrito: ").Negrito(),
                               Celula::Rotulo(endereco.GetBairro()).Largura(30)};
    if (exterior) {
        local.push_back(Celula::Rotulo("Cidade:").Negrito());
        local.push_back(Celula::Rotulo(endereco.GetCidade()).Largura(25));
        local.push_back(Celula::Rotulo("País:").Negrito());
        local.push_back(Celula::Rotulo(endereco.GetCodigoPais()).AteOFim());
    } else {
        local.push_back(Celula::Rotulo("Município: ").Negrito());
        local.push_back(Celula::Rotulo(endereco.GetMunicipio().GetDescricao()).AteOFim());
    }
    linhas.push_back(Linha(std::move(local)));
    linhas.push_back(Linha {
        Celula::Rotulo(exterior ? "Cód. Ext.: " : "UF: ").Negrito(),
        Celula::Rotulo(exterior ? endereco.GetCodigoExterior() : endereco.GetUF().GetCodigo()).Largura(15),
        Celula::Rotulo(exterior ? "ZIP:" : "CEP: ").Negrito(),
        Celula::Rotulo(TfrImpressaoDeclaracao::FormatarCEP(endereco.GetCEP())).Largura(20),
        Celula::Rotulo(exterior ? "DDI/Telefone: " : "DDD/Telefone: ").Negrito(),
        Celula::Rotulo(endereco.GetDDDFone()).Largura(8),
        Celula::Rotulo(endereco.GetNumeroFone()).AteOFim()});
    const ElementoTabela &natureza = contribuinte->GetNaturezaOcupacao();
    linhas.push_back(Linha {Celula::Rotulo("Natureza da ocupação: ").Negrito(),
                            Celula::Rotulo(natureza.GetCodigo()).Largura(8),
                            Celula::Rotulo(natureza.GetDescricao()).Quebrando().Moldura().AteOFim()});
    const ElementoTabela &ocupacao = contribuinte->GetOcupacaoPrincipal();
    linhas.push_back(Linha {Celula::Rotulo("Ocupação principal: ").Negrito(),
                            Celula::Rotulo(ocupacao.GetCodigo()).Largura(8),
                            Celula::Rotulo(ocupacao.GetDescricao()).Quebrando().Moldura().AteOFim()});
    linhas.push_back(Linha {Celula::Rotulo("Retificadora? ").Negrito(),
                            Celula::Rotulo(SimNao(declaracao->GetRetificadora())).AteOFim()});
    linhas.push_back(Linha {
        Celula::Rotulo(retificadora ? "Nº do recibo da declaração anterior do exercício de 2007"
                                    : "Nº do recibo da última declaração entregue do exercício de 2006")
            .Negrito(),
        Celula::Rotulo(retificadora ? declaracao->GetNumeroReciboDeclaracaoAnterior()
                                    : declaracao->GetNumeroReciboUltimaDeclaracao())
            .AteOFim()});
    linhas.push_back(
        Linha {Celula::Rotulo("O endereço atual é diferente do constante na última declaração? ").Negrito(),
               Celula::Rotulo(SimNao(declaracao->GetMudancaEndereco())).AteOFim()});
    return Secao("srIdentificacao").Linhas(std::move(linhas)).MantidaJunta();
}

Secao SecoesDaDeclaracao::ImpostoPago() const
{
    auto *completa = dynamic_cast<DeclaracaoCompleta *>(m_fachada.RecuperarDeclaracao(m_id));
    // Each value is read on its own: one that fails stays empty and the others still print.
    const auto valor = LinhaDeValor::LeitoresDe(completa);
    const auto ler = [&valor](double (DeclaracaoCompleta::*leitura)() const) {
        return QuadroDeValores::Ler(valor(leitura));
    };
    Banda linhas = Titulo("IMPOSTO PAGO", true);
    // The two columns of values line up with the money at the right margin of the other boxes.
    linhas.push_back(
        Linha {Celula::Rotulo("Imposto complementar: ").Largura(30),
               Celula::Rotulo(ler(&DeclaracaoCompleta::GetImpostoComplementar)).Largura(15).Direita(),
               Celula::Rotulo("Imposto pago no exterior: ").Em(55).Largura(30),
               Celula::Rotulo(ler(&DeclaracaoCompleta::GetImpostoPagoExterior)).AteOFim().Direita()});
    linhas.push_back(Linha {
        Celula::Rotulo("Imposto de renda na fonte (Operações em bolsa - Lei 11.033, de 2004): ").Largura(85),
        Celula::Rotulo(ler(&DeclaracaoCompleta::GetImpRendaFonteLei)).AteOFim().Direita()});
    return Secao("srImpostoPago").Linhas(std::move(linhas)).MantidaJunta();
}

Secao SecoesDaDeclaracao::RendJuridica(bool dependentes, bool simplificada) const
{
    const std::string titulo = dependentes ? TituloPJDep : TituloPJ;
    Secao substituta = dependentes ? SemInformacoes("srRendJuridicaDepSem", titulo, "Sem Informações")
                                   : SemInformacoes("srRendJuridicaSem", titulo);
    const ColunasDaLista<RendPJ> colunas = TabelasDasListas::RendimentosPJ(!simplificada, dependentes);
    const Colunas grade = GradeDaLista::Grade(colunas);
    auto fonte = GradeDaLista::Fonte(m_fachada.RecuperarRendimentosPJ(m_id, dependentes), colunas);

    const std::string principal
        = Formatador::FormatarNI(m_fachada.ObterCNPJMaiorFontePagadora(m_id, dependentes));
    Banda cabecalho = Titulo(titulo, true);
    cabecalho.push_back(
        Linha {Celula::Rotulo("CNPJ/CPF da principal fonte pagadora: "), Celula::Rotulo(principal)});
    const Banda cabecas = grade.CabecasEmLinhas();
    cabecalho.insert(cabecalho.end(), cabecas.begin(), cabecas.end());
    Banda detalhe;
    if (dependentes)
        detalhe.push_back(Linha {Celula::Rotulo("CPF do dependente: "), Celula::Campo("CPFDep")});
    detalhe.push_back(grade.Campos());
    const auto total = [](double valor) {
        return Celula::Rotulo(Formatador::FormatarValor(valor));
    };
    Banda rodape;
    if (simplificada) {
        rodape.push_back(
            Linha {Celula::Rotulo("TOTAL").Negrito().Largura(60),
                   total(m_fachada.CalcularTotalRendimentosPJ(m_id, dependentes)).Largura(20).Direita(),
                   total(m_fachada.CalcularTotalImpostoRetidoFontePJ(m_id, dependentes)).AteOFim().Direita()}
                .ReguaAcima());
    } else {
        rodape.push_back(Linha {
            Celula::Rotulo("TOTAL").Negrito().Largura(40),
            total(m_fachada.CalcularTotalRendimentosPJ(m_id, dependentes)).Largura(15).Direita(),
            total(m_fachada.CalcularTotalPrevidenciaOficialPJ(m_id, dependentes)).Largura(15).Direita(),
            total(m_fachada.CalcularTotalImpostoRetidoFontePJ(m_id, dependentes)).Largura(15).Direita(),
            total(m_fachada.CalcularTotalDecimoTerceiroPJ(m_id, dependentes)).AteOFim().Direita()}
                             .ReguaAcima());
    }
    Lista lista(dependentes ? "jitpRendJuridicaDep" : "jitpRendJuridica", fonte);
    lista.Cabecalho(std::move(cabecalho)).Detalhe(std::move(detalhe)).Rodape(std::move(rodape));
    Secao secao(std::string(dependentes ? "srRendJuridicaDep" : "srRendJuridica")
                + (simplificada ? "Simpl" : ""));
    secao.ComLista(std::move(lista)).Substituta(std::move(substituta));
    return secao;
}

std::vector<Secao> SecoesDaDeclaracao::Conjuge() const
{
    std::vector<Secao> secoes;
    secoes.push_back(m_listas.Conjuge(false));
    secoes.push_back(m_listas.Conjuge(true));
    secoes.push_back(SemInformacoes("srConjugeSem", "INFORMAÇÕES DO CÔNJUGE"));
    zirk::Conjuge *conjuge = m_fachada.RecuperarConjuge(m_id);
    const bool informados = conjuge && conjuge->GetBensComunsInformados() == 1;
    const bool simplificada = informados && conjuge->GetEhSimplificada() == 1;
    secoes[0].Mostrar(informados && !simplificada);
    secoes[1].Mostrar(simplificada);
    secoes[2].Mostrar(!informados);
    return secoes;
}

} // namespace zirk
