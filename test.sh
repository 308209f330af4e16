#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
#
#     ./test.sh [release|sanitize] [ctest options]
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [[ $# -gt 0 && $1 != -* ]]; then
  preset=$1
  shift
fi

source tools/packages.sh
install_packages "${game_packages[@]}" "${test_packages[@]}"

cmake --preset "$preset" -DQUIB_TESTS=ON
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
