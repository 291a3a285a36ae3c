/*
 * Runs the layer rules two ways. First over the program's own source tree, which must yield no
 * violations. Then once per case over a small temporary tree: the fixture writes one empty header
 * into each layer folder the cases use, so every quoted name resolves. The test then adds a single
 * source file with the case's include lines and expects either exactly one reported line, for that
 * file, or none.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "layerrules.h"
#include "qtprinters.h"

namespace {

// The paths come from compile definitions; an empty one would silently switch off the matching Qt
// check in violations.
const layerrules::QtHeaders kQt{QStringLiteral(QUILVANE_QT_WIDGETS_HEADERS),
                                QStringLiteral(QUILVANE_QT_GUI_HEADERS)};

TEST(Layers, TheProgramKeepsEveryRule) {
    // A wrong folder would find nothing to refuse: make sure the rules see the tree and
    // Qt's headers.
    ASSERT_TRUE(QFile::exists(QStringLiteral(QUILVANE_SOURCE_DIR "/db/access/fbstatus.h")));
    // These are probed as files because violations recognises Qt classes by a file of that name in
    // these folders.
    ASSERT_TRUE(QFile::exists(kQt.widgetsFolder + QStringLiteral("/QWidget")));
    ASSERT_TRUE(QFile::exists(kQt.guiFolder + QStringLiteral("/QColor")));
    EXPECT_EQ(layerrules::violations(QStringLiteral(QUILVANE_SOURCE_DIR), kQt), QStringList{});
}

// A small tree of the program's folders with one header each, and one include that
// breaks (or keeps) a rule: the dependencies the layering was made to remove.
struct Case {
    const char* name;
    const char* file;     // where the include is written
    const char* include;  // the line
    // Whether violations must report exactly one line, naming file.
    bool broken;
};

class LayerRule : public ::testing::TestWithParam<Case> {
protected:
    // One header per layer the cases name, including both app/config and app/upgrade and one at
    // app's root, so each quoted include resolves to the intended layer. Any other quoted name is
    // not in the map and is ignored by violations.
    void SetUp() override {
        for (const char* header :
             {"platform/singleinstance.h", "util/win1250.h", "db/access/tfibquery.h",
              "db/tmydatabase.h", "ui/messages.h", "ui/mainwindowservices.h",
              "db/window/tfmanagedb.h", "orders/tfzlecenia.h", "masterdata/memofield2.h",
              "users/tfuserzy.h", "reportengine/reportpage.h", "archiver/tfarchiwizacja.h",
              "app/config/inifile.h", "app/upgrade/databaseupgrade.h", "app/mainwindow/tfmain.h",
              "app/programwindows.h"})
            write(QString::fromLatin1(header), "#pragma once\n");
    }
    // On a failed open, ASSERT_TRUE returns only from write, not from the test. The QFile closes
    // at the end of scope, so the text is on disk before violations reads it.
    void write(const QString& path, const QByteArray& text) {
        const QString full = m_root.filePath(path);
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // It is removed with its contents when the fixture is destroyed, so each case starts from a
    // fresh tree.
    QTemporaryDir m_root;
};

TEST_P(LayerRule, IsFoundFromTheIncludeLines) {
    const Case& c = GetParam();
    // The include field may hold several lines joined by newlines; all of them go into the one
    // file.
    write(QString::fromLatin1(c.file), QByteArray(c.include) + "\n");
    const QStringList found = layerrules::violations(m_root.path(), kQt);
    if (c.broken) {
        ASSERT_EQ(found.size(), 1) << found.join(QLatin1Char('\n')).toStdString();
        // Each line starts with the path relative to the root, so this checks that the right
        // source was blamed.
        EXPECT_TRUE(found.first().startsWith(QString::fromLatin1(c.file)))
            << found.first().toStdString();
    } else {
        // A kept case shows that none of its includes, Qt headers among them, trips any rule.
        EXPECT_EQ(found, QStringList{});
    }
}

// Traced cases: "ClientHeaderInATest" sits in tests/db, which has no layer, yet it is refused
// because the ibase.h check runs first. "ProgramIncludesTheArchiver" is refused as app (8)
// including archiver (9). "ReportEngineUsesWidgetsPrintingAndLayerOne" passes: reportengine is
// level 5, above the widgets limit, and QPainter, a Gui header, is refused only in the access
// layer. <QString> lies in neither Qt folder, so it is ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayerRule,
    ::testing::Values(
        // The data module opened message windows and dialogs from inside.
        Case{"DataModuleIncludesAWindowPiece", "db/tmydatabase.cpp", "#include \"messages.h\"",
             true},
        Case{"DataModuleIncludesWidgets", "db/lookups.cpp", "#include <QComboBox>", true},
        Case{"AccessLayerIncludesWidgets", "db/access/tfibquery.cpp", "#include <QWidget>", true},
        Case{"AccessLayerIncludesGui", "db/access/tfibquery.cpp", "#include <QColor>", true},
        Case{"UtilitiesIncludeWidgets", "util/win1250.cpp", "#include <QtWidgets/QLineEdit>", true},
        Case{"AccessLayerIncludesTheDataModule", "db/access/tfibquery.cpp",
             "#include \"tmydatabase.h\"", true},
        // Orders reached into master data for a field and a rule.
        Case{"SubsystemIncludesAnother", "orders/tfzlecenia.cpp", "#include \"memofield2.h\"",
             true},
        Case{"SubsystemIncludesTheDatabaseWindow", "masterdata/x.cpp", "#include \"tfmanagedb.h\"",
             true},
        // Subsystems reached into the main window's folder for its hooks.
        Case{"SubsystemIncludesTheMainWindow", "orders/orderlist.cpp", "#include \"tfmain.h\"",
             true},
        Case{"WindowPiecesIncludeTheProgram", "ui/x.cpp", "#include \"programwindows.h\"", true},
        // The configuration store included the data module.
        Case{"ConfigurationIncludesTheDataModule", "app/config/x.cpp", "#include \"tmydatabase.h\"",
             true},
        // The main window and the program's windows included each other.
        Case{"MainWindowIncludesTheProgram", "app/mainwindow/tfmain.cpp",
             "#include \"programwindows.h\"", true},
        Case{"ClientHeaderOutsideTheAccessLayer", "db/tmydatabase.cpp", "#include <ibase.h>", true},
        Case{"ClientHeaderInATest", "tests/db/x_test.cpp", "#include <ibase.h>", true},
        Case{"ReportEngineIncludesTheDataModule", "reportengine/x.cpp",
             "#include \"tmydatabase.h\"", true},
        Case{"ReportEngineIncludesTheWindowPieces", "reportengine/x.cpp",
             "#include \"messages.h\"", true},
        Case{"SubsystemIncludesTheReportEngine", "orders/x.cpp", "#include \"reportpage.h\"",
             true},
        Case{"WindowPiecesIncludeTheReportEngine", "ui/x.cpp", "#include \"reportpage.h\"", true},
        Case{"ArchiverIncludesTheWindowPieces", "archiver/x.cpp", "#include \"messages.h\"", true},
        // Stashwell is a program of its own: nothing of Quilvane above layer 1.
        Case{"ArchiverIncludesTheDataModule", "archiver/x.cpp", "#include \"tmydatabase.h\"", true},
        Case{"ArchiverIncludesTheAccessLayer", "archiver/x.cpp", "#include \"tfibquery.h\"", true},
        Case{"ArchiverIncludesTheProgram", "archiver/x.cpp", "#include \"programwindows.h\"", true},
        Case{"ArchiverIncludesTheMainWindow", "archiver/x.cpp", "#include \"tfmain.h\"", true},
        Case{"ProgramIncludesTheArchiver", "app/x.cpp", "#include \"tfarchiwizacja.h\"", true},
        Case{"UtilitiesIncludeWindowPieces", "util/x.cpp", "#include \"messages.h\"", true},
        // What the layers are for.
        Case{"SubsystemUsesThePiecesAndTheData", "orders/x.cpp",
             "#include \"mainwindowservices.h\"\n#include \"tmydatabase.h\"\n"
             "#include \"tfibquery.h\"\n#include \"win1250.h\"\n#include <QDialog>",
             false},
        Case{"ProgramSeesEverything", "app/x.cpp",
             "#include \"tfzlecenia.h\"\n#include \"tfmain.h\"\n#include \"tfuserzy.h\"\n"
             "#include \"inifile.h\"\n#include \"databaseupgrade.h\"",
             false},
        Case{"MainWindowUsesTheConfigurationStore", "app/mainwindow/x.cpp",
             "#include \"inifile.h\"\n#include \"messages.h\"", false},
        Case{"AccessLayerUsesTheClientAndUtilities", "db/access/x.cpp",
             "#include <ibase.h>\n#include \"win1250.h\"\n#include <QString>", false},
        Case{"ReportRunnerUsesTheEngineThePiecesAndTheData", "reports/x.cpp",
             "#include \"reportpage.h\"\n#include \"messages.h\"\n#include \"tmydatabase.h\"",
             false},
        Case{"ProgramUsesTheReportEngine", "app/x.cpp", "#include \"reportpage.h\"", false},
        Case{"ReportEngineUsesWidgetsPrintingAndLayerOne", "reportengine/x.cpp",
             "#include <QWidget>\n#include <QPainter>\n#include \"win1250.h\"", false},
        Case{"ArchiverUsesLayerOne", "archiver/x.cpp",
             "#include \"win1250.h\"\n#include \"singleinstance.h\"\n#include <QDialog>", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
