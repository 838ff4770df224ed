# Installs the stand-in of the transmission program in a program folder whose settings file holds a
# section Dir and a preference, twice, as `./zirk.sh run` does at every start: the key that names the
# Windows folder goes into the section Dir once, the rest of the file stays as it was, the files the
# person may change are kept, and the transmission program is found through relative paths only.
#   cmake -DZIRK=<zirk.sh> -DCOMPILADO=<folder of the built program> -DPASTA=<scratch folder>
#         -P PastaComTransmissao.cmake
file(REMOVE_RECURSE ${PASTA})
file(MAKE_DIRECTORY ${PASTA})
file(WRITE ${PASTA}/ZIRK2007.INI "[Preferencias]\r\nOrdBemItem=1\r\n[Dir]\r\nOutra=1\r\n")
foreach(vez 1 2)
    foreach(passo pasta velixamar)
        execute_process(COMMAND ${ZIRK} ${passo} ${PASTA} ${COMPILADO} RESULT_VARIABLE resultado
                        OUTPUT_VARIABLE saida ERROR_VARIABLE saida)
        if(NOT resultado EQUAL 0)
            message(FATAL_ERROR "zirk.sh ${passo} terminou com ${resultado}:\n${saida}")
        endif()
    endforeach()
    if(vez EQUAL 1)
        # The person's own clock for the stand-in.
        file(WRITE ${PASTA}/Velixamar/KORVAL21.INI "[Korval]\r\nData=02/05/2007 08:00:00\r\n")
    endif()
endforeach()
# Compared byte for byte: a text read into a variable loses its carriage returns.
function(conferir arquivo esperado)
    file(READ ${PASTA}/${arquivo} obtido HEX)
    string(HEX "${esperado}" esperado)
    if(NOT obtido STREQUAL esperado)
        file(READ ${PASTA}/${arquivo} texto)
        message(FATAL_ERROR "${arquivo} ficou assim:\n${texto}")
    endif()
endfunction()
conferir(ZIRK2007.INI "[Preferencias]\r\nOrdBemItem=1\r\n[Dir]\r\nDirWindows=Windows\r\nOutra=1\r\n")
conferir(Windows/Velixa.ini "[Velixa]\r\nPath=../Velixamar\r\nversao=200702\r\n")
conferir(Velixamar/KORVAL21.INI "[Korval]\r\nData=02/05/2007 08:00:00\r\n")
# The stand-in signs with the folder's own key.
file(READ ${PASTA}/PLIXOR32.INI chave HEX)
file(READ ${PASTA}/Velixamar/PLIXOR32.INI chaveDaTransmissao HEX)
if(NOT chave STREQUAL chaveDaTransmissao)
    message(FATAL_ERROR "O programa de transmissão não tem a chave da pasta do programa")
endif()
if(NOT EXISTS ${PASTA}/Velixamar/libkorval21.so)
    message(FATAL_ERROR "A biblioteca do programa de transmissão não está em ${PASTA}/Velixamar")
endif()
file(GLOB restos ${PASTA}/.ZIRK2007.INI*)
if(restos)
    message(FATAL_ERROR "Ficaram arquivos temporários: ${restos}")
endif()
file(REMOVE_RECURSE ${PASTA})
