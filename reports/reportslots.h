#pragma once

#include <QString>
#include <array>

class TFIBDataSet;

// What a report run hands its template besides the template itself: the data sets of the
// data module in four slots (the runner never owns or frees them), the title, the page
// and row counters and the four running sums.
struct ReportSlots {
    TFIBDataSet* MainDataSet = nullptr;
    TFIBDataSet* PozycjeDataSet = nullptr;
    TFIBDataSet* TerminyDataSet = nullptr;
    TFIBDataSet* HistoriaDataSet = nullptr;

    QString Tytul;
    qint32 PageNo = 0;
    qint32 RowNo = 0;
    std::array<double, 4> Sums{};  // sums 1 to 4 at 0 to 3

    // The subject and text of a record printout.
    QString Temat;
    QString Tresc;
};
