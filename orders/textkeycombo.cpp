/*
 * Fills a combo box whose items are texts paired with a text key in the item data, so the choice
 * is found and read by key rather than by row.
 */
#include "textkeycombo.h"

#include "tfibdataset.h"

TextKeyCombo::TextKeyCombo(QWidget* parent) : QComboBox(parent) {}

void TextKeyCombo::fill(TFIBDataSet& dataSet, const QString& keyField, const QString& textField) {
    // The key shown is read before clear, then looked up among the new rows. The signal blocker
    // keeps clearing and refilling from emitting changes of index.
    const QString chosen = textKey();
    const QSignalBlocker quiet(this);
    clear();
    if (dataSet.isOpen()) {
        // Every row is fetched before recordCount is read, so the loop covers all of them.
        dataSet.fetchAll();
        const int keyColumn = dataSet.fieldIndex(keyField);
        const int textColumn = dataSet.fieldIndex(textField);
        for (int row = 0; row < dataSet.recordCount(); ++row)
            addItem(dataSet.value(row, textColumn).asString(),
                    dataSet.value(row, keyColumn).asString());
    }
    setTextKey(chosen);
}

QString TextKeyCombo::textKey() const {
    if (currentIndex() < 0) return {};
    return currentData().toString();
}

void TextKeyCombo::setTextKey(const QString& key) {
    // findData gives -1 when no item has the key, so the list then shows nothing.
    setCurrentIndex(key.isEmpty() ? -1 : findData(key));
}
