#!/usr/bin/env bash
# Starts the app: in a window when a display exists, else offscreen.
set -euo pipefail
app="$1"; shift
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run-app: no display found; running offscreen (SDL offscreen driver). Pass --screenshot FILE to see a frame."
    export SDL_VIDEODRIVER=offscreen
    export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
    exec "$app" --headless "$@"
fi
exec "$app" "$@"
