#!/usr/bin/env bash
# The long automatic-play run, kept as a benchmark: a fresh seed each time (printed, with the command
# that replays any failed play), half an hour of random missions and wrong answers after the first
# round, and the plays a minute it managed.
#   bench/autoplay-long.sh [SECONDS, default 1800] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
LIMIT=${1:-1800}
SEED=${2:-$(( (RANDOM << 15 | RANDOM) ))}
BUILD=${BUILD_DIR:-build}
cmake --build "$BUILD" -j "${JOBS:-$(nproc)}" --target myproject-autoplay
start=$(date +%s)
status=0
BUILD_DIR="$BUILD" bash scripts/autoplay.sh "$LIMIT" "$SEED" || status=$?
took=$(( $(date +%s) - start ))
plays=$(cat "$BUILD"/autoplay/shard-*.log | grep -a -c '^play ' || true)
echo "autoplay bench: seed $SEED, $plays plays in $took s, $(( plays * 60 / (took > 0 ? took : 1) )) plays a minute"
exit "$status"
