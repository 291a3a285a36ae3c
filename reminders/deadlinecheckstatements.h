#pragma once

class TmyDataBase;

// Gives the data module's five check data sets their select texts. The payment check
// has only :IDATAOD (today); the other dated checks take :IDATAOD as the upper bound of
// the reminder range and :IDATADO as its exclusive lower bound, whatever the names say.
void setDeadlineCheckStatements(TmyDataBase& dataModule);
