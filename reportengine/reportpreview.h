#pragma once

#include <QDialog>
#include <functional>

#include "preparedreport.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSpinBox;
class QToolButton;
class PageView;

// The preview of a prepared report: its pages as they will print, zoom, page
// navigation, search with the found text marked, printing through the system's print
// dialog, export to PDF and closing. PgUp and PgDn turn pages, Ctrl+F searches, Ctrl+P
// prints and Esc closes.
class ReportPreview : public QDialog {
    Q_OBJECT
public:
    struct Hooks {
        std::function<QString(QWidget* parent, const QString& suggestedName)> choosePdfFile;
        std::function<void(const QString& message)> showError;
    };

    ReportPreview(const PreparedReport& report, const QString& title, Hooks hooks,
                  QWidget* parent = nullptr);

    int currentPage() const { return m_page; }  // 0-based
    void goToPage(int page);
    void findNext(bool forward = true);
    void print();
    void exportPdf();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* button(const QString& name, const QString& caption, const QString& hint);
    void buildToolBar(QLayout* into);
    double pixelsPerMm() const;
    void refresh();

    const PreparedReport& m_report;
    QString m_title;
    Hooks m_hooks;
    int m_page = 0;
    int m_highlighted = -1;  // item of the shown page
    QList<PreparedReport::Place> m_found;
    int m_foundIndex = -1;
    QString m_foundText;

    PageView* m_view = nullptr;
    QScrollArea* m_scroll = nullptr;
    QSpinBox* m_pageNumber = nullptr;
    QLabel* m_pageCount = nullptr;
    QComboBox* m_zoom = nullptr;
    QLineEdit* m_search = nullptr;
    QLabel* m_status = nullptr;
};
