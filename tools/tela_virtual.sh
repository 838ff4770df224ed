#!/usr/bin/env bash
# Virtual X displays for the tests that press keys as a person does: each display is an Xvfb server
# with the openbox window manager and a runtime folder of its own (XDG_RUNTIME_DIR, where the
# program's single-instance lock lives), so that two tests, or two test runs on one machine, never
# share a display, a focus or a lock.
#
#   tela_virtual.sh iniciar POOL N        starts N displays, each described in POOL/<i>/
#   tela_virtual.sh parar POOL            stops the displays of POOL and removes it
#   tela_virtual.sh executar POOL -- CMD  runs CMD on a display of POOL that no other command holds,
#                                         waiting for one, on Qt's X11 platform; when POOL was never
#                                         started, or when the command asks for Qt's offscreen
#                                         platform, runs CMD as is
#
# The test run says which platform each test asks for: the tests that press keys ask for xcb and the
# others for offscreen (tests/CMakeLists.txt), whatever the shell that started the run had set.
set -euo pipefail

TEMPO_LIMITE=20

iniciar() {
    local pool=$1 quantas=$2 i
    parar "$pool"
    mkdir -p "$pool"
    # All at once: each waits for its own server and window manager.
    local pids=() falhas=0
    for ((i = 0; i < quantas; i++)); do
        iniciar_tela "$pool/$i" &
        pids+=($!)
    done
    for i in "${pids[@]}"; do
        wait "$i" || falhas=1
    done
    return "$falhas"
}

esperar_por() {
    local descricao=$1
    shift
    local passos=$((TEMPO_LIMITE * 10))
    until "$@" >/dev/null 2>&1; do
        passos=$((passos - 1))
        if [ "$passos" -le 0 ]; then
            echo "tela_virtual: $descricao não respondeu em ${TEMPO_LIMITE} s" >&2
            return 1
        fi
        sleep 0.1
    done
}

tem_numero() { [ -s "$1/numero" ]; }

# openbox announces itself on the root window once it manages the display.
gerente_ativo() { DISPLAY=$1 xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

iniciar_tela() {
    local dir=$1 numero
    mkdir -p "$dir/runtime"
    chmod 700 "$dir/runtime"
    : > "$dir/numero"
    # Xvfb picks a free display number itself and writes it on descriptor 3 once it accepts clients.
    # Detached and with its own output, so that the starting test ends without waiting for it.
    setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        </dev/null >"$dir/xvfb.log" 2>&1 3>"$dir/numero" &
    echo $! > "$dir/xvfb.pid"
    esperar_por "Xvfb ($dir)" tem_numero "$dir"
    numero=$(tr -d '[:space:]' < "$dir/numero")
    DISPLAY=":$numero" setsid openbox --sm-disable </dev/null >"$dir/openbox.log" 2>&1 &
    echo $! > "$dir/openbox.pid"
    esperar_por "openbox (:$numero)" gerente_ativo ":$numero"
}

parar() {
    local pool=$1 arquivo
    [ -d "$pool" ] || return 0
    for arquivo in "$pool"/*/openbox.pid "$pool"/*/xvfb.pid; do
        [ -f "$arquivo" ] && kill "$(cat "$arquivo")" 2>/dev/null || true
    done
    rm -rf "$pool"
}

executar() {
    local pool=$1 dir trava
    shift
    [ "${1:-}" = -- ] && shift
    if [ ! -d "$pool" ] || [ "${QT_QPA_PLATFORM:-}" = offscreen ]; then
        exec "$@"
    fi
    while true; do
        for dir in "$pool"/*/; do
            dir=${dir%/}
            exec {trava}>>"$dir/trava"
            if flock -n "$trava"; then
                # The lock stays held by the descriptor the command inherits, until it ends.
                export DISPLAY=":$(tr -d '[:space:]' < "$dir/numero")"
                export XDG_RUNTIME_DIR="$dir/runtime"
                export QT_QPA_PLATFORM=xcb
                exec "$@"
            fi
            exec {trava}>&-
        done
        sleep 0.05
    done
}

case "${1:-}" in
    iniciar) iniciar "$2" "${3:-$(nproc)}" ;;
    parar) parar "$2" ;;
    executar)
        shift
        executar "$@"
        ;;
    *)
        echo "Uso: $0 iniciar POOL [N] | parar POOL | executar POOL -- COMANDO..." >&2
        exit 64
        ;;
esac
