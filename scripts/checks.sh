#!/usr/bin/env bash
# Checks beyond the test suites, run by scripts/test.sh after ctest: a bounded fuzz run of
# the asset loader, and a short fault run (kills, broken stores, a full disk, a monkey).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/fuzz.sh "${GW_FUZZ_SECONDS:-60}"
bash scripts/faults.sh --kills "${GW_FAULT_KILLS:-200}" --actions "${GW_FAULT_ACTIONS:-5000}"
