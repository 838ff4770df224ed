#!/usr/bin/env bash
# Fails when a library includes one that stands above it or beside it: each layer may include only
# itself and the layers below (base < model < store < facade < textformat < printing and operations,
# which know nothing of each other < gui < app); the base stands on the standard library and a named
# few of the system's calls; the report kit in printing/kit includes nothing of the program but the
# base's run-time room; the windows only go down and never reach the store, nor the facade's
# assembly, which only the composition root makes and hands down; inside every layer above the
# facade, and inside the model and the store, the folders stand in an order of their own
# (ORDEM_DAS_PASTAS). The tree checked is the program's src/, or the folder given as the argument.
set -euo pipefail
cd "${1:-$(dirname "$0")/../src}"

# Every kind of file the compiler may be handed an include in: headers and sources, the inline and
# template parts a header includes too.
EXTENSOES=(h hpp inl ipp cpp)
FONTES=(-false)
for extensao in "${EXTENSOES[@]}"; do
    FONTES+=(-o -name "*.$extensao")
done

# Every include the compiler reads, one a line as "file:line:text", read once for every rule below:
# the comments are taken out first (a commented-out include is no include), keeping the lines where
# they are, and so are the texts between quotes that could hold what looks like a comment.
# shellcheck disable=SC2016 # the program between single quotes is perl's, its $ perl's own
INCLUSOES="$(find . -type f \( "${FONTES[@]}" \) -print0 | sort -z \
    | xargs -0 -r perl -e '
        for my $arquivo (@ARGV) {
            open(my $f, "<", $arquivo) or die "$arquivo: $!\n";
            my $texto = do { local $/; <$f> };
            $texto =~ s{("(?:\\.|[^"\\\n])*"|\x27(?:\\.|[^\x27\\\n])*\x27)|/\*.*?\*/|//[^\n]*}
                       {defined $1 ? $1 : $& =~ s/[^\n]//gr}gse;
            (my $nome = $arquivo) =~ s{^\./}{};
            my $numero = 0;
            for my $linha (split /\n/, $texto) {
                ++$numero;
                print "$nome:$numero:$linha\n" if $linha =~ /^\s*#\s*include/;
            }
        }')"
# The includes of the files below the folders given.
inclusoes_em() {
    local pastas
    pastas="$(IFS='|'; echo "$*")"
    grep -E "^($pastas)/" <<<"$INCLUSOES" || true
}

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
if grep -vE '^[^:]+:[0-9]+:#include [<"][^[:space:]]' <<<"$INCLUSOES" | grep .; then
    echo 'Escreva "#include" no início da linha, seguido de um espaço e do caminho.' >&2
    falhas=1
fi
PASTAS="base|model|store|facade|textformat|printing|operations|gui|app"
if grep -E "#[[:space:]]*include[[:space:]]*<($PASTAS)/" <<<"$INCLUSOES"; then
    echo 'Os cabeçalhos do programa são incluídos entre aspas ("model/..."), nunca entre <>.' >&2
    falhas=1
fi
if grep -E '#[[:space:]]*include[[:space:]]*"([^"]*/)?\.\.?/' <<<"$INCLUSOES"; then
    echo 'Os cabeçalhos do programa são incluídos pelo caminho a partir de src/, nunca por "../" ou "./".' >&2
    falhas=1
fi
for camada in "${!ACIMA[@]}"; do
    [ -d "$camada" ] || continue
    for proibida in ${ACIMA[$camada]}; do
        if inclusoes_em "$camada" | grep -E "#include \"$proibida/"; then
            echo "A camada '$camada' não pode incluir '$proibida'." >&2
            falhas=1
        fi
    done
done
# The base, the model, the store and the facade stay free of Qt: the libraries below the windows build
# without it.
for camada in base model store facade; do
    [ -d "$camada" ] || continue
    if inclusoes_em "$camada" | grep -E '#include <Q'; then
        echo "A camada '$camada' não pode incluir Qt." >&2
        falhas=1
    fi
done
# The model is the program's own rules over the standard library: between angle brackets it includes
# only the standard library's headers (names without an extension) and the compiler's vector
# intrinsics, never a library such as the store's XML reader or the system's calls.
if [ -d model ] && inclusoes_em model | grep -E ':#include <' \
    | grep -vE '^[^:]+:[0-9]+:#include <([a-z_]+|[a-z]*intrin\.h)>'; then
    echo "O modelo (src/model) só inclui, entre <>, a biblioteca padrão do C++." >&2
    falhas=1
fi
# The base knows nothing of the program above it: it includes only itself.
if [ -d base ] && inclusoes_em base | grep -E ':#include "' | grep -vE '^base/[^:]*:[0-9]+:#include "base/'; then
    echo "A base (src/base) só pode incluir a si mesma." >&2
    falhas=1
fi
# Nor does it stand on a library: between angle brackets it includes the standard library's headers,
# the compiler's vector intrinsics and, for the safe writer and reader (files opened without following
# a link, flushed, linked, exchanged and listed), these headers of the system's calls, and no other;
# the system's loader only in the run-time room, where the one loader of the program's libraries is.
CHAMADAS_DO_SISTEMA_DA_BASE='unistd\.h|fcntl\.h|sys/stat\.h|sys/uio\.h|dirent\.h|sys/file\.h|sys/vfs\.h'
if [ -d base ] && inclusoes_em base | grep -E ':#include <' \
    | grep -vE "^[^:]+:[0-9]+:#include <([a-z_]+|[a-z]*intrin\.h|$CHAMADAS_DO_SISTEMA_DA_BASE)>" \
    | grep -vE '^base/runtime/[^:]+:[0-9]+:#include <dlfcn\.h>'; then
    echo "A base (src/base) só inclui, entre <>, a biblioteca padrão do C++ e as chamadas do sistema da sua lista." >&2
    falhas=1
fi
# The program opens its own libraries (the checksum's, the printing module, the DARF's, the
# transmission program's) through the one loader, which words every failure alike: nothing else calls
# the system's loader.
if grep -E ':#include <dlfcn\.h>' <<<"$INCLUSOES" | grep -vE '^base/runtime/BibliotecaDinamica\.cpp:'; then
    echo "Só o carregador de bibliotecas (base/runtime/BibliotecaDinamica) inclui <dlfcn.h>." >&2
    falhas=1
fi
# The report kit knows nothing of the declaration: it includes only itself (and Qt), and of the base
# the run-time room, whose loader opens its printing module.
if [ -d printing/kit ] && inclusoes_em printing/kit | grep -E ':#include "' \
    | grep -vE ':#include "(printing/kit|base/runtime)/'; then
    echo "O kit de relatórios (printing/kit) só pode incluir a si mesmo e base/runtime." >&2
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
# families of the demonstratives, and the declaration, which gathers them all. The delivery format:
# the fixed-width kit every file is made of and the door to the checksum library, then the records the
# delivery file shares with the export files of the capital-gains and foreign-currency programs, then
# the delivery declaration. The printing: the report kit, what the printouts share, the text mode and
# the report of the declaration, the demonstratives' reports (which take the declaration report's
# pieces) and the receipt (which takes the text mode's), and the DARF, printed from a receipt. The
# operations: those over a stored declaration (the transaction that replaces it, the conversion), the
# delivery, and the imports, which read a file into the store as a restore does.
declare -A ORDEM_DAS_PASTAS=(
    [gui]="keyboard controls common calculator notices imports sheets/kit sheets pending operations printing mainwindow"
    [model]="common kit tables rural,variableincome,capitalgains,foreigncurrency declaration"
    [store]="core kit rural,variableincome,capitalgains,foreigncurrency declaration"
    [textformat]="kit,checksum capitalgains,foreigncurrency declaration"
    [printing]="kit common text,declaration statements,receipt darf"
    [operations]="declarations delivery imports"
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
    if find "$camada" -maxdepth 1 -type f \( "${FONTES[@]}" \) | grep .; then
        echo "Um arquivo de $camada mora numa das pastas da sua ordem ($ordem), nunca na própria pasta $camada." >&2
        falhas=1
    fi
    # Every file's folder has its place, whatever the file includes: a new folder whose files include
    # nothing of their own layer would otherwise never meet the rule below.
    while IFS= read -r arquivo; do
        localizar_na_ordem "$ordem" "${arquivo#"$camada"/}"
        if [ "$nivel" -lt 0 ]; then
            echo "$arquivo" >&2
            echo "Cada pasta de $camada tem seu lugar na ordem das pastas ($ordem)." >&2
            falhas=1
        fi
    done < <(find "$camada" -mindepth 2 -type f \( "${FONTES[@]}" \) | sort)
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
    done < <(inclusoes_em "$camada" | grep -E ":[0-9]+:#include \"$camada/" || true)
done
# The main window's room (gui/mainwindow: the window, its parts and the application that makes it) is
# known only inside it and by the program's main: sheets, dialogs and the shared pieces tell the window
# what they have to through signals and the interfaces it hands them. Inside the room, only the window
# itself (with its table of commands) and the application object include the window's class.
if inclusoes_em gui | grep -E '#include "gui/mainwindow/' | grep -vE '^gui/mainwindow/'; then
    echo "Só a janela principal (gui/mainwindow) e o programa incluem o que é dela." >&2
    falhas=1
fi
if inclusoes_em gui | grep -E '#include "gui/mainwindow/TFMPrincipal\.h"' \
    | grep -vE '^gui/mainwindow/(TFMPrincipal|TFMPrincipalComandos|AplicacaoZirk)\.(h|cpp):'; then
    echo "Só a janela principal e a raiz de composição podem incluir gui/mainwindow/TFMPrincipal.h." >&2
    falhas=1
fi
# The windows see the facade's errors, never the store's.
if inclusoes_em gui | grep -E '#include "store/'; then
    echo "A camada 'gui' não pode incluir 'store': as janelas veem os erros da fachada." >&2
    falhas=1
fi
# The program's facade is assembled by the composition root only (there is no facade of the process
# to reach); everything else is handed the facade it uses.
for camada in textformat gui operations printing; do
    [ -d "$camada" ] || continue
    if inclusoes_em "$camada" | grep -E '#include "facade/(FabricaZirk|FachadaZirk)\.h"' \
        | grep -vE '^gui/mainwindow/AplicacaoZirk\.(h|cpp):'; then
        echo "Só a raiz de composição alcança a fachada do programa (facade/FabricaZirk.h, facade/FachadaZirk.h)." >&2
        falhas=1
    fi
done
exit $falhas
