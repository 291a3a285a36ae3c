#pragma once

class QWidget;

// Switches an editor window between editing (editable = true) and the preview in
// which the record can only be looked at. In the preview every field is read-only,
// every list, check box and date or number control is disabled, and every button
// is hidden except the cancel button, which becomes the one closing button "&OK".
void setReadOnlyMode(QWidget* editor, bool editable);
