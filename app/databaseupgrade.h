#pragma once

class TmyDataBase;

// Brings a database made by an earlier version of the program up to the structure
// the program works with. The start-up runs the steps after the login, oldest first,
// and ends the program when one of them fails. Each step reads the version stored in
// SYSTEM and does nothing when the database is newer, so a database that is several
// versions behind climbs them all in one start, and a failed step (rolled back) is
// simply tried again at the next start.
namespace databaseupgrade {

// Four more VAT rates in the dictionary; writes version 2.
bool upgradeTo102(TmyDataBase& dataModule);
// The column ZLECENIA.LP; writes version 3.
bool upgradeTo103(TmyDataBase& dataModule);

// Every step in order, stopping at the first that fails; true when all succeeded.
bool upgradeDatabase(TmyDataBase& dataModule);

}  // namespace databaseupgrade
