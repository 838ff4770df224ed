/*
 * Fills the DARF of a late-delivery fine from two text files and hands it to the page shared with
 * the quota DARF. The receipt file gives the due date and the amount of the fine, the delivery
 * file gives the name and phone, and the CPF comes from the caller. Printing and saving to PDF
 * both build the page first, so an error raised while reading stops them before any output starts.
 * No state is kept between calls.
 */
#include "printing/darf/TfrImpressaoDarfMultaRB.h"

#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "printing/common/ArquivoPdf.h"
#include "printing/common/NomeDoDocumento.h"
#include "printing/darf/DadosDarf.h"
#include "printing/darf/TfrImpressaoDarfRB.h"
#include "printing/kit/SaidaImpressora.h"
#include "printing/receipt/TfrImpressaoReciboRB.h"
#include "printing/text/ImpressaoReciboTXT.h"
#include "textformat/declaration/RepositorioDeclaracaoCentralTXT.h"
#include "textformat/kit/DocumentoTXT.h"
#include "textformat/kit/TRegistroTXT.h"

namespace zirk {

using relatorio::Relatorio;

namespace {

// The first record of a code; a file without one raises the text-format error.
std::unique_ptr<ListaRegistros> Registros(RepositorioDeclaracaoCentralTXT &repositorio,
                                          const std::string &codigo, const std::string &arquivo)
{
    // The whole list is returned, not just its first record, because the caller keeps references
    // into it. The check for an empty list is what lets the caller take element 0 without looking.
    auto registros = repositorio.ObterRegistros(codigo);
    if (registros->Vazia())
        throw EInvalido("Registro " + codigo + " não encontrado no arquivo " + arquivo + ".");
    return registros;
}

// "aaaammdd" as "dd/mm/aaaa".
std::string Data(const std::string &aaaammdd)
{
    // The length is checked first so that the three cuts below find their characters; a shorter
    // text would give a date with parts missing.
    if (aaaammdd.size() != 8)
        throw EInvalido("Data de vencimento da multa inválida: " + aaaammdd + ".");
    // For "20070502" the cuts give "02", "05" and "2007", hence "02/05/2007".
    return aaaammdd.substr(6, 2) + "/" + aaaammdd.substr(4, 2) + "/" + aaaammdd.substr(0, 4);
}

} // namespace

DadosDarf TfrImpressaoDarfMultaRB::Ler(const std::string &cpf, const std::string &pasta,
                                       const std::string &arquivo)
{
    // Asked before either file is opened here, so that a receipt without a fine gets its own
    // message and not the one about a missing "NC" record.
    if (!TfrImpressaoReciboRB::TemNotificacaoMulta(pasta, arquivo))
        throw EInvalido(SemNotificacao);
    const std::string nomeRecibo = ImpressaoReciboTXT::ArquivoRecibo(pasta, arquivo);
    RepositorioDeclaracaoCentralTXT recibo(DocumentoTXT::TipoRecibo, nomeRecibo);
    recibo.Abrir();
    const auto notificacoes = Registros(recibo, "NC", nomeRecibo);
    // The record belongs to the list above, which must stay alive until the last field is read.
    const TRegistroTXT &nc = *(*notificacoes)[0];
    const std::string nomeDeclaracao = ImpressaoReciboTXT::ArquivoDeclaracao(pasta, arquivo);
    RepositorioDeclaracaoCentralTXT declaracao(DocumentoTXT::TipoDeclaracao, nomeDeclaracao);
    declaracao.Abrir();
    const auto identificacoes = Registros(declaracao, "16", nomeDeclaracao);
    const TRegistroTXT &declarante = *(*identificacoes)[0];

    DadosDarf dados;
    // A new DadosDarf starts with the period and revenue code of the quota DARF. Both must be
    // replaced by this class's own constants, or the fine would be paid under code 0211 instead of
    // 5320.
    dados.apuracao = PeriodoApuracao;
    dados.codigoReceita = CodigoReceita;
    dados.nome = declarante.ObterCampo("NM_NOME").GetConteudo();
    dados.telefone = declarante.ObterCampo("NR_DDD_TELEFONE").GetConteudo() + "  "
        + declarante.ObterCampo("NR_TELEFONE").GetConteudo();
    dados.cpf = cpf;
    dados.vencimento = Data(nc.ObterCampo("DT_VENCIMENTO").GetConteudo());
    dados.valor = Formatador::FormatarValor(nc.ObterCampo("VR_MULTA").GetConteudoDecimal());
    return dados;
}

Relatorio TfrImpressaoDarfMultaRB::Montar(const std::string &cpf, const std::string &pasta,
                                          const std::string &arquivo)
{
    // The empty quota text leaves blank the line where a quota DARF names its quota.
    return TfrImpressaoDarfRB::Pagina(Ler(cpf, pasta, arquivo), "",
                                      NomeDoDocumento::De(cpf, NomeDoDocumento::DarfMulta));
}

bool TfrImpressaoDarfMultaRB::ImprimirDarfMulta(const std::string &cpf, const std::string &pasta,
                                                const std::string &arquivo,
                                                relatorio::IVisualizacaoImpressao &visualizacao)
{
    return relatorio::SaidaImpressora::Imprimir(Montar(cpf, pasta, arquivo), visualizacao);
}

int TfrImpressaoDarfMultaRB::GravarPdf(const std::string &cpf, const std::string &pasta,
                                       const std::string &arquivo, const std::string &caminho,
                                       const GravacaoSegura &disco)
{
    return ArquivoPdf::Gravar(Montar(cpf, pasta, arquivo), caminho, disco);
}

} // namespace zirk
