# Fails when the start to the main window read what only drawing needs: a picture (the window's icon
# and the tool bars' pictures load Qt's image plugins when first drawn), or a font beyond the one the
# menu bar measures its captions in (the tree's header is hidden, and Qt measures a header's label in
# a bold font of its own).
#   cmake -DPROGRAMA=<zirk2007> -DPASTA=<scratch folder> -P PartidaSemCargasAntecipadas.cmake
include(${CMAKE_CURRENT_LIST_DIR}/PartidaRegistrada.cmake)
if(NOT registro MATCHES "weight: 400")
    message(FATAL_ERROR "O Qt não registrou as fontes da partida:\n${registro}")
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
