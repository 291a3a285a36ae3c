#!/bin/sh
# Installs the Debian packages that are missing, builds the program and creates the
# data folder with its database/ and debug/ sub-folders. Quick when all is present.
# With --server it also installs the Firebird server, which only the tests need: they
# start their own on loopback (scripts/fbserver.sh); the program runs the embedded engine.
set -eu

WITH_SERVER=""
for arg in "$@"; do
    case "$arg" in
    --server) WITH_SERVER=1 ;;
    *)
        echo "Nieznana opcja: $arg" >&2
        exit 2
        ;;
    esac
done

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD="$ROOT/build"

PACKAGES="cmake g++ ninja-build pkg-config qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev fonts-dejavu-core \
firebird-dev firebird3.0-server-core firebird3.0-utils googletest libgtest-dev"
# The tests read exported PDFs back with pdftotext.
if [ -n "$WITH_SERVER" ]; then PACKAGES="$PACKAGES firebird3.0-server procps poppler-utils"; fi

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
    new_server=""
    case " $missing " in
    *" firebird3.0-server "*)
        new_server=1
        # Without an answer the package would pick a random SYSDBA password.
        echo "firebird3.0-server shared/firebird/sysdba_password/first_install password lanternox" |
            $SUDO debconf-set-selections
        ;;
    esac
    # shellcheck disable=SC2086
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
    if [ -n "$new_server" ]; then
        # Where services may start, the package starts its server at once and at every
        # boot; the tests need port 3050 for a server of their own.
        if [ -d /run/systemd/system ]; then
            $SUDO systemctl disable --now firebird3.0 || true
        elif pidof fbguard >/dev/null 2>&1; then
            $SUDO /etc/init.d/firebird3.0 stop || true
        fi
    fi
fi

if [ ! -f "$BUILD/build.ninja" ]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$BUILD"

# The program expects its data folder to exist; the same rule as the program's:
# $QUILVANE_COMMON_APPDATA, else the XDG data home.
COMMON="${QUILVANE_COMMON_APPDATA:-${XDG_DATA_HOME:-$HOME/.local/share}}"
mkdir -p "$COMMON/Tervalis/Quilvane/database" "$COMMON/Tervalis/Quilvane/debug"
