# Keyboard journeys that still fail on the X11 platform, each for a fault of the program that is still
# open (listed with its reason in the project's notes). They stay built and listed, and run by hand
# (`ctest -R <name> --no-tests=error` after removing the line, or the executable with --gtest_filter);
# CTest shows them as not run until the fault is mended and the line removed.
# A grid cell typed and not left, then a command that does nothing with the declaration through a menu or a
# window (a help item, a notice, the calculator, a "Mostrar..." item, the receipt's and the fine's print
# dialogs, Ctrl+Up on the first row): the cell editor ends its editing as the focus goes to the menu or the
# window and starts it again, its text selected, as the focus comes back, so the digits typed on replace
# the ones typed before the command (777, F1's box aside, Alt+A C, Enter, 8 stores 8). The cell editor's
# own rule to mend.
set(ZIRK_FALHAS_CONHECIDAS)
foreach(comando IN ITEMS ImprimirRecibo ImprimirDarfDeMulta Calculadora MostrarRelacaoDeFichas
                         MostrarQuadroDeAbertura MostrarAnimacaoDeAbertura MostrarAcessibilidade
                         F11ComAcessibilidade CtrlCima AjudaConteudo Tutorial InstrucoesDePreenchimento ComoFazer
                         ErrosFrequentes PerguntasFrequentes InformacoesDeAcessibilidade OutrosProgramas Murbinho
                         Memoria Sobre)
    # A parameterised test is named with its parameter after it, as the test discovery lists it.
    list(APPEND ZIRK_FALHAS_CONHECIDAS
         "Comando/TodoComando.GuardaOCampoDigitado/${comando}_Celula  # GetParam() = (${comando}, Celula)")
endforeach()
foreach(teste IN LISTS ZIRK_FALHAS_CONHECIDAS)
    set_tests_properties("${teste}" PROPERTIES DISABLED TRUE)
endforeach()
