#pragma once

#include <QString>

// Every message and question of the program goes through these two calls, which
// use the windows created at start-up (or a window of their own before that).
void showInformation(const QString& title, const QString& text);
bool ask(const QString& title, const QString& text);
