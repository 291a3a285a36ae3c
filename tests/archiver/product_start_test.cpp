// Starting for a product: the code from the command line or the chooser, the database
// path and user unscrambled from that product's registry key with its seed, and the end
// of the program when no product is named.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>

#include "archivertest.h"
#include "tfselectsoft.h"

namespace {

// How the products wrote their settings; the archiver's unscrambler follows it.
QByteArray registryScramble(const QByteArray& plain, quint16 seed) {
    // Each output byte is the input XORed with the high byte of the 16-bit state, and the next
    // state is built from that output byte, so undoing it needs only the seed and the scrambled
    // bytes in order. Worked: seed 28411 has high byte 110, so 'A' (65) becomes 65 ^ 110 = 47, and
    // the state moves to ((47 + 28411) * 63110 + 88278) % 65536 = 58578.
    QByteArray scrambled;
    quint32 s = seed;
    for (const char c : plain) {
        const quint32 out = (static_cast<unsigned char>(c) ^ (s >> 8)) & 0xFFu;
        scrambled.append(static_cast<char>(out));
        // With the state under 65536 and out under 256, the product stays below 2^32, so the
        // unsigned arithmetic never wraps before the modulo.
        s = ((out + s) * 63110u + 88278u) % 65536u;
    }
    return scrambled;
}

class ProductStart : public ArchiverWindowTest {
protected:
    // Writes a product key with the path and user scrambled with the seed; an empty
    // user leaves its values out.
    void writeRegistry(const QString& product, quint16 seed, const QByteArray& path,
                       const QByteArray& user) {
        // Each call writes its own export header and key section, so several appended calls stack
        // up in one file.
        QByteArray text =
            "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\"
            "Tervalis\\" +
            product.toLatin1() + "\\DataBase]\r\n";
        const auto value = [&](const char* name, const QByteArray& plain) {
            // Each value is a pair: the name plus "s" holds the byte count as an eight-digit hex
            // dword, and the name itself holds the scrambled bytes as comma-separated hex; the
            // 14-byte "/dane/baza.fdb" gives dword:0000000e.
            text += QByteArray("\"") + name +
                    "s\"=dword:" + QByteArray::number(plain.size(), 16).rightJustified(8, '0') +
                    "\r\n\"" + name + "\"=hex:" + registryScramble(plain, seed).toHex(',') + "\r\n";
        };
        value("param1", path);
        if (!user.isEmpty()) value("param2", user);
        QDir().mkpath(appData.commonFolder() + QStringLiteral("/registry"));
        QFile file(appData.commonFolder() + QStringLiteral("/registry/HKEY_LOCAL_MACHINE.reg"));
        // Append keeps the keys of earlier calls in the same test; a failed ASSERT here leaves
        // only this helper, not the test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
        file.write(text);
    }

    QString title() const { return window->titleLine()->text(); }
};

// One product: the code given on the command line, its registry key, the seed of its values, and
// the name shown in the title and the chooser.
struct ProductCase {
    const char* code;
    const char* key;
    quint16 seed;
    const char* shownName;
};

class ProductSeeds : public ProductStart, public ::testing::WithParamInterface<ProductCase> {};

TEST_P(ProductSeeds, FillThePathAndUserFromTheProductsKey) {
    const ProductCase& c = GetParam();
    // Every product's key is there, each scrambled with its own seed: only the named
    // product's reads right.
    for (const ProductCase& other :
         {ProductCase{"", "Quilvane", 28411, ""}, ProductCase{"", "Pellinor", 28411, ""},
          ProductCase{"", "Ostrabel", 31729, ""}, ProductCase{"", "Sorvantis", 28411, ""},
          ProductCase{"", "Lindqvar", 28411, ""}})
        writeRegistry(QString::fromLatin1(other.key), other.seed,
                      "serwer:/dane/" + QByteArray(other.key).toLower() +
                          "_\xb3\xf3"
                          "d\x9f.fdb",
                      "KSIEGOWA");

    // The list reads like a command line: program name, then product code. Each key's path holds
    // that key's name in lower case, so reading a neighbour's key, even one with the same seed,
    // shows a different path.
    ASSERT_TRUE(
        window->startForProduct({QStringLiteral("stashwell"), QString::fromLatin1(c.code)}));
    // The raw non-ASCII bytes of the written path must come back as the expected letters, so the
    // field shows decoded text, not the bytes as stored.
    EXPECT_EQ(field("editDBUrl1")->text(), QStringLiteral("serwer:/dane/") +
                                               QString::fromLatin1(c.key).toLower() +
                                               QStringLiteral("_łódź.fdb"));
    EXPECT_EQ(field("editDBUser1")->text(), QStringLiteral("KSIEGOWA"));
    // The same user also fills the restore's user field, while the restore's database stays empty.
    EXPECT_EQ(field("editDBUser2")->text(), QStringLiteral("KSIEGOWA"));
    EXPECT_EQ(field("editDBUrl2")->text(), QString());
    EXPECT_EQ(title(),
              QStringLiteral("Archiwizacja bazy danych: ") + QString::fromUtf8(c.shownName));
}

INSTANTIATE_TEST_SUITE_P(Products, ProductSeeds,
                         ::testing::Values(ProductCase{"KA", "Quilvane", 28411, "Quilvane Norvex"},
                                           ProductCase{"KB", "Pellinor", 28411, "Pellinor Norvex"},
                                           ProductCase{"KC", "Ostrabel", 31729, "Ostrabel Norvex"},
                                           ProductCase{"KD", "Sorvantis", 28411,
                                                       "Sorvantis Norvex"},
                                           ProductCase{"KE", "Lindqvar", 28411, "Lindqvar Norvex"}),
                         [](const auto& info) { return std::string(info.param.code); });

TEST_F(ProductStart, WhatCannotBeReadStaysEmpty) {
    // The path is there, the user is not.
    writeRegistry(QStringLiteral("Quilvane"), 28411, "/dane/baza.fdb", {});
    // Only param1 was written, so the user stays empty while the path and title still come
    // through.
    ASSERT_TRUE(window->startForProduct({QStringLiteral("stashwell"), QStringLiteral("KA")}));
    EXPECT_EQ(field("editDBUrl1")->text(), QStringLiteral("/dane/baza.fdb"));
    EXPECT_EQ(field("editDBUser1")->text(), QString());
    EXPECT_EQ(title(), QStringLiteral("Archiwizacja bazy danych: Quilvane Norvex"));
}

TEST_F(ProductStart, ACodeInLowerCaseOrUnknownNamesNoProductButStarts) {
    writeRegistry(QStringLiteral("Quilvane"), 28411, "/dane/baza.fdb", "SYSDBA");
    // The code match is case-sensitive: an unknown code and a known one in lower case both still
    // start, with no path read and the title ending after its colon. One window takes both starts
    // in turn.
    for (const char* code : {"ka", "KZ"}) {
        ASSERT_TRUE(
            window->startForProduct({QStringLiteral("stashwell"), QString::fromLatin1(code)}));
        EXPECT_EQ(field("editDBUrl1")->text(), QString()) << code;
        EXPECT_EQ(title(), QStringLiteral("Archiwizacja bazy danych: ")) << code;
    }
}

TEST_F(ProductStart, WithoutACodeTheChooserNamesTheProduct) {
    // Only this product's key exists, so the path shown proves which pick was read.
    writeRegistry(QStringLiteral("Pellinor"), 28411, "/dane/pellinor.fdb", "SYSDBA");
    QString caption;
    QStringList names;
    whenModalShows([&](QWidget* modal) {
        auto* chooser = qobject_cast<stashwell::TfSelectSoft*>(modal);
        ASSERT_NE(chooser, nullptr);
        caption = chooser->windowTitle();
        for (int i = 0; i < chooser->list()->count(); ++i) names << chooser->list()->itemText(i);
        // Down to the second entry and Enter, with the list in focus.
        QTest::keyClick(chooser->list(), Qt::Key_Down);
        // The list opens with nothing chosen, so the first Down picks the first entry and the
        // second picks Pellinor Norvex.
        QTest::keyClick(chooser->list(), Qt::Key_Down);
        QTest::keyClick(chooser->list(), Qt::Key_Return);
    });
    ModalWatchdog watchdog;
    ASSERT_TRUE(window->startForProduct({QStringLiteral("stashwell")}));
    EXPECT_FALSE(watchdog.fired);
    EXPECT_EQ(caption, QStringLiteral("Wybierz program"));
    EXPECT_EQ(names, (QStringList{"Quilvane Norvex", "Pellinor Norvex", "Ostrabel Norvex",
                                  "Sorvantis Norvex", "Lindqvar Norvex"}));
    EXPECT_EQ(title(), QStringLiteral("Archiwizacja bazy danych: Pellinor Norvex"));
    EXPECT_EQ(field("editDBUrl1")->text(), QStringLiteral("/dane/pellinor.fdb"));
}

TEST_F(ProductStart, AChooserClosedWithNothingChosenEndsTheProgram) {
    whenModalShows([](QWidget* modal) {
        ASSERT_NE(qobject_cast<stashwell::TfSelectSoft*>(modal), nullptr);
        // The OK button with nothing chosen.
        auto* ok = modal->findChild<QPushButton*>(QStringLiteral("btnOK"));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    ShownWindow shown;
    answerNextMessage(&shown, 3000);
    // With no product chosen, startForProduct returns false after the error message that
    // answerNextMessage records.
    EXPECT_FALSE(window->startForProduct({QStringLiteral("stashwell")}));
    EXPECT_EQ(shown.title, QStringLiteral("Błąd"));
    EXPECT_EQ(shown.text, QStringLiteral("Na wskazano programu dla którego wykonać archiwizację. "
                                         "Program zostanie zamknięty."));
}

}  // namespace
