#!/usr/bin/env bash
# How long CI takes on a machine of eight cores: `.ci/run` on a clean clone of the current commit with an
# empty compiler cache (cold), then on a second clean clone in another folder with the cache the first
# run filled (warm), then a one-line change in a leaf source of the second clone and its rebuild.
# Prints the phases of each run (the `phase NAME: N ms` lines of the Makefile's steps).
#   bench/ci-time.sh [CPUS, default 0-7] [LEAF SOURCE]
# WARM=1 skips the cold run: the warm run and the leaf change on the compiler cache as it is (CCACHE_DIR
# or the user's), its figures counted from the cache's statistics before and after, about 20 minutes
# instead of 65.
# Targets (benchmark figures, not tests): cold within 45 min, warm within 12 min, the leaf change within 5 s.
# Everything it makes is under one temporary folder, removed at the end unless KEEP=1; the user's own
# compiler cache is never touched.
set -euo pipefail
cd "$(dirname "$0")/.."
CPUS=${1:-0-7}
LEAF=${2:-Work/Scripts/Common/Core/Janken/JankenSpriteSetting.cpp}
SOURCE=$(pwd)
COMMIT=$(git rev-parse HEAD)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/ci-time.XXXXXX")
if [ -z "${KEEP:-}" ]; then
    trap 'rm -rf "$WORK"' EXIT
fi
if [ -z "${WARM:-}" ]; then
    export CCACHE_DIR="$WORK/ccache"
    mkdir -p "$CCACHE_DIR"
    ccache --max-size=40G >/dev/null 2>&1 || true
fi
[ -f "$SOURCE/$LEAF" ] || { echo "ci-time: no leaf source $LEAF" >&2; exit 2; }

# Runs .ci/run in a fresh clone under CPUS; prints its phases and its whole time.
run_ci() {
    local name=$1 clone="$WORK/$1"
    git clone -q --no-local "$SOURCE" "$clone"
    git -C "$clone" checkout -q "$COMMIT"
    local log="$WORK/$name.log" start rc=0
    start=$(date +%s)
    (cd "$clone" && CI=true taskset -c "$CPUS" bash .ci/run) >"$log" 2>&1 || rc=$?
    local total=$(( $(date +%s) - start ))
    echo "$name run: $((total / 60)) min $((total % 60)) s (exit $rc; cpus $CPUS, $(taskset -c "$CPUS" nproc) of them)"
    grep -E '^phase [a-z]+: ' "$log" | sed 's/^/  /'
    if [ -n "${WARM:-}" ]; then
        # The user's cache keeps its statistics: the run's own are the difference.
        ccache_counts | paste - "$WORK/ccache-before" | awk '{print "  ccache " $1 ": " $2 - $4}'
    else
        ccache --show-stats 2>/dev/null | grep -E 'Hits|Misses' | head -3 | sed 's/^/  ccache /'
    fi
    if [ "$rc" -ne 0 ]; then
        echo "  the run failed; its log: $log (kept)"
        trap - EXIT
    fi
}

# Hits and misses of the cache so far, a counter a line.
ccache_counts() {
    ccache --print-stats 2>/dev/null | grep -E '^(direct_cache_hit|preprocessed_cache_hit|cache_miss)[[:space:]]'
}

if [ -z "${WARM:-}" ]; then
    ccache --zero-stats >/dev/null 2>&1 || true
    run_ci cold
    ccache --zero-stats >/dev/null 2>&1 || true
else
    ccache_counts >"$WORK/ccache-before"
fi
run_ci warm

# A one-line change in a leaf source, rebuilt as a developer would (`cmake --build` of the warm clone's build folder).
clone="$WORK/warm"
echo "// $(date +%s%N)" >>"$clone/$LEAF"
start=$(date +%s%N)
(cd "$clone" && taskset -c "$CPUS" cmake --build build-ci >"$WORK/leaf.log" 2>&1)
echo "one-line change in $LEAF: $(( ($(date +%s%N) - start) / 1000000 )) ms to rebuild"
