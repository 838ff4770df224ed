#!/usr/bin/env bash
# What the program makes of the benchmarks' heavy declaration (both models: the delivery file, its
# backup copy, the printed reports and the pending issues), written by one build and compared with
# another's, so that a change meant to keep the output can show it did.
#   tools/comparar_saidas.sh gravar PASTA [BUILD]   writes the files of BUILD (./build by default)
#   tools/comparar_saidas.sh comparar ANTES DEPOIS  cmp of each file; a PDF's creation date aside
# Qt's hash seed is fixed: with a random one the order of a PDF's objects changes from run to run.
set -euo pipefail

case "${1:-}" in
gravar)
    pasta=$2
    build=${3:-$(dirname "$0")/../build}
    cmake --build "$build" --target gravar_saidas_bancada >/dev/null
    rm -rf "$pasta"
    QT_HASH_SEED=0 "$build/bench/gravar_saidas_bancada" "$pasta" 2>/dev/null
    ls "$pasta" | wc -l
    ;;
comparar)
    antes=$2
    depois=$3
    diferentes=0
    for arquivo in "$antes"/*; do
        nome=$(basename "$arquivo")
        if [[ $nome == *.pdf ]]; then
            semData() { sed -E 's#/CreationDate \(D:[0-9]+Z?\)##' "$1"; }
            cmp -s <(semData "$arquivo") <(semData "$depois/$nome") || { echo "difere: $nome"; diferentes=1; }
        else
            cmp -s "$arquivo" "$depois/$nome" || { echo "difere: $nome"; diferentes=1; }
        fi
    done
    [ "$(ls "$antes" | wc -l)" = "$(ls "$depois" | wc -l)" ] || { echo "outro número de arquivos"; diferentes=1; }
    [ $diferentes = 0 ] && echo "iguais: $(ls "$antes" | wc -l) arquivos"
    exit $diferentes
    ;;
*)
    sed -n '2,7p' "$0"
    exit 2
    ;;
esac
