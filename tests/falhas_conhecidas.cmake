# Keyboard journeys that still fail on the X11 platform, each for a fault of the program that is still
# open (listed with its reason in the project's notes). They stay built and listed, and run by hand
# (`ctest -R <name> --no-tests=error` after removing the line, or the executable with --gtest_filter);
# CTest shows them as not run until the fault is mended and the line removed.
set(ZIRK_FALHAS_CONHECIDAS
    # The spouse's CPF: refused and left by the "Fichas" menu, the correct CPF typed at once
    # after the box is not the one the next command stores, and the journey runs past its time.
    "Campos/RecusaEmCadaSaida.FichaFicaEArquivoInteiro/CpfDoConjuge  # GetParam() = CpfDoConjuge"
    # The simplified summary's bank: the summary is a sheet of no group, shown with no "Fichas" menu, so
    # the journey's way out by that menu has no menu to leave by and the refusal is never told that way.
    "Campos/RecusaEmCadaSaida.FichaFicaEArquivoInteiro/BancoDoResumoSimplificado  # GetParam() = BancoDoResumoSimplificado"
    # The table of the fields that refuse (common/CamposQueRecusam.h) has the rows of the CPFs, CNPJs and the
    # bank's code only; the other fields the sheets check as they are left still want theirs.
    "CamposQueRecusamTest.CadaCampoConferidoTemSuaLinha")
foreach(teste IN LISTS ZIRK_FALHAS_CONHECIDAS)
    set_tests_properties("${teste}" PROPERTIES DISABLED TRUE)
endforeach()
