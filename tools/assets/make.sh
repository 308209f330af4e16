#!/usr/bin/env bash
# Remakes assets/, or the named parts of it. A part is a script in parts/, and rewrites only its own
# files and frames: to be rid of a frame, delete its sheet and remake everything.
#
#   maps       the cube and bonus maps, and their tile set for a map editor
#   sounds     the effects
#   music      the music
#   font       the bitmap font
#   balls      balls, trails, sparks and confetti
#   bonuses    the bonuses' medals and icons
#   energy     the feature button and the energy gauge
#   arena    * the hall, the frame, and the lights on the goal lines
#   cannons  * every frame of both cannons
#   cubes    * the cubes, their cracks and their burst
#   paddles  * the paddles in three views, with ice and shadows
#   features * blast rings, the magnet's field and the shields
#   screens  * logo, menu background, mode cards, the small arena and the window icon
#   interface  buttons, cards, gauges, the head-up display, the countdown and the tutorial
#
# Those with a star render with Blender, for minutes each, into build/art. They model with solids/;
# flat work is drawn with flat/, and sound is made with synth/.
set -euo pipefail
cd "$(dirname "$0")"

# The tutorial shows a paddle from its sheet, so the interface follows the paddles.
all=(maps sounds music font balls bonuses energy arena cannons cubes paddles features screens
  interface)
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
mkdir -p ../../assets
for part in "$@"; do
  echo "== $part"
  python3 -m "parts.$part"
done
