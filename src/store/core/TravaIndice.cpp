#include "store/core/TravaIndice.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zirk {

TravaIndice::TravaIndice(const std::string &dirDados)
    : m_fd(::open(dirDados.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (m_fd < 0)
        return;
    while (::flock(m_fd, LOCK_EX) != 0)
        if (errno != EINTR)
            return; // a medium without the kernel's locks
}

TravaIndice::~TravaIndice()
{
    if (m_fd >= 0)
        ::close(m_fd); // and with it the kernel's lock
}

} // namespace zirk
