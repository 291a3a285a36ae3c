#!/bin/sh
# Restores an archive made by doBackup.sh into a new Firebird database with gbak.
#
#   doRestore.sh USER PASSWORD ARCHIVE NEW_DATABASE
#
# NEW_DATABASE is a local path or a server's "host:/path". gbak creates it and refuses
# when a database of that name exists: an existing database is never written over.
# PASSWORD may be left empty ("") and given as ISC_PASSWORD in the environment instead.
# The exit status is gbak's; gbak writes its errors to the standard error.
set -eu

if [ $# -ne 4 ]; then
    echo "Użycie: $0 UŻYTKOWNIK HASŁO ARCHIWUM NOWA_BAZA_DANYCH" >&2
    exit 2
fi

if [ -n "$2" ]; then
    ISC_PASSWORD=$2
    export ISC_PASSWORD
fi

exec gbak -c -user "$1" "$3" "$4"
