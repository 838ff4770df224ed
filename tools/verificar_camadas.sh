#!/usr/bin/env bash
# Fails when a library includes one that stands above it or beside it: each layer may include only
# itself and the layers below (base < model < store < facade < textformat < printing and operations,
# which know nothing of each other < gui < app); the report kit in printing/kit includes nothing of the
# program; the windows only go down and never reach the store, nor the facade's assembly, which only
# the composition root makes and hands down; inside the windows, the model and the store the folders
# stand in an order of their own (ORDEM_DAS_PASTAS). The tree checked is the program's src/, or the
# folder given as the argument.
set -euo pipefail
cd "${1:-$(dirname "$0")/../src}"

# Every kind of file the compiler may be handed an include in: headers and sources, the inline and
# template parts included by a header too.
FONTES=(--include='*.h' --include='*.hpp' --include='*.inl' --include='*.cpp')

declare -A ACIMA=(
    [base]="model store facade textformat gui operations printing app"
    [model]="store facade textformat gui operations printing app"
    [store]="facade textformat gui operations printing app"
    [facade]="textformat gui operations printing app"
    [textformat]="gui operations printing app"
    [printing]="gui operations app"
    [operations]="printing gui app"
    [gui]="app"
)

falhas=0
# Every include is spelled one way, so that the rules below see it: "#include" at the start of the
# line, one space, the program's headers between quotes and named from src/. A spaced, indented or
# angle-bracketed include of the program, or a path that climbs with "..", would slip past them.
if grep -rnE '^[[:space:]]*#[[:space:]]*include' . "${FONTES[@]}" \
    | grep -vE '^[^:]+:[0-9]+:#include [<"][^[:space:]]'; then
    echo 'Escreva "#include" no início da linha, seguido de um espaço e do caminho.' >&2
    falhas=1
fi
PASTAS="base|model|store|facade|textformat|printing|operations|gui|app"
if grep -rnE "#[[:space:]]*include[[:space:]]*<($PASTAS)/" . "${FONTES[@]}"; then
    echo 'Os cabeçalhos do programa são incluídos entre aspas ("model/..."), nunca entre <>.' >&2
    falhas=1
fi
if grep -rnE '#[[:space:]]*include[[:space:]]*"([^"]*/)?\.\.?/' . "${FONTES[@]}"; then
    echo 'Os cabeçalhos do programa são incluídos pelo caminho a partir de src/, nunca por "../" ou "./".' >&2
    falhas=1
fi
for camada in "${!ACIMA[@]}"; do
    [ -d "$camada" ] || continue
    for proibida in ${ACIMA[$camada]}; do
        if grep -rnE "#include \"$proibida/" "$camada" "${FONTES[@]}"; then
            echo "A camada '$camada' não pode incluir '$proibida'." >&2
            falhas=1
        fi
    done
done
# The base, the model, the store and the facade stay free of Qt: the libraries below the windows build
# without it.
for camada in base model store facade; do
    [ -d "$camada" ] || continue
    if grep -rnE '#include <Q' "$camada" "${FONTES[@]}"; then
        echo "A camada '$camada' não pode incluir Qt." >&2
        falhas=1
    fi
done
# The model is the program's own rules over the standard library: between angle brackets it includes
# only the standard library's headers (names without an extension) and the compiler's vector
# intrinsics, never a library such as the store's XML reader or the system's calls.
if [ -d model ] && grep -rnE '#include <' model "${FONTES[@]}" \
    | grep -vE '^[^:]+:[0-9]+:#include <([a-z_]+|[a-z]*intrin\.h)>'; then
    echo "O modelo (src/model) só inclui, entre <>, a biblioteca padrão do C++." >&2
    falhas=1
fi
# The base knows nothing of the program above it: it includes only itself (and the standard library).
if [ -d base ] && grep -rnE '#include "' base "${FONTES[@]}" | grep -vE '^base/[^:]*:[0-9]+:#include "base/'; then
    echo "A base (src/base) só pode incluir a si mesma." >&2
    falhas=1
fi
# The report kit knows nothing of the declaration: it includes only itself (and Qt).
if [ -d printing/kit ] && grep -rnE '#include "' printing/kit "${FONTES[@]}" \
    | grep -vE '#include "printing/kit/'; then
    echo "O kit de relatórios (printing/kit) só pode incluir a si mesmo." >&2
    falhas=1
fi
# Inside a layer its folders stand in an order too, from the lowest, each word of the layer's line in
# the table below a level (folders joined by a comma share one): a folder includes itself and the
# folders of the levels below it, never one of its own level, so the folders of a level (the families
# of records, each beside the others) know nothing of each other. A folder not in the order is refused
# until it is given its place, and so is a file placed in the layer's own folder, which stands outside
# the order whatever it includes. A folder inside another (sheets/kit) is named before the one that
# holds it. The windows' rooms: the keyboard (where the keys typed ahead wait, and the hooks that
# watch every window for it), the controls, the pieces every window shares, the calculator, the
# notices, the import dialogs the sheets offer, the sheets' kit, the sheets, the pending issues, the
# dialogs of the operations, the print dialog and the main window. The model and the store: their own
# shared pieces, the kit every family of records is made of, the reference tables (the model's), the
# families of the demonstratives, and the declaration, which gathers them all.
declare -A ORDEM_DAS_PASTAS=(
    [gui]="keyboard controls common calculator notices imports sheets/kit sheets pending operations printing mainwindow"
    [model]="common kit tables rural,variableincome,capitalgains,foreigncurrency declaration"
    [store]="core kit rural,variableincome,capitalgains,foreigncurrency declaration"
)
# Sets nivel and pasta to the level and the folder of the order (of the layer's ORDEM_DAS_PASTAS)
# that the path inside the layer lies in: pasta "" for a file of the layer's own folder, nivel -1 for
# a folder outside the order.
localizar_na_ordem() {
    local ordem="$1" caminho="$2" grupo candidata posicao=0
    nivel=-1
    pasta=""
    [[ "$caminho" == */* ]] || return 0
    pasta="${caminho%%/*}"
    for grupo in $ordem; do
        for candidata in ${grupo//,/ }; do
            if [[ "$caminho" == "$candidata"/* ]]; then
                nivel=$posicao
                pasta="$candidata"
                return 0
            fi
        done
        posicao=$((posicao + 1))
    done
}
for camada in "${!ORDEM_DAS_PASTAS[@]}"; do
    [ -d "$camada" ] || continue
    ordem="${ORDEM_DAS_PASTAS[$camada]}"
    if find "$camada" -maxdepth 1 -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.inl' -o -name '*.cpp' \) \
        | grep .; then
        echo "Um arquivo de $camada mora numa das pastas da sua ordem ($ordem), nunca na própria pasta $camada." >&2
        falhas=1
    fi
    while IFS= read -r linha; do
        arquivo="${linha%%:*}"
        incluido="${linha#*#include \"$camada/}"
        incluido="${incluido%%\"*}"
        localizar_na_ordem "$ordem" "${arquivo#"$camada"/}"
        de=$nivel de_pasta=$pasta
        localizar_na_ordem "$ordem" "$incluido"
        if [ -z "$de_pasta" ]; then
            echo "$linha" >&2
            echo "Um arquivo de $camada mora numa das pastas da sua ordem ($ordem), nunca na própria pasta $camada." >&2
            falhas=1
        elif [ "$de" -lt 0 ] || [ "$nivel" -lt 0 ]; then
            echo "$linha" >&2
            echo "Cada pasta de $camada tem seu lugar na ordem das pastas ($ordem)." >&2
            falhas=1
        elif [ "$de_pasta" != "$pasta" ] && [ "$nivel" -ge "$de" ]; then
            echo "$linha" >&2
            echo "Uma pasta de $camada só inclui a si mesma e as dos níveis de baixo ($ordem); as de um mesmo nível não se incluem." >&2
            falhas=1
        fi
    done < <(grep -rnE "^#include \"$camada/" "$camada" "${FONTES[@]}" 2>/dev/null || true)
done
# The main window's room (gui/mainwindow: the window, its parts and the application that makes it) is
# known only inside it and by the program's main: sheets, dialogs and the shared pieces tell the window
# what they have to through signals and the interfaces it hands them. Inside the room, only the window
# itself (with its table of commands) and the application object include the window's class.
if grep -rnE '#include "gui/mainwindow/' gui "${FONTES[@]}" 2>/dev/null \
    | grep -vE '^gui/mainwindow/'; then
    echo "Só a janela principal (gui/mainwindow) e o programa incluem o que é dela." >&2
    falhas=1
fi
if grep -rnE '#include "gui/mainwindow/TFMPrincipal\.h"' gui "${FONTES[@]}" 2>/dev/null \
    | grep -vE '^gui/mainwindow/(TFMPrincipal|TFMPrincipalComandos|AplicacaoZirk)\.(h|cpp):'; then
    echo "Só a janela principal e a raiz de composição podem incluir gui/mainwindow/TFMPrincipal.h." >&2
    falhas=1
fi
# The windows see the facade's errors, never the store's.
if grep -rnE '#include "store/' gui "${FONTES[@]}" 2>/dev/null; then
    echo "A camada 'gui' não pode incluir 'store': as janelas veem os erros da fachada." >&2
    falhas=1
fi
# The program's facade is assembled by the composition root only (there is no facade of the process
# to reach); everything else is handed the facade it uses.
for camada in textformat gui operations printing; do
    [ -d "$camada" ] || continue
    if grep -rnE '#include "facade/(FabricaZirk|FachadaZirk)\.h"' "$camada" "${FONTES[@]}" \
        | grep -vE '^gui/mainwindow/AplicacaoZirk\.(h|cpp):'; then
        echo "Só a raiz de composição alcança a fachada do programa (facade/FabricaZirk.h, facade/FachadaZirk.h)." >&2
        falhas=1
    fi
done
exit $falhas
