#!/usr/bin/env bash
# The layer check against scratch trees of one file each: every forbidden include fails it, and the
# includes the composition root is allowed pass, so that a check that always fails is caught too.
set -euo pipefail
verificar="$(cd "$(dirname "$0")/../../tools" && pwd)/verificar_camadas.sh"
rascunho="$(mktemp -d)"
trap 'rm -rf "$rascunho"' EXIT

# file of the scratch tree | include it holds | what the check must say
casos=(
    "gui/fichas/TfmFicha.cpp|gui/TFMPrincipal.h|falha"
    "gui/operations/TfmDialogo.cpp|gui/TFMPrincipal.h|falha"
    "gui/TFrameGenerico.cpp|gui/TFMPrincipal.h|falha"
    "gui/TFMPrincipal.cpp|store/core/ERepositorioXMLError.h|falha"
    "gui/fichas/TfmFicha.h|store/core/IRepositorioZirkXML.h|falha"
    "gui/TfmPendencia.cpp|facade/FabricaZirk.h|falha"
    "gui/operations/TfmDialogo.cpp|facade/FachadaZirk.h|falha"
    "operations/Importacao.cpp|facade/FabricaZirk.h|falha"
    "gui/AplicacaoZirk.cpp|gui/TFMPrincipal.h|passa"
    "gui/AplicacaoZirk.cpp|facade/FabricaZirk.h|passa"
    "gui/fichas/TfmFicha.cpp|facade/IFachadaZirk.h|passa"
    "operations/Importacao.cpp|store/core/ERepositorioXMLError.h|passa"
)

erros=0
for caso in "${casos[@]}"; do
    IFS='|' read -r arquivo inclusao esperado <<<"$caso"
    rm -rf "${rascunho:?}"/*
    mkdir -p "$rascunho/$(dirname "$arquivo")"
    printf '#include "%s"\n' "$inclusao" >"$rascunho/$arquivo"
    if "$verificar" "$rascunho" >/dev/null 2>&1; then obtido=passa; else obtido=falha; fi
    if [ "$obtido" != "$esperado" ]; then
        echo "$arquivo incluindo $inclusao: esperado '$esperado', obtido '$obtido'" >&2
        erros=1
    fi
done
exit $erros
