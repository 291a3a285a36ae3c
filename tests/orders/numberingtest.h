#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <type_traits>

#include "datamoduletest.h"
#include "tautonumber.h"

// A local time on the day given, as the clock of the numbering gives it.
inline QDateTime onDay(int year, int month, int day) {
    return QDateTime(QDate(year, month, day), QTime(10, 30));
}

// The numbering on a new program database, with a clock the test sets. The stored
// settings are read and written as another workstation would: committed, in
// transactions of their own.
class NumberingTest : public DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        numbering.setDataModule(&dataModule);
    }

    void setStored(const QString& key, const QString& value) {
        ASSERT_TRUE(dataModule.writeSystemValue(TAutoNumber::kKind, key, value));
    }
    void removeStored(const QString& key) {
        run({"DELETE FROM SYSTEM WHERE RODZAJ = 'NRZLE' AND KLUCZ = '" + key + "'"});
    }
    QString stored(const QString& key) {
        return dataModule.readSystemValue(TAutoNumber::kKind, key).value_or(QString());
    }
    // Key=value of the six settings, to compare everything stored at once.
    QStringList allStored() {
        QStringList values;
        for (const char* key : {"AUTON", "ZERUJ", "ZERCO", "OSTMR", "NUMER", "FORMA"})
            values << QString::fromLatin1(key) + '=' + stored(QString::fromLatin1(key));
        return values;
    }
    // Makes one key refuse to be written again, so that a save fails at that key after
    // the keys before it were written in the same transaction.
    void refuseWriting(const QString& key) {
        run({"ALTER TABLE SYSTEM ADD CONSTRAINT REFUSED_KEY CHECK (KLUCZ <> '" + key + "')"});
    }

    // The work in DBFTransaction, committed as the order editor commits its save.
    template <typename Work>
    auto committed(Work work) {
        dataModule.DBFTransaction.start();
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            dataModule.DBFTransaction.commit();
        } else {
            auto result = work();
            dataModule.DBFTransaction.commit();
            return result;
        }
    }

    QDateTime now = onDay(2010, 3, 15);
    TAutoNumber numbering{[this] { return now; }};
};
