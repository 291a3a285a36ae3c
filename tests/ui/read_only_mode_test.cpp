/*
 * Tests setReadOnlyMode on editor windows. With false it makes text fields read-only, disables
 * choice controls, hides the save and tool buttons, and turns the cancel button into an OK button
 * with the tool tip Zamknij; with true it undoes all of this, captions and tool tips included.
 * SampleEditor holds one control of each kind; the other tests cover padded captions, tab bar
 * scroll buttons and controls on tab pages.
 */
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "readonlymode.h"

namespace {

// A small editor window with one control of each kind an editor holds.
struct SampleEditor {
    // Declared first so that it exists before the members below take it as parent; it owns them
    // and deletes them when the editor goes.
    QDialog window;
    QTabWidget* tabs = new QTabWidget(&window);
    QLineEdit* name = new QLineEdit(&window);
    QLineEdit* date = new QLineEdit(&window);
    QPlainTextEdit* memo = new QPlainTextEdit(&window);
    QComboBox* kind = new QComboBox(&window);
    QComboBox* editableList = new QComboBox(&window);
    QCheckBox* active = new QCheckBox(QStringLiteral("Aktywny"), &window);
    QDateEdit* picker = new QDateEdit(&window);
    QSpinBox* spinner = new QSpinBox(&window);
    QToolButton* dictionary = new QToolButton(&window);
    QPushButton* save = new QPushButton(QStringLiteral("&Zapisz"), &window);
    QPushButton* cancel = new QPushButton(QStringLiteral("&Anuluj"), &window);

    SampleEditor() {
        // A masked line edit, to show that a mask does not stop the field being made read-only.
        date->setInputMask(QStringLiteral("99-99-9999"));
        // An editable combo box holds a line edit of its own, yet the whole box is expected to be
        // disabled, as the plain one is.
        editableList->setEditable(true);
        dictionary->setText(QStringLiteral("[...]"));
        cancel->setToolTip(QStringLiteral("Anuluj zmiany"));
        // Enough tabs that the tab bar brings its own scroll buttons.
        for (int i = 0; i < 30; ++i)
            tabs->addTab(new QWidget, QStringLiteral("Zakładka %1").arg(i));
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{
                 tabs, name, date, memo, kind, editableList, active, picker, spinner, dictionary})
            layout->addWidget(w);
        auto* row = new QHBoxLayout;
        row->addWidget(save);
        row->addWidget(cancel);
        layout->addLayout(row);
        // 200 pixels is too narrow for 30 tabs, so the tab bar brings out its scroll buttons once
        // showing the window lays it out.
        window.resize(200, 400);
        window.show();
    }
};

TEST(ReadOnlyMode, PreviewLocksEveryControlAndLeavesOneClosingButton) {
    SampleEditor editor;
    setReadOnlyMode(&editor.window, false);

    EXPECT_TRUE(editor.name->isReadOnly());
    EXPECT_TRUE(editor.date->isReadOnly());
    EXPECT_TRUE(editor.memo->isReadOnly());
    // The class name in the failure message tells which control was left enabled.
    for (QWidget* w : std::initializer_list<QWidget*>{editor.kind, editor.editableList,
                                                      editor.active, editor.picker, editor.spinner})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    EXPECT_TRUE(editor.save->isHidden());
    EXPECT_TRUE(editor.dictionary->isHidden());
    EXPECT_FALSE(editor.cancel->isHidden());
    EXPECT_EQ(editor.cancel->text(), QStringLiteral("&OK"));
    EXPECT_EQ(editor.cancel->toolTip(), QStringLiteral("Zamknij"));
    // The tab bar's own scroll buttons belong to the tab bar, not to the editor.
    for (auto* b : editor.tabs->findChildren<QToolButton*>()) EXPECT_FALSE(b->isHidden());
}

TEST(ReadOnlyMode, AfterThePreviewEverythingIsEditableAgain) {
    SampleEditor editor;
    setReadOnlyMode(&editor.window, false);
    // Returning to editing must bring back the captions and the tool tip the buttons had before
    // preview.
    setReadOnlyMode(&editor.window, true);

    EXPECT_FALSE(editor.name->isReadOnly());
    EXPECT_FALSE(editor.date->isReadOnly());
    EXPECT_FALSE(editor.memo->isReadOnly());
    for (QWidget* w : std::initializer_list<QWidget*>{editor.kind, editor.editableList,
                                                      editor.active, editor.picker, editor.spinner})
        EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();
    EXPECT_FALSE(editor.save->isHidden());
    EXPECT_FALSE(editor.dictionary->isHidden());
    EXPECT_EQ(editor.cancel->text(), QStringLiteral("&Anuluj"));
    EXPECT_EQ(editor.cancel->toolTip(), QStringLiteral("Anuluj zmiany"));
    EXPECT_EQ(editor.save->text(), QStringLiteral("&Zapisz"));
}

TEST(ReadOnlyMode, CaptionsPaddedWithBlanksAreRecognised) {
    SampleEditor editor;
    // Blanks around the caption must not stop the button being recognised as the cancel button.
    editor.cancel->setText(QStringLiteral("  &Anuluj  "));
    setReadOnlyMode(&editor.window, false);
    EXPECT_EQ(editor.cancel->text(), QStringLiteral("&OK"));
    EXPECT_FALSE(editor.cancel->isHidden());
}

TEST(ReadOnlyMode, InnerPartsOfControlsAreLeftToTheirOwners) {
    // A tab bar with room for its tabs keeps its scroll buttons hidden; showing
    // them with the editor's buttons would put stray arrows on the window.
    QDialog window;
    auto* tabs = new QTabWidget(&window);
    tabs->addTab(new QWidget, QStringLiteral("Dane"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(tabs);
    // 600 pixels leaves room for the single tab, so the scroll buttons stay hidden; their state is
    // recorded rather than assumed.
    window.resize(600, 300);
    window.show();
    const auto scrollButtons = tabs->findChildren<QToolButton*>();
    ASSERT_FALSE(scrollButtons.isEmpty());
    QList<bool> hiddenBefore;
    for (auto* b : scrollButtons) hiddenBefore << b->isHidden();

    // A round trip: the buttons must end exactly as they began, and not be shown by the return to
    // editing.
    setReadOnlyMode(&window, false);
    setReadOnlyMode(&window, true);

    for (int i = 0; i < scrollButtons.size(); ++i)
        EXPECT_EQ(scrollButtons[i]->isHidden(), hiddenBefore[i]);
}

}  // namespace

namespace {

TEST(ReadOnlyMode, ControlsOnTheTabsOfATabbedEditorAreLockedToo) {
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    // The tab widget and the page start without a parent and are reparented only through the
    // layout and addTab, so the controls are reached solely through that tree.
    auto* tabs = new QTabWidget;
    auto* page = new QWidget;
    auto* field = new QLineEdit(page);
    auto* box = new QCheckBox(page);
    tabs->addTab(page, QStringLiteral("Szczegóły"));
    layout->addWidget(tabs);

    // The window is never shown, so the mode has to reach controls on pages that are not visible.
    setReadOnlyMode(&window, false);
    EXPECT_TRUE(field->isReadOnly());
    EXPECT_FALSE(box->isEnabled());
    setReadOnlyMode(&window, true);
    EXPECT_FALSE(field->isReadOnly());
    EXPECT_TRUE(box->isEnabled());
}

}  // namespace
