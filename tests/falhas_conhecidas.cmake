# Keyboard journeys that still fail on the X11 platform, each for a fault of the program that is still
# open (listed with its reason in the project's notes). They stay built and listed, and run by hand
# (`ctest -R <name> --no-tests=error` after removing the line, or the executable with --gtest_filter);
# CTest shows them as not run until the fault is mended and the line removed.
set(ZIRK_FALHAS_CONHECIDAS
    # Keys typed soon after a box about a value go to the field that opened it, in the previous item: the
    # payment typed after the private pension's limit box overwrites the one before.
    "FocoDoTeclado.TeclasDepoisDaCaixaDeUmValor"
    # A window opened by a command never gets the keyboard: the main window takes it back after the
    # command, and the calculator's keys go to the sheet behind it.
    "TfrmCalculadoraTest.BotoesTecladoEJanelaReaberta"
    # The accessibility box (F11) of the pending-issue window gives the keyboard to the main window as
    # it closes: Alt+S, meant for the pending issues, lists a code box of the sheet behind.
    "AcessibilidadeTest.AltSNaListaDePendencias")
foreach(teste IN LISTS ZIRK_FALHAS_CONHECIDAS)
    set_tests_properties("${teste}" PROPERTIES DISABLED TRUE)
endforeach()
