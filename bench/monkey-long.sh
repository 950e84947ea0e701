#!/bin/bash
# The long random-input run: every shipped work under random taps, drags and strokes for much longer
# than `make test` gives it, over several seeds. Prints the failing lines (each with its replay) and a
# count per seed; exits non-zero when any seed found a failure.
#   bash bench/monkey-long.sh [build folder] [seconds per seed] [first seed] [seeds]
build=${1:-build}
seconds=${2:-1800}
first=${3:-1}
seeds=${4:-3}
jobs=${JOBS:-$(nproc)}
status=0
for ((seed = first; seed < first + seeds; ++seed)); do
    log=$(mktemp)
    start=$(date +%s)
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/myproject-monkey" --seed "$seed" --time-limit "$seconds" --jobs "$jobs" > "$log" 2> /dev/null
    rc=$?
    grep -v '^ok' "$log"
    echo "seed $seed: $(grep -c '^ok' "$log") works ok, $(grep -vc '^ok' "$log") failed, $(( $(date +%s) - start )) s"
    [ "$rc" -eq 0 ] || status=1
    rm -f "$log"
done
exit $status
