# Fails when a file that the program folder takes from the build names the folder it was built in
# anywhere but in its debugging information (a run path, a fallback, a default): a program folder
# moved away from the build would reach back into it, or into whatever stands at that path then.
#   cmake -DCOMPILADO=<folder of the built program> -DRAIZ=<source folder> -DSAIDA=<build folder>
#         -DPASTA=<scratch folder> -P PastaSemCaminhosDaCompilacao.cmake
file(REMOVE_RECURSE ${PASTA})
file(MAKE_DIRECTORY ${PASTA})
set(achados "")
foreach(nome zirk2007 libplixor32.so libtarvel32.so libzirk_suporte_impressao.so)
    # The debugging information names the sources' folders by design; it is left out.
    execute_process(COMMAND objcopy --strip-debug ${COMPILADO}/${nome} ${PASTA}/${nome}
                    RESULT_VARIABLE resultado ERROR_VARIABLE erro)
    if(NOT resultado EQUAL 0)
        message(FATAL_ERROR "Não foi possível ler ${COMPILADO}/${nome}: ${erro}")
    endif()
    foreach(caminho ${RAIZ} ${SAIDA})
        string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" padrao "${caminho}")
        # Texts of Qt's literals are kept in UTF-16.
        foreach(codificacao UTF-8 UTF-16LE)
            file(STRINGS ${PASTA}/${nome} linhas ENCODING ${codificacao} REGEX "${padrao}")
            foreach(linha ${linhas})
                list(APPEND achados "${nome}: ${linha}")
            endforeach()
        endforeach()
    endforeach()
endforeach()
file(REMOVE_RECURSE ${PASTA})
if(achados)
    # A text that names both the build and the sources, which hold it, is told once.
    list(REMOVE_DUPLICATES achados)
    list(JOIN achados "\n  " achados)
    message(FATAL_ERROR "Arquivos da pasta do programa nomeiam a pasta da compilação:\n  ${achados}")
endif()
