#pragma once

#include <QString>
#include <QStringList>

// The layers of the program's libraries, read from the #include lines of a source
// tree: which folder may include which, which may use Qt Widgets or Qt Gui, and where
// the Firebird client's header may appear. docs/ARCHITECTURE.md says the same in words.
namespace layerrules {

struct QtHeaders {
    QString widgetsFolder;  // the QtWidgets include folder: its file names are the classes
    QString guiFolder;
};

// Every broken rule in the tree under root, one line each: "file: what it includes
// (why not)". Empty when the tree keeps every rule.
QStringList violations(const QString& root, const QtHeaders& qt);

}  // namespace layerrules
