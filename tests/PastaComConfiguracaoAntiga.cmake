# Lays out a program folder over one whose settings file an earlier layout wrote with the folder's own
# paths, beside a folder the user chose and a preference: the folder's own paths go, so that the folder
# can be moved; the rest stays as it was.
#   cmake -DZIRK=<zirk.sh> -DCOMPILADO=<folder of the built program> -DPASTA=<scratch folder>
#         -P PastaComConfiguracaoAntiga.cmake
file(REMOVE_RECURSE ${PASTA})
file(MAKE_DIRECTORY ${PASTA})
set(antes "[DirAplicacao]\r\nDir=${PASTA}/\r\n[DirDados]\r\nDir=/home/outra/Dados/\r\n")
string(APPEND antes "[DirTabBases]\r\nDir=${PASTA}/TabelasBase/\r\n[Preferencias]\r\nOrdBemItem=1\r\n")
file(WRITE ${PASTA}/ZIRK2007.INI "${antes}")
execute_process(COMMAND ${ZIRK} pasta ${PASTA} ${COMPILADO} RESULT_VARIABLE resultado OUTPUT_VARIABLE saida
                ERROR_VARIABLE saida)
if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "zirk.sh pasta terminou com ${resultado}:\n${saida}")
endif()
# Compared byte for byte: a text read into a variable loses its carriage returns.
file(READ ${PASTA}/ZIRK2007.INI depois HEX)
set(esperado "[DirDados]\r\nDir=/home/outra/Dados/\r\n[Preferencias]\r\nOrdBemItem=1\r\n")
string(HEX "${esperado}" esperado)
if(NOT depois STREQUAL esperado)
    file(READ ${PASTA}/ZIRK2007.INI texto)
    message(FATAL_ERROR "O arquivo de configuração ficou assim:\n${texto}")
endif()
file(GLOB restos ${PASTA}/.ZIRK2007.INI*)
if(restos)
    message(FATAL_ERROR "Ficaram arquivos temporários: ${restos}")
endif()
file(REMOVE_RECURSE ${PASTA})
