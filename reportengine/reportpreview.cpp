/*
 * Shows a prepared report in a modal window: a PageView inside a scroll area, with a tool bar for
 * pages, zoom, search, print and PDF. The current page, the highlighted item and the search
 * results live here. refresh() is the one step that passes them to the page number box and the
 * view. Printing and PDF go through reportoutput, while the PDF path and error messages come from
 * the Hooks that the Report supplies.
 */
#include "reportpreview.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "pageview.h"
#include "reportoutput.h"

namespace {

// The zoom list: the two fitted views, then fixed scales.
const int kPercents[] = {50, 75, 100, 150, 200, 400};
// Indices of the fitted views in the zoom box; kPercents fill the indices from 2 on, so index 2 is
// 50 %.
constexpr int kWholePage = 0;
constexpr int kPageWidth = 1;

}  // namespace

ReportPreview::ReportPreview(const PreparedReport& report, const QString& title, Hooks hooks,
                             QWidget* parent)
    : QDialog(parent), m_report(report), m_title(title), m_hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(title.isEmpty() ? QStringLiteral("Podgląd wydruku")
                                   : QStringLiteral("Podgląd wydruku - ") + title);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(900, 760);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    buildToolBar(bar);
    layout->addLayout(bar);

    m_scroll = new QScrollArea(this);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The view must exist before the zoom is set below, because changing the zoom refreshes the
    // view.
    m_view = new PageView(m_report, m_scroll);
    m_scroll->setWidget(m_view);
    m_scroll->setWidgetResizable(false);
    // The viewport's resizes refit the page; see eventFilter.
    m_scroll->viewport()->installEventFilter(this);
    layout->addWidget(m_scroll, 1);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("statusLabel"));
    layout->addWidget(m_status);

    const auto shortcut = [this](const QKeySequence& keys, auto slot) {
        auto* s = new QShortcut(keys, this);
        // Window context, so the keys work whichever child has the focus.
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence(Qt::Key_PageDown), [this] { goToPage(m_page + 1); });
    shortcut(QKeySequence(Qt::Key_PageUp), [this] { goToPage(m_page - 1); });
    shortcut(QKeySequence::Find, [this] {
        m_search->setFocus();
        m_search->selectAll();
    });
    shortcut(QKeySequence::Print, [this] { print(); });

    // Opens fitted to the width; changing the index from 0 already refreshes through
    // currentIndexChanged.
    m_zoom->setCurrentIndex(kPageWidth);
    m_view->setFocus();
    refresh();
}

QToolButton* ReportPreview::button(const QString& name, const QString& caption,
                                   const QString& hint) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolTip(hint);
    // The navigation buttons show only icons, so the hint also serves as their accessible name.
    b->setAccessibleName(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return b;
}

void ReportPreview::buildToolBar(QLayout* into) {
    auto* bar = static_cast<QHBoxLayout*>(into);
    QStyle* st = style();
    auto* first = button(QStringLiteral("firstPageButton"), {}, QStringLiteral("Pierwsza strona"));
    first->setIcon(st->standardIcon(QStyle::SP_MediaSkipBackward));
    auto* previous =
        button(QStringLiteral("previousPageButton"), {}, QStringLiteral("Poprzednia strona"));
    previous->setIcon(st->standardIcon(QStyle::SP_MediaSeekBackward));
    m_pageNumber = new QSpinBox(this);
    m_pageNumber->setObjectName(QStringLiteral("pageNumber"));
    m_pageNumber->setAccessibleName(QStringLiteral("Numer strony"));
    // At least 1, so a report without pages still gives the box a valid range.
    m_pageNumber->setRange(1, std::max<int>(1, int(m_report.pages.size())));
    m_pageCount = new QLabel(QStringLiteral("z %1").arg(m_report.pages.size()), this);
    auto* next = button(QStringLiteral("nextPageButton"), {}, QStringLiteral("Następna strona"));
    next->setIcon(st->standardIcon(QStyle::SP_MediaSeekForward));
    auto* last = button(QStringLiteral("lastPageButton"), {}, QStringLiteral("Ostatnia strona"));
    last->setIcon(st->standardIcon(QStyle::SP_MediaSkipForward));
    // These four override the text-beside-icon style that button() sets.
    for (QToolButton* b : {first, previous, next, last})
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);

    m_zoom = new QComboBox(this);
    m_zoom->setObjectName(QStringLiteral("zoomBox"));
    m_zoom->setAccessibleName(QStringLiteral("Powiększenie"));
    m_zoom->addItem(QStringLiteral("Cała strona"));
    m_zoom->addItem(QStringLiteral("Szerokość strony"));
    for (int percent : kPercents) m_zoom->addItem(QStringLiteral("%1%").arg(percent));

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("searchField"));
    m_search->setPlaceholderText(QStringLiteral("Szukaj (Ctrl+F)"));
    m_search->setAccessibleName(QStringLiteral("Szukany tekst"));
    m_search->setClearButtonEnabled(true);
    auto* findPrevious = button(QStringLiteral("findPreviousButton"), QStringLiteral("Poprzedni"),
                                QStringLiteral("Znajdź poprzedni"));
    auto* findNextButton = button(QStringLiteral("findNextButton"), QStringLiteral("Następny"),
                                  QStringLiteral("Znajdź następny"));
    auto* printButton = button(QStringLiteral("printButton"), QStringLiteral("Drukuj"),
                               QStringLiteral("Drukuj (Ctrl+P)"));
    printButton->setIcon(st->standardIcon(QStyle::SP_DialogSaveButton));
    auto* pdfButton = button(QStringLiteral("pdfButton"), QStringLiteral("PDF"),
                             QStringLiteral("Zapisz jako PDF"));
    auto* closeButton = button(QStringLiteral("closeButton"), QStringLiteral("Zamknij"),
                               QStringLiteral("Zamknij podgląd (Esc)"));
    closeButton->setIcon(st->standardIcon(QStyle::SP_DialogCloseButton));

    for (QWidget* w : std::initializer_list<QWidget*>{first, previous, m_pageNumber, m_pageCount,
                                                      next, last, m_zoom})
        bar->addWidget(w);
    bar->addSpacing(12);
    bar->addWidget(m_search, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{findPrevious, findNextButton})
        bar->addWidget(w);
    bar->addSpacing(12);
    for (QWidget* w : std::initializer_list<QWidget*>{printButton, pdfButton, closeButton})
        bar->addWidget(w);

    connect(first, &QToolButton::clicked, this, [this] { goToPage(0); });
    connect(previous, &QToolButton::clicked, this, [this] { goToPage(m_page - 1); });
    connect(next, &QToolButton::clicked, this, [this] { goToPage(m_page + 1); });
    connect(last, &QToolButton::clicked, this,
            [this] { goToPage(int(m_report.pages.size()) - 1); });
    // refresh() sets this box with its signals blocked, so only the user's changes reach goToPage.
    connect(m_pageNumber, &QSpinBox::valueChanged, this, [this](int n) { goToPage(n - 1); });
    connect(m_zoom, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(m_search, &QLineEdit::returnPressed, this, [this] { findNext(true); });
    connect(findNextButton, &QToolButton::clicked, this, [this] { findNext(true); });
    connect(findPrevious, &QToolButton::clicked, this, [this] { findNext(false); });
    connect(printButton, &QToolButton::clicked, this, [this] { print(); });
    connect(pdfButton, &QToolButton::clicked, this, [this] { exportPdf(); });
    connect(closeButton, &QToolButton::clicked, this, &QDialog::reject);
}

void ReportPreview::goToPage(int page) {
    // Clamped to the pages there are: with 5 pages, 7 becomes 4 and -1 becomes 0. Staying on the
    // same page keeps its highlight, and leaving it clears the highlight.
    page = std::clamp(page, 0, std::max(0, int(m_report.pages.size()) - 1));
    if (page == m_page) return;
    m_page = page;
    m_highlighted = -1;
    refresh();
}

double ReportPreview::pixelsPerMm() const {
    // An out-of-range page gives an empty size, and the scale then falls back to 1.
    const QSizeF page = m_report.pages.value(m_page).size;
    const int index = m_zoom->currentIndex();
    // The room the page has once the vertical scroll bar is there, as it is for a page
    // fitted to the width.
    const int scrollBar = m_scroll->verticalScrollBar()->isVisible()
                              ? 0
                              : style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // 24 px are kept around the page. For example, an 860×700 viewport with a 16 px bar leaves
    // 820×676. An A4 page fitted to the width then gets 820/210 ≈ 3.9 px/mm, and the whole page
    // gets min(3.9, 676/297 ≈ 2.28) = 2.28. Neither scale goes below 0.5.
    const QSize room = m_scroll->viewport()->size() - QSize(24 + scrollBar, 24);
    if (page.isEmpty()) return 1;
    if (index == kWholePage)
        return std::max(0.5, std::min(room.width() / page.width(), room.height() / page.height()));
    if (index == kPageWidth) return std::max(0.5, room.width() / page.width());
    // Fixed scales are real size on screen: 100 % at 96 dpi is 96/25.4 ≈ 3.78 px/mm.
    const int percent = kPercents[std::clamp(index - 2, 0, int(std::size(kPercents)) - 1)];
    return percent / 100.0 * logicalDpiX() / 25.4;
}

void ReportPreview::refresh() {
    {
        // Blocked, so setting the number does not call goToPage back.
        const QSignalBlocker block(m_pageNumber);
        m_pageNumber->setValue(m_page + 1);
    }
    m_view->show(m_page, pixelsPerMm(), m_highlighted);
    if (m_highlighted >= 0) {
        const QRect r = m_view->itemRect(m_highlighted);
        // Keeps a found item in sight, with margins of 40 px to its sides and 80 px above and
        // below.
        m_scroll->ensureVisible(r.center().x(), r.center().y(), 40, 80);
    }
}

// A fitted page follows the room it is shown in. The window's own resize comes before
// the scroll area has its final size when the window first opens, so the page would be
// fitted to a stale, tiny room; the viewport's resize comes with the real one.
bool ReportPreview::eventFilter(QObject* watched, QEvent* event) {
    // Fixed scales do not depend on the room, so only the two fitted views are refitted.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize && m_zoom &&
        m_zoom->currentIndex() <= kPageWidth)
        refresh();
    return QDialog::eventFilter(watched, event);
}

void ReportPreview::findNext(bool forward) {
    const QString text = m_search->text().trimmed();
    if (text.isEmpty()) return;
    // A new search text fetches its places anew; repeating the same text only steps through the
    // list already kept.
    if (text != m_foundText) {
        m_foundText = text;
        m_found = m_report.find(text);
        // The index is set one step before the wanted place, since the step below moves it.
        // Forward lands on the first place on or after the current page, and backward on the last
        // place before it. With no place on or after the page, forward keeps -1 and reaches the
        // first place, while backward takes the count and reaches the last.
        m_foundIndex = -1;
        // The search starts from the page on screen.
        for (int i = 0; i < m_found.size(); ++i)
            if (m_found[i].page >= m_page) {
                m_foundIndex = forward ? i - 1 : i;
                break;
            }
        if (m_foundIndex == -1 && !forward) m_foundIndex = int(m_found.size());
    }
    if (m_found.isEmpty()) {
        m_highlighted = -1;
        m_status->setText(QStringLiteral("Nie znaleziono tekstu „%1”.").arg(text));
        refresh();
        return;
    }
    const int count = int(m_found.size());
    // Wraps both ways: with 3 places, stepping back from 0 gives (-1 % 3 + 3) % 3 = 2, and
    // stepping forward from 2 gives 0.
    m_foundIndex = ((forward ? m_foundIndex + 1 : m_foundIndex - 1) % count + count) % count;
    const PreparedReport::Place place = m_found[m_foundIndex];
    // The page is set directly rather than through goToPage, which would clear the highlight.
    m_page = place.page;
    m_highlighted = place.item;
    m_status->setText(QStringLiteral("Znaleziono %1 z %2 (strona %3).")
                          .arg(m_foundIndex + 1)
                          .arg(count)
                          .arg(place.page + 1));
    refresh();
}

void ReportPreview::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_title);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Drukowanie"));
    // The dialog's range is bounded by the report's pages; reportoutput::print reads the chosen
    // range back from the printer.
    dialog.setMinMax(1, int(m_report.pages.size()));
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintToFile);
    if (dialog.exec() != QDialog::Accepted) return;
    // A printer that cannot start is reported through the hook, if one is set; cancelling the
    // dialog reports nothing.
    if (!reportoutput::print(m_report, printer) && m_hooks.showError)
        m_hooks.showError(QStringLiteral("Nie udało się wydrukować raportu."));
}

void ReportPreview::exportPdf() {
    // Without a chooser there is no way to ask for a path, so nothing is exported.
    if (!m_hooks.choosePdfFile) return;
    QString name = m_title.isEmpty() ? QStringLiteral("raport") : m_title;
    // Characters that file names commonly may not hold become underscores: a title "A/B" suggests
    // "A_B.pdf".
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    QString path = m_hooks.choosePdfFile(this, name + QStringLiteral(".pdf"));
    // An empty path means the user cancelled.
    if (path.isEmpty()) return;
    // A name typed without a suffix gets one: "raport" becomes "raport.pdf".
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    if (reportoutput::exportPdf(m_report, path, m_title))
        m_status->setText(QStringLiteral("Zapisano plik %1.").arg(path));
    else if (m_hooks.showError)
        m_hooks.showError(QStringLiteral("Nie udało się zapisać pliku PDF „%1”.").arg(path));
}
