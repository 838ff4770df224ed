#!/usr/bin/env bash
# Fails when a C++ file of the project does not follow the repository's .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
    echo "clang-format não está instalado." >&2
    exit 1
fi
git ls-files -co --exclude-standard -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.cpp' 'fuzz/*.cpp' 'external/*.cpp' 'external/*.h' \
    | xargs -r clang-format --dry-run --Werror
