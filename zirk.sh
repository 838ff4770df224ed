#!/usr/bin/env bash
# Set-up, build, tests and start of the program.
#   ./zirk.sh test   installs what is missing, builds and runs every test
#   ./zirk.sh run    the same set-up, builds only the program and what it loads (no tests), then lays
#                    out build/programa with the stand-in of the transmission program and starts the
#                    program there
#   ./zirk.sh pasta FOLDER [BUILT]
#                    lays out FOLDER as a program folder from a program already built (in BUILT, the
#                    build's src/app by default), as `run` does, without installing or building, and
#                    without the transmission program
#   ./zirk.sh velixamar FOLDER [BUILT]
#                    installs the stand-in of the transmission program in the program folder FOLDER, as
#                    `run` does
#   ./zirk.sh fuzz [seconds]
#                    builds the fuzz targets with clang and libFuzzer (build-fuzz) and fuzzes each one
#                    for that many seconds (60 by default), at most three at a time
#   ./zirk.sh figuras
#                    builds, runs the tests that draw the manual's pictures and puts them in docs/screens/
#   ./zirk.sh tipista N | tipista FICHA:SEMENTE...
#                    builds the black-box suite and types N typing sessions of new seeds drawn at random (or
#                    the sessions named) into the built program, a few at a time, each on a virtual display
#                    of its own; prints each failing session's seed, the count and the time
#   ./zirk.sh perfil [programa] [filtro]
#                    runs the benchmarks of bench/<programa> that the filter selects (declaration_bench
#                    and BM_Fachada_Abrir by default) under valgrind's callgrind, one iteration per
#                    repetition, and prints the instructions of each iteration and where they go
set -euo pipefail

# Folders given on the command line are taken from where the script was called.
CHAMADOR=$(pwd)
cd "$(dirname "$0")"
RAIZ=$(pwd)
PRESET=${ZIRK_PRESET:-default}
BUILD_DIR="$RAIZ/build"
[ "$PRESET" = default ] || BUILD_DIR="$RAIZ/build-$PRESET"

# Debian packages the build and the tests need.
PACOTES=(
    cmake ninja-build g++ ccache pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    libpugixml-dev zlib1g-dev libssl-dev libjemalloc-dev
    locales clang-format
    qt6-base-dev qt6-translations-l10n libgl-dev fonts-dejavu-core poppler-utils zbar-tools libzint-dev
    xvfb openbox xdotool x11-utils libxtst-dev
)
# The real fuzzing also needs clang with its libFuzzer and sanitizer runtimes.
PACOTES_FUZZ=(clang libclang-rt-14-dev)
# The profile counts instructions with valgrind's callgrind.
PACOTES_PERFIL=(valgrind)

pacotes_ausentes() {
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
    done
}

instalar_dependencias() {
    local ausentes
    ausentes=$(pacotes_ausentes "$@")
    if [ -n "$ausentes" ]; then
        if [ "$(id -u)" -ne 0 ]; then
            echo "Faltam pacotes Debian: $ausentes" >&2
            echo "Instale-os como root (apt-get install $ausentes) e execute de novo." >&2
            exit 1
        fi
        echo "Instalando: $ausentes"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        # shellcheck disable=SC2086
        apt-get install -y -qq $ausentes >/dev/null
    fi
    preparar_locale_de_teste
}

# The tests also run under a locale whose decimal separator is ',' to prove that
# no conversion depends on the process locale.
preparar_locale_de_teste() {
    if locale -a 2>/dev/null | grep -qi '^de_DE\.utf8$'; then return; fi
    if [ "$(id -u)" -eq 0 ] && [ -f /etc/locale.gen ]; then
        sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
        grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen
        locale-gen >/dev/null 2>&1 || true
    fi
}

# What the program folder holds of the build (montar_pasta_programa): the program, the DARF library,
# the Print Support module, the checksum library the program opens from its own folder, and the
# stand-in of the transmission program's library (montar_velixamar).
ALVOS_DO_PROGRAMA=(zirk2007 tarvel32 zirk_suporte_impressao plixor32 korval21)

# Builds every target (the program, its libraries and the tests; the benches only when asked), or only
# the targets named.
compilar() {
    local alvos=()
    [ $# -eq 0 ] || alvos=(--target "$@")
    cmake --preset "$PRESET" >/dev/null
    cmake --build --preset "$PRESET" -j "$(nproc)" "${alvos[@]}"
}

# Every test counts at its first run, the black-box journeys too: a journey that fails now and then is
# a fault to find, never one to run again until it passes.
testar() {
    ctest --preset "$PRESET" -j "$(nproc)"
}

# Each target fuzzes in build-fuzz/corpus/<target> (new inputs go there), starting from the kept
# seeds of fuzz/corpus/<target>; a crash leaves its input in build-fuzz/artefatos/<target>/, to be
# copied into fuzz/corpus/<target>/ once fixed.
FUZZ_PARALELOS=3

fuzzar_alvo() {
    local alvo=$1 segundos=$2 dir="$RAIZ/build-fuzz"
    mkdir -p "$dir/corpus/$alvo" "$dir/artefatos/$alvo"
    "$dir/fuzz/fuzz_$alvo" -max_total_time="$segundos" -print_final_stats=1 \
        -artifact_prefix="$dir/artefatos/$alvo/" "$dir/corpus/$alvo" "$RAIZ/fuzz/corpus/$alvo" \
        > "$dir/fuzz_$alvo.log" 2>&1
}

# The targets are the files fuzz/alvo_<name>.cpp, the same list the build makes its programs from.
alvos_fuzz() {
    local fonte nome
    for fonte in "$RAIZ"/fuzz/alvo_*.cpp; do
        [ -e "$fonte" ] || continue
        nome=$(basename "$fonte" .cpp)
        echo "${nome#alvo_}"
    done
}

# Prints each target's executions; fails for a target that left no figure (it did not run).
relatorio_fuzz() {
    local alvo execucoes falhas=0
    for alvo in "$@"; do
        execucoes=$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\).*/\1/p' \
            "$RAIZ/build-fuzz/fuzz_$alvo.log" 2>/dev/null | tail -n 1)
        if [ -z "$execucoes" ]; then
            echo "fuzz_$alvo: não executou (veja build-fuzz/fuzz_$alvo.log)" >&2
            falhas=1
        else
            echo "fuzz_$alvo: $execucoes execuções"
        fi
    done
    return "$falhas"
}

fuzzar() {
    local segundos=${1:-60} alvo falhas=0 pids=() nomes=() alvos i
    mapfile -t alvos < <(alvos_fuzz)
    if [ "${#alvos[@]}" -eq 0 ]; then
        echo "Nenhum alvo de fuzzing em fuzz/alvo_*.cpp" >&2
        return 1
    fi
    cmake --preset fuzz >/dev/null
    # Only what the fuzz programs link: the windows and the program itself are never built with clang.
    cmake --build --preset fuzz -j "$(nproc)" --target "${alvos[@]/#/fuzz_}"
    rm -f "$RAIZ"/build-fuzz/fuzz_*.log
    for alvo in "${alvos[@]}"; do
        fuzzar_alvo "$alvo" "$segundos" &
        pids+=($!)
        nomes+=("$alvo")
        if [ "${#pids[@]}" -ge "$FUZZ_PARALELOS" ]; then
            wait "${pids[0]}" || { echo "fuzz_${nomes[0]} falhou: veja build-fuzz/fuzz_${nomes[0]}.log" >&2; falhas=1; }
            pids=("${pids[@]:1}")
            nomes=("${nomes[@]:1}")
        fi
    done
    for i in "${!pids[@]}"; do
        wait "${pids[$i]}" || { echo "fuzz_${nomes[$i]} falhou: veja build-fuzz/fuzz_${nomes[$i]}.log" >&2; falhas=1; }
    done
    relatorio_fuzz "${alvos[@]}" || falhas=1
    return "$falhas"
}

# Counting is zeroed where the timed loop of a benchmark starts and written out where it ends, so each
# repetition (of one iteration) leaves one file holding only what that loop did: the work measured, and
# what it does while the timing is paused. The last repetition is the one reported: the first pays for
# what is made once per process.
PERFIL_REPETICOES=2
PERFIL_LINHAS=${PERFIL_LINHAS:-30}

perfilar() {
    local programa=${1:-declaration_bench} filtro=${2:-BM_Fachada_Abrir}
    local dir="$BUILD_DIR/perfil/$programa" executavel="$BUILD_DIR/bench/$programa"
    local nomes arquivos i n
    cmake --preset "$PRESET" >/dev/null
    cmake --build --preset "$PRESET" -j 3 --target "$programa"
    # The names come first, up to a blank line (the program prints its table of ratios after them).
    mapfile -t nomes < <("$executavel" --benchmark_list_tests --benchmark_filter="$filtro" | sed '/^$/,$d')
    if [ "${#nomes[@]}" -eq 0 ]; then
        echo "Nenhum benchmark de $programa casa com '$filtro'" >&2
        return 1
    fi
    rm -rf "$dir"
    mkdir -p "$dir"
    valgrind --tool=callgrind --callgrind-out-file="$dir/callgrind.out" \
        --zero-before='benchmark::State::StartKeepRunning*' \
        --dump-before='benchmark::State::FinishKeepRunning*' \
        "$executavel" --benchmark_filter="$filtro" --benchmark_min_time=0 \
        --benchmark_repetitions="$PERFIL_REPETICOES" --benchmark_enable_random_interleaving=false \
        > "$dir/saida.txt" 2> "$dir/valgrind.log"
    # The files of the loops, in the order the benchmarks ran: the order of their names, since the
    # programs' tables of ratios interleave the runs at random unless told otherwise.
    mapfile -t arquivos < <(ls "$dir"/callgrind.out.* | sort -t. -k3 -n)
    echo "Instruções por iteração (callgrind, última de $PERFIL_REPETICOES repetições):"
    for i in "${!nomes[@]}"; do
        n=$(((i + 1) * PERFIL_REPETICOES - 1))
        printf '  %-40s %15s\n' "${nomes[$i]}" \
            "$(sed -n 's/^summary: *\([0-9]*\).*/\1/p' "${arquivos[$n]}")"
    done
    for i in "${!nomes[@]}"; do
        n=$(((i + 1) * PERFIL_REPETICOES - 1))
        echo
        echo "== ${nomes[$i]}: as funções que mais executam (${arquivos[$n]})"
        listar_perfil no "${arquivos[$n]}"
        echo "-- com o que chamam"
        listar_perfil yes "${arquivos[$n]}"
    done
}

# The functions of one file, most instructions first; the frames around the loop (the benchmark
# library, main), which every line of the file is under, are left out.
listar_perfil() {
    callgrind_annotate --inclusive="$1" --threshold=100 --auto=no "$2" 2>/dev/null \
        | grep -E '^ *[0-9,]+ ' | grep -v -e '(100.0%)' | head -n "$PERFIL_LINHAS" | cut -c1-220
}

# Puts a built file in a program folder: a hard link where the folder shares the build's file system
# (each black-box journey lays out a folder of its own, and a copy of the program is some 200 MB),
# a copy elsewhere. The linker writes a new file on each build, so a link never changes under a
# running program.
colocar_na_pasta() {
    ln -f "$1" "$2" 2>/dev/null || cp -f "$1" "$2"
}

# Settings files laid out before named this folder's own paths in its three folder sections, which tied
# a moved or copied folder to this place; the program takes the same folders from the folder it starts
# in. Such a section is taken out while it names exactly this folder's path as it was written; any other
# value is the user's choice and stays.
#   esquecer_pastas_proprias PASTA
esquecer_pastas_proprias() {
    local pasta=$1 ini="$1/ZIRK2007.INI" novo
    [ -f "$ini" ] && [ ! -L "$ini" ] || return 0
    grep -qF -e "Dir=$pasta/" "$ini" || return 0
    novo=$(mktemp "$pasta/.ZIRK2007.INI.XXXXXX")
    awk -v pasta="$pasta" '
        function proprio(secao, valor) {
            return (secao == "[DirAplicacao]" && valor == "Dir=" pasta "/") \
                || (secao == "[DirDados]" && valor == "Dir=" pasta "/Dados/") \
                || (secao == "[DirTabBases]" && valor == "Dir=" pasta "/TabelasBase/")
        }
        { linha = $0; sub(/\r$/, "", linha) }
        # A folder section is held back until its one line shows whose it is.
        pendente != "" {
            if (proprio(secao, linha)) { pendente = ""; next }
            printf "%s", pendente; pendente = ""
        }
        linha ~ /^\[Dir(Aplicacao|Dados|TabBases)\]$/ { secao = linha; pendente = $0 "\n"; next }
        { print }
        END { printf "%s", pendente }
    ' "$ini" > "$novo" && chmod --reference="$ini" "$novo" && mv -f "$novo" "$ini" || { rm -f "$novo"; return 1; }
}

# Lays out a program folder as the program expects it: the reference tables, the data, delivery and
# transmitted folders, the accessibility texts, the settings files, and the built program with the
# checksum and DARF libraries, the Print Support module and the icon beside it. The settings files are
# made once and kept. Nothing in the folder names a path: the program finds its own files beside itself
# and its folders in the folder it starts in, so the folder runs wherever it is moved or copied.
#   montar_pasta_programa PASTA [PASTA_DO_PROGRAMA_COMPILADO]
montar_pasta_programa() {
    local pasta=$1 compilado=${2:-$BUILD_DIR/src/app}
    mkdir -p "$pasta/Dados" "$pasta/TabelasBase" "$pasta/GRAVADAS" "$pasta/TRANSMITIDAS"
    if compgen -G "$RAIZ/data/tables/*.txt" >/dev/null; then
        cp -f "$RAIZ"/data/tables/*.txt "$pasta/TabelasBase/"
    fi
    # The texts the accessibility key reads out, beside the settings file.
    cp -f "$RAIZ/data/ZIRK2007.ACB" "$pasta/ZIRK2007.ACB"
    # No folder is named: the data and table folders are Dados and TabelasBase of the start folder.
    esquecer_pastas_proprias "$pasta"
    # The signing key of the receipts is a setting of this folder, made once at random.
    if [ ! -f "$pasta/PLIXOR32.INI" ]; then
        printf '[Assinatura]\r\nChave=%s\r\n' "$(od -An -N32 -tx1 /dev/urandom | tr -d ' \n')" \
            > "$pasta/PLIXOR32.INI"
    fi
    # The program looks for its icon beside its own file, so it runs from the program folder.
    colocar_na_pasta "$compilado/zirk2007" "$pasta/zirk2007"
    # The checksum and signature library is found by the program's run path, its own folder.
    colocar_na_pasta "$compilado/libplixor32.so" "$pasta/libplixor32.so"
    # The DARF-with-bar-code library is looked for beside the program only.
    colocar_na_pasta "$compilado/libtarvel32.so" "$pasta/libtarvel32.so"
    # Qt's Print Support is opened from its module beside the program at the first print.
    colocar_na_pasta "$compilado/libzirk_suporte_impressao.so" "$pasta/libzirk_suporte_impressao.so"
    cp -f "$RAIZ/data/dvn.ico" "$pasta/dvn.ico"
}

# Installs the stand-in of the tax authority's transmission program in a program folder, so that a
# delivery can be transmitted there: its library (libkorval21.so) in Velixamar/, with the folder's own
# signing key (the receipts it signs are checked with it) and its control file KORVAL21.INI, whose
# `Data` is the moment of every reception (30/04/2007 10:00, on time; a later date delivers late, with
# a fine); the folder that stands for the Windows folder, Windows/, holds Velixa.ini, which names
# Velixamar/; and the settings file names Windows/ (section Dir, key DirWindows). The paths are
# relative, each to the file that names it, so the folder still transmits wherever it is moved. What
# the person changed in these files is kept; the library is laid out anew.
#   montar_velixamar PASTA [PASTA_DO_PROGRAMA_COMPILADO]
montar_velixamar() {
    local pasta=$1 compilado=${2:-$BUILD_DIR/src/app} ini="$1/ZIRK2007.INI"
    mkdir -p "$pasta/Velixamar" "$pasta/Windows"
    colocar_na_pasta "$compilado/libkorval21.so" "$pasta/Velixamar/libkorval21.so"
    [ -f "$pasta/Velixamar/PLIXOR32.INI" ] || cp "$pasta/PLIXOR32.INI" "$pasta/Velixamar/PLIXOR32.INI"
    [ -f "$pasta/Velixamar/KORVAL21.INI" ] \
        || printf '[Korval]\r\nData=30/04/2007 10:00:00\r\n' > "$pasta/Velixamar/KORVAL21.INI"
    [ -f "$pasta/Windows/Velixa.ini" ] \
        || printf '[Velixa]\r\nPath=../Velixamar\r\nversao=200702\r\n' > "$pasta/Windows/Velixa.ini"
    if [ ! -f "$ini" ]; then
        printf '[Dir]\r\nDirWindows=Windows\r\n' > "$ini"
    elif ! grep -q '^DirWindows=' "$ini"; then
        # The key goes into the section Dir where there is one, else into a new section at the end.
        local novo
        novo=$(mktemp "$pasta/.ZIRK2007.INI.XXXXXX")
        awk '
            { print }
            /^\[Dir\]\r?$/ && !feito { printf "DirWindows=Windows\r\n"; feito = 1 }
            END { if (!feito) printf "[Dir]\r\nDirWindows=Windows\r\n" }
        ' "$ini" > "$novo" && chmod --reference="$ini" "$novo" && mv -f "$novo" "$ini" || { rm -f "$novo"; return 1; }
    fi
}

# The typist's sessions (tests/blackbox/TipistaTest.cpp) run at once on as many displays; each session's
# output goes to build/tipista/<ficha>_<semente>.log.
TIPISTA_PARALELOS=${TIPISTA_PARALELOS:-2}
TIPISTA_LIMITE=300

# One session, on a display of the pool: its sheet and seed ("Ficha:semente"), or a bare seed.
#   tipista_sessao POOL PASTA SEMENTE
tipista_sessao() {
    local pool=$1 pasta=$2 semente=$3 log
    log="$pasta/${semente//:/_}.log"
    if timeout "$TIPISTA_LIMITE" "$RAIZ/tools/tela_virtual.sh" executar "$pool" -- \
        env ZIRK_TIPISTA_SEMENTES="$semente" QT_QPA_PLATFORM=xcb \
        "$BUILD_DIR/tests/blackbox/zirk_caixa_preta_tests" --gtest_filter='Novas/*' >"$log" 2>&1; then
        echo "passou  $semente"
    else
        echo "FALHOU  $semente: $log"
    fi
}

# `tipista N` draws N seeds of 63 bits; any other arguments name the sessions.
tipista() {
    local sementes=() pool="$BUILD_DIR/telas_tipista" pasta="$BUILD_DIR/tipista" inicio=$SECONDS semente
    if [ $# -eq 1 ] && [[ $1 =~ ^[0-9]+$ ]] && [ "$1" -lt 100000 ]; then
        for ((i = 0; i < $1; i++)); do
            sementes+=("$(($(od -An -N8 -tu8 /dev/urandom | tr -d ' ') & 0x7FFFFFFFFFFFFFFF))")
        done
    else
        sementes=("$@")
    fi
    [ ${#sementes[@]} -gt 0 ] || { echo "Uso: $0 tipista N | tipista FICHA:SEMENTE..." >&2; return 64; }
    compilar zirk_caixa_preta_tests
    rm -rf "$pasta"
    mkdir -p "$pasta"
    "$RAIZ/tools/tela_virtual.sh" iniciar "$pool" "$TIPISTA_PARALELOS"
    trap '"$RAIZ/tools/tela_virtual.sh" parar "'"$pool"'"' EXIT
    for semente in "${sementes[@]}"; do
        while [ "$(jobs -rp | wc -l)" -ge "$TIPISTA_PARALELOS" ]; do wait -n || true; done
        tipista_sessao "$pool" "$pasta" "$semente" &
    done
    wait
    local falhas
    falhas=$(grep -L '^\[  PASSED  \] 1 test' "$pasta"/*.log | wc -l)
    echo "${#sementes[@]} sessões do tipista, $falhas com falha, em $((SECONDS - inicio)) s (registros em $pasta)"
    [ "$falhas" -eq 0 ]
}

executar() {
    local pasta="$BUILD_DIR/programa"
    montar_pasta_programa "$pasta"
    montar_velixamar "$pasta"
    cd "$pasta"
    if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
        exec "$pasta/zirk2007" "$@"
    fi
    if command -v xvfb-run >/dev/null; then
        echo "Sem tela: o programa roda num servidor X virtual (Xvfb), sem janela visível." >&2
        exec xvfb-run -a -s "-screen 0 1280x800x24" "$pasta/zirk2007" "$@"
    fi
    echo "Sem tela: o programa roda na plataforma offscreen do Qt, sem janela visível." >&2
    QT_QPA_PLATFORM=offscreen exec "$pasta/zirk2007" "$@"
}

case "${1:-}" in
    test)
        instalar_dependencias "${PACOTES[@]}"
        compilar
        testar
        ;;
    run)
        shift
        instalar_dependencias "${PACOTES[@]}"
        compilar "${ALVOS_DO_PROGRAMA[@]}"
        executar "$@"
        ;;
    pasta)
        # Only the folder, from a program already built (the black-box tests lay out their own).
        [ $# -ge 2 ] || { echo "Uso: $0 pasta PASTA [PASTA_DO_PROGRAMA_COMPILADO]" >&2; exit 64; }
        montar_pasta_programa "$(cd "$CHAMADOR" && realpath -m "$2")" \
            "$(cd "$CHAMADOR" && realpath -m "${3:-$BUILD_DIR/src/app}")"
        ;;
    velixamar)
        # The transmission program's stand-in in a folder already laid out.
        [ $# -ge 2 ] || { echo "Uso: $0 velixamar PASTA [PASTA_DO_PROGRAMA_COMPILADO]" >&2; exit 64; }
        montar_velixamar "$(cd "$CHAMADOR" && realpath -m "$2")" \
            "$(cd "$CHAMADOR" && realpath -m "${3:-$BUILD_DIR/src/app}")"
        ;;
    fuzz)
        shift
        instalar_dependencias "${PACOTES[@]}" "${PACOTES_FUZZ[@]}"
        fuzzar "$@"
        ;;
    figuras)
        instalar_dependencias "${PACOTES[@]}"
        compilar
        "$RAIZ/tools/figuras.sh" "$BUILD_DIR"
        ;;
    tipista)
        shift
        tipista "$@"
        ;;
    perfil)
        shift
        instalar_dependencias "${PACOTES[@]}" "${PACOTES_PERFIL[@]}"
        perfilar "$@"
        ;;
    *)
        echo "Uso: $0 test | run | figuras | pasta PASTA [COMPILADO] | velixamar PASTA [COMPILADO] | fuzz [segundos] | tipista N | perfil [programa] [filtro]" >&2
        exit 64
        ;;
esac
