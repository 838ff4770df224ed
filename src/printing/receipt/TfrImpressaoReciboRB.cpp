/*
 * Reads a declaration file and its receipt file into one Arquivos value and turns that value into
 * a report, one function per section. Montar drives this: it calls Ler once, derives the receipt
 * number from the declaration's hash and adds the sections in the order in which they are to
 * appear; printing and PDF output both start from the report it returns. Sections that may not
 * apply are still added, but with their display switched off. The presence of a fine notice is
 * settled by a lenient first reading of the "NC" line, and only then is that line read with its
 * full layout.
 */
#include "printing/receipt/TfrImpressaoReciboRB.h"

#include "base/text/NumeroTexto.h"
#include "base/text/Texto.h"
#include "model/common/ClasseNumeroRecibo.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "model/common/TClasseStr.h"
#include "printing/common/ArquivoPdf.h"
#include "printing/common/CarimboRecepcao.h"
#include "printing/common/EnderecoImpresso.h"
#include "printing/common/NomeDoDocumento.h"
#include "printing/kit/SaidaImpressora.h"
#include "printing/text/ImpressaoReciboTXT.h"
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"
#include "textformat/declaration/RepositorioDeclaracaoCentralTXT.h"
#include "textformat/kit/DocumentoTXT.h"
#include "textformat/kit/TRegistroTXT.h"

#include <filesystem>
#include <memory>

namespace zirk {

using namespace relatorio;

namespace {

constexpr double Metade = 50;
constexpr double ColunaValor = 70;

// Gives the field's text just as the record holds it, padding included; code that has to tell a
// blank field from a filled one trims the result itself.
std::string Campo(const TRegistroTXT &registro, const std::string &nome)
{
    return registro.ObterCampo(nome).GetConteudo();
}

// The formatted amount has no currency sign, so the places that want one put "R$" in front of it.
std::string Dinheiro(const TRegistroTXT &registro, const std::string &nome)
{
    return Formatador::FormatarValor(registro.ObterCampo(nome).GetConteudoDecimal());
}

bool Sim(const TRegistroTXT &registro, const std::string &nome)
{
    return registro.ObterCampo(nome).GetConteudoBooleano();
}

// The records of a code, of which the first is used; a file without one raises the text-format error.
std::unique_ptr<ListaRegistros> Registros(RepositorioDeclaracaoCentralTXT &repositorio,
                                          const std::string &codigo, const std::string &arquivo)
{
    auto registros = repositorio.ObterRegistros(codigo);
    // Raising here guarantees a list with at least one record, which is why Ler can take element 0
    // without a check of its own.
    if (registros->Vazia())
        throw EInvalido("Registro " + codigo + " não encontrado no arquivo " + arquivo + ".");
    return registros;
}

// The first "NC" line read with the layout that keeps only the fiscal-action digit and the rest: a
// line whose rest is blank has no fine notice, and the notice's own layout would refuse its blank
// numbers.
std::unique_ptr<TRegistroTXT> PrimeiraNotificacaoSimples(RepositorioDeclaracaoCentralTXT &recibo)
{
    auto registros = recibo.ObterRegistros("NC", "NP");
    // A receipt without an "NC" line is a normal case and gives null, unlike the mandatory
    // records, whose absence raises an error.
    if (registros->Vazia())
        return nullptr;
    // The result is a separate record filled from the text of the first one. The list is destroyed
    // when this function returns, so a pointer to one of its records could not be handed out.
    auto simples = FabricaDeclaracaoCentralTXT::CriarRegistro(DocumentoTXT::TipoRecibo, "NP");
    simples->LerLinha((*registros)[0]->GerarLinha());
    return simples;
}

bool RestoPreenchido(const TRegistroTXT *simples)
{
    // False covers two cases: no "NC" line at all, and a line that has only blanks after its first
    // digit. Both mean that there is no fine.
    return simples != nullptr && !Texto::Aparar(Campo(*simples, "RESTO")).empty();
}

Celula Legenda(const std::string &texto)
{
    return Celula::Rotulo(texto).Tamanho(6);
}

// Caption and value side by side in the two halves of the width. A value longer than its half (a
// name of 60 characters) wraps inside it and the line grows.
Linha Par(const std::string &rotulo1, const std::string &valor1, const std::string &rotulo2 = {},
          const std::string &valor2 = {})
{
    // Each half gives 18 to the caption and 32 to the value: the first value runs from 18 to 50,
    // the second from 68 to 100. Left out, the second caption and value are empty texts, so a lone
    // field still keeps to the left half.
    return Linha {Legenda(rotulo1).Largura(18), Celula::Rotulo(valor1).Quebrando().Largura(Metade - 18),
                  Legenda(rotulo2).Em(Metade).Largura(18), Celula::Rotulo(valor2).Quebrando().AteOFim()};
}

Linha Valor(const std::string &rotulo, const std::string &valor)
{
    // The amount is set flush right in the space from 70 to 100, so that amounts on consecutive
    // lines align at the margin.
    return Linha {Celula::Rotulo(rotulo).Largura(ColunaValor), Celula::Rotulo(valor).AteOFim().Direita()};
}

// What the receipt shows of the two files: the first "DR", "RC" and, with a fine notice, "NC"
// records (their lists kept alive with them), the first "NC" line read after its fiscal-action digit
// only, and the header's hash.
struct Arquivos
{
    // The raw pointers below lead to records inside these lists. Moving the structure only hands
    // over the lists, so the pointers stay valid, but they must not be used once the structure is
    // gone. After Ler, dr and rc are set; notificacao is null without a fine, and simples is null
    // without an "NC" line.
    std::unique_ptr<ListaRegistros> registrosDR, registrosRC, registrosNC;
    const TRegistroTXT *dr = nullptr;
    const TRegistroTXT *rc = nullptr;
    const TRegistroTXT *notificacao = nullptr;
    std::unique_ptr<TRegistroTXT> simples;
    std::string hash;
};

Arquivos Ler(const std::string &pasta, const std::string &arquivo)
{
    Arquivos lidos;
    const std::string nomeDeclaracao = ImpressaoReciboTXT::ArquivoDeclaracao(pasta, arquivo);
    // Both repositories are local to this function, so whatever the sections need later has to be
    // stored in the result before it returns.
    RepositorioDeclaracaoCentralTXT declaracao(DocumentoTXT::TipoDeclaracao, nomeDeclaracao);
    declaracao.Abrir();
    lidos.registrosDR = Registros(declaracao, "DR", nomeDeclaracao);
    lidos.dr = &*(*lidos.registrosDR)[0];
    // The hash comes from the declaration file, not from the receipt. It serves twice: the receipt
    // number is generated from it, and the stamp prints it under a mask.
    lidos.hash = declaracao.ObterHash();
    const std::string nomeRecibo = ImpressaoReciboTXT::ArquivoRecibo(pasta, arquivo);
    RepositorioDeclaracaoCentralTXT recibo(DocumentoTXT::TipoRecibo, nomeRecibo);
    recibo.Abrir();
    lidos.registrosRC = Registros(recibo, "RC", nomeRecibo);
    lidos.rc = &*(*lidos.registrosRC)[0];
    lidos.simples = PrimeiraNotificacaoSimples(recibo);
    // The full layout is applied only after the lenient reading has found something beyond the
    // first digit. Without this test, a receipt that carries just the fiscal-action digit would
    // fail on its blank numbers instead of printing without a fine.
    if (RestoPreenchido(lidos.simples.get())) {
        lidos.registrosNC = Registros(recibo, "NC", nomeRecibo);
        lidos.notificacao = &*(*lidos.registrosNC)[0];
    }
    return lidos;
}

Secao Cabecalho(const TRegistroTXT &dr)
{
    // One flag selects the form's name, and anything but true gives the simplified one. The fiscal
    // year and calendar year, in contrast, are fixed texts in this section, as they are in the
    // fine notice.
    const std::string modelo = Sim(dr, "IN_COMPLETA") ? "AJUSTE ANUAL COMPLETA" : "AJUSTE ANUAL SIMPLIFICADA";
    Secao secao("srCabecalho");
    secao.Linhas({Linha {Celula::Rotulo("OSTREVIA").Negrito().Largura(Metade),
                         Celula::Rotulo("IMPOSTO DE RENDA - PESSOA FÍSICA").Negrito().AteOFim()},
                  Linha {Celula::Rotulo("SECRETARIA DA DRAVONA").Negrito().Largura(Metade),
                         Celula::Rotulo("EXERCÍCIO 2007").AteOFim()},
                  Linha {Celula::Rotulo("Ano-Calendário 2006").Em(Metade).AteOFim()},
                  Linha {Celula::Rotulo("RECIBO DE ENTREGA DA DECLARAÇÃO DE " + modelo)
                             .Negrito()
                             .Tamanho(10)
                             .AteOFim()
                             .Centro()}});
    return secao;
}

Secao Identificacao(const TRegistroTXT &dr)
{
    Secao secao("srIdentificacao");
    // The blank at the end of "NM_NOME " is part of the name used to look the field up, and
    // Notificacao uses the same spelling. The same goes for "NR_AGENCIA " in the payment section.
    // Trimming these literals would ask the record for a different name.
    secao.Linhas(
        {Linha::Titulo("IDENTIFICAÇÃO DO DECLARANTE"),
         Par("CPF do declarante", Formatador::FormatarCPF(Campo(dr, "NR_CPF")), "Nome do declarante",
             Campo(dr, "NM_NOME ")),
         Par("Endereço", Campo(dr, "TIP_LOGRA") + " " + Campo(dr, "NM_LOGRA"), "Número",
             Campo(dr, "NR_NUMERO")),
         Par("Complemento", Campo(dr, "NM_COMPLEM"), "Bairro/Distrito", Campo(dr, "NM_BAIRRO")),
         Par("CEP", EnderecoImpresso::FormatarCep(Campo(dr, "NR_CEP")), "Município", Campo(dr, "NM_MUNICIP")),
         Par("UF", Campo(dr, "SG_UF"), "Telefone",
             Campo(dr, "NR_DDD_TELEFONE") + " " + Campo(dr, "NR_TELEFONE")),
         Par("Declaração é retificadora?", ImpressaoReciboTXT::Retificadora(dr) ? "SIM" : "NÃO")});
    return secao;
}

Secao Resultado(const TRegistroTXT &dr)
{
    // This section has no display condition: refund and balance due both print whatever their
    // amounts, so a declaration with a refund also shows its balance line.
    Secao secao("srResultado");
    secao.Linhas({Linha {Celula::Rotulo("(Valores em Reais)").AteOFim().Direita()},
                  Valor("TOTAL RENDIMENTOS TRIBUTÁVEIS", Dinheiro(dr, "VR_TOTTRIB")),
                  Valor("IMPOSTO DEVIDO", Dinheiro(dr, "VR_IMPDEV")),
                  Valor("IMPOSTO A RESTITUIR", Dinheiro(dr, "VR_IMPREST")),
                  Valor("SALDO DO IMPOSTO A PAGAR", Dinheiro(dr, "VR_IMPPAGAR")),
                  Linha {Celula::Rotulo("IMPOSTO A PAGAR").Negrito()},
                  Valor("GANHO DE CAPITAL - MOEDA EM ESPÉCIE", Dinheiro(dr, "VR_VCMOEDAEST"))});
    return secao;
}

std::string ComDigito(const TRegistroTXT &dr, const std::string &numero, const std::string &digito)
{
    // Agency "1234" with digit "5" gives "1234-5". The parts are joined as they stand, and the
    // dash is there even if the digit field is blank.
    return Campo(dr, numero) + "-" + Campo(dr, digito);
}

// The refund's bank, the quotas or nothing.
Secao SecaoPagamento(const TRegistroTXT &dr)
{
    Secao secao("srPagamento");
    // A refund is tested first and ends the function, so quotas are not looked at when there is
    // one. The bank fields then describe the account to be credited; further down the same fields
    // describe the account to be debited.
    if (dr.ObterCampo("VR_IMPREST").GetConteudoDecimal() > 0) {
        secao.Linhas({Linha {Celula::Rotulo("RESTITUIÇÃO").Negrito()},
                      Valor("CÓDIGO DO BANCO", Campo(dr, "NR_BANCO")),
                      Valor("AGÊNCIA BANCÁRIA", ComDigito(dr, "NR_AGENCIA ", "NR_DV_AGENCIA")),
                      Valor("CONTA PARA CRÉDITO", ComDigito(dr, "NR_CONTA", "NR_DV_CONTA"))});
        return secao;
    }
    // Zero quotas or one means that there is no instalment plan to describe, so the section stays
    // in the report but hidden. Two is the lowest number that prints.
    if (dr.ObterCampo("NR_QUOTAS").GetConteudoInteiro() < 2) {
        secao.Mostrar(false);
        return secao;
    }
    Banda linhas {Linha {Celula::Rotulo("PARCELAMENTO  (Vencimento da 1ª quota em 30/04/2007)").Negrito()},
                  Valor("NÚMERO DE QUOTAS", Campo(dr, "NR_QUOTAS")),
                  Valor("VALOR DA QUOTA", Dinheiro(dr, "VR_QUOTA"))};
    // A filled bank number is what tells that direct debit was authorised. If it is blank, the
    // section ends after the quota's amount.
    if (!Texto::Aparar(Campo(dr, "NR_BANCO")).empty()) {
        linhas.push_back(
            Linha {Celula::Rotulo("DÉBITO AUTOMÁTICO AUTORIZADO PELO DECLARANTE (a partir da 2ª quota)")});
        linhas.push_back(Valor("CÓDIGO DO BANCO", Campo(dr, "NR_BANCO")));
        linhas.push_back(Valor("AGÊNCIA BANCÁRIA", ComDigito(dr, "NR_AGENCIA ", "NR_DV_AGENCIA")));
        linhas.push_back(Valor("CONTA PARA DÉBITO", ComDigito(dr, "NR_CONTA", "NR_DV_CONTA")));
    }
    secao.Linhas(std::move(linhas));
    return secao;
}

Secao Certificado(const TRegistroTXT &rc)
{
    // The line is obtained first because it also decides the display: an empty text hides the
    // section.
    const std::string linha = CarimboRecepcao::LinhaDoCertificado(rc);
    Secao secao("srAssinatura");
    secao.SemMoldura().Linhas({Linha {Celula::Rotulo(linha).AteOFim()}});
    secao.Mostrar(!linha.empty());
    return secao;
}

Secao AcaoFiscal(const TRegistroTXT *registro)
{
    // The text is the same for every declaration and is set even when the section ends up hidden;
    // the record is consulted only for the display.
    Secao secao("srAcaoFiscal");
    secao.Linhas(
        {Linha {
             Celula::Rotulo("Esta declaração está sendo apresentada após o início de procedimento fiscal.")},
         Linha {Celula::Rotulo(
             "Somente alimentarão a base de dados da DVN as informações das seguintes fichas:")},
         Linha {Celula::Rotulo("1 - IDENTIFICAÇÃO DO CONTRIBUINTE")},
         Linha {Celula::Rotulo("2 - BENS E DIREITOS")}, Linha {Celula::Rotulo("3 - DÍVIDAS E ÔNUS REAIS")},
         Linha {Celula::Rotulo(
             "As demais informações que estão sendo alteradas devem ser entregues à fiscalização.")}});
    // The null test has to come first, since a receipt may have no "NC" line. The digit is
    // compared as trimmed text, so a blank or any value other than "1" leaves the warning out.
    secao.Mostrar(registro != nullptr && Texto::Aparar(Campo(*registro, "IN_ACAOFISCAL")) == "1");
    return secao;
}

std::string CodigoNotificacao(const TRegistroTXT &nc)
{
    const std::string numero = Campo(nc, "NR_DISTRIBUICAO");
    // The dash goes after the twelfth character: "12345678901234" becomes "123456789012-34". A
    // number of twelve characters or fewer is returned unchanged, which avoids a dash with nothing
    // behind it.
    return numero.size() > 12 ? numero.substr(0, 12) + "-" + numero.substr(12) : numero;
}

Secao CodigoDaNotificacao(const TRegistroTXT *nc)
{
    Secao secao("srCodigoNotificacao");
    // The cells are built before the display is decided, so the null case is handled twice: here,
    // to avoid reading through a null pointer, and below, to hide the section.
    secao.Linhas(
        {Linha {Celula::Rotulo("CÓDIGO DA NOTIFICAÇÃO DE MULTA POR ATRASO NA ENTREGA DA DECLARAÇÃO")
                    .Largura(ColunaValor),
                Celula::Rotulo(nc != nullptr ? CodigoNotificacao(*nc) : "").Negrito().AteOFim().Direita()}});
    secao.Mostrar(nc != nullptr);
    return secao;
}

Secao Carimbo(const TRegistroTXT &rc, const std::string &hash, const std::string &numero)
{
    Secao secao("srCarimbo");
    // The reception lines are composed from the receipt record, while the hash and the number go
    // back to the declaration file. The hash is laid out as five pairs joined by points, and the
    // number arrives already formatted from Montar.
    secao.Linhas(
        {Linha {Celula::Rotulo(CarimboRecepcao::LinhaDeRecepcao(rc))},
         Linha {Celula::Rotulo(CarimboRecepcao::LinhaDoAgente())},
         Linha {Celula::Rotulo(CarimboRecepcao::LinhaDoMomento(rc))},
         Linha {Celula::Rotulo(CarimboRecepcao::LinhaDaAssinatura(rc))},
         Linha {Celula::Rotulo(TClasseStr::AplicarMascara(hash, "99.99.99.99.99"))},
         Linha {Celula::Rotulo("Número do Recibo:  ").Negrito(),
                Celula::Rotulo(numero).Negrito().Tamanho(10)},
         Linha {Celula::Rotulo("Esse número deve ser utilizado para retificar esta declaração e para "
                               "acompanhar o processamento")},
         Linha {Celula::Rotulo(std::string("de sua declaração, na página da DVN na Internet no endereço <")
                               + ImpressaoReciboTXT::EnderecoDravona + ">.")}});
    return secao;
}

std::string TextoLegal(const std::string &multa)
{
    // The three paragraphs form one text, parted by blank lines, for a single wrapped and
    // justified cell. The amount passed in must already carry its "R$", whereas the legal minimum
    // gets the sign from the sentence itself.
    return "A entrega da Declaração de Ajuste Anual do Imposto de Renda de Pessoa Física fora do prazo "
           "enseja a "
           "aplicação da multa de um por cento ao mês ou fração de atraso, sobre o imposto de renda devido, "
           "ainda "
           "que integralmente pago, ressalvados os valores mínimo (R$"
        + Formatador::FormatarValor(TfrImpressaoReciboRB::MultaMinima)
        + ") e máximo (20% do imposto devido), fixados em lei.\n\n"
          "Fica o contribuinte acima identificado, com base nos arts. 790 e 964 do Decreto nº 3.000, "
          "de 26 de março de 1999 (Regulamento do Imposto de Renda - RIR/99), e nos arts. 9º, caput, "
          "11 e 23, caput, III e § 2º, III, do Decreto nº 70.235, de 6 de março de 1972, "
          "com as alterações dadas pelos art. 1º da Lei nº 8.748, de 9 de dezembro de 1993, e art. "
          "67 da Lei nº 9532, de 10 de dezembro de 1997, e art. 113 da Lei nº 11.196, de 21 "
          "de novembro de 2005, notificado a recolher, no prazo de quarenta e cinco dias, contado do "
          "recebimento desta notificação (data da entrega da declaração), a importância de "
        + multa
        + ", correspondente à multa por atraso na entrega da Declaração de Rendimentos do exercício de "
        + "2007" + ", ano-calendário de " + "2006" + "."
        + "\n\nCaso o contribuinte não concorde com o presente lançamento, poderá impugná-lo no prazo de "
          "quarenta e cinco dias da data da entrega da declaração, em petição dirigida ao Delegado da "
          "Dravona de Julgamento, protocolizada na unidade da Secretaria da Dravona de "
          "sua jurisdição (arts. 14 a 16 do Decreto nº 70.235, de 1972, com as alterações dadas pelos "
          "art. 1º da Lei nº 8.748, de 1993, art. 67 da Lei nº 9.532, de 1997, e art. 113 da "
          "Lei nº 11.196, de 2005).";
}

// "<devido> x <p>% = R$<p × devido / 100>", p the months of delay up to 20.
std::string Calculo(const TRegistroTXT &dr, const TRegistroTXT &nc)
{
    // The months drive both the printed percentage and the product, and each is limited to 20.
    // With 3 months and a tax of 1000 the product is 30; with 25 months the text says 20% and the
    // product is 200. The legal minimum is not applied to this figure.
    const long long meses = nc.ObterCampo("QT_MESES").GetConteudoInteiro();
    // Up to the limit the percentage repeats the field's own text; only beyond it is the fixed
    // "20" used.
    const std::string percentual = meses > TfrImpressaoReciboRB::MesesMaximos ? "20" : Campo(nc, "QT_MESES");
    // The type is spelled out because the two arguments differ, long long and int, and std::min
    // could not deduce a common one.
    const long long p = std::min<long long>(meses, TfrImpressaoReciboRB::MesesMaximos);
    return Dinheiro(dr, "VR_IMPDEV") + " x " + percentual + "% = R$"
        + Formatador::FormatarValor(static_cast<double>(p) * dr.ObterCampo("VR_IMPDEV").GetConteudoDecimal()
                                    / 100);
}

Secao Notificacao(const Arquivos &lidos, const std::string &numero)
{
    Secao secao("srNotificacao");
    // This test must stay ahead of the references below, which read through the pointer. The other
    // two records need no test, because Ler fails without them.
    if (lidos.notificacao == nullptr) {
        secao.Mostrar(false);
        return secao;
    }
    const TRegistroTXT &dr = *lidos.dr, &rc = *lidos.rc, &nc = *lidos.notificacao;
    // The fine to be paid is the amount stored in the receipt, not the product shown by Calculo,
    // so the two can differ when the legal minimum applies. The same text goes into both fine
    // lines and into the legal paragraphs, which keeps the three in agreement.
    const std::string multa = "R$" + Dinheiro(nc, "VR_MULTA");
    // Code 1 gives the auditor's title, and any other value falls to the technician's. The
    // registration number is appended directly to this text further down.
    const std::string cargo = nc.ObterCampo("NR_CARGO").GetConteudoInteiro() == 1
        ? "AUDITOR FISCAL DA DRAVONA - MATRÍCULA Nº"
        : "TÉCNICO DA DRAVONA - MATRÍCULA Nº";
    secao.MantidaJunta().Linhas({
        Linha::Titulo("NOTIFICAÇÃO DE LANÇAMENTO"),
        Par("CPF do declarante", Formatador::FormatarCPF(Campo(dr, "NR_CPF")), "Nome do declarante",
            Campo(dr, "NM_NOME ")),
        Par("EXERC", "2007", "A.-CALEND.", "2006"),
        Par("LOCAL/MUNICÍPIO", Campo(dr, "NM_MUNICIP"), "DATA/HORA ENTREGA DEC.",
            CarimboRecepcao::DataDeRecepcao(rc) + " " + CarimboRecepcao::HoraDeRecepcao(rc)),
        Par("Nº RECIBO ENTREGA DEC.", numero, "CÓD. NOTIFICAÇÃO", CodigoNotificacao(nc)),
        Linha {
            Celula::Rotulo("DEMONSTRATIVO DE APURAÇÃO DA MULTA POR ATRASO NA ENTREGA (ressalvados os valores "
                           "mínimo e máximo fixado em lei)")
                .Negrito()
                .Quebrando()
                .AteOFim()},
        Valor("Data da entrega da Declaração", CarimboRecepcao::DataDeRecepcao(rc)),
        Valor("Quantidade de meses/fração de atraso", Campo(nc, "QT_MESES")),
        Valor("Imposto Devido", "R$" + Dinheiro(dr, "VR_IMPDEV")),
        Valor("Multa", Calculo(dr, nc)),
        Valor("Multa por Atraso na Entrega da Declaração a pagar", multa),
        Linha {Celula::Rotulo("CRÉDITO TRIBUTÁRIO APURADO").Negrito().Largura(ColunaValor),
               Celula::Rotulo("VALORES EM REAIS").Negrito().AteOFim().Direita()},
        Valor("Multa por Atraso na Entrega da Declaração", multa),
        Linha {Celula::Rotulo(TextoLegal(multa)).Justificada().Quebrando().AteOFim()},
        Linha {Celula::Rotulo(Campo(nc, "NM_DELEGADO")).Centro().AteOFim()},
        Linha {Celula::Rotulo(cargo + Campo(nc, "NM_MATRIC_DELEGADO")).Centro().AteOFim()},
        Linha {Celula::Rotulo(Campo(nc, "TP_DELEGACIA") + " " + Campo(nc, "NM_UA")).Centro().AteOFim()},
    });
    return secao;
}

} // namespace

bool TfrImpressaoReciboRB::TemNotificacaoMulta(const std::string &pasta, const std::string &arquivo)
{
    // Only the receipt file is opened, and the "NC" line is read just with the lenient layout. The
    // answer therefore does not need the declaration file and does not depend on the numbers of
    // the notice being well formed.
    const std::string nomeRecibo = ImpressaoReciboTXT::ArquivoRecibo(pasta, arquivo);
    RepositorioDeclaracaoCentralTXT recibo(DocumentoTXT::TipoRecibo, nomeRecibo);
    recibo.Abrir();
    // The temporary record lives until the end of this expression, long enough for the test to use
    // the bare pointer.
    return RestoPreenchido(PrimeiraNotificacaoSimples(recibo).get());
}

Relatorio TfrImpressaoReciboRB::Montar(const std::string &cpf, const std::string &pasta,
                                       const std::string &arquivo)
{
    // The value must stay in this function until the last section is built, since the sections
    // receive references and pointers to records that it owns.
    const Arquivos lidos = Ler(pasta, arquivo);
    // Formatted once and passed to both the stamp and the fine notice, so that they show the same
    // number.
    const std::string numero = ClasseNumeroRecibo::Formatar(ClasseNumeroRecibo::GerarNumero(lidos.hash));
    // The fiscal-action warning does not depend on a fine. With a notice the fully read record is
    // used; otherwise the lenient one supplies the digit, and it is null when the receipt has no
    // "NC" line.
    const TRegistroTXT *acaoFiscal = lidos.notificacao != nullptr ? lidos.notificacao : lidos.simples.get();
    Relatorio relatorio;
    relatorio.DefinirPapel(Papel::A4());
    relatorio.DefinirNomeDocumento(NomeDoDocumento::De(cpf, NomeDoDocumento::Recibo));
    relatorio.DefinirRodapePagina({});
    // The order of these calls is the order of the sections in the report, and the fine notice has
    // to stay last. Hidden sections are added as well, so no condition is needed here.
    relatorio.Adicionar(Cabecalho(*lidos.dr));
    relatorio.Adicionar(Identificacao(*lidos.dr));
    relatorio.Adicionar(Resultado(*lidos.dr));
    relatorio.Adicionar(CodigoDaNotificacao(lidos.notificacao));
    relatorio.Adicionar(SecaoPagamento(*lidos.dr));
    relatorio.Adicionar(Certificado(*lidos.rc));
    relatorio.Adicionar(AcaoFiscal(acaoFiscal));
    relatorio.Adicionar(Carimbo(*lidos.rc, lidos.hash, numero));
    relatorio.Adicionar(Notificacao(lidos, numero));
    return relatorio;
}

bool TfrImpressaoReciboRB::ImprimirRecibo(const std::string &cpf, const std::string &pasta,
                                          const std::string &arquivo, IVisualizacaoImpressao &visualizacao)
{
    // The report is built before the printer is involved, and the two files are read again at each
    // call.
    return SaidaImpressora::Imprimir(Montar(cpf, pasta, arquivo), visualizacao);
}

int TfrImpressaoReciboRB::GravarPdf(const std::string &cpf, const std::string &pasta,
                                    const std::string &arquivo, const std::string &caminho,
                                    const GravacaoSegura &disco)
{
    // The report is complete before the writer is called, so an error in reading either file
    // leaves this function before the writing starts.
    return ArquivoPdf::Gravar(Montar(cpf, pasta, arquivo), caminho, disco);
}

} // namespace zirk
