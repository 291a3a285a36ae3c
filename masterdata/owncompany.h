#pragma once

class TfFirma;
class TmyDataBase;

// "Dane firmy": the own company (IDFIRMY 1) in the contractor editor, read through the
// contractor list's data set with its condition turned round, and written back with
// the contractor update. Its name is never tested against the contractors' names, and
// it is never flagged dishonest. Errors are reported with the own company's code.
void editOwnCompany(TmyDataBase& dataModule, TfFirma& editor);
