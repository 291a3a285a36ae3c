/*
 * Checks a source tree's include lines against a table of layered folders. violations walks every
 * .h and .cpp file and places its folder in a layer through layerOf. It then judges each include:
 * the Firebird client header by the includer's layer alone, angle-bracket includes only as Qt
 * Widgets or Qt Gui headers, and quoted includes by finding the header's folder through the name
 * map from headersByName and asking refusal. Each refused include becomes one line of text, and
 * the lines come back sorted.
 */
#include "layerrules.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTextStream>

namespace layerrules {

namespace {

enum class Kind { Base, Access, Data, Pieces, Subsystem, ReportEngine, App, Archiver };

struct Layer {
    const char* folder;
    // Higher levels may include lower ones; refusal compares levels only after the rules tied to a
    // kind or folder.
    int level;
    Kind kind;
};

// The longest folder that matches decides, so that db/access is not taken for db. Layer 1
// is the platform (0) and the utilities above it (1). The app's own libraries
// are ordered among themselves: the configuration store and the upgrade steps below the
// main window, the main window below the program that wires everything.
const Layer kLayers[] = {
    {"db/access", 2, Kind::Access},
    {"db/window", 5, Kind::Subsystem},
    {"app/config", 6, Kind::App},
    {"app/upgrade", 6, Kind::App},
    {"app/mainwindow", 7, Kind::App},
    {"reportengine", 5, Kind::ReportEngine},
    {"masterdata", 5, Kind::Subsystem},
    {"reminders", 5, Kind::Subsystem},
    {"platform", 0, Kind::Base},
    {"archiver", 9, Kind::Archiver},
    {"orders", 5, Kind::Subsystem},
    {"reports", 5, Kind::Subsystem},
    {"addons", 5, Kind::Subsystem},
    {"users", 5, Kind::Subsystem},
    {"util", 1, Kind::Base},
    {"db", 3, Kind::Data},
    {"ui", 4, Kind::Pieces},
    {"app", 8, Kind::App},
};

const Layer* layerOf(const QString& relativeFolder) {
    const Layer* best = nullptr;
    for (const Layer& layer : kLayers) {
        const QString folder = QString::fromLatin1(layer.folder);
        // Worked: "db/access/x" matches both "db" (2 letters) and "db/access" (9), so the access
        // entry is kept; "dbx" matches neither, because a prefix must end at a slash. Folders of
        // no entry, such as "tests/db" or "." for a file at the root, give null.
        if ((relativeFolder == folder || relativeFolder.startsWith(folder + QLatin1Char('/'))) &&
            (!best || folder.size() > qsizetype(qstrlen(best->folder))))
            best = &layer;
    }
    return best;
}

bool isSource(const QString& name) {
    return name.endsWith(QLatin1String(".h")) || name.endsWith(QLatin1String(".cpp"));
}

// Why from may not include a header of to; empty when it may.
QString refusal(const Layer& from, const Layer& to) {
    // Both arguments point into kLayers, so this means the same entry, even for two different
    // subfolders of it.
    if (&from == &to) return {};
    // Checked before any level comparison: without it the archiver, at level 9, could include
    // everything below it.
    if (from.kind == Kind::Archiver)
        return to.level <= 1 ? QString() : QStringLiteral("the archiver links only layer 1");
    if (from.kind == Kind::ReportEngine && to.level > 1)
        return QStringLiteral("the report engine knows nothing of the program's data");
    // The engine sits beside the subsystems: the report runner and the program use it.
    if (to.kind == Kind::ReportEngine)
        return QLatin1String(from.folder) == QLatin1String("reports") || from.kind == Kind::App
                   ? QString()
                   : QStringLiteral("only the report runner and the program use the report "
                                    "engine");
    // This comes before the level tests, so ui (level 4) including app/programwindows.h gets this
    // reason. One App library including another goes on to the level tests: app/mainwindow (7)
    // including app (8) is refused as a lower layer, and app/mainwindow including app/config (6)
    // passes.
    if (to.kind == Kind::App && from.kind != Kind::App)
        return QStringLiteral("only the program itself sees app/");
    // app/config and app/upgrade share level 6, yet only the configuration store is barred from db
    // (level 3) and above.
    if (QLatin1String(from.folder) == QLatin1String("app/config") && to.level > 2)
        return QStringLiteral("the configuration store knows nothing of the data module");
    if (to.level > from.level) return QStringLiteral("a lower layer includes a higher one");
    // Worked: orders and masterdata are both level 5 Subsystem and get this reason; app/config and
    // app/upgrade, both level 6 App, get the next one.
    if (to.level == from.level && from.kind == Kind::Subsystem)
        return QStringLiteral("a subsystem includes another subsystem");
    if (to.level == from.level) return QStringLiteral("libraries of one layer include each other");
    return {};
}

QHash<QString, QString> headersByName(const QString& root) {
    QHash<QString, QString> folders;
    for (const Layer& layer : kLayers) {
        const QString base = root + QLatin1Char('/') + QLatin1String(layer.folder);
        QDirIterator it(base, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QString folder = QDir(root).relativeFilePath(it.fileInfo().path());
            // Walking a short folder also reaches the deeper layers inside it (db reaches
            // db/access), so this keeps each header under its deepest layer only. The map is keyed
            // by file name, so a name found twice keeps whichever insert came last.
            if (layerOf(folder) == &layer) folders.insert(it.fileName(), folder);
        }
    }
    return folders;
}

}  // namespace

QStringList violations(const QString& root, const QtHeaders& qt) {
    static const QRegularExpression include(
        QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
    const QHash<QString, QString> headers = headersByName(root);
    QStringList found;

    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString relativePath = QDir(root).relativeFilePath(it.filePath());
        // The prefix test also skips any path whose first name merely begins with "build", and
        // hidden entries starting with a dot.
        if (!isSource(it.fileName()) || relativePath.startsWith(QLatin1String("build")) ||
            relativePath.startsWith(QLatin1Char('.')))
            continue;
        const QString folder = QFileInfo(relativePath).path();
        const Layer* from = layerOf(folder);

        QFile file(it.filePath());
        if (!file.open(QIODevice::ReadOnly)) continue;
        QTextStream lines(&file);
        while (!lines.atEnd()) {
            const QRegularExpressionMatch m = include.match(lines.readLine());
            if (!m.hasMatch()) continue;
            const QString name = QFileInfo(m.captured(2)).fileName();
            const auto refuse = [&](const QString& why) {
                found << relativePath + QStringLiteral(": ") + m.captured(2) +
                             QStringLiteral(" (") + why + QLatin1Char(')');
            };
            // Judged before the null-layer skip, so tests and other unlayered files are refused
            // too.
            if (name == QLatin1String("ibase.h") && !(from && from->kind == Kind::Access)) {
                refuse(QStringLiteral("only the access layer sees the client library"));
                continue;
            }
            if (!from) continue;  // tests, benchmarks, scripts
            // Angle-bracket includes are never looked up in the header map; they matter only as Qt
            // headers. An empty folder in qt turns its check off.
            if (m.captured(1) == QLatin1String("<")) {
                const bool widgets = !qt.widgetsFolder.isEmpty() &&
                                     (m.captured(2).startsWith(QLatin1String("QtWidgets")) ||
                                      QFile::exists(qt.widgetsFolder + QLatin1Char('/') + name));
                const bool gui = !qt.guiFolder.isEmpty() &&
                                 (m.captured(2).startsWith(QLatin1String("QtGui")) ||
                                  QFile::exists(qt.guiFolder + QLatin1Char('/') + name));
                // Levels 0 to 3 are platform, util, db/access and db. A widgets header in the
                // access layer is reported by this branch, not the Gui one.
                if (widgets && from->level <= 3)
                    refuse(QStringLiteral("no windows below the window pieces"));
                else if (gui && from->kind == Kind::Access)
                    refuse(QStringLiteral("the access layer uses Qt Core only"));
                continue;
            }
            // The lookup uses the file name alone, so "sub/name.h" and "name.h" are treated alike.
            const auto target = headers.constFind(name);
            if (target == headers.constEnd()) continue;  // its own folder's or generated
            const Layer* to = layerOf(*target);
            // Only the same folder is skipped; a different subfolder of the same layer reaches
            // refusal and passes there.
            if (!to || *target == folder) continue;
            const QString why = refusal(*from, *to);
            if (!why.isEmpty()) refuse(why);
        }
    }
    // Sorting makes the result independent of the directory walk order, so it can be compared with
    // an expected list.
    found.sort();
    return found;
}

}  // namespace layerrules
