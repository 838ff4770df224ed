#include "gui/GuardaExcecoes.h"

#include "model/common/Excecoes.h"
#include "model/common/TClasseStr.h"

#include <string>

namespace zirk {

GuardaExcecoes::Tratador GuardaExcecoes::InstalarTratador(Tratador tratador)
{
    std::swap(TratadorInstalado(), tratador);
    return tratador;
}

void GuardaExcecoes::Tratar(const std::exception &excecao) noexcept
{
    try {
        if (TratadorInstalado()) {
            TratadorInstalado()(excecao);
            return;
        }
        TClasseStr::GravarLog(std::string("EXCEÇÃO ---> ") + excecao.what());
    } catch (const std::exception &falha) {
        TClasseStr::GravarLog(std::string("EXCEÇÃO ---> ") + falha.what());
    } catch (...) {
        TClasseStr::GravarLog("EXCEÇÃO ---> ");
    }
}

void GuardaExcecoes::TratarDesconhecida() noexcept
{
    Tratar(Exception(""));
}

GuardaExcecoes::Tratador &GuardaExcecoes::TratadorInstalado()
{
    static Tratador tratador;
    return tratador;
}

} // namespace zirk
