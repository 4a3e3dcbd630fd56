#!/usr/bin/env bash
# Repeatable fault runs against the sanitizer (ASan + UBSan) build of the game, headless:
#   kills    the game killed with SIGKILL at random moments while it writes settings, loads
#            scenes and logs events, N times on one data folder; every write that had returned
#            must be read back by the next run, and the store and the events log stay whole;
#   stores   the stores a new player's machine can present (a full disk, a zero-length file in a
#            read-only folder, a link to /dev/null, mode 000, a folder, a FIFO or a link to
#            nowhere under the name prefs.db, a read-only folder): the whole road of a level
#            must play with its values read back, saying once why the store is in memory;
#   disk     a small disk filled to a different point each run (tmpfs, else a file size limit)
#            under the whole road; afterwards the store must still be sound;
#   monkey   a seeded monkey of N random actions (taps, drags, keys, waits) over every scene.
# It prints one summary line and exits 0 only when there were no crashes, hangs, lost values or
# error lines:
#   faults: runs R, crashes C, hangs H, values lost V, error lines E (...)
#
# Usage: scripts/faults.sh [--kills N] [--actions N] [--seed S] [--build DIR] [--keep]
#   by hand or nightly: scripts/faults.sh                       (1000 kills, 100000 actions)
#   in CI (scripts/checks.sh): scripts/faults.sh --kills 200 --actions 5000
# Needs the test build (build-test; built here when missing). Root is needed for the tmpfs and
# for the permission cases (run as the user "nobody"); without it those are done otherwise or
# left out, and the summary says so.
set -uo pipefail
cd "$(dirname "$0")/.."

kills=1000
actions=100000
seed=1
build=build-test
keep=0
while [ $# -gt 0 ]; do
  case "$1" in
    --kills) kills=$2; shift 2 ;;
    --actions) actions=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    *) echo "faults: unknown option '$1'" >&2; exit 2 ;;
  esac
done

gw="$PWD/$build/app/groundwork"
if [ ! -x "$gw" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGW_SANITIZE=ON -DGW_BUILD_TESTS=ON >/dev/null &&
    cmake --build "$build" --target groundwork -j 6 >/dev/null || { echo "faults: cannot build $gw" >&2; exit 2; }
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
road="$PWD/tests/road/full_road.scenario"

work=$(mktemp -d /tmp/gw-faults-XXXXXX)
chmod 755 "$work"
mnt="$work/disk"
mounted=0
cleanup() {
  [ "$mounted" = 1 ] && umount "$mnt" 2>/dev/null
  chmod -R u+rwx "$work" 2>/dev/null
  [ "$keep" = 1 ] && echo "faults: kept $work" >&2 || rm -rf "$work"
}
trap cleanup EXIT

RANDOM=$seed
runs=0 crashes=0 hangs=0 lost=0 errors=0 checked=0
notes=()

# R = a number from 0 to $1 - 1. In this shell, not a subshell, so the seeded sequence holds.
rand() { R=$(( (RANDOM << 15 | RANDOM) % $1 )); }

# The last line number a scenario run printed: every command before it had finished.
last_line() { grep -o '"line":[0-9]*' "$1" | cut -d: -f2 | sort -n | tail -1; }

sanitizer_report() { grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: UndefinedBehaviorSanitizer' "$1"; }

# Error lines of a run's log that no case allows ($2: an extended regular expression of the
# allowed ones, or "").
count_errors() {
  local n
  if [ -n "$2" ]; then n=$(grep '^\[error\]' "$1" | grep -cvE "$2"); else n=$(grep -c '^\[error\]' "$1"); fi
  echo "${n:-0}"
}

# A finished run's exit status, sorted: 0 and 1 are the scenario's own answers.
judge_exit() {  # rc err
  local rc=$1 err=$2
  if [ "$rc" = 124 ] || [ "$rc" = 137 ]; then
    hangs=$((hangs + 1)); echo "faults: hang ($err)" >&2
  elif [ "$rc" -gt 1 ] || sanitizer_report "$err"; then
    crashes=$((crashes + 1)); echo "faults: crash, status $rc ($err)" >&2
  fi
}

# Failed expectations of a run: those about saved values are lost values, the rest errors.
judge_output() {  # out
  local p o
  p=$(grep -c '"failed":"expect pref' "$1"); o=$(grep '"failed"' "$1" | grep -vc '"failed":"expect pref')
  lost=$((lost + p)); errors=$((errors + o))
  [ "$p$o" != 00 ] && grep '"failed"' "$1" | head -3 >&2
}

# Lines of an events log that are not whole events.
torn_lines() {
  [ -f "$1" ] || { echo 0; return; }
  grep -cvE '^\{"name":"([^"\\]|\\.)*","game_time":[-+0-9.eE]+,"wall_time":"[^"]*"\}$' "$1"
}

# ---------------------------------------------------------------- kills

kill_stage() {
  local data="$work/kills" carried=() i
  mkdir -p "$data"
  local probe="$work/kill.scenario"
  # One unkilled run sets how long a run takes, so kills land all through it.
  write_kill_scenario "$probe" 0
  local t0 t1 length
  t0=$(date +%s%N)
  timeout -s KILL 60 "$gw" --headless --data-dir "$work/probe" --scenario "$probe" >/dev/null 2>&1
  t1=$(date +%s%N)
  length=$(( (t1 - t0) / 1000000 ))  # ms
  rm -rf "$work/probe"
  for ((i = 1; i <= kills; i++)); do
    local scenario="$work/kill-$i.scenario" out="$work/kill.out" err="$work/kill.err"
    write_kill_scenario "$scenario" "$i" "${carried[@]}"
    "$gw" --headless --data-dir "$data" --seed "$i" --scenario "$scenario" >"$out" 2>"$err" &
    local pid=$!
    rand $((length * 12 / 10 + 1))
    sleep "$(printf '%d.%03d' $((R / 1000)) $((R % 1000)))"
    kill -KILL "$pid" 2>/dev/null
    { wait "$pid"; } 2>/dev/null; local rc=$?
    runs=$((runs + 1))
    [ "$rc" != 137 ] && judge_exit "$rc" "$err"
    sanitizer_report "$err" && [ "$rc" = 137 ] && { crashes=$((crashes + 1)); echo "faults: sanitizer report ($err)" >&2; }
    judge_output "$out"
    errors=$((errors + $(count_errors "$err" "")))
    local seen; seen=$(last_line "$out"); seen=${seen:-0}
    # The checks of earlier runs are done once the line after them was reached.
    [ "$seen" -gt "$verified_at" ] && { checked=$((checked + ${#carried[@]})); carried=(); }
    for w in "${written_at[@]}"; do
      [ "$seen" -gt "${w%%:*}" ] && carried+=("${w#*:}")
    done
    rm -f "$scenario"
  done
  # A last run, not killed, checks what is still unchecked, and opens (so mends) the log.
  local final="$work/final.scenario"
  { for c in "${carried[@]}"; do echo "expect pref ${c%=*} int == ${c#*=}"; done; echo "frames 2"; } >"$final"
  timeout -s KILL 60 "$gw" --headless --data-dir "$data" --scenario "$final" >"$work/final.out" 2>"$work/final.err"
  local rc=$?
  runs=$((runs + 1))
  checked=$((checked + ${#carried[@]}))
  judge_exit "$rc" "$work/final.err"
  judge_output "$work/final.out"
  errors=$((errors + $(count_errors "$work/final.err" "")))
  local torn; torn=$(torn_lines "$data/events.jsonl")
  lost=$((lost + torn))
  notes+=("kills $kills, $checked returned writes read back")
}

# The scenario of kill run $1: the checks of the writes earlier runs saw return ($3...), then the
# boot, scene loads and frames with a write of its own every few frames. Sets written_at (line:
# key=value of each write) and verified_at (the line that follows the checks).
write_kill_scenario() {
  local file=$1 run=$2; shift 2
  local line=0 j
  written_at=()
  {
    echo 'pref set npa string "0"'; echo 'pref set npa int 0'; line=2
    for c in "$@"; do echo "expect pref ${c%=*} int == ${c#*=}"; line=$((line + 1)); done
    echo "frames 1"; line=$((line + 1)); verified_at=$line
    echo "boot"; line=$((line + 1))
    for ((j = 0; j < 20; j++)); do
      case $j in 5) echo "scene 2"; line=$((line + 1)) ;; 10) echo "scene 4"; line=$((line + 1)) ;;
                 15) echo "scene 1"; line=$((line + 1)) ;; esac
      rand 20; echo "frames $((R + 1))"; line=$((line + 1))
      echo "pref set k${run}_$j int $j"; line=$((line + 1))
      written_at+=("$line:k${run}_$j=$j")
      echo "get /Services GameObject.name"; line=$((line + 1))
    done
  } >"$file"
}

# ---------------------------------------------------------------- broken stores

# Runs the whole road with the data folder $1 as the user nobody (permissions bind root not).
road_as_nobody() {  # dir label allowed-errors
  local out="$work/store.out" err="$work/store.err"
  local as=()
  [ "$drop" = 1 ] && as=("${nobody[@]}")
  timeout -s KILL 120 "${as[@]}" "$gw" --headless --data-dir "$1" --scenario "$road" >"$out" 2>"$err"
  local rc=$?
  runs=$((runs + 1))
  judge_exit "$rc" "$err"
  judge_output "$out"
  local bad; bad=$(count_errors "$err" "$3")
  local said; said=$(grep -c '^\[error\] prefs: cannot use settings store .*; keeping settings in memory for this run' "$err")
  if grep -q 'bad parameter or other API misuse' "$err" || [ "$said" != 1 ]; then bad=$((bad + 1)); fi
  [ "$bad" != 0 ] && { echo "faults: store '$2': unexpected error lines" >&2; grep '^\[error\]' "$err" | head -3 >&2; }
  errors=$((errors + bad))
}

store_stage() {
  local base="$work/stores" allowed='^\[error\] (prefs: cannot use settings store|analytics: )'
  mkdir -p "$base"; chmod 755 "$base"
  local c dir cases=(devnull folder fifo dangling)
  nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  drop=0
  # Permissions bind everyone but root: as root the three permission cases need "nobody".
  if [ "$(id -u)" != 0 ]; then
    cases+=(readonly_empty readonly_folder mode000)
  elif "${nobody[@]}" true 2>/dev/null; then
    drop=1; cases+=(readonly_empty readonly_folder mode000)
  else
    notes+=("no permission cases: root cannot become nobody here")
  fi
  for c in "${cases[@]}"; do
    dir="$base/$c"; mkdir -p "$dir"
    case $c in
      readonly_empty) : >"$dir/prefs.db" ;;
      mode000) "$gw" --headless --data-dir "$dir" --frames 1 >/dev/null 2>&1; chmod 000 "$dir/prefs.db" ;;
      devnull) ln -s /dev/null "$dir/prefs.db" ;;
      folder) mkdir "$dir/prefs.db" ;;
      fifo) mkfifo "$dir/prefs.db" ;;
      dangling) ln -s "$dir/gone/prefs.db" "$dir/prefs.db" ;;
    esac
    # Only the folder and a real file change hands; a link's target (/dev/null) stays as it is.
    chown 65534:65534 "$dir" 2>/dev/null
    [ -f "$dir/prefs.db" ] && [ ! -L "$dir/prefs.db" ] && chown 65534:65534 "$dir/prefs.db" 2>/dev/null
    case $c in readonly_*) chmod 555 "$dir" ;; esac
    road_as_nobody "$dir" "$c" "$allowed"
  done
}

# ---------------------------------------------------------------- a full disk

# A small disk: a tmpfs where mounting is allowed, else a limit on the size of any file the
# game writes (the same refusals: the file cannot grow).
disk_stage() {
  mkdir -p "$mnt"
  if mount -t tmpfs -o size=1m tmpfs "$mnt" 2>/dev/null; then
    mounted=1; notes+=("full disk: tmpfs")
  else
    notes+=("full disk: RLIMIT_FSIZE (no tmpfs here)")
  fi
  local free allowed='^\[error\] (prefs: cannot use settings store|prefs: could not store|analytics: )'
  local k
  for k in 0 1 2 3 4 5 6 7 8 9 10 11; do
    free=$(( k * 8 ))  # KiB left for the game
    rm -rf "${mnt:?}"/*
    local out="$work/disk.out" err="$work/disk.err" rc
    if [ "$mounted" = 1 ]; then
      dd if=/dev/zero of="$mnt/fill" bs=4k >/dev/null 2>&1
      [ "$free" -gt 0 ] && truncate -s "-${free}K" "$mnt/fill"
      timeout -s KILL 120 "$gw" --headless --data-dir "$mnt/d" --scenario "$road" >"$out" 2>"$err"
      rc=$?
    else
      ( trap '' XFSZ; ulimit -f $(( free + 1 )); exec timeout -s KILL 120 "$gw" --headless \
          --data-dir "$mnt/d" --scenario "$road" ) >"$out" 2>"$err"
      rc=$?
    fi
    runs=$((runs + 1))
    judge_exit "$rc" "$err"
    judge_output "$out"
    errors=$((errors + $(count_errors "$err" "$allowed")))
    # Room again: the store the full disk left must open without a fault, the log whole.
    rm -f "$mnt/fill"
    timeout -s KILL 60 "$gw" --headless --data-dir "$mnt/d" --frames 2 >"$out" 2>"$err"
    rc=$?
    runs=$((runs + 1))
    judge_exit "$rc" "$err"
    errors=$((errors + $(count_errors "$err" "")))
    lost=$((lost + $(torn_lines "$mnt/d/events.jsonl")))
  done
}

# ---------------------------------------------------------------- monkey

keys=(w a s d up down left right space escape p return h q e f r)

# One action of the monkey, as scenario lines.
monkey_action() {
  local x y
  rand 20
  if [ "$R" -lt 10 ]; then
    rand 1280; x=$R; rand 720; y=$R; echo "pointer down $x $y"
    rand 3; echo "frames $((R + 1))"; echo "pointer up"
  elif [ "$R" -lt 13 ]; then
    rand 1280; x=$R; rand 720; y=$R; echo "pointer down $x $y"
    for _ in 1 2 3; do
      rand 1280; x=$R; rand 720; y=$R; echo "pointer move $x $y"
      rand 4; echo "frames $((R + 1))"
    done
    echo "pointer up"
  elif [ "$R" -lt 16 ]; then
    rand ${#keys[@]}; local key=${keys[$R]}
    echo "key $key down"; rand 10; echo "frames $((R + 1))"; echo "key $key up"
  else
    rand 20; echo "frames $((R + 1))"
  fi
}

monkey_stage() {
  local per=1000 done_actions=0 chunk=0
  while [ "$done_actions" -lt "$actions" ]; do
    local n=$(( actions - done_actions < per ? actions - done_actions : per ))
    local scene=$(( chunk % 5 )) file="$work/monkey.scenario"
    {
      if [ "$scene" = 0 ]; then echo "boot"; else echo "scene $scene"; fi
      for ((a = 0; a < n; a++)); do monkey_action; done
    } >"$file"
    local out="$work/monkey.out" err="$work/monkey.err"
    timeout -s KILL 300 "$gw" --headless --data-dir "$work/monkey-$scene" --seed "$((seed + chunk))" \
      --scenario "$file" >"$out" 2>"$err"
    local rc=$?
    runs=$((runs + 1))
    judge_exit "$rc" "$err"
    judge_output "$out"
    local e; e=$(count_errors "$err" "")
    [ "$e" != 0 ] && { echo "faults: monkey on scene $scene (seed $((seed + chunk))):" >&2; grep '^\[error\]' "$err" | head -3 >&2; }
    errors=$((errors + e))
    done_actions=$((done_actions + n)); chunk=$((chunk + 1))
  done
  notes+=("monkey actions $actions")
}

kill_stage
store_stage
disk_stage
monkey_stage

summary="faults: runs $runs, crashes $crashes, hangs $hangs, values lost $lost, error lines $errors"
notes+=("seed $seed")
echo "$summary ($(IFS=';'; echo "${notes[*]}" | sed 's/;/; /g'))"
[ "$crashes" = 0 ] && [ "$hangs" = 0 ] && [ "$lost" = 0 ] && [ "$errors" = 0 ]
