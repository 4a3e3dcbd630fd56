#!/usr/bin/env bash
# Fuzzes the asset loader: builds the libFuzzer target with clang (address and undefined
# behaviour sanitizers, fuzzer instrumentation) in build-fuzz, then runs it for SECONDS
# (default 60) over a seed corpus made of every JSON file under assets/ and the test fixtures.
# Fails on any crash, leak, time-out or sanitizer report.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "fuzz: '$seconds' is not a whole number of seconds" >&2
  exit 2
fi
cxx="$(command -v clang++ || command -v clang++-14 || true)"
if [ -z "$cxx" ]; then
  echo "fuzz: clang++ not found (scripts/setup.sh installs clang and libclang-rt-14-dev)" >&2
  exit 2
fi

build=build-fuzz
flags="-g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined"
flags="$flags -fno-sanitize-recover=undefined"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DGW_FUZZ=ON -DGW_SANITIZE=OFF -DGW_BUILD_TESTS=OFF -DGW_BUILD_BENCH=OFF
cmake --build "$build" -j "$(nproc)" --target gw_fuzz_assets

# A fresh working corpus each run, seeded from the asset files; the seeds stay untouched.
corpus="$build/corpus"
rm -rf "$corpus" "$build/artifacts"
mkdir -p "$corpus" "$build/artifacts"
i=0
while IFS= read -r -d '' f; do
  cp "$f" "$corpus/seed-$i.json"
  i=$((i + 1))
done < <(find assets tests/assets/fixtures -name '*.json' -print0 | sort -z)
echo "fuzz: $i seed files, running for ${seconds}s"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$build/fuzz/gw_fuzz_assets" "$corpus" -dict=fuzz/assets.dict -max_total_time="$seconds" \
  -max_len=16384 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$build/artifacts/"
echo "fuzz: clean after ${seconds}s"
