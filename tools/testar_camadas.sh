#!/usr/bin/env bash
# Proves that the layer check refuses each forbidden include: for every row, a scratch tree holding one
# source file passes the check, and fails it, naming that file, once the file includes the row's
# header; the includes the rules allow (the composition root's) still pass.
set -euo pipefail
VERIFICAR="$(cd "$(dirname "$0")" && pwd)/verificar_camadas.sh"

# One row per rule: a file of the scratch tree under src/ | the header it includes, or the whole include
# line when it starts with "#" or holds a blank (lines of code around it, or a comment; "\n" between
# lines) | what the check must say ("sozinho": the file is refused where it stands, with no include of
# its own). The rows that pass show the check is no wall that refuses everything.
REGRAS=(
    "operations/delivery/Rascunho.cpp|printing/text/ImpTexto.h|falha"
    "operations/imports/Rascunho.cpp|printing/receipt/TfrImpressaoReciboRB.h|falha"
    "gui/sheets/Rascunho.cpp|gui/mainwindow/TFMPrincipal.h|falha"
    "gui/operations/Rascunho.cpp|gui/mainwindow/TFMPrincipal.h|falha"
    "gui/notices/Rascunho.cpp|gui/mainwindow/TFMPrincipal.h|falha"
    "gui/mainwindow/Rascunho.cpp|gui/mainwindow/TFMPrincipal.h|falha"
    "gui/common/Rascunho.cpp|gui/mainwindow/ServicosPrograma.h|falha"
    "gui/mainwindow/Rascunho.cpp|gui/mainwindow/ServicosPrograma.h|passa"
    "gui/common/Rascunho.cpp|store/core/ERepositorioXMLError.h|falha"
    "gui/sheets/Rascunho.h|store/core/IRepositorioZirkXML.h|falha"
    "gui/common/Rascunho.cpp|facade/FabricaZirk.h|falha"
    "gui/operations/Rascunho.cpp|facade/FachadaZirk.h|falha"
    "operations/declarations/Rascunho.cpp|facade/FabricaZirk.h|falha"
    "gui/mainwindow/AplicacaoZirk.cpp|gui/mainwindow/TFMPrincipal.h|passa"
    "gui/mainwindow/AplicacaoZirk.cpp|facade/FabricaZirk.h|passa"
    "gui/sheets/Rascunho.cpp|facade/IFachadaZirk.h|passa"
    "operations/imports/Rascunho.cpp|store/core/ERepositorioXMLError.h|passa"
    "gui/notices/Rascunho.cpp|#include <gui/mainwindow/TFMPrincipal.h>|falha"
    "model/declaration/Rascunho.h|#include <store/core/IRepositorioZirkXML.h>|falha"
    "operations/delivery/Rascunho.cpp|#  include \"printing/text/ImpTexto.h\"|falha"
    "gui/sheets/Rascunho.cpp|#include  \"gui/mainwindow/TFMPrincipal.h\"|falha"
    "textformat/kit/Rascunho.cpp|  #include \"gui/sheets/kit/TFrameGenerico.h\"|falha"
    "gui/sheets/Rascunho.cpp|#include \"../TFMPrincipal.h\"|falha"
    "gui/sheets/Rascunho.cpp|#include \"gui/sheets/../TFMPrincipal.h\"|falha"
    "gui/controls/Rascunho.cpp|gui/common/AjudaZirk.h|falha"
    "gui/common/Rascunho.h|gui/operations/TfmAbrirDeclaracao.h|falha"
    "gui/common/Rascunho.h|gui/pending/FmPendenciaU.h|falha"
    "gui/notices/Rascunho.cpp|gui/sheets/kit/TFrameGenerico.h|falha"
    "gui/imports/Rascunho.h|gui/sheets/kit/TFrameGenerico.h|falha"
    "gui/sheets/kit/Rascunho.cpp|gui/operations/TfrImpExercAnterior.h|falha"
    "gui/sheets/kit/Rascunho.cpp|gui/sheets/capitalgains/GCTools.h|falha"
    "gui/sheets/rural/Rascunho.cpp|gui/operations/TfmAbrirDeclaracao.h|falha"
    "gui/pending/Rascunho.cpp|gui/printing/TfrImpressao.h|falha"
    "gui/operations/Rascunho.cpp|gui/printing/TfrImpressao.h|falha"
    "gui/printing/Rascunho.cpp|gui/mainwindow/CatalogoFichas.h|falha"
    "gui/semlugar/Rascunho.cpp||sozinho"
    "gui/Rascunho.cpp||sozinho"
    "gui/Rascunho.h||sozinho"
    "gui/common/Rascunho.cpp|gui/Rascunho.h|falha"
    "gui/sheets/Rascunho.hpp|gui/mainwindow/TFMPrincipal.h|falha"
    "gui/controls/Rascunho.inl|gui/common/AjudaZirk.h|falha"
    "operations/imports/Rascunho.inl|printing/text/ImpTexto.h|falha"
    "model/common/Rascunho.hpp|#include <QString>|falha"
    "gui/common/Rascunho.cpp|gui/controls/TGridBox.h|passa"
    "gui/sheets/kit/Rascunho.cpp|gui/imports/PassoImportacao.h|passa"
    "gui/sheets/rural/Rascunho.cpp|gui/imports/FMImportacaoAtividadeRural.h|passa"
    "gui/operations/Rascunho.cpp|gui/pending/FmPendenciaU.h|passa"
    "gui/printing/Rascunho.cpp|gui/operations/TfrListaIdDeclaracoes.h|passa"
    "gui/controls/Rascunho.cpp|#include <QWidget>|passa"
    "model/common/Rascunho.cpp|#include <vector>|passa"
    "model/common/Rascunho.cpp|#include <emmintrin.h>|passa"
    "model/declaration/Rascunho.h|#include <pugixml.hpp>|falha"
    "model/common/Rascunho.cpp|#include <unistd.h>|falha"
    "model/tables/Rascunho.inl|#include <zlib.h>|falha"
    "model/common/Rascunho.cpp|model/tables/CadastroTabelas.h|falha"
    "model/common/Rascunho.cpp|model/kit/NaDeclaracao.h|falha"
    "model/kit/Rascunho.h|model/tables/CadastroTabelas.h|falha"
    "model/tables/Rascunho.h|model/declaration/Declaracao.h|falha"
    "model/rural/Rascunho.cpp|model/capitalgains/FamiliaGanhosCapital.h|falha"
    "model/foreigncurrency/Rascunho.inl|model/declaration/Declaracao.h|falha"
    "model/semlugar/Rascunho.cpp||sozinho"
    "model/common/Rascunho.cpp|model/semlugar/Rascunho.h|falha"
    "model/Rascunho.cpp||sozinho"
    "store/core/Rascunho.cpp|store/rural/FabricaAtividadeRural.h|falha"
    "store/core/Rascunho.h|store/kit/ListaXML.h|falha"
    "store/kit/Rascunho.h|store/declaration/RendPJXML.h|falha"
    "store/variableincome/Rascunho.cpp|store/rural/FabricaAtividadeRural.h|falha"
    "store/Rascunho.h||sozinho"
    "model/tables/Rascunho.h|model/kit/NaDeclaracao.h|passa"
    "model/rural/Rascunho.cpp|model/tables/CadastroTabelas.h|passa"
    "model/declaration/Rascunho.cpp|model/rural/AtividadeRural.h|passa"
    "store/rural/Rascunho.cpp|store/kit/ListaXML.h|passa"
    "store/declaration/Rascunho.cpp|store/variableincome/RendaVariavelXML.h|passa"
    "base/Rascunho.cpp|model/common/IdDeclaracao.h|falha"
    "base/settings/Rascunho.h|store/core/IRepositorioZirkXML.h|falha"
    "base/text/Rascunho.cpp|#include <model/common/Excecoes.h>|falha"
    "base/Rascunho.h|#include <QString>|falha"
    "base/files/Rascunho.cpp|pugixml.hpp|falha"
    "base/settings/Rascunho.cpp|base/files/GravacaoSegura.h|passa"
    "model/common/Rascunho.cpp|base/settings/TIni.h|passa"
    "textformat/kit/Rascunho.cpp|textformat/declaration/LayoutsZirk.h|falha"
    "textformat/kit/Rascunho.h|textformat/checksum/HashAdaptor.h|falha"
    "textformat/checksum/Rascunho.cpp|textformat/kit/DocumentoTXT.h|falha"
    "textformat/capitalgains/Rascunho.cpp|textformat/foreigncurrency/LeitorVariacaoCambial.h|falha"
    "textformat/foreigncurrency/Rascunho.h|textformat/declaration/FabricaDeclaracaoCentralTXT.h|falha"
    "textformat/semlugar/Rascunho.cpp||sozinho"
    "textformat/Rascunho.cpp||sozinho"
    "textformat/Rascunho.h||sozinho"
    "textformat/capitalgains/Rascunho.cpp|textformat/kit/CampoTXT.h|passa"
    "textformat/declaration/Rascunho.cpp|textformat/capitalgains/LeitorGanhoCapital.h|passa"
    "textformat/declaration/Rascunho.cpp|textformat/checksum/HashAdaptor.h|passa"
    "printing/text/Rascunho.cpp|printing/declaration/SecoesDeListas.h|falha"
    "printing/declaration/Rascunho.h|printing/text/ImpressaoDeclaracaoTXT.h|falha"
    "printing/common/Rascunho.cpp|printing/declaration/TfrImpressaoDeclaracao.h|falha"
    "printing/common/Rascunho.cpp|printing/text/ImpTexto.h|falha"
    "printing/statements/Rascunho.cpp|printing/receipt/TfrImpressaoReciboRB.h|falha"
    "printing/receipt/Rascunho.cpp|printing/darf/DadosDarf.h|falha"
    "printing/semlugar/Rascunho.cpp||sozinho"
    "printing/Rascunho.cpp||sozinho"
    "printing/Rascunho.h||sozinho"
    "printing/text/Rascunho.cpp|printing/common/TabelasDasListas.h|passa"
    "printing/statements/Rascunho.cpp|printing/declaration/QuadroDeValores.h|passa"
    "printing/receipt/Rascunho.cpp|printing/text/ImpressaoReciboTXT.h|passa"
    "printing/darf/Rascunho.cpp|printing/receipt/TfrImpressaoReciboRB.h|passa"
    "operations/delivery/Rascunho.cpp|operations/imports/ImportadorTXT.h|falha"
    "operations/declarations/Rascunho.cpp|operations/delivery/GeradorTXT.h|falha"
    "operations/declarations/Rascunho.h|operations/imports/RecuperarCopia.h|falha"
    "operations/semlugar/Rascunho.cpp||sozinho"
    "operations/Rascunho.cpp||sozinho"
    "operations/imports/Rascunho.cpp|operations/delivery/ConferenciaRecibo.h|passa"
    "operations/delivery/Rascunho.cpp|operations/declarations/TransacaoDeclaracao.h|passa"
    "gui/controls/Rascunho.ipp|gui/common/AjudaZirk.h|falha"
    "operations/delivery/Rascunho.ipp|printing/text/ImpTexto.h|falha"
    "model/common/Rascunho.ipp|#include <QString>|falha"
    "printing/Rascunho.ipp||sozinho"
    "operations/delivery/Rascunho.cpp|// #include \"printing/text/ImpTexto.h\"|passa"
    "gui/common/Rascunho.cpp|/* #include \"store/core/ERepositorioXMLError.h\" */|passa"
    "gui/common/Rascunho.cpp|/*\n#include \"gui/mainwindow/TFMPrincipal.h\"\n*/|passa"
    "model/common/Rascunho.cpp|// #include <QString>|passa"
    "base/text/Rascunho.cpp|// #include \"model/common/Excecoes.h\"|passa"
    "gui/common/Rascunho.cpp|const char *c = \"/*\";\n#include \"gui/mainwindow/TFMPrincipal.h\"|falha"
    "base/files/Rascunho.cpp|#include <zlib.h>|falha"
    "base/text/Rascunho.cpp|#include <pugixml.hpp>|falha"
    "base/files/Rascunho.cpp|#include <sys/socket.h>|falha"
    "base/files/Rascunho.cpp|#include <sys/file.h>|passa"
    "base/settings/Rascunho.h|#include <dlfcn.h>|falha"
    "base/runtime/Rascunho.cpp|#include <dlfcn.h>|falha"
    "printing/darf/Rascunho.cpp|#include <dlfcn.h>|falha"
    "base/runtime/BibliotecaDinamica.cpp|#include <dlfcn.h>|passa"
    "base/files/Rascunho.cpp|#include <unistd.h>|passa"
    "base/files/Rascunho.cpp|#include <sys/stat.h>|passa"
    "base/text/Rascunho.cpp|#include <emmintrin.h>|passa"
)

RASCUNHO="$(mktemp -d)"
trap 'rm -rf "$RASCUNHO"' EXIT

falhas=0
for regra in "${REGRAS[@]}"; do
    IFS='|' read -r relativo proibida esperado <<<"$regra"
    rm -rf "${RASCUNHO:?}/src"
    mkdir -p "$RASCUNHO/src/$(dirname "$relativo")"
    arquivo="$RASCUNHO/src/$relativo"
    echo '#include "base/text/Texto.h"' >"$arquivo"
    if [ "$esperado" = sozinho ]; then
        if saida="$("$VERIFICAR" "$RASCUNHO/src" 2>&1)" || ! grep -q "$(basename "$relativo")" <<<"$saida"; then
            echo "A verificação de camadas aceitou '$relativo' onde ele está: $saida" >&2
            falhas=1
        fi
        continue
    fi
    if ! "$VERIFICAR" "$RASCUNHO/src" >/dev/null 2>&1; then
        echo "Sem a inclusão, '$relativo' deveria passar na verificação de camadas." >&2
        falhas=1
        continue
    fi
    case "$proibida" in
    '#'* | *' '*) printf '%b\n' "$proibida" >>"$arquivo" ;;
    *) echo "#include \"$proibida\"" >>"$arquivo" ;;
    esac
    if saida="$("$VERIFICAR" "$RASCUNHO/src" 2>&1)"; then
        [ "$esperado" = passa ] && continue
        echo "A verificação de camadas aceitou '$proibida' em '$relativo'." >&2
        falhas=1
    elif [ "$esperado" = passa ]; then
        echo "A verificação de camadas recusou '$proibida' em '$relativo', que é permitida: $saida" >&2
        falhas=1
    elif ! grep -q "$(basename "$relativo")" <<<"$saida"; then
        echo "A verificação de camadas recusou '$relativo' sem apontar o arquivo: $saida" >&2
        falhas=1
    fi
done
# Every layer the check names, above or below, is a folder of the program's src/: a rule over a folder
# that does not exist guards nothing.
SRC="$(cd "$(dirname "$0")/../src" && pwd)"
for camada in $(sed -n '/^declare -A ACIMA=(/,/^)/s/^ *\[\([a-z]*\)\]="\(.*\)"$/\1 \2/p' "$VERIFICAR" \
    | tr ' ' '\n' | sort -u); do
    if [ ! -d "$SRC/$camada" ]; then
        echo "A verificação de camadas nomeia a camada '$camada', que não é uma pasta de src/." >&2
        falhas=1
    fi
done
# Every folder of a layer's order is a folder of that layer.
while read -r camada ordem; do
    for pasta in ${ordem//,/ }; do
        if [ ! -d "$SRC/$camada/$pasta" ]; then
            echo "A ordem das pastas de $camada nomeia '$pasta', que não é uma pasta de src/$camada." >&2
            falhas=1
        fi
    done
done < <(sed -n '/^declare -A ORDEM_DAS_PASTAS=(/,/^)/s/^ *\[\([a-z]*\)\]="\(.*\)"$/\1 \2/p' "$VERIFICAR")
exit $falhas
