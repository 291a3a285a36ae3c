/*
 * Checks that the XML example in reportengine/FORMAT.md prepares without errors. It cuts the first
 * fenced xml block that starts with "<?xml" out of the file. It feeds that block to a Report with
 * two in-memory data sources and a variable lookup that picks a source by name prefix. The first
 * page must show both sources' values, and any call to the error display fails the test.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "reportfixture.h"

namespace {

// The example of the format's description is a template that works.
TEST(FormatDescription, ItsExampleIsATemplateThatPrepares) {
    QFile description(QStringLiteral(QUILVANE_SOURCE_DIR "/reportengine/FORMAT.md"));
    ASSERT_TRUE(description.open(QIODevice::ReadOnly));
    const QByteArray text = description.readAll();
    // "```xml\n" is 7 characters, so start + 7 is where "<?xml" begins. Searching for the closing
    // fence from start + 6 skips the opening backticks. The length end - start - 7 stops just
    // before the closing fence.
    const qsizetype start = text.indexOf("```xml\n<?xml");
    ASSERT_GE(start, 0);
    const qsizetype end = text.indexOf("```", start + 6);
    const QByteArray example = text.mid(start + 7, end - start - 7);

    MemorySource orders, positions;
    orders.rows = {{{QStringLiteral("O_STATU"), QStringLiteral("W realizacji")},
                    {QStringLiteral("ZNAZWA"), QStringLiteral("Ulotki")}}};
    positions.rows = {{{QStringLiteral("POZ_PNAZWA"), QStringLiteral("Druk")}}};
    Report report;
    // Any message at all fails the test, even if preparing goes on to succeed.
    report.setErrorDisplay([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
    ASSERT_TRUE(report.loadFromData(example));
    report.setDataSource(QStringLiteral("frUserDataset1"), orders.callbacks());
    report.setDataSource(QStringLiteral("frUDPozycje"), positions.callbacks());
    // Names starting with POZ_ are looked up in positions and all others in orders, so "Druk" and
    // "Ulotki" come from different sources.
    report.setVariables([&](const QString& name) {
        return name.startsWith(QLatin1String("POZ_")) ? positions.value(name) : orders.value(name);
    });
    ASSERT_TRUE(report.prepareReport());
    const QStringList texts = textsOf(report.prepared().pages[0]);
    for (const char* text : {"Status: W realizacji", "Ulotki", "Pozycje:", "Druk"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
}

}  // namespace
