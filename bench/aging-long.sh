#!/usr/bin/env bash
# The long soak of the app's own automatic-play run, kept as a benchmark: a fresh seed each time
# (printed, with the command that replays a failure), half an hour by default, and the items it opened
# a minute.
#   bench/aging-long.sh [MINUTES, default 30] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
MINUTES=${1:-30}
SEED=${2:-$(( (RANDOM << 15 | RANDOM) ))}
BUILD=${BUILD_DIR:-build}
cmake --build "$BUILD" -j "${JOBS:-$(nproc)}" --target myproject
log=$(mktemp)
trap 'rm -f "$log"' EXIT
start=$(date +%s)
status=0
BUILD_DIR="$BUILD" bash scripts/aging.sh "$MINUTES" "$SEED" | tee "$log" || status=$?
took=$(( $(date +%s) - start ))
items=$(grep -a -c '^aging: item ' "$log" || true)
echo "aging bench: seed $SEED, $items items in $took s, $(( items * 60 / (took > 0 ? took : 1) )) items a minute"
exit "$status"
