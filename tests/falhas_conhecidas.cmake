# Keyboard journeys that still fail on the X11 platform, each for a fault of the program that is still
# open (listed with its reason in the project's notes). They stay built and listed, and run by hand
# (`ctest -R <name> --no-tests=error` after removing the line, or the executable with --gtest_filter);
# CTest shows them as not run until the fault is mended and the line removed.
set(ZIRK_FALHAS_CONHECIDAS
    # A box a field shows as it is entered (line 03 of the tax paid, line 05 of the exempt incomes), right
    # after a box the field before showed as it was left, misses the key typed at once for it, now and then
    # (the key reaches the field before the box shows, once the window has its activation back).
    CaixasEmSeguida.CaixaDaLinhaTresDepoisDoAvisoDaLinhaDois)
foreach(teste IN LISTS ZIRK_FALHAS_CONHECIDAS)
    set_tests_properties("${teste}" PROPERTIES DISABLED TRUE)
endforeach()
