#!/usr/bin/env bash
# Fails when a library includes one that stands above it or beside it: each layer may include only
# itself and the layers below (model < store < facade < textformat < printing and operations, which
# know nothing of each other < gui, demonstratives < app); the report kit in printing/kit includes
# nothing of the program. The tree checked is the program's src/, or the folder given as the argument.
set -euo pipefail
cd "${1:-$(dirname "$0")/../src}"

declare -A ACIMA=(
    [model]="store facade textformat gui operations demonstratives printing app"
    [store]="facade textformat gui operations demonstratives printing app"
    [facade]="textformat gui operations demonstratives printing app"
    [textformat]="gui operations demonstratives printing app"
    [printing]="gui operations demonstratives app"
    [operations]="printing gui demonstratives app"
    [gui]="demonstratives app"
    [demonstratives]="app"
)

falhas=0
for camada in "${!ACIMA[@]}"; do
    [ -d "$camada" ] || continue
    for proibida in ${ACIMA[$camada]}; do
        if grep -rnE "#include \"$proibida/" "$camada" --include='*.h' --include='*.cpp'; then
            echo "A camada '$camada' não pode incluir '$proibida'." >&2
            falhas=1
        fi
    done
done
# The model, the store and the facade stay free of Qt: the libraries below the windows build without it.
for camada in model store facade; do
    [ -d "$camada" ] || continue
    if grep -rnE '#include <Q' "$camada" --include='*.h' --include='*.cpp'; then
        echo "A camada '$camada' não pode incluir Qt." >&2
        falhas=1
    fi
done
# The report kit knows nothing of the declaration: it includes only itself (and Qt).
if [ -d printing/kit ] && grep -rnE '#include "' printing/kit --include='*.h' --include='*.cpp' \
    | grep -vE '#include "printing/kit/'; then
    echo "O kit de relatórios (printing/kit) só pode incluir a si mesmo." >&2
    falhas=1
fi
exit $falhas
