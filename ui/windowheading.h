#pragma once

class QLabel;
class QString;
class QWidget;

// The bold heading line at the top of the program's windows ("Zaloguj się ...",
// "Konfiguracja bazy danych"), alike in every window.
QLabel* windowHeading(const QString& text, QWidget* parent);
