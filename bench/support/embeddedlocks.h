#pragma once

// The embedded engine keeps its lock files in /tmp/firebird, which only root and the
// server's own user may write. Other users get a lock folder of their own; every
// process that opens one database file, isql-fb included, must share it, so the
// setting goes into the environment that child processes inherit.
void useWritableLockFolder();
