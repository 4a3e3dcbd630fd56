#!/usr/bin/env bash
# Builds Release and runs every benchmark, then prints one table: our figure beside the raw
# library's in the same run (physics against Bullet alone, a scene load against nlohmann-json's
# parse alone), the headless real-time factor of every construction level (steady state by the
# wall clock and by processor time, and as a whole 60 s process), launch times, the engine
# loop's own cost, how the cost grows with the work, and frame times in a window (Mesa's
# software renderer under Xvfb, when there is one).
#
#   bash scripts/bench.sh            # everything (about two minutes)
#   GW_BENCH_CPU=3 bash scripts/bench.sh   # the processor single-threaded runs are pinned to
#   GW_BENCH_JOBS=6 bash scripts/bench.sh  # parallel compile jobs (default: every processor)
#
# The raw output of every program is kept in build-bench/results/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh >/dev/null
BUILD=build-bench
LAUNCHER=()
if command -v ccache >/dev/null; then LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGW_BUILD_TESTS=OFF \
      -DGW_BUILD_BENCH=ON "${LAUNCHER[@]}" >/dev/null
cmake --build "$BUILD" -j "${GW_BENCH_JOBS:-$(nproc)}" >/dev/null
OUT="$BUILD/results"
rm -rf "$OUT" && mkdir -p "$OUT"
DATA=$(mktemp -d)
trap 'rm -rf "$DATA"' EXIT

PIN=()
if command -v taskset >/dev/null; then PIN=(taskset -c "${GW_BENCH_CPU:-2}"); fi
BENCH="$BUILD/bench"
GAME="$BUILD/app/groundwork"
TIMER=("${PIN[@]}" "$BENCH/process/gw_bench_process")

# csv FILE NAME COLUMN: a column of a Google Benchmark CSV row whose name starts with NAME.
csv() {
  awk -F, -v name="$2" -v col="$3" '
    $1 == "name" { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); at[$i] = i } next }
    { n = $1; gsub(/"/, "", n) }
    index(n, name) == 1 && (col in at) { v = $at[col]; gsub(/"/, "", v); print v; exit }' "$1"
}
# median FILE: the median in milliseconds from gw_bench_process's line.
median() { sed -n 's/.*median \([0-9.]*\) ms.*/\1/p' "$1"; }
row() { printf '| %-44s | %12s | %12s | %8s | %-12s |\n' "$@"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
x() { awk -v s="$1" -v ms="$2" 'BEGIN { printf "%.0fx", s / (ms / 1000) }'; }

echo "bench: running (raw output in $OUT)" >&2
"${PIN[@]}" "$BENCH/physics/gw_bench_physics" --benchmark_format=csv > "$OUT/physics.csv" 2>/dev/null
# (CSV rows must share their counters: one benchmark each where they differ.)
"${PIN[@]}" "$BENCH/assets/gw_bench_assets" --benchmark_format=csv \
  --benchmark_filter=BM_SceneLoad > "$OUT/assets.csv" 2>/dev/null
"${PIN[@]}" "$BENCH/core/gw_bench_core" --benchmark_format=csv > "$OUT/core.csv" 2>/dev/null
"${PIN[@]}" "$BENCH/machines/gw_bench_machines" --benchmark_format=csv \
  --benchmark_filter=BM_TrucksDriving > "$OUT/machines.csv" 2>/dev/null
"${PIN[@]}" "$BENCH/construction/gw_bench_construction" > "$OUT/construction.txt" 2>&1
"${PIN[@]}" "$BENCH/racing/gw_bench_racing" > "$OUT/racing.txt" 2>&1

# A data folder whose consent question is answered, for the launches.
printf 'boot\nuntil active /Canvas/GDPR_Popup within 5\ntap /Canvas/GDPR_Popup/acceptBtn\nuntil scene == 1 within 5\n' \
  > "$DATA/consent.scenario"
"$GAME" --headless --data-dir "$DATA/d" --scenario "$DATA/consent.scenario" > /dev/null 2>&1
printf 'boot\nuntil scene == 1 within 5\nuntil active /Canvas/menuPanel/playBtn within 2\n' > "$DATA/menu.scenario"
"${TIMER[@]}" -- "$GAME" --help > "$OUT/help.txt"
"${TIMER[@]}" -- "$GAME" --headless --data-dir "$DATA/d" --frames 1 > "$OUT/frames1.txt"
"${TIMER[@]}" -- "$GAME" --headless --data-dir "$DATA/d" --scenario "$DATA/menu.scenario" > "$OUT/menu.txt"
# Each mode scene with levels (the construction scene; the racing scene once it holds its
# manager), as the bench found them: "mode: NAME scene INDEX key KEY levels COUNT".
modes=$(sed -n 's/^mode: \([a-z]*\) scene \([0-9]*\) key \([A-Za-z]*\) levels \([0-9]*\)$/\1:\2:\3:\4/p' \
  "$OUT/construction.txt")
for m in $modes; do
  IFS=: read -r mode scene key count <<< "$m"
  for ((l = 0; l < count; l++)); do
    printf 'pref set %s int %d\nscene %d\nwait 60\n' "$key" "$l" "$scene" > "$DATA/$mode$l.scenario"
    "${TIMER[@]}" --runs 5 --warmup 1 -- "$GAME" --headless --data-dir "$DATA/d" \
      --scenario "$DATA/$mode$l.scenario" > "$OUT/process-$mode$l.txt"
  done
done

echo
echo "Groundwork benchmarks, $(git rev-parse --short HEAD 2>/dev/null || echo '?'), $(date -u +%F)"
echo "Machine: $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1), $(nproc) processors," \
     "$(awk '/MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo)"
echo
row "ours against the library alone, same run" "ours" "library" "ratio" "goal"
row "--------------------------------------------" "------------" "------------" "--------" "------------"
P=$OUT/physics.csv
row "physics: 10 s, a machine and 200 boxes" "$(csv "$P" BM_Vehicle ours_ms) ms" \
    "$(csv "$P" BM_Vehicle raw_ms) ms" "$(ratio "$(csv "$P" BM_Vehicle ours_ms)" "$(csv "$P" BM_Vehicle raw_ms)")" "<= 1.10"
A=$OUT/assets.csv
row "scene load: 5,000 objects against the parse" "$(csv "$A" BM_SceneLoad load_ms) ms" \
    "$(csv "$A" BM_SceneLoad parse_ms) ms" "$(csv "$A" BM_SceneLoad load/parse | cut -c1-4)" "<= 1.2"
read -r load parse <<< "$(sed -n 's/^construction: scene load \([0-9.]*\) ms.*parse alone \([0-9.]*\) ms.*/\1 \2/p' "$OUT/construction.txt")"
row "scene load: the construction scene" "$load ms" "$parse ms" "$(ratio "$load" "$parse")" "-"
echo
row "headless, real-time factor" "steady" "60 s process" "cpu time" "goal"
row "--------------------------------------------" "------------" "------------" "--------" "------------"
for m in $modes; do
  IFS=: read -r mode scene key count <<< "$m"
  for ((l = 0; l < count; l++)); do
    steady=$(sed -n "s/^$mode: level $l: \([0-9]*x\) real time.*/\1/p" "$OUT/construction.txt")
    # The steady factor by the processor time the driving took, which a busy machine's other
    # work does not pull down as it does the wall clock's.
    cpu=$(sed -n "s/^$mode: level $l: .*; \([0-9]*x\) on the processor's time.*/\1/p" "$OUT/construction.txt")
    goal=">= 3000x, 1500x"
    if [ "$mode" = racing ]; then goal=">= 300x"; fi
    row "$mode level $l" "$steady" "$(x 60 "$(median "$OUT/process-$mode$l.txt")")" "$cpu" "$goal"
  done
done
# A race as it is run: both cars round the lap and the level's traffic down its lanes.
while read -r level factor traffic; do
  row "race level $level, both cars, $traffic traffic" "$factor" "" "" ">= 300x"
done < <(sed -n 's/^racing: level \([0-9]*\): \([0-9]*x\) real time racing, both cars and \([0-9]*\) traffic.*/\1 \2 \3/p' \
           "$OUT/racing.txt")
echo
row "launches (whole process, pinned)" "median" "" "" "goal"
row "--------------------------------------------" "------------" "------------" "--------" "------------"
row "groundwork --help" "$(median "$OUT/help.txt") ms" "" "" ""
row "groundwork --headless --frames 1" "$(median "$OUT/frames1.txt") ms" "" "" "< 5 ms"
row "launch to the main menu (consent answered)" "$(median "$OUT/menu.txt") ms" "" "" "< 20 ms"
echo
C=$OUT/core.csv
row "engine loop" "per frame" "" "" "goal"
row "--------------------------------------------" "------------" "------------" "--------" "------------"
row "empty frame" "$(csv "$C" BM_EmptyFrame real_time | cut -d. -f1) ns" "" "" ""
ns=$(sed -n 's/.*components doing nothing: \([0-9]*\) ns.*/\1/p' "$OUT/construction.txt")
row "construction scene's census, work left out" "$ns ns" "" "" "<= 1000 ns"
sed -n 's/^construction: census: /  census: /p' "$OUT/construction.txt"
echo
M=$OUT/machines.csv
# Machines: the wall clock (pinned) and the thread's processor time, which other processes on
# a shared machine do not lengthen; "x one" is the processor time's ratio.
row "scaling" "per frame" "processor" "x one" "goal"
row "--------------------------------------------" "------------" "------------" "--------" "------------"
one=$(csv "$M" BM_TrucksDriving/1/ cpu_ms_per_frame)
for n in 1 10 100; do
  v=$(csv "$M" "BM_TrucksDriving/$n/" ms_per_frame)
  c=$(csv "$M" "BM_TrucksDriving/$n/" cpu_ms_per_frame)
  goal=""
  if [ "$n" = 100 ]; then goal="< 110"; fi
  row "$n machines driving" "$(awk -v v="$v" 'BEGIN { printf "%.3f", v }') ms" \
      "$(awk -v v="$c" 'BEGIN { printf "%.3f", v }') ms" "$(ratio "$c" "$one")" "$goal"
done
k1=$(csv "$C" BM_FrameWithUpdatingObjects/1000 real_time)
for n in 1000 10000 100000; do
  v=$(csv "$C" "BM_FrameWithUpdatingObjects/$n" real_time)
  row "$((n / 1000))k components updating" "$(awk -v v="$v" 'BEGIN { printf "%.1f", v / 1000 }') us" "" "$(ratio "$v" "$k1")" ""
done

if command -v Xvfb >/dev/null; then
  echo
  row "window frames (llvmpipe, 8 threads)" "median" "99th pct" "" "goal"
  row "--------------------------------------------" "------------" "------------" "--------" "------------"
  for size in "1280 720" "1920 1080"; do
    set -- $size
    for scene in "menu 0" "construction 0" "construction 2" "construction 3"; do
      set -- $scene "$1" "$2"
      f="$OUT/render-$1-$2-$3.txt"
      # A server of its own (see the script), so that runs at once never share one.
      bash tests/render/xvfb.sh 1920x1080x24 env LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=8 \
        "$BENCH/render/gw_bench_scene_render" "$1" "$2" "$3" "$4" 300 > "$f" 2>&1 || true
      goal="" label="$1 at $3x$4"
      if [ "$1" = construction ]; then
        label="$1 level $2 at $3x$4"
        if [ "$3" = 1920 ]; then goal="< 16.7 ms"; else goal="< 8 ms"; fi
      fi
      row "$label" "$(sed -n 's/.*median \([0-9.]*\) ms.*/\1/p' "$f") ms" \
          "$(sed -n 's/.*99th percentile \([0-9.]*\) ms.*/\1/p' "$f") ms" "" "$goal"
      set -- $size
    done
  done
fi
