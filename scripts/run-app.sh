#!/usr/bin/env bash
# Starts the app: in a window when a display exists. Without one it renders a few seconds offscreen,
# writes a screenshot next to the program and says where.
set -euo pipefail
app="$1"; shift
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    export SDL_VIDEODRIVER=offscreen
    export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
    for arg in "$@"; do
        case "$arg" in
            --screenshot|--screenshot=*|--frames|--frames=*|--help|-h)
                echo "run-app: no display found; running offscreen (SDL offscreen driver)."
                exec "$app" --headless "$@" ;;
        esac
    done
    shot="$(cd "$(dirname "$app")" && pwd)/screenshot.png"
    echo "run-app: no display found; rendering 3 s offscreen (SDL offscreen driver)."
    "$app" --headless --frames 180 --screenshot "$shot" "$@"
    echo "run-app: screenshot written to $shot"
    exit 0
fi
exec "$app" "$@"
