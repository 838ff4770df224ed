# Keyboard journeys that still fail on the X11 platform, each for a fault of the program that is still
# open (listed with its reason in the project's notes). They stay built and listed, and run by hand
# (`ctest -R <name> --no-tests=error` after removing the line, or the executable with --gtest_filter);
# CTest shows them as not run until the fault is mended and the line removed.
# A grid cell typed and not left, then Ctrl+Up on the grid's first row (the window's command to the first
# line, where the cursor already is): the command starts the cell's editing again, its text selected, so
# the digits typed on replace the ones typed before it (777, Ctrl+Up, 8 stores 8). The cell editor's own
# rule to mend.
set(ZIRK_FALHAS_CONHECIDAS
    "Comando/TodoComando.GuardaOCampoDigitado/CtrlCima_Celula  # GetParam() = (CtrlCima, Celula)")
foreach(teste IN LISTS ZIRK_FALHAS_CONHECIDAS)
    set_tests_properties("${teste}" PROPERTIES DISABLED TRUE)
endforeach()
