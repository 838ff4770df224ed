/*
 * Keeps a print job's lines on disk in two phases: lines are appended while m_escrita is set, then
 * LerLinhas closes the writer for good and reads the file back.
 */
#include "printing/text/ArquivoTemporario.h"

#include "base/files/LeituraArquivo.h"
#include "model/common/Excecoes.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace zirk {

namespace {

[[noreturn]] void Falhar(int codigo)
{
    throw EInOutError(std::system_category().message(codigo), codigo);
}

} // namespace

std::string ArquivoTemporario::Pasta()
{
    std::error_code erro;
    std::filesystem::path pasta = std::filesystem::temp_directory_path(erro);
    if (erro)
        throw EInOutError(erro.message(), erro.value());
    std::string texto = pasta.string();
    if (texto.back() != '/')
        texto += '/';
    return texto;
}

ArquivoTemporario::ArquivoTemporario()
{
    // mkstemp creates the file exclusively, under a name nobody else holds, for the user only.
    std::string modelo = Pasta() + "~XXXXXX";
    // mkstemp replaces the X's in place, so modelo holds the real path only after this call.
    int descritor = ::mkstemp(modelo.data());
    if (descritor < 0)
        Falhar(errno);
    m_caminho = modelo;
    m_escrita = std::make_unique<SaidaArquivo>(descritor);
}

ArquivoTemporario::~ArquivoTemporario()
{
    m_escrita.reset();
    std::remove(m_caminho.c_str());
}

void ArquivoTemporario::EscreverLinha(std::string_view bytes)
{
    if (!m_escrita)
        Falhar(EBADF);
    m_escrita->EscreverLinha(bytes);
}

std::vector<std::string> ArquivoTemporario::LerLinhas()
{
    if (m_escrita) {
        // Moved out first, so the object counts as closed even if Fechar throws.
        std::unique_ptr<SaidaArquivo> escrita = std::move(m_escrita);
        escrita->Fechar();
    }
    std::string bytes;
    // EIO stands in when errno is 0, so the exception does not carry a success code.
    if (!LeituraArquivo::LerTudo(m_caminho, bytes))
        Falhar(errno != 0 ? errno : EIO);
    const std::vector<std::string_view> linhas = LeituraArquivo::SepararLinhas(bytes);
    // The views point into the local bytes, so they are copied before it goes.
    return {linhas.begin(), linhas.end()};
}

} // namespace zirk
