#!/usr/bin/env bash
# Checks beyond the test suites, run by scripts/test.sh after ctest: a bounded fuzz run of
# the asset loader.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/fuzz.sh "${GW_FUZZ_SECONDS:-60}"
