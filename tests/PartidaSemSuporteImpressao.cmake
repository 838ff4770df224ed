# Fails when Qt's Print Support was loaded on the way to the main window: the program opens it from its
# module at the first print only.
#   cmake -DPROGRAMA=<zirk2007> -DPASTA=<scratch folder> -P PartidaSemSuporteImpressao.cmake
include(${CMAKE_CURRENT_LIST_DIR}/PartidaRegistrada.cmake)
string(REGEX MATCH "[^\n]*libQt6PrintSupport[^\n]*" linha "${registro}")
if(linha)
    message(FATAL_ERROR "A partida carregou o Print Support do Qt:\n${linha}")
endif()
