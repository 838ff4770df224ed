#include "printing/text/SaidaArquivoTexto.h"

#include "base/text/Cp1252.h"
#include "base/text/Texto.h"
#include "printing/common/ArquivoImpresso.h"

#include <utility>

namespace zirk {

SaidaArquivoTexto::SaidaArquivoTexto(std::string caminho, DestinoTexto::Codificacao codificacao,
                                     TabelaAcentos::Modo acentuacao, GravacaoSegura disco)
    : m_caminho(std::move(caminho))
    , m_codificacao(codificacao)
    , m_acentuacao(acentuacao)
    , m_disco(std::move(disco))
{
}

// The bytes are the printer's: a letter of code page 437 written for "C/ACENTO", or one overstruck with
// its mark, is the letter it prints.
void SaidaArquivoTexto::EscreverLinha(std::string_view bytes)
{
    const std::string utf8 = Texto::Codificar(TabelaAcentos::Texto(bytes, m_acentuacao));
    m_conteudo += m_codificacao == DestinoTexto::Codificacao::Utf8 ? utf8 : Cp1252::DeUtf8(utf8);
    m_conteudo += "\r\n";
}

bool SaidaArquivoTexto::Fechar()
{
    ArquivoImpresso::Gravar(m_caminho, m_conteudo, m_disco);
    return true;
}

} // namespace zirk
