#!/usr/bin/env bash
# The heavy declaration's delivery files, backup copies and reports in PDF, of both models, made by a
# build and compared with those another build made: a change meant to keep the program's output shows
# that it did. The PDFs' creation date is left out of the comparison, everything else byte by byte.
#   tools/comparar_entregas.sh gravar PASTA [build folder]   builds entregas_bancada and writes the files
#   tools/comparar_entregas.sh comparar PASTA_ANTES PASTA_DEPOIS
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"

gravar() {
    local pasta="$1" build="${2:-$RAIZ/build}"
    cmake --build "$build" -j 3 --target entregas_bancada >/dev/null
    # Qt's hashes are seeded at random in each process; the output must not depend on them either.
    QT_HASH_SEED=0 "$build/bench/entregas_bancada" "$pasta" 2>/dev/null
    ls "$pasta"
}

sem_data() {
    LC_ALL=C sed -E 's/CreationDate \(D:[0-9]+Z?\)/CreationDate ()/' "$1"
}

comparar() {
    local antes="$1" depois="$2" diferentes=0 arquivo
    for arquivo in "$antes"/*; do
        local nome
        nome=$(basename "$arquivo")
        if cmp -s <(sem_data "$arquivo") <(sem_data "$depois/$nome"); then
            echo "igual: $nome"
        else
            echo "DIFERENTE: $nome"
            diferentes=1
        fi
    done
    return $diferentes
}

case "${1:-}" in
    gravar) shift; gravar "$@" ;;
    comparar) shift; comparar "$@" ;;
    *) sed -n '2,7p' "$0"; exit 2 ;;
esac
