#pragma once

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include "coretest.h"
#include "errorlog.h"
#include "freshdatabase.h"
#include "qtprinters.h"
#include "scriptedmessages.h"
#include "tempappdata.h"
#include "tmydatabase.h"

// A data module connected to a new program database of the test's own, with the error
// reports recorded: the windows by the script, the log lines in a data folder of the
// test's own. Dates show with "-" and amounts with "," whatever the machine's locale.
class DataModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        errorlog::setDataFolder(appData.dataFolder());
        dataModule.setDisplayFormat({QLatin1Char('-'), QStringLiteral(",")});
        ASSERT_TRUE(dataModule.connect(fresh.location(), QString::fromLatin1(FreshDatabase::kUser),
                                       QString::fromLatin1(FreshDatabase::kPassword)));
    }
    void TearDown() override { errorlog::setDataFolder(QString()); }

    void run(const QStringList& statements) { runCommitted(dataModule.FBDataBase, statements); }
    FieldValue valueOf(const QString& select) {
        return committedValue(dataModule.FBDataBase, select);
    }

    // The log's entries without their time stamps. A database error's text runs over
    // several lines: a line without a time stamp continues the entry before it.
    QStringList logged() const {
        static const QRegularExpression stamp(R"(^\d{4}\.\d\d\.\d\d \d\d:\d\d:\d\d  )");
        QStringList entries;
        for (const QString& line : appData.errorLogLines()) {
            if (stamp.match(line).hasMatch() || entries.isEmpty())
                entries.append(line.mid(21));
            else
                entries.last() += QLatin1Char('\n') + line;
        }
        return entries;
    }

    // Exactly one error report so far, with the code and a text beginning as given.
    void expectOneReport(qint64 code, const QString& textStart = QStringLiteral("SQLCODE: ")) {
        ASSERT_EQ(messages.shown().size(), 1) << messages.texts().join(" | ").toStdString();
        EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Błąd"));
        EXPECT_TRUE(messages.shown()[0].text.startsWith(
            QStringLiteral("Wystąpił nieoczekiwany błąd. Orginalny komunikat: ") + textStart))
            << messages.shown()[0].text.toStdString();
        const QStringList lines = logged();
        ASSERT_EQ(lines.size(), 1) << lines.join("\n").toStdString();
        EXPECT_TRUE(lines[0].startsWith("[" + errorlog::formatCode(code) + "]  " + textStart))
            << lines[0].toStdString();
    }
    void expectNoReport() {
        EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join(" | ").toStdString();
        EXPECT_TRUE(logged().isEmpty()) << logged().join(" | ").toStdString();
    }

    TempAppData appData;
    ScriptedMessages messages;
    FreshDatabase fresh;
    TmyDataBase dataModule;
};
