#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the app need; skips what is installed.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache lld pkg-config python3
    libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri
    libfreetype-dev libharfbuzz-dev fonts-noto-cjk fonts-noto-color-emoji
    nlohmann-json3-dev zlib1g-dev libdeflate-dev libsqlite3-dev libglm-dev libutfcpp-dev libstb-dev
    libbox2d-dev libsodium-dev libcurl4-openssl-dev libespeak-ng-dev espeak-ng-data libicu-dev libvorbis-dev libmpg123-dev
    libjpeg62-turbo-dev libpng-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev openssl
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "install-deps: all ${#packages[@]} packages present"
    exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        echo "install-deps: these Debian packages are missing and installing them needs root:" >&2
        echo "  apt-get install ${missing[*]}" >&2
        echo "install-deps: run that as root (or install sudo), then run make again." >&2
        exit 1
    fi
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
if [ -z "${INSTALL_DEPS_NO_UPDATE:-}" ]; then
    $sudo apt-get update -q
fi
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
echo "install-deps: done"
