#include "printing/text/SaidaArquivo.h"

#include "model/common/Excecoes.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace zirk {

namespace {

[[noreturn]] void FalharComErroDoSistema()
{
    int codigo = errno;
    throw EInOutError(std::system_category().message(codigo), codigo);
}

} // namespace

SaidaArquivo::SaidaArquivo(const std::string &caminho, Abertura abertura)
{
    // A missing port device must not turn into a regular file of the same name.
    int opcoes = O_WRONLY | O_NOCTTY | O_CLOEXEC;
    if (abertura == Abertura::ArquivoNovo)
        opcoes |= O_CREAT | O_TRUNC;
    m_descritor = ::open(caminho.c_str(), opcoes, 0666);
    if (m_descritor < 0)
        FalharComErroDoSistema();
}

SaidaArquivo::SaidaArquivo(int descritor)
    : m_descritor(descritor)
{
}

SaidaArquivo::~SaidaArquivo()
{
    if (m_descritor >= 0)
        ::close(m_descritor);
}

void SaidaArquivo::EscreverLinha(std::string_view bytes)
{
    if (m_descritor < 0)
        throw EInOutError(std::system_category().message(EBADF), EBADF);
    // One write per line, so that a failure is known at the line that caused it.
    std::string linha(bytes);
    linha += "\r\n";
    std::string_view resto(linha);
    while (!resto.empty()) {
        ssize_t n = ::write(m_descritor, resto.data(), resto.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = EIO;
        if (n <= 0)
            FalharComErroDoSistema();
        resto.remove_prefix(static_cast<std::size_t>(n));
    }
}

bool SaidaArquivo::Fechar()
{
    if (m_descritor < 0)
        return true;
    int descritor = m_descritor;
    m_descritor = -1;
    if (::close(descritor) != 0)
        FalharComErroDoSistema();
    return true;
}

} // namespace zirk
