#!/usr/bin/env bash
# Retakes the README's screenshots by playing the game. Run ./test.sh once before it.
set -euo pipefail
cd "$(dirname "$0")/.."

save=$(mktemp)
trap 'rm -f "$save"' EXIT

# Points are pixels of a 1280x720 surface, from its lower-left corner.
tap() { printf 'down 0 %s %s\nup 0 %s %s\nframes %s\n' "$1" "$2" "$1" "$2" "${3:-45}"; }
first_screen() { echo "frames 600"; }
start_match() {
  tap 640 168 200 # START
  tap 640 600 250 # the loading screen, then the countdown
}

# play LEVEL PADDLE SEED: runs the commands on standard input for a player who has come that far.
play() {
  printf '%s\n' key1=78 key2=12450 "key3=$2" key4=4 "key7_1=$1" "key8_1_$1=1" key15=1 key16=1 \
    key21=1 >"$save"
  if build/release/bin/quibtosk-playtest --size 1280x720 --seed "$3" --save "$save" | grep error; then
    return 1
  fi
}

{
  first_screen
  echo "shot docs/menu.png"
  tap 450 390 # adventure
  start_match
  printf '%s\n' "down 0 760 100" "frames 400" "shot docs/match.png"
} | play 38 1 3

{
  first_screen
  tap 450 390
  start_match
  printf '%s\n' "down 0 560 100" "frames 400" "shot docs/cubes.png"
} | play 13 3 2

{
  first_screen
  tap 880 390 # free games
  tap 650 515 # a second player on the far side
  start_match
  printf '%s\n' "down 0 1200 280" "down 1 80 300" "frames 390" "shot docs/split.png"
} | play 1 3 4
