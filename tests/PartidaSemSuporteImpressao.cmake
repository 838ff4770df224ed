# Starts the built program to its main window and fails when Qt's Print Support was loaded on the way:
# the program opens it from its module at the first print only. The loader names every library it
# loads (LD_DEBUG=files).
#   cmake -DPROGRAMA=<zirk2007> -DPASTA=<scratch folder> -P PartidaSemSuporteImpressao.cmake
file(REMOVE_RECURSE ${PASTA})
# A run-time folder of its own, so that a copy of the program already running does not take the start.
file(MAKE_DIRECTORY ${PASTA})
file(CHMOD ${PASTA} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=files QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${PASTA}
                        ${PROGRAMA} --sair-apos-mostrar
                RESULT_VARIABLE resultado OUTPUT_VARIABLE saida ERROR_VARIABLE carregadas)
file(REMOVE_RECURSE ${PASTA})
if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "O programa terminou com ${resultado}:\n${saida}")
endif()
if(NOT carregadas MATCHES "libQt6Widgets")
    message(FATAL_ERROR "O carregador não listou as bibliotecas do programa:\n${carregadas}")
endif()
string(REGEX MATCH "[^\n]*libQt6PrintSupport[^\n]*" linha "${carregadas}")
if(linha)
    message(FATAL_ERROR "A partida carregou o Print Support do Qt:\n${linha}")
endif()
