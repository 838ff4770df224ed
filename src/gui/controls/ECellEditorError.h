#pragma once

#include <stdexcept>
#include <string>

namespace zirk {

// Raised when a cell editor is given to a grid other than the one it already serves.
class ECellEditorError : public std::runtime_error
{
public:
    explicit ECellEditorError(const std::string &mensagem)
        : std::runtime_error(mensagem)
    {
    }
};

} // namespace zirk
