#!/usr/bin/env bash
# Makes the models again: runs each Blender script under tools/models/ headless, which writes
# its .glb under assets/models/. The .glb files are committed; building and testing the game
# never need Blender. Blender comes from Debian: `bash scripts/setup.sh --models`.
#   scripts/models.sh            every model
#   scripts/models.sh digger ... the scripts named
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v blender >/dev/null; then
  echo "models: blender not found (bash scripts/setup.sh --models installs it)" >&2
  exit 2
fi
if [ $# -eq 0 ]; then
  names=()
  for f in tools/models/*.py; do
    n="$(basename "$f" .py)"
    [ "$n" = kit ] || names+=("$n")
  done
else
  names=("$@")
fi
for n in "${names[@]}"; do
  if [ ! -f "tools/models/$n.py" ]; then
    echo "models: no script tools/models/$n.py" >&2
    exit 2
  fi
done
# Four at a time; each prints its triangle count. Any script that fails fails the run.
printf '%s\n' "${names[@]}" | xargs -P 4 -I{} bash -c 'set -o pipefail
  blender -b --factory-startup --python-exit-code 1 -P tools/models/{}.py 2>&1 |
    { grep -E "^model |Error|Traceback|^  File" || true; }' || {
  echo "models: a script failed" >&2
  exit 1
}
