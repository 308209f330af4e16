#!/usr/bin/env bash
# Remakes assets/, or the named parts of it. A part is a script in parts/.
set -euo pipefail
cd "$(dirname "$0")"

all=()
for script in parts/*.py; do all+=("$(basename "$script" .py)"); done
for part in "$@"; do
  if [[ ! -f parts/$part.py ]]; then
    echo "usage: make.sh [PART...], where a part is one of: ${all[*]}" >&2
    exit 2
  fi
done
(($#)) || set -- "${all[@]}"

source ../packages.sh
install_packages "${asset_packages[@]}"

# Blender and the scripts need Debian's Python, whatever else is on the user's path.
export PATH=/usr/bin:/bin
for part in "$@"; do
  echo "== $part"
  python3 -m "parts.$part"
done
