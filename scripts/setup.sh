#!/bin/sh
# Installs the Debian packages that are missing, builds the program and creates the
# data folder with its database/ and debug/ sub-folders. Quick when all is present.
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD="$ROOT/build"

PACKAGES="cmake g++ ninja-build pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core \
firebird-dev firebird3.0-server-core firebird3.0-utils googletest libgtest-dev"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
        missing="$missing $p"
    fi
done
if [ -n "$missing" ]; then
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    echo "Instalowanie pakietów:$missing"
    $SUDO apt-get update -q
    # shellcheck disable=SC2086
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
fi

if [ ! -f "$BUILD/build.ninja" ]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$BUILD"

# The program expects its data folder to exist; the same rule as the program's:
# $QUILVANE_COMMON_APPDATA, else the XDG data home.
COMMON="${QUILVANE_COMMON_APPDATA:-${XDG_DATA_HOME:-$HOME/.local/share}}"
mkdir -p "$COMMON/Tervalis/Quilvane/database" "$COMMON/Tervalis/Quilvane/debug"
