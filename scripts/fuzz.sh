#!/usr/bin/env bash
# Builds the fuzzing harnesses (Tests/Fuzz) in their own folder and runs each over its seeds.
#   scripts/fuzz.sh [seconds per harness, default 300] [harness ...]
# Fails on any finding; the input that caused it is kept in $FUZZ_BUILD_DIR/findings/<harness>/.
# Without clang (or its libFuzzer) it says so and succeeds, so `make test` runs where only gcc is.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-300}
shift || true
BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
JOBS=${JOBS:-$(nproc)}

if ! command -v clang++ >/dev/null || ! command -v clang >/dev/null; then
    echo "fuzz: clang is not installed; the fuzzing harnesses are skipped"
    exit 0
fi
probe=$(mktemp)
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' |
    clang++ -x c++ - -fsanitize=fuzzer,address,undefined -o "$probe" 2>/dev/null; then
    rm -f "$probe"
    echo "fuzz: clang cannot link libFuzzer here (libclang-rt-dev missing?); the fuzzing harnesses are skipped"
    exit 0
fi
rm -f "$probe"
if [ ! -f "$BUILD/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DMYPROJECT_FUZZ=ON ${MYPROJECT_WERROR:+-DMYPROJECT_WERROR=ON} >/dev/null
fi
cmake --build "$BUILD" -j "$JOBS" --target fuzz_harnesses
python3 Tests/Fuzz/collect-seeds.py "$BUILD/corpus" "${NORMAL_BUILD_DIR:-build}"

harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
    for source in Tests/Fuzz/*Fuzz.cpp; do harnesses+=("$(basename "$source" .cpp)"); done
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=0:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
# Each harness is one process on one core: they run side by side, JOBS at a time, each for its whole
# time, and are reported in order once all have ended.
run_harness() {
    local harness=$1 rc=0
    mkdir -p "$BUILD/findings/$harness"
    # An input taking over 10 s is a hang; over 2 GB of memory a finding too.
    "$BUILD/$harness" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$BUILD/findings/$harness/" "$BUILD/corpus/$harness" >"$BUILD/findings/$harness.log" 2>&1 || rc=$?
    echo "$rc" >"$BUILD/findings/$harness.exit"
}
for harness in "${harnesses[@]}"; do
    rm -f "$BUILD/findings/$harness.exit"
    while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do wait -n || true; done
    run_harness "$harness" &
done
wait
failed=()
for harness in "${harnesses[@]}"; do
    log="$BUILD/findings/$harness.log"
    if [ "$(cat "$BUILD/findings/$harness.exit" 2>/dev/null)" = 0 ]; then
        echo "fuzz: $harness: $(grep -a -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs, no finding"
    else
        echo "fuzz: $harness: FINDING (log $log)"
        grep -a -m 20 -E 'ERROR|SUMMARY|runtime error|terminate|Test unit written' "$log" || tail -20 "$log"
        failed+=("$harness")
    fi
done
if [ ${#failed[@]} -ne 0 ]; then
    echo "fuzz: findings in ${failed[*]}"
    exit 1
fi
