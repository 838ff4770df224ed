# Starts the built program to its main window on the offscreen platform, which closes it before it is
# first drawn, with the loader naming every library it loads (LD_DEBUG=files) and Qt every font asked
# for (qt.text.font.match); both go to the error output, left in `registro`. The start checks include
# this file with PROGRAMA and PASTA (a scratch folder) set.
file(REMOVE_RECURSE ${PASTA})
# A run-time folder of its own, so that a copy of the program already running does not take the start.
file(MAKE_DIRECTORY ${PASTA})
file(CHMOD ${PASTA} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=files QT_LOGGING_RULES=qt.text.font.match.debug=true
                        QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${PASTA} ${PROGRAMA} --sair-apos-mostrar
                RESULT_VARIABLE resultado OUTPUT_VARIABLE saida ERROR_VARIABLE registro)
file(REMOVE_RECURSE ${PASTA})
if(NOT resultado EQUAL 0)
    # The error output without the loader's lines (each begins with the process number), which would
    # bury what the program or a sanitizer said.
    string(REGEX REPLACE "(^|\n) *[0-9]+:[^\n]*" "" erros "${registro}")
    message(FATAL_ERROR "O programa terminou com ${resultado}:\n${saida}\n${erros}")
endif()
if(NOT registro MATCHES "libQt6Widgets")
    message(FATAL_ERROR "O carregador não listou as bibliotecas do programa:\n${registro}")
endif()
