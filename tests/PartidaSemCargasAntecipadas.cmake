# Starts the built program to its main window on the offscreen platform, which closes it before it is
# first drawn, and fails when the start read what only drawing needs: a picture (the window's icon and
# the tool bars' pictures load Qt's image plugins when first drawn), or a font beyond the one the menu
# bar measures its captions in (the tree's header is hidden, and Qt measures a header's label in a bold
# font of its own). The loader names every library it loads (LD_DEBUG=files) and Qt every font asked
# for (qt.text.font.match).
#   cmake -DPROGRAMA=<zirk2007> -DPASTA=<scratch folder> -P PartidaSemCargasAntecipadas.cmake
file(REMOVE_RECURSE ${PASTA})
# A run-time folder of its own, so that a copy of the program already running does not take the start.
file(MAKE_DIRECTORY ${PASTA})
file(CHMOD ${PASTA} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=files QT_LOGGING_RULES=qt.text.font.match.debug=true
                        QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${PASTA} ${PROGRAMA} --sair-apos-mostrar
                RESULT_VARIABLE resultado OUTPUT_VARIABLE saida ERROR_VARIABLE registro)
file(REMOVE_RECURSE ${PASTA})
if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "O programa terminou com ${resultado}:\n${saida}")
endif()
if(NOT registro MATCHES "libQt6Widgets" OR NOT registro MATCHES "weight: 400")
    message(FATAL_ERROR "O carregador ou o Qt não registraram a partida:\n${registro}")
endif()
string(REGEX MATCH "[^\n]*/imageformats/[^\n]*" linha "${registro}")
if(linha)
    message(FATAL_ERROR "A partida carregou um plugin de imagens do Qt:\n${linha}")
endif()
string(REGEX MATCHALL "weight: [0-9]+" pesos "${registro}")
list(REMOVE_DUPLICATES pesos)
if(NOT pesos STREQUAL "weight: 400")
    message(FATAL_ERROR "A partida pediu mais de uma fonte: ${pesos}")
endif()
