#!/usr/bin/env bash
# Runs the automatic-play program (Tests/AutoPlay/README.md) in shards side by side, the shards taking
# in turn the mouse at 1280x720, a finger at 1024x768 and a finger in a phone's upright 420x800 window,
# so the first round plays every shipped work, theme stage and test level once, on one of the three;
# then random plays until the time limit.
#   scripts/autoplay.sh SECONDS [SEED] [extra options for every shard]
# The seed defaults to the commit's (its first eight hex digits), so a run is the same on every machine
# for one commit and moves with the next; `make test` gives a fresh one each run. The seed is printed
# first and in the failure line, so any run replays. Fails on any failed or crashed play; each shard's
# log is kept in $BUILD/autoplay/.
set -euo pipefail
cd "$(dirname "$0")/.."
LIMIT=${1:?usage: scripts/autoplay.sh SECONDS [SEED] [options]}
shift
if [ $# -gt 0 ]; then
    SEED=$1
    shift
else
    SEED=$((16#$(git rev-parse --short=8 HEAD 2>/dev/null || echo 1)))
fi
BUILD=${BUILD_DIR:-build}
echo "autoplay: seed $SEED (replay the run with: scripts/autoplay.sh $LIMIT $SEED${*:+ $*})"
# One shard a job, at most eight: past that the shards wait on each other's workers.
SHARDS=${AUTOPLAY_SHARDS:-$(( ${JOBS:-$(nproc)} < 8 ? ${JOBS:-$(nproc)} : 8 ))}
LOGS="$BUILD/autoplay"
mkdir -p "$LOGS"
rm -f "$LOGS"/shard-*.log
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# A play that runs away with memory fails alone (a shard takes well under half a gigabyte) instead of
# taking the machine down.
ulimit -v "${AUTOPLAY_MEMORY_KB:-4000000}"
pids=()
for ((k = 0; k < SHARDS; k++)); do
    case $((k % 3)) in
        0) device=(--device mouse --size 1280x720) ;;
        1) device=(--device finger --size 1024x768) ;;
        *) device=(--device finger --size 420x800) ;;
    esac
    "$BUILD/myproject-autoplay" --seed "$SEED" --time-limit "$LIMIT" --shard "$k/$SHARDS" "${device[@]}" "$@" >"$LOGS/shard-$k.log" 2>&1 &
    pids+=($!)
done
failed=0
for ((k = 0; k < SHARDS; k++)); do
    if ! wait "${pids[$k]}"; then failed=1; fi
done
for ((k = 0; k < SHARDS; k++)); do
    log="$LOGS/shard-$k.log"
    grep -a -E 'FAILED|CRASHED' "$log" || true
    # A shard that died without a line of its own (killed, say) still shows its last words.
    if ! grep -a -q -E '^autoplay: seed [0-9]+, [0-9]+ plays? in' "$log"; then
        echo "autoplay: shard $k/$SHARDS did not finish (log $log):"
        tail -5 "$log"
        failed=1
    fi
done
plays=$(cat "$LOGS"/shard-*.log | grep -a -c '^play ' || true)
echo "autoplay: seed $SEED, $SHARDS shards, $plays plays, $(cat "$LOGS"/shard-*.log | grep -a -c ': ok, ' || true) ok (logs in $LOGS)"
if [ "$failed" -ne 0 ]; then
    echo "autoplay: FAILED at seed $SEED (replay the run with: scripts/autoplay.sh $LIMIT $SEED${*:+ $*}; one play with the command its line names)"
    exit 1
fi
