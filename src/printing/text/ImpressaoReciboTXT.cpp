/*
 * Builds the text-mode delivery receipt from two files: the receipt file gives the reception stamp
 * and tells whether there is a fine notice, and the delivery file gives the declarant, the amounts
 * and the hash behind the receipt number. The public entry sets up one print job and hands it to
 * MontarReciboTexto, which opens both files, fetches the record it needs from each, and then lets
 * the helpers write their blocks from top to bottom. Lines go through the ImpTexto passed from
 * helper to helper, and label lines reuse the declaration's pattern. Printing starts once both
 * records are found, and sending comes last, so an error raised while reading leaves nothing sent.
 */
#include "printing/text/ImpressaoReciboTXT.h"

#include "base/messages/TMsgErro.h"
#include "base/text/Texto.h"
#include "model/common/ClasseNumeroRecibo.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "model/common/TClasseStr.h"
#include "printing/common/CarimboRecepcao.h"
#include "printing/common/EnderecoImpresso.h"
#include "printing/common/NomeDoDocumento.h"
#include "printing/text/ImpTexto.h"
#include "printing/text/ImpressaoDeclaracaoTXT.h"
#include "textformat/declaration/RepositorioDeclaracaoCentralTXT.h"
#include "textformat/kit/ArquivosEntrega.h"
#include "textformat/kit/DocumentoTXT.h"
#include "textformat/kit/TRegistroTXT.h"

namespace zirk {

namespace {

// The folder text: callers pass either the folder, ending in its separator, or the delivery file's
// full path together with its bare name; the second form is reduced to the first.
std::string Pasta(const std::string &pasta, const std::string &arquivo)
{
    // The size test must come first: the subtraction is unsigned, so a folder shorter than the
    // name would wrap to a huge position and compare would throw.
    const bool caminhoCompleto = !arquivo.empty() && pasta.size() >= arquivo.size()
        && pasta.compare(pasta.size() - arquivo.size(), arquivo.size(), arquivo) == 0;
    // With "C:/ent/a.dec" and "a.dec", 12 - 5 leaves the first 7 characters, "C:/ent/". A plain
    // "C:/ent/" does not end in the name and comes back unchanged.
    return caminhoCompleto ? pasta.substr(0, pasta.size() - arquivo.size()) : pasta;
}

// The first record of a code; a file without one raises the text-format error.
const TRegistroTXT &Primeiro(const ListaRegistros &registros, const std::string &codigo,
                             const std::string &arquivo)
{
    if (registros.Vazia())
        throw EInvalido("Registro " + codigo + " não encontrado no arquivo " + arquivo + ".");
    // Later records of the same code are ignored. The reference belongs to the caller's list,
    // which must stay alive while the record is used.
    return *registros[0];
}

// Gives the content without a mask; callers add their own where one is wanted, as for the CPF and
// the CEP.
std::string Campo(const TRegistroTXT &registro, const std::string &nome)
{
    return registro.ObterCampo(nome).GetConteudo();
}

// Amounts are read as decimals, not as the text Campo gives, because the formatter works from the
// number.
std::string Valor(const TRegistroTXT &registro, const std::string &nome)
{
    return Formatador::FormatarValor(registro.ObterCampo(nome).GetConteudoDecimal());
}

// The receipt's label lines: the declaration's pattern with labels of 45 characters.
void Rotulo(ImpTexto &imp, const std::string &rotulo, const std::string &valor = "")
{
    // The width is passed explicitly because the shared pattern defaults to 55. Without a value
    // the line serves as a heading, as "RESTITUIÇÃO" does.
    ImpressaoDeclaracaoTXT::ImprimirRotulo(imp, rotulo, valor, ImpressaoReciboTXT::LarguraRotulo);
}

void Brancos(ImpTexto &imp, int quantidade)
{
    for (int i = 0; i < quantidade; ++i)
        ImpressaoDeclaracaoTXT::ImprimirBranco(imp);
}

void ImprimirIdentificacao(ImpTexto &imp, const TRegistroTXT &dr)
{
    imp.ImprimirTraco();
    imp.ImprimirTexto(Texto::PreencherDireita("OSTREVIA", 40) + "IMPOSTO DE RENDA - PESSOA FISICA ");
    imp.ImprimirTexto(Texto::PreencherDireita("SECRETARIA DA DRAVONA", 40) + "EXERCÍCIO 2007");
    // Forty blanks put this text under the second column, which the two lines above reach by
    // padding their left part to 40.
    imp.ImprimirTexto(std::string(40, ' ') + "Ano-Calendário 2006");
    imp.ImprimirTraco();
    imp.ImprimirTexto(std::string(42, ' '));
    // The model comes from the delivery file: a simplified declaration has a simplified receipt.
    imp.ImprimirTexto(std::string("       RECIBO DE ENTREGA DA DECLARAÇÃO DE AJUSTE ANUAL ")
                      + (dr.ObterCampo("IN_COMPLETA").GetConteudoBooleano() ? "COMPLETA" : "SIMPLIFICADA"));
    imp.ImprimirTraco();
    imp.ImprimirTexto(std::string(42, ' '));
    imp.ImprimirTexto("IDENTIFICAÇÃO DO DECLARANTE                                 ");
    ImpressaoDeclaracaoTXT::ImprimirBranco(imp);
    imp.ImprimirTexto("CPF:" + Formatador::FormatarCPF(Campo(dr, "NR_CPF"))
                      + " NOME:" + Campo(dr, "NM_NOME "));
    imp.ImprimirTexto("ENDEREÇO: " + Campo(dr, "TIP_LOGRA") + " " + Campo(dr, "NM_LOGRA"));
    imp.ImprimirTexto("NUMERO:   " + Campo(dr, "NR_NUMERO") + "   COMPLEMENTO:" + Campo(dr, "NM_COMPLEM"));
    imp.ImprimirTexto("BAIRRO:   " + Campo(dr, "NM_BAIRRO")
                      + "    CEP:" + EnderecoImpresso::FormatarCep(Campo(dr, "NR_CEP")));
    imp.ImprimirTexto("MUNICIPIO:" + Campo(dr, "NM_MUNICIP") + "  UF:" + Campo(dr, "SG_UF"));
    imp.ImprimirTexto("DDD/TELEFONE:" + Campo(dr, "NR_DDD_TELEFONE") + " " + Campo(dr, "NR_TELEFONE"));
    imp.ImprimirTexto(std::string("DECLARAÇÃO É REFITICADORA? ")
                      + (ImpressaoReciboTXT::Retificadora(dr) ? "SIM" : "NÃO"));
    ImpressaoDeclaracaoTXT::ImprimirBranco(imp);
    imp.ImprimirTraco();
}

void ImprimirValores(ImpTexto &imp, const TRegistroTXT &dr)
{
    Rotulo(imp, "TOTAL RENDIMENTOS TRIBUTÁVEIS:", Valor(dr, "VR_TOTTRIB"));
    Rotulo(imp, "IMPOSTO DEVIDO:", Valor(dr, "VR_IMPDEV"));
    Rotulo(imp, "IMPOSTO A RESTITUIR:", Valor(dr, "VR_IMPREST"));
    Rotulo(imp, "SALDO DO IMPOSTO A PAGAR:", Valor(dr, "VR_IMPPAGAR"));
    Rotulo(imp, "IMPOSTO A PAGAR");
    Rotulo(imp, "GANHO DE CAPITAL - MOEDA EM ESPÉCIE:", Valor(dr, "VR_VCMOEDAEST"));
    // A refund takes precedence: the bank lines print and the quotas are not looked at. Otherwise
    // the instalment block needs more than one quota, so 3 quotas print it, while 1 or 0 add
    // nothing after the amounts.
    if (dr.ObterCampo("VR_IMPREST").GetConteudoDecimal() > 0) {
        Rotulo(imp, "RESTITUIÇÃO");
        Rotulo(imp, "CÓDIGO DO BANCO: ", Campo(dr, "NR_BANCO"));
        Rotulo(imp, "AGÊNCIA BANCÁRIA", Campo(dr, "NR_AGENCIA "));
    } else if (dr.ObterCampo("NR_QUOTAS").GetConteudoInteiro() > 1) {
        Rotulo(imp, "PARCELAMENTO  (Vencimento da 1ª quota em 30/04/2007)");
        Rotulo(imp, "NÚMERO DE QUOTAS:", Campo(dr, "NR_QUOTAS"));
        Rotulo(imp, "VALOR DA QUOTA", Valor(dr, "VR_QUOTA"));
    }
}

void ImprimirRecepcao(ImpTexto &imp, const TRegistroTXT &rc)
{
    Brancos(imp, 3);
    imp.ImprimirTracejado();
    // The reception line is optional and is skipped when empty, so no blank line takes its place;
    // the three lines after it do not depend on it.
    if (const std::string recepcao = CarimboRecepcao::LinhaDeRecepcao(rc); !recepcao.empty())
        imp.ImprimirTexto(recepcao);
    imp.ImprimirTexto(CarimboRecepcao::LinhaDoAgente());
    imp.ImprimirTexto(CarimboRecepcao::LinhaDoMomento(rc));
    imp.ImprimirTexto(CarimboRecepcao::LinhaDaAssinatura(rc));
    // Only a CPF or a CNPJ prints here: the text mode leaves a bare number out.
    const std::string signatario = Campo(rc, "NI_ASSINATURA_DECL");
    // The length alone decides: 11 or 14 characters print the certificate line, and an empty field
    // leaves it out.
    if (signatario.size() == 11 || signatario.size() == 14)
        imp.ImprimirTexto(CarimboRecepcao::LinhaDoCertificado(rc));
}

} // namespace

std::string ImpressaoReciboTXT::ArquivoDeclaracao(const std::string &pasta, const std::string &arquivo)
{
    // The name is joined again after Pasta has reduced the folder, so both accepted forms of
    // `pasta` lead to the same path.
    return ArquivosEntrega::Declaracao(Pasta(pasta, arquivo) + arquivo);
}

bool ImpressaoReciboTXT::Retificadora(const TRegistroTXT &dr)
{
    // The converter's result is compared with 1, so whatever else it returns counts as no.
    return TClasseStr::ConverterSNParaLogico(dr.ObterCampo("IN_RETIFICADORA").GetConteudo()) == 1;
}

std::string ImpressaoReciboTXT::ArquivoRecibo(const std::string &pasta, const std::string &arquivo)
{
    // Starts from the same joined path as ArquivoDeclaracao, which keeps the receipt paired with
    // its delivery file.
    return ArquivosEntrega::ReciboExistente(Pasta(pasta, arquivo) + arquivo);
}

bool ImpressaoReciboTXT::ImprimirReciboTexto(ExecucaoImpTexto &execucao, const std::string &cpf,
                                             const std::string &pasta, const std::string &arquivo,
                                             const std::string &acentuacao, const TMsgErro &mensagens)
{
    // The accent setting and the job name must be in place before MontarReciboTexto runs, since
    // that call also sends the job.
    ImpTexto imp(execucao, mensagens);
    imp.DefinirAcentuacao(acentuacao);
    imp.DefinirDocumento(NomeDoDocumento::De(cpf, NomeDoDocumento::Recibo));
    return MontarReciboTexto(imp, pasta, arquivo);
}

// Returns false both for a receipt refused over a fine and for a job the engine did not send;
// errors in the files leave as exceptions, which are not caught here.
bool ImpressaoReciboTXT::MontarReciboTexto(ImpTexto &imp, const std::string &pasta,
                                           const std::string &arquivo)
{
    const std::string nomeRecibo = ArquivoRecibo(pasta, arquivo);
    RepositorioDeclaracaoCentralTXT recibo(DocumentoTXT::TipoRecibo, nomeRecibo);
    recibo.Abrir();
    // One "NC" record is enough to refuse. The check comes before the delivery file is opened, so
    // a fined receipt gets its message whatever the state of that file.
    if (!recibo.ObterRegistros("NC")->Vazia()) {
        imp.Mensagens().MostrarMensagem(MensagemMulta, "", TipoMensagem::Personalizada, BotaoOk);
        return false;
    }
    const std::string nomeDeclaracao = ArquivoDeclaracao(pasta, arquivo);
    RepositorioDeclaracaoCentralTXT declaracao(DocumentoTXT::TipoDeclaracao, nomeDeclaracao);
    declaracao.Abrir();
    // The list stays in a local because `dr` refers to a record inside it and is used until the
    // amounts are printed; the same holds for `rc` below.
    const auto registrosDR = declaracao.ObterRegistros("DR");
    const TRegistroTXT &dr = Primeiro(*registrosDR, "DR", nomeDeclaracao);
    const auto registrosRC = recibo.ObterRegistros("RC");
    const TRegistroTXT &rc = Primeiro(*registrosRC, "RC", nomeRecibo);
    // The number is computed from the delivery file's hash, not read from the receipt file, so a
    // different delivery file would give a different number. It prints twice, after the amounts
    // and again near the end.
    const std::string numero
        = ClasseNumeroRecibo::Formatar(ClasseNumeroRecibo::GerarNumero(declaracao.ObterHash()));

    imp.LimparCabecalho();
    ImprimirIdentificacao(imp, dr);
    ImprimirValores(imp, dr);
    imp.ImprimirTexto(numero);
    ImprimirRecepcao(imp, rc);
    Brancos(imp, 3);
    imp.ImprimirTracejado();
    ImpressaoDeclaracaoTXT::ImprimirBranco(imp);
    imp.ImprimirTexto("   NUMERO DO RECIBO: " + numero);
    imp.ImprimirTexto("Esse número deve ser utilizado para retificar esta declaração e para");
    imp.ImprimirTexto("acompanhar o processamento de sua declaração, na página da DVN na ");
    imp.ImprimirTexto(std::string("Internet no endereço <") + EnderecoDravona + ">.");
    // The engine's answer becomes the method's result; any new line has to be written before this
    // call to be part of the job.
    return imp.EnviarImpressora();
}

} // namespace zirk
