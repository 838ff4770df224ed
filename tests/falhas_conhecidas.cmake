# Keyboard journeys that still fail on the X11 platform, each for a fault of the program that is still
# open (listed with its reason in the project's notes). They stay built and listed, and run by hand
# (`ctest -R <name> --no-tests=error` after removing the line, or the executable with --gtest_filter);
# CTest shows them as not run until the fault is mended and the line removed.
set(ZIRK_FALHAS_CONHECIDAS
    # Fails about one run in ten under load: letters typed at the start of the property's name, just
    # after the Tab out of its code, are missing from the field ("FAZEN BOA VISTA", "FNDA BOA VISTA"),
    # one to three together; other journeys meet it now and then ("JOSE DOS SANTOS" kept as "SANTOS").
    # The X focus stays on the program's window and the key helper's keys all reach a plain Qt field
    # under the same load. Traced with an event filter on the application in three runs that failed the
    # same way (the Tab and the Shift after a dependant's code "21"; the "20" of "200" after a Tab; the
    # "1" of the property's code "10", the first key after the menu that opened the sheet closed), the
    # lost keys never reached the program's window: no shortcut override and no key press for them,
    # and no other event of the program's between the keys around them. They go between the
    # X server and Qt's platform layer, below the widgets; keys queued behind a Tab while the program
    # is busy all reach the sheet (TeclasAdianteRural in the gui suite).
    "Jornada.AtividadeRural")
foreach(teste IN LISTS ZIRK_FALHAS_CONHECIDAS)
    set_tests_properties("${teste}" PROPERTIES DISABLED TRUE)
endforeach()
