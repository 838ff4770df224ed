#!/usr/bin/env bash
# Proves that the layer check refuses each forbidden include: for every row, a scratch tree holding one
# source file in the row's folder passes the check, and fails it, naming that file, once the file
# includes the row's header.
set -euo pipefail
VERIFICAR="$(cd "$(dirname "$0")" && pwd)/verificar_camadas.sh"

# One row per rule: the folder under src/ where the scratch file lies | the include it may not have.
REGRAS=(
    "operations|printing/text/ImpTexto.h"
    "operations/imports|printing/recibo/TfrImpressaoReciboRB.h"
)

RASCUNHO="$(mktemp -d)"
trap 'rm -rf "$RASCUNHO"' EXIT

falhas=0
for regra in "${REGRAS[@]}"; do
    pasta="${regra%%|*}"
    proibida="${regra#*|}"
    rm -rf "${RASCUNHO:?}/src"
    mkdir -p "$RASCUNHO/src/$pasta"
    arquivo="$RASCUNHO/src/$pasta/Rascunho.cpp"
    echo '#include "model/common/Texto.h"' >"$arquivo"
    if ! "$VERIFICAR" "$RASCUNHO/src" >/dev/null 2>&1; then
        echo "Sem a inclusão, '$pasta' deveria passar na verificação de camadas." >&2
        falhas=1
        continue
    fi
    echo "#include \"$proibida\"" >>"$arquivo"
    if saida="$("$VERIFICAR" "$RASCUNHO/src" 2>&1)"; then
        echo "A verificação de camadas aceitou '$proibida' em '$pasta'." >&2
        falhas=1
    elif ! grep -q "Rascunho.cpp" <<<"$saida"; then
        echo "A verificação de camadas recusou '$pasta' sem apontar o arquivo: $saida" >&2
        falhas=1
    fi
done
exit $falhas
