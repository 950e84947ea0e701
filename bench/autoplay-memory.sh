#!/usr/bin/env bash
# Anonymous memory while works play: PLAYS different works and themes of the first round one after
# another in one process (headless, no sound device), each play's anonymous memory at its last task
# and after it ended, and the trend of the after-play figure (the low point between plays) over the run.
#   bench/autoplay-memory.sh [PLAYS, default 100] [SEED, default 1]
# The target: at most 110 MiB while a work plays, and flat (under 2 MiB more over 100 plays).
set -euo pipefail
cd "$(dirname "$0")/.."
PLAYS=${1:-100}
SEED=${2:-1}
BUILD=${BUILD_DIR:-build}
PROGRAM=${AUTOPLAY_PROGRAM:-$BUILD/myproject-autoplay}
[ -n "${AUTOPLAY_PROGRAM:-}" ] || cmake --build "$BUILD" -j "${JOBS:-4}" --target myproject-autoplay >/dev/null
LOG=$(mktemp)
trap 'rm -f "$LOG"' EXIT
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy MYPROJECT_DATA_DIR=$(mktemp -d) "$PROGRAM" --seed "$SEED" --plays "$PLAYS" >"$LOG" 2>&1 || true
grep -a -E '^autoplay: (seed [0-9]+, [0-9]+ play|anonymous)' "$LOG"
python3 - "$LOG" <<'PY'
import re, statistics, sys
playing, after = [], []
for line in open(sys.argv[1], errors="replace"):
    m = re.search(r": ok, .*anon (\d+) MiB playing, (\d+) MiB after\)", line)
    if m:
        playing.append(int(m.group(1)))
        after.append(int(m.group(2)))
if len(after) < 2:
    sys.exit("autoplay memory: fewer than two plays ended ok")
n = len(after)
xs = range(n)
mx, my = statistics.mean(xs), statistics.mean(after)
slope = sum((x - mx) * (y - my) for x, y in zip(xs, after)) / sum((x - mx) ** 2 for x in xs)
tenth = max(1, n // 10)
print(f"autoplay memory: {n} plays ok; playing median {statistics.median(playing)} MiB, most {max(playing)} MiB; "
      f"after a play median of the first {tenth} {statistics.median(after[:tenth])} MiB, of the last {tenth} "
      f"{statistics.median(after[-tenth:])} MiB; trend {slope * 100:+.1f} MiB per 100 plays")
PY
