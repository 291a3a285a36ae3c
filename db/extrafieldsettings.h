#pragma once

struct TconfigPP;
class TmyDataBase;

// The three extra order fields, whether each is used and its caption, are shared by
// every workstation: they live in SYSTEM under the kind CONFG, the flags as "T" or "N".
// Without a connection nothing is read and the fields stay as they were.

// A flag is set exactly when its row holds "T"; a missing row is a field not used, with
// an empty caption. A database error is reported by the data module and reads the same.
void loadExtraFieldSettings(TconfigPP& config, TmyDataBase& database);

// false when a row could not be written (already reported); the rows after it are not
// tried, so that one error gives one report.
bool saveExtraFieldSettings(const TconfigPP& config, TmyDataBase& database);
