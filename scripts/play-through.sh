#!/usr/bin/env bash
# Plays the whole game as the play-through test does, for a person to watch: the first day on 2027-01-04 at
# 10:00, the next day at 10:30 and the third at 9:00, on the same data folder, with the test's --seed (so
# bubbles, red packets and random events come as they do in the test).
#
# Usage: scripts/play-through.sh [DATA_DIR]   (default: a new temporary folder, kept afterwards)
#   TOWERGAME=PATH          the program to run (default: build/release/towergame, which ./run.sh builds;
#                           for example TOWERGAME=build/ci/towergame for the test build)
#   TOWERGAME_OPTIONS=...   its own options (default "--headless --fast", as the test runs it; set it
#                           empty to watch it in a window in real time)
# Builds nothing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [[ "${1:-}" == "-h" || "${1:-}" == "--help" ]]; then
  sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'
  exit 0
fi
game="${TOWERGAME:-$root/build/release/towergame}"
if [[ ! -x "$game" ]]; then
  echo "play-through: no program at $game (build it with ./run.sh, or name one with TOWERGAME=PATH)" >&2
  exit 2
fi
data="${1:-$(mktemp -d -t towergame-play.XXXXXX)}"
if [[ -e "$data" && -n "$(ls -A "$data" 2>/dev/null)" ]]; then
  echo "play-through: $data is not empty; give a new or empty folder" >&2
  exit 2
fi
mkdir -p "$data"
read -r -a extra <<<"${TOWERGAME_OPTIONS---headless --fast}"
# The seed of tests/playthrough/Play.cpp.
seed=20270104
echo "== the program: $game"
run_day() {
  echo "== $1 ($2)"
  "$game" "${extra[@]}" --seconds 4000 --seed "$seed" --clock "$2" --data-dir "$data" \
    --script "$root/assets/scripts/$3"
}
run_day "the first day" 2027-01-04T10:00 whole-game.json
run_day "the next day" 2027-01-05T10:30 whole-game-next-day.json
run_day "the third day" 2027-01-06T09:00 whole-game-third-day.json
echo "== the data folder: $data"
