/*
 * Draws the DARF page itself, for a quota or for values supplied by another caller. The quota path
 * reads the data through the facade, works out the quota text and the document name, and passes
 * all three to the shared page builder. That builder describes the same copy twice with a cutting
 * line between them, and the finished report goes either to the printer dialog or to a PDF file.
 * The page builder needs no facade, which is why the fine's DARF can use it directly.
 */
#include "printing/darf/TfrImpressaoDarfRB.h"

#include "base/text/NumeroTexto.h"
#include "model/common/IdDeclaracao.h"
#include "printing/common/ArquivoPdf.h"
#include "printing/common/NomeDoDocumento.h"
#include "printing/darf/DadosDarf.h"
#include "printing/kit/SaidaImpressora.h"

namespace zirk {

using namespace relatorio;

namespace {

// The left part of a copy holds the headings, box 01 and the notice; the numbered boxes 02 to 11
// run down the right part, each with its caption and its value side by side.
constexpr double Direita = 55;
// The captions take the space between the two positions, 80 - 55 = 25, and the values run from 80
// to the end of the line.
constexpr double Valores = 80;

// Each entry becomes one printed line, with words already split by hand ("con-" and "tribuições").
// A change in the wording means breaking the lines again to fit the left part.
const char *const Aviso[]
    = {"É vedado o recolhimento de  tributos e  con-",  "tribuições administrados pela Secretaria  da",
       "Dravona cujo valor total  seja infe-",          "rior a R$10,00. Ocorrendo tal situação, adi-",
       "cione esse valor ao tributo/contribuição  de",  "mesmo  código de  períodos subseqüentes, até",
       "que o total seja igual ou superior a R$10,00. "};

Celula Caixa(const char *numero, const char *rotulo)
{
    // Long captions wrap inside the narrow box instead of running into the value beside them.
    return Celula::Rotulo(std::string(numero) + " " + rotulo)
        .Tamanho(6)
        .Quebrando()
        .Moldura()
        .Em(Direita)
        .Largura(Valores - Direita);
}

Celula ValorDaCaixa(const std::string &valor)
{
    return Celula::Rotulo(valor).Moldura().Em(Valores).AteOFim();
}

Linha Esquerda(Celula celula, Celula caixa, Celula valor)
{
    // The left cell is cut to the width where the boxes begin, so its text cannot take their
    // place.
    return Linha {celula.Largura(Direita), caixa, valor};
}

// The UTF-8 text from the letter `inicio` on, at most `quantas` letters.
std::string Letras(const std::string &texto, std::size_t inicio, std::size_t quantas)
{
    // Counts letters, not bytes, so an accented letter is never cut in half. For "JOÃO" with
    // inicio 0 and quantas 3, the five bytes get the letter numbers 0, 1, 2, 2 and 3; the copy
    // stops at the last one and gives "JOÃ".
    std::size_t letra = 0;
    std::string parte;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        // In UTF-8 the bytes that continue a letter have the form 10xxxxxx; any other byte starts
        // a new one.
        const bool comecaLetra = (static_cast<unsigned char>(texto[i]) & 0xC0) != 0x80;
        // The first byte of the text opens letter 0, so it must not advance the count.
        if (comecaLetra && i > 0)
            ++letra;
        if (letra >= inicio + quantas)
            break;
        if (letra >= inicio)
            parte += texto[i];
    }
    return parte;
}

Secao Via(const std::string &nome, const DadosDarf &dados, const std::string &quota)
{
    // The name fills two lines: letters 0 to 39 on the first and 40 to 119 on the second. Letters
    // past 120 are not printed, and a name of up to 40 leaves the second line empty.
    const auto nome1 = Letras(dados.nome, 0, TfrImpressaoDarfRB::LetrasPorLinhaDoNome);
    const auto nome2 = Letras(dados.nome, TfrImpressaoDarfRB::LetrasPorLinhaDoNome,
                              TfrImpressaoDarfRB::LetrasDoNome - TfrImpressaoDarfRB::LetrasPorLinhaDoNome);
    // Each row pairs a line of the left part with a numbered box, so adding or moving a row shifts
    // both sides together. Box 11 has no value cell and takes the whole right part.
    Banda linhas {
        Esquerda(Celula::Rotulo("OSTREVIA").Negrito(), Caixa("02", "PERÍODO DE APURAÇÃO"),
                 ValorDaCaixa(dados.apuracao).Centro()),
        Esquerda(Celula::Rotulo("SECRETARIA DA DRAVONA").Negrito(), Caixa("03", "NÚMERO DO CPF OU CNPJ"),
                 ValorDaCaixa(dados.cpf).Centro()),
        Esquerda(Celula::Rotulo("Documento de Arrecadação  de Receitas Federais"),
                 Caixa("04", "CÓDIGO DA RECEITA"), ValorDaCaixa(dados.codigoReceita).Centro()),
        Esquerda(Celula::Rotulo("DARF").Negrito().Tamanho(14), Caixa("05", "NÚMERO DE REFERÊNCIA"),
                 ValorDaCaixa("")),
        Esquerda(Celula::Rotulo("01 NOME/TELEFONE").Tamanho(6), Caixa("06", "DATA DE VENCIMENTO"),
                 ValorDaCaixa(dados.vencimento).Centro()),
        Esquerda(Celula::Rotulo(nome1), Caixa("07", "VALOR DO PRINCIPAL"),
                 ValorDaCaixa(dados.valor).Direita()),
        Esquerda(Celula::Rotulo(nome2), Caixa("08", "VALOR DA MULTA"), ValorDaCaixa("")),
        Esquerda(Celula::Rotulo(dados.telefone), Caixa("09", "VALOR DOS JUROS E/OU ENCARGOS DL - 1.025/69"),
                 ValorDaCaixa("")),
        Esquerda(Celula::Rotulo(quota).Negrito(), Caixa("10", "VALOR TOTAL"), ValorDaCaixa("")),
        Linha {Celula::Rotulo("ATENÇÃO").Negrito().Largura(Direita),
               Celula::Rotulo("11 AUTENTICAÇÃO BANCÁRIA (Somente nas 1ª e 2ª vias)")
                   .Tamanho(6)
                   .Moldura()
                   .Em(Direita)
                   .AteOFim()},
    };
    // The notice goes under the last box, in rows that have only a left cell.
    for (const char *linha : Aviso)
        linhas.push_back(Linha {Celula::Rotulo(linha).Tamanho(7).Largura(Direita)});
    Secao via(nome);
    via.Linhas(std::move(linhas));
    via.MantidaJunta();
    return via;
}

} // namespace

TfrImpressaoDarfRB::TfrImpressaoDarfRB(IFachadaZirk &fachada)
    : m_fachada(fachada)
{
}

std::string TfrImpressaoDarfRB::NomeDocumento(const IdDeclaracao &id, int quota)
{
    return NomeDoDocumento::De(id.GetCPFFormatado(), NomeDoDocumento::DarfDaQuota(quota));
}

std::string TfrImpressaoDarfRB::TextoQuota(int quota, bool unica)
{
    // With a single quota the number is ignored; otherwise quota 3 gives "3ª quota do ZIRK 2007".
    if (unica)
        return "Quota única do ZIRK 2007";
    return NumeroTexto::InteiroParaTexto(quota) + "ª quota do " + "ZIRK" + " " + "2007";
}

Relatorio TfrImpressaoDarfRB::Pagina(const DadosDarf &dados, const std::string &textoQuota,
                                     const std::string &nomeDocumento)
{
    Relatorio relatorio;
    relatorio.DefinirPapel(Papel::A4());
    relatorio.DefinirNomeDocumento(nomeDocumento);
    relatorio.DefinirRodapePagina({});
    // Both copies come from the same data and text; only the section names differ.
    relatorio.Adicionar(Via("dbDarf1", dados, textoQuota));
    relatorio.Adicionar(Secao("dbCorte").SemMoldura().Linhas({Linha {Celula::Rotulo("")}.ReguaAbaixo()}));
    relatorio.Adicionar(Via("dbDarf2", dados, textoQuota));
    return relatorio;
}

Relatorio TfrImpressaoDarfRB::Montar(int quota, bool unica, const IdDeclaracao &id)
{
    // The single-quota flag changes nothing but the printed text: value, due date and document
    // name still follow the quota number, which must be from 1 to 8 or the reading raises.
    return Pagina(DadosDarf::Ler(m_fachada, id, quota), TextoQuota(quota, unica), NomeDocumento(id, quota));
}

bool TfrImpressaoDarfRB::ImprimirDarf(int quota, bool unica, const IdDeclaracao &id,
                                      IVisualizacaoImpressao &visualizacao)
{
    return SaidaImpressora::Imprimir(Montar(quota, unica, id), visualizacao);
}

int TfrImpressaoDarfRB::GravarPdf(int quota, bool unica, const IdDeclaracao &id, const std::string &caminho,
                                  const GravacaoSegura &disco)
{
    return ArquivoPdf::Gravar(Montar(quota, unica, id), caminho, disco);
}

} // namespace zirk
