/*
 * Opens the data folder, asks the disk for its lock and keeps the descriptor until destruction, so
 * the lock lasts as long as the object.
 */
#include "store/core/TravaIndice.h"

#include "base/files/GravacaoSegura.h"
#include "base/messages/ArgumentoMensagem.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/core/TArqTools.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace zirk {

TravaIndice::TravaIndice(const GravacaoSegura &disco, const std::string &dirDados,
                         GravacaoSegura::Espera espera)
    : m_fd(::open(dirDados.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    // Only Ocupada counts as a refusal: after a failed open or another answer of Travar, m_obtida
    // stays true.
    if (m_fd < 0 || disco.Travar(m_fd, dirDados, espera) != GravacaoSegura::Travamento::Ocupada)
        return;
    ::close(std::exchange(m_fd, -1));
    // The descriptor is closed before this point because the throw below leaves the constructor,
    // and the destructor then never runs.
    m_obtida = false;
    if (espera == GravacaoSegura::Espera::Nenhuma)
        return;
    throw ERepositorioXMLError(
        FormatadorMensagem::Formatar(mensagens::xml::IndiceBloqueado,
                                     {TArqTools::ObterNomeArquivoIndice(dirDados),
                                      static_cast<int>(GravacaoSegura::PrazoTrava.count())})
        + " " + mensagens::xml::TenteDeNovoComOIndice);
}

TravaIndice::~TravaIndice()
{
    if (m_fd >= 0)
        ::close(m_fd); // and with it the kernel's lock
}

} // namespace zirk
