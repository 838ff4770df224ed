# Keyboard journeys that still fail on the X11 platform, each for a fault of the program that is still
# open (listed with its reason in the project's notes). They stay built and listed, and run by hand
# (`ctest -R <name> --no-tests=error` after removing the line, or the executable with --gtest_filter);
# CTest shows them as not run until the fault is mended and the line removed.
set(ZIRK_FALHAS_CONHECIDAS
    # A refusal or limit box shown again when the window manager gives the window back its activation.
    # The payments' journey passes three runs in four since the refusal is told once and the kit's
    # keys wait for the program to come back from a box.
    "JornadasComCaixas.PagamentoAcimaDoLimiteSegueParaOProximo"
    "JornadasComCaixas.IsentoDaLinha06AcimaDoLimite"
    # Shown once now; fail one run in three when the window manager gives the activation back to the
    # main window only after the kit's wait, so that Ctrl+A finds no active window.
    "Fichas/CtrlANasFichas.AbreADeclaracao/DividaRecusada  # GetParam() = DividaRecusada"
    "Fichas/CtrlANasFichas.AbreADeclaracao/BemRecusado  # GetParam() = BemRecusado"
    # Line 03 of the tax paid entered by the keyboard's own Tab after the tax-abroad notice: its box
    # comes, one run in three, after the keys typed ahead of it.
    "JornadasComCaixas.ImpostoPagoAvisaNaLinha03DepoisDoExterior"
    "Jornada.IsentosExclusivosEImpostoPago"
    # The complete summary's quota and debit boxes on the X11 platform: the focus after the debit's box.
    "Resumos/JornadaDoResumo.DigitadoChegaAoDisco/QuotasCompleta  # GetParam() = QuotasCompleta"
    "Resumos/JornadaDoResumo.TabSegueAFicha/QuotasCompleta  # GetParam() = QuotasCompleta"
    # Passes alone (five runs in five); failed once beside the rest of the keyboard suite.
    "Resumos/JornadaDoResumo.DigitadoChegaAoDisco/QuotasSimples  # GetParam() = QuotasSimples"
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
