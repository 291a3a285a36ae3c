#!/bin/sh
# Sets up what is missing, builds, and runs every test.
set -eu
ROOT=$(cd "$(dirname "$0")" && pwd)
"$ROOT/scripts/setup.sh" --server
export QT_QPA_PLATFORM=offscreen
cd "$ROOT/build"
ctest --output-on-failure --timeout 300 -j2 "$@"
