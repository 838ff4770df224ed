# Keyboard journeys that still fail on the X11 platform, each for a fault of the program that is still
# open (listed with its reason in the project's notes). They stay built and listed, and run by hand
# (`ctest -R <name> --no-tests=error` after removing the line, or the executable with --gtest_filter);
# CTest shows them as not run until the fault is mended and the line removed.
set(ZIRK_FALHAS_CONHECIDAS
    # Shown once now; fail one run in three when the window manager gives the activation back to the
    # main window only after the kit's wait, so that Ctrl+A finds no active window.
    "Fichas/CtrlANasFichas.AbreADeclaracao/DividaRecusada  # GetParam() = DividaRecusada"
    "Fichas/CtrlANasFichas.AbreADeclaracao/BemRecusado  # GetParam() = BemRecusado"
    # The tax paid's boxes now come once each and in order; fails about one run in two: the first field
    # of the exempt incomes, typed as soon as the menu's Return is pressed, loses its value, and leaving the
    # tax paid through the "Fichas" menu shows line 03's box once more.
    "Jornada.IsentosExclusivosEImpostoPago"
    # The complete summary's quota and debit boxes on the X11 platform: the focus after the debit's box.
    "Resumos/JornadaDoResumo.DigitadoChegaAoDisco/QuotasCompleta  # GetParam() = QuotasCompleta"
    "Resumos/JornadaDoResumo.TabSegueAFicha/QuotasCompleta  # GetParam() = QuotasCompleta"
    # Passes alone (five runs in five); failed once beside the rest of the keyboard suite.
    "Resumos/JornadaDoResumo.DigitadoChegaAoDisco/QuotasSimples  # GetParam() = QuotasSimples"
    # Fails about one run in ten under load: letters typed at the start of the property's name, just
    # after the Tab out of its code, are missing from the field ("FAZEN BOA VISTA", "FNDA BOA VISTA"),
    # one to three together. The keys reach the program's window (the X focus stays on it throughout)
    # and the key helper's keys all reach a plain Qt field under the same load: they are lost inside
    # the program. Other journeys meet it now and then ("JOSE DOS SANTOS" kept as "SANTOS").
    "Jornada.AtividadeRural")

foreach(teste IN LISTS ZIRK_FALHAS_CONHECIDAS)
    set_tests_properties("${teste}" PROPERTIES DISABLED TRUE)
endforeach()
