#pragma once

#include <QString>

class QWidget;

namespace stashwell {

// The four file choosers of the main window, each named after its dialog.
enum class FileChooser { SelectDB1, SelectBak1, SelectDB2, SelectBak2 };

// Shows the chooser modally with initialFile offered (a bare name opens in the folder the
// dialog last showed); the chosen path, or empty when the user cancelled.
QString chooseFile(QWidget* parent, FileChooser chooser, const QString& initialFile);

}  // namespace stashwell
