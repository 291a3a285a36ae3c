#pragma once

class QHBoxLayout;
class QPushButton;
class QWidget;

// "&Zapisz" and "&Anuluj" at the foot of an editor window, alike in every editor:
// "&Zapisz" is the default button, so Enter in a one-line field or on a check box
// reaches the window, which clicks it.
struct EditorButtons {
    QPushButton* save;
    QPushButton* cancel;
    QHBoxLayout* row;  // right-aligned, to be added to the window's layout
};

EditorButtons makeEditorButtons(QWidget* window);
