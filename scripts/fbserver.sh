#!/bin/sh
# Starts and stops the Firebird server that a test run owns, on 127.0.0.1:3050.
#
#   fbserver.sh start <state-dir>   set SYSDBA's password, start the server, wait until it answers
#   fbserver.sh stop <state-dir>    stop the server started with the same state folder
#   fbserver.sh kill <state-dir>    kill it at once, as a crash would end it
#
# The server runs as the user firebird, so the databases it opens must lie in folders that
# user can read and write. Uses sudo for the privileged steps when not run as root.
set -eu

PASSWORD=lanternox
PORT_HEX=0BEA # 3050
FBGUARD=/usr/sbin/fbguard
SECURITY_DB=/var/lib/firebird/3.0/system/security3.fdb
LOG=/var/log/firebird/firebird3.0.log

usage() {
    echo "Użycie: $0 start|stop|kill <folder-stanu>" >&2
    exit 2
}

[ $# -eq 2 ] || usage
ACTION=$1
STATE=$2

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# The guard writes the server's PID into a folder of the firebird user. That folder is a
# fresh one under /tmp, because the state folder may lie where that user cannot go (a
# build tree in root's home, mode 0700); the state folder names it. We keep the guard's
# PID in the state folder, because the guard is the one to stop.
RUNDIR_NAME="$STATE/rundir"
GUARD_PIDFILE="$STATE/guard.pid"
RUNDIR=""
if [ -f "$RUNDIR_NAME" ]; then RUNDIR=$(cat "$RUNDIR_NAME"); fi

# A process counts as alive until it is gone or a zombie: a daemon's zombie waits for
# an init that may never reap it.
alive() {
    [ -r "/proc/$1/stat" ] || return 1
    state=$(sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

# Only PIDs that still name the expected program; a PID left over from an earlier run
# may belong to something else by now.
is_program() {
    alive "$1" && [ "$(cat "/proc/$1/comm" 2>/dev/null)" = "$2" ]
}

listening() {
    awk -v port="$PORT_HEX" '
        FNR > 1 && $4 == "0A" { n = split($2, a, ":"); if (a[n] == port) found = 1 }
        END { exit !found }' /proc/net/tcp /proc/net/tcp6 2>/dev/null
}

wait_gone() { # seconds pid...
    tenths=$(($1 * 10))
    shift
    while [ "$tenths" -gt 0 ]; do
        any=""
        for p in "$@"; do
            if alive "$p"; then any=1; fi
        done
        [ -n "$any" ] || return 0
        sleep 0.1
        tenths=$((tenths - 1))
    done
    return 1
}

stop_server() { # TERM|KILL
    guard=""
    server=""
    if [ -f "$GUARD_PIDFILE" ]; then
        guard=$(cat "$GUARD_PIDFILE")
        is_program "$guard" fbguard || guard=""
    fi
    if [ -n "$RUNDIR" ]; then
        # A start that failed halfway wrote no PID of the guard: it is known by the PID
        # file it was told to write.
        if [ -z "$guard" ]; then
            guard=$(pgrep -o -f -- "^$FBGUARD .*-pidfile $RUNDIR/fb.pid\$" || true)
            if [ -n "$guard" ]; then is_program "$guard" fbguard || guard=""; fi
        fi
        if [ -f "$RUNDIR/fb.pid" ]; then
            server=$(cat "$RUNDIR/fb.pid")
            is_program "$server" firebird || server=""
        fi
        if [ -z "$server" ] && [ -n "$guard" ]; then
            server=$(pgrep -o -P "$guard" firebird || true)
        fi
    fi
    pids="$guard $server"
    if [ "$1" = KILL ]; then
        for p in $pids; do $SUDO kill -KILL "$p" 2>/dev/null || true; done
    elif [ -n "$guard" ]; then
        # The guard shuts its server down; a TERM sent to the server itself is
        # sometimes ignored.
        $SUDO kill -TERM "$guard" 2>/dev/null || true
    elif [ -n "$server" ]; then
        $SUDO kill -TERM "$server" 2>/dev/null || true
    fi
    # shellcheck disable=SC2086
    if [ -n "$guard$server" ] && ! wait_gone 5 $pids; then
        echo "Serwer Firebird nie zatrzymał się w 5 s; zabijanie." >&2
        for p in $pids; do $SUDO kill -KILL "$p" 2>/dev/null || true; done
        # shellcheck disable=SC2086
        wait_gone 5 $pids || {
            echo "Nie udało się zatrzymać serwera Firebird ($pids)." >&2
            return 1
        }
    fi
    if [ -n "$RUNDIR" ]; then $SUDO rm -rf "$RUNDIR"; fi
    rm -f "$GUARD_PIDFILE" "$RUNDIR_NAME"
    RUNDIR=""
}

start_server() {
    if [ ! -x "$FBGUARD" ]; then
        echo "Brak serwera Firebird ($FBGUARD); zainstaluj go: scripts/setup.sh --server" >&2
        return 1
    fi
    mkdir -p "$STATE"
    # What an interrupted run left behind is ours to stop.
    stop_server TERM
    if listening; then
        echo "Port 3050 zajmuje już inny serwer Firebird; testy potrzebują własnego." >&2
        echo "Zatrzymaj go, np.: systemctl stop firebird3.0" >&2
        return 1
    fi

    # A server package installed earlier without our answer has a random password. The
    # server is not running, so the embedded engine may open its security database.
    echo "create or alter user SYSDBA password '$PASSWORD' using plugin Srp; commit;" |
        $SUDO isql-fb -q -user SYSDBA "$SECURITY_DB"

    RUNDIR=$(mktemp -d /tmp/quilvane-fbserver.XXXXXX)
    echo "$RUNDIR" >"$RUNDIR_NAME"
    chmod 0755 "$RUNDIR"
    $SUDO chown firebird:firebird "$RUNDIR"
    SERVER_PIDFILE="$RUNDIR/fb.pid"
    (cd / && $SUDO runuser -u firebird -- "$FBGUARD" -daemon -onetime -pidfile "$SERVER_PIDFILE")

    tenths=100
    while [ "$tenths" -gt 0 ]; do
        if [ -s "$SERVER_PIDFILE" ] && listening; then break; fi
        sleep 0.1
        tenths=$((tenths - 1))
    done
    server=$(cat "$SERVER_PIDFILE" 2>/dev/null || true)
    if [ -n "$server" ]; then
        guard=$(awk '{ print $4 }' "/proc/$server/stat" 2>/dev/null || true)
        if [ -n "$guard" ] && is_program "$guard" fbguard; then
            echo "$guard" >"$GUARD_PIDFILE"
        fi
    fi
    if [ "$tenths" -eq 0 ] || [ ! -s "$GUARD_PIDFILE" ]; then
        echo "Serwer Firebird nie odpowiada na 127.0.0.1:3050 po 10 s." >&2
        if [ -r "$LOG" ]; then tail -n 20 "$LOG" >&2; fi
        stop_server TERM || true
        return 1
    fi
}

case "$ACTION" in
start) start_server ;;
stop) stop_server TERM ;;
kill) stop_server KILL ;;
*) usage ;;
esac
