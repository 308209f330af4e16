#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Options go to the game: try --help.
set -euo pipefail
project=$(cd "$(dirname "$0")" && pwd)

source "$project/tools/packages.sh"
install_packages "${game_packages[@]}"

(
  cd "$project"
  [[ -f build/release/build.ninja ]] || cmake --preset release -DQUIB_TESTS=OFF
  cmake --build --preset release --target quibtosk_launcher quib_jni quib_renderer_jar
) >&2
exec "$project/build/release/bin/quibtosk" "$@"
