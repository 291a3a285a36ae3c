#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include "datamoduletest.h"
#include "listsfixture.h"
#include "reportstatements.h"
#include "tconfigpp.h"
#include "tdmraporty.h"


// The report module over a database with a few rows of every table, the own company
// filled in, and remarks, extra fields and addresses that the fixture rows leave empty.
class ReportsTest : public DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        run(listRows());
        run(
            {"UPDATE FIRMY SET NAZWA='Drukarnia Zefir', KODPOCZT='00-950', MIASTO='Warszawa', "
             "ADRES='Prosta', NUMER='5', NIP='5250000000' WHERE IDFIRMY=1",
             "UPDATE ZLECENIA SET UWAGIKLIENTA='Dostawa do 10:00', UWAGI='Bez folii', "
             "MATERIALY='Papier kredowy', INNE1='czerwony', INNE2='duży' WHERE IDZLECENIA=1",
             "UPDATE FIRMY SET KODPOCZT='38-400', ADRES='ul. Długa 5' || ASCII_CHAR(10) || "
             "ASCII_CHAR(13) || 'lok. 2' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'piętro 1', "
             "NUMER='7', KRAJ='Polska' WHERE IDFIRMY=5",
             "INSERT INTO USLUGI VALUES (4, 9, 0, 'Zestaw', NULL, 0, 0, 0, 0, 0, 'T')"});
        options.uzyjInne1 = true;
        options.nazwaInne1 = QStringLiteral("Kolor");
        options.nazwaInne2 = QStringLiteral("Rozmiar");
        raporty.commonValues().issueDate = [this] { return issueDate; };
    }

    // Opens a data set of the data module with the statement and its sort column.
    TFIBDataSet& open(TFIBDataSet& dataSet, const QString& select, const QString& sort) {
        QStringList lines{select};
        if (!sort.isEmpty()) lines << QStringLiteral("ORDER BY") << sort;
        dataSet.setSelectSql(lines);
        EXPECT_TRUE(dataModule.refreshDataSet(dataSet));
        return dataSet;
    }

    QString value(const QString& name) { return raporty.reportValue(name); }

    TconfigPP options;
    std::optional<QString> issueDate;
    TDMRaporty raporty{dataModule, options, QStringLiteral(QUILVANE_PROGRAM_DIR)};
};

// A name and the text it is to give.
struct Expected {
    const char* name;
    const char* text;
};

// Every variable of the table, in order, with the variable's name in a failure.
template <typename Values>
void expectValues(Values&& values, std::initializer_list<Expected> table) {
    for (const Expected& e : table)
        EXPECT_EQ(values(QString::fromLatin1(e.name)), QString::fromUtf8(e.text)) << e.name;
}
