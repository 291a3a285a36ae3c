#pragma once

class TmyDataBase;

// Brings a database made by an earlier version of the program up to the structure
// the program works with. The start-up runs the steps after the login, oldest first,
// and ends the program when a step it depends on fails. Each step reads the version
// stored in SYSTEM and does nothing when the database is newer, so a database that is
// several versions behind climbs them all in one start, and a failed step (rolled
// back) is simply tried again at the next start.
namespace databaseupgrade {

// The columns the schema declaration gives version 2 (none) and four more VAT rates in
// the dictionary; writes version 2.
bool upgradeTo102(TmyDataBase& dataModule);
// The columns the schema declaration gives version 3 (ZLECENIA.LP); writes version 3.
bool upgradeTo103(TmyDataBase& dataModule);
// The indexes of the lists, checks and reports, and the amounts and quantities in
// double precision, as the schema declaration gives them version 4; writes version 4.
// Unlike the steps before it, it adds nothing the program depends on: it shows no
// window, and a failure is only logged and rolled back. Copies of older versions keep
// working on a database it has upgraded. true when the database is at version 4.
bool upgradeTo104(TmyDataBase& dataModule);

// The steps in order. A failure of the first two ends the upgrade and the program
// (false); the last step's failure is logged and tried again at the next start (true).
bool upgradeDatabase(TmyDataBase& dataModule);

}  // namespace databaseupgrade
