#!/bin/sh
# Sets up what is missing, builds and starts Quilvane Norvex.
set -eu
ROOT=$(cd "$(dirname "$0")" && pwd)
"$ROOT/scripts/setup.sh"
exec "$ROOT/build/program/quilvane" "$@"
