#!/usr/bin/env bash
# Fails when an include points up a layer: engine/ includes game/, sim/ or app/; game/ includes sim/ or
# app/; or a base folder of game/ (framework, net, common) includes a feature folder (every other folder
# of game/). Prints each offending line.
set -euo pipefail
cd "$(dirname "$0")/.."

base='framework|net|common'
features=$(find game -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | grep -Ev "^($base)$" | paste -sd'|' -)

status=0
check() {  # folder, pattern of included paths it must not name, what the rule is
  local found
  found=$(grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($2)/" $1 || true)
  if [[ -n "$found" ]]; then
    echo "check-layers: $3:" >&2
    echo "$found" >&2
    status=1
  fi
}

check engine 'game|sim|app' 'engine/ includes game/, sim/ or app/'
check game 'sim|app' 'game/ includes sim/ or app/'
check "game/framework game/net game/common" "game/($features)" \
  'a base folder of game/ (framework, net, common) includes a feature folder'

if [[ $status -eq 0 ]]; then echo "check-layers: every include points down"; fi
exit $status
