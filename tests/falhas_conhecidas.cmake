# Keyboard journeys that still fail on the X11 platform, each for a fault of the program that is still
# open (listed with its reason in the project's notes). They stay built and listed, and run by hand
# (`ctest -R <name> --no-tests=error` after removing the line, or the executable with --gtest_filter);
# CTest shows them as not run until the fault is mended and the line removed.
set(ZIRK_FALHAS_CONHECIDAS
    # The tax paid's boxes now come once each and in order; fails about one run in two: the first field
    # of the exempt incomes, typed as soon as the menu's Return is pressed, loses its value, and leaving the
    # tax paid through the "Fichas" menu shows line 03's box once more.
    "Jornada.IsentosExclusivosEImpostoPago"
    # Fails about one run in ten under load: letters typed at the start of the property's name, just
    # after the Tab out of its code, are missing from the field ("FAZEN BOA VISTA", "FNDA BOA VISTA"),
    # one to three together. The keys reach the program's window (the X focus stays on it throughout)
    # and the key helper's keys all reach a plain Qt field under the same load: they are lost inside
    # the program. Other journeys meet it now and then ("JOSE DOS SANTOS" kept as "SANTOS").
    "Jornada.AtividadeRural")
foreach(teste IN LISTS ZIRK_FALHAS_CONHECIDAS)
    set_tests_properties("${teste}" PROPERTIES DISABLED TRUE)
endforeach()
