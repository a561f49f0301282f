#!/usr/bin/env bash
# Installs what is missing, builds the release program and runs it: in a window when a display
# is there, else headless (for ten seconds, or until the end of a --script). Extra arguments go to
# the program.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  case " ${args[*]:-} " in
    *" --headless "*|*" --screenshot "*) ;;
    *" --script "*) args=(--headless "${args[@]}") ;;  # ends with its script
    *) args=(--headless --seconds 10 "${args[@]}") ;;
  esac
fi
exec ./build/release/towergame "${args[@]}"
