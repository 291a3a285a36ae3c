#pragma once

// Qt's own texts (file and print dialogs, the context menu of text fields, the standard
// buttons) in Polish, as the rest of the program. False when the translation is not
// installed: Qt then speaks English, and nothing else changes.
bool loadPolishQtTexts();
