#!/bin/sh
# Backs up a Firebird database into an archive file with gbak.
#
#   doBackup.sh USER PASSWORD DATABASE ARCHIVE
#
# DATABASE is a local path or a server's "host:/path". PASSWORD may be left empty ("")
# and given in the environment as ISC_PASSWORD instead, which is what the archiver does:
# other users of the computer can read a process's arguments, but not its environment.
# The exit status is gbak's; gbak writes its errors to the standard error.
set -eu

if [ $# -ne 4 ]; then
    echo "Użycie: $0 UŻYTKOWNIK HASŁO BAZA_DANYCH ARCHIWUM" >&2
    exit 2
fi

if [ -n "$2" ]; then
    ISC_PASSWORD=$2
    export ISC_PASSWORD
fi

# exec: the archiver stops gbak itself when the user breaks the backup off.
exec gbak -b -user "$1" "$3" "$4"
