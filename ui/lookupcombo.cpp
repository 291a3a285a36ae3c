/*
 * A combo box whose item data holds the keys of a lookup data set, while the item text comes from
 * another column. fill reloads the rows and keeps the previous key chosen. key, setKey, textKey
 * and setTextKey read and select by item data. choiceConfirmed fires on activation, and on Enter
 * or focus loss while the popup is closed.
 */
#include "lookupcombo.h"

#include <QAbstractItemView>
#include <QKeyEvent>

#include "tfibdataset.h"

LookupCombo::LookupCombo(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::activated, this, &LookupCombo::choiceConfirmed);
}

void LookupCombo::fill(TFIBDataSet& dataSet, const QString& keyField, const QString& textField,
                       KeyKind kind) {
    // Remembers the chosen key before clear() wipes it; an invalid variant means nothing was
    // chosen.
    const QVariant chosen = currentIndex() < 0 ? QVariant() : currentData();
    // Blocks signals so the clearing and refilling report no index changes.
    const QSignalBlocker quiet(this);
    clear();
    if (dataSet.isOpen()) {
        dataSet.fetchAll();
        const int keyColumn = dataSet.fieldIndex(keyField);
        const int textColumn = dataSet.fieldIndex(textField);
        for (int row = 0; row < dataSet.recordCount(); ++row)
            addItem(dataSet.value(row, textColumn).asString(),
                    kind == KeyKind::Integer ? QVariant(dataSet.value(row, keyColumn).asInteger())
                                             : QVariant(dataSet.value(row, keyColumn).asString()));
    }
    // findData gives -1 for a key that is now gone, so the box shows nothing.
    setCurrentIndex(chosen.isValid() ? findData(chosen) : -1);
}

std::optional<qint64> LookupCombo::key() const {
    // Blank shown text counts as no choice, even with a valid index.
    if (currentIndex() < 0 || currentText().trimmed().isEmpty()) return std::nullopt;
    bool isNumber = false;
    const qint64 value = currentData().toLongLong(&isNumber);
    // A text key such as "A1" is no number and gives none, while "007" gives 7.
    return isNumber ? std::optional<qint64>(value) : std::nullopt;
}

void LookupCombo::setKey(qint64 key) {
    setCurrentIndex(findData(key));
}

QString LookupCombo::textKey() const {
    return currentIndex() < 0 ? QString() : currentData().toString();
}

void LookupCombo::setTextKey(const QString& key) {
    setCurrentIndex(key.isEmpty() ? -1 : findData(key));
}

void LookupCombo::keyPressEvent(QKeyEvent* event) {
    QComboBox::keyPressEvent(event);
    // Enter with the popup open picks an item, which activated already reports.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !view()->isVisible())
        emit choiceConfirmed();
}

void LookupCombo::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Opening its own drop-down takes the focus away for a moment; that is no leaving.
    if (!view()->isVisible()) emit choiceConfirmed();
}
