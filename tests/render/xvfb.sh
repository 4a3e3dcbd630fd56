#!/usr/bin/env bash
# Runs a command under a virtual X server of its own. Xvfb picks a free display itself
# (-displayfd), so runs started at the same moment, by this build or by anyone else on the
# machine, never share a server (xvfb-run -a can: it picks the number without a lock, and a
# second server on the same number takes the first one's socket away). -noreset keeps it up
# when its last client leaves: a test's next window would otherwise meet a server mid-reset.
#   xvfb.sh WIDTHxHEIGHTxDEPTH COMMAND [ARG]...
set -euo pipefail
screen="$1"
shift
number="$(mktemp)"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$number" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$number"' EXIT
for _ in $(seq 100); do
  [ -s "$number" ] && break
  kill -0 "$server" 2>/dev/null || { echo "xvfb.sh: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$number" ] || { echo "xvfb.sh: Xvfb gave no display within 10 s" >&2; exit 1; }
DISPLAY=":$(head -n1 "$number")" "$@"
