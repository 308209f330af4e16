#!/usr/bin/env bash
# Checks the format, the direction of the includes, and clang-tidy. Run ./test.sh once before it.
set -euo pipefail
cd "$(dirname "$0")/.."

source tools/packages.sh
install_packages "${lint_packages[@]}"

# Prints the lines that match, and fails if there are any.
forbid() {
  local reason=$1
  shift
  if grep -rnE --include='*.h' --include='*.cpp' "$@"; then
    echo "lint: $reason" >&2
    return 1
  fi
}

sources() { find src tools tests bench -name "$1" -print0; }

{ sources '*.h' && sources '*.cpp'; } | xargs -0 clang-format --dry-run --Werror

# From the top down. The physics world and its contact listener own and meet the paddles.
later=host
for folder in menus match ui paddles arena bridge core engine; do
  forbid "src/$folder includes a folder that depends on it" "#include \"($later)/" \
    --exclude='PhysicsWorld*' --exclude='PhContactListener*' "src/$folder"
  later+="|$folder"
done
forbid "only the engine and the hosts see SDL, OpenGL ES and JNI" '#include <(SDL|GLES|jni)' \
  --exclude-dir=engine --exclude-dir=host src tools

# Only a file with findings is heard from: clang-tidy also counts what it ignores in system headers.
sources '*.cpp' | xargs -0 -n 1 -P "$(nproc)" sh -c \
  'findings=$(clang-tidy -p build/release --quiet "$1" 2>&1) || { echo "$findings"; exit 1; }' tidy
echo "lint: clean"
