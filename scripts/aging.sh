#!/usr/bin/env bash
# The app's own unattended automatic-play run as a soak (myproject --headless --aging, Base/Scenes/WorkAgingScene/README.md):
# a fresh data folder each time, so the run starts as on a new machine with an account and a child of its
# own. Exits with the app's code: 0 at the time limit, 1 on a crash, a logged error or a stall, whose
# line names the item, the seed and the command that replays it.
#   scripts/aging.sh MINUTES [SEED]
# The seed defaults to the commit's (its first eight hex digits), as the automatic-play run's does.
set -euo pipefail
cd "$(dirname "$0")/.."
MINUTES=${1:?usage: scripts/aging.sh MINUTES [SEED]}
SEED=${2:-$((16#$(git rev-parse --short=8 HEAD 2>/dev/null || echo 1)))}
BUILD=${BUILD_DIR:-build}
DATA=$(mktemp -d "${TMPDIR:-/tmp}/aging-data.XXXXXX")
trap 'rm -rf "$DATA"' EXIT
echo "aging: seed $SEED, $MINUTES minutes on a fresh data folder"
MYPROJECT_DATA_DIR="$DATA" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$BUILD/myproject" --headless --aging --aging-seed "$SEED" --aging-minutes "$MINUTES"
