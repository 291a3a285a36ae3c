/*
 * Checks that the wheel filter makes a wheel turn over a table view's viewport move the current
 * row, not scroll the view. turnWheel sends a synthetic wheel event straight to the viewport. The
 * first fixture covers direction, whole notches, clamping at both ends, turns outside the list and
 * which events get past the filter. The second fixture uses a model that loads rows in portions,
 * to show how the filter asks for more rows when a move goes past the loaded ones.
 */
#include <gtest/gtest.h>

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QStandardItemModel>
#include <QTableView>
#include <QWheelEvent>

#include <memory>
#include <vector>

#include "wheelfilter.h"

namespace {

// Turns the wheel over the point of the viewport, by angle units (120 = one notch;
// positive = away from the user).
void turnWheel(QTableView& view, int angle, QPoint at = QPoint(20, 20)) {
    QWidget* viewport = view.viewport();
    // The angle goes into the vertical angleDelta with an empty pixelDelta. The local position is
    // in viewport coordinates and the global one is derived from it, so a point outside the
    // viewport still gives a consistent event.
    QWheelEvent wheel(QPointF(at), QPointF(viewport->mapToGlobal(at)), QPoint(), QPoint(0, angle),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers synchronously through the viewport's event filters, so the current index
    // can be checked as soon as this returns.
    QCoreApplication::sendEvent(viewport, &wheel);
}

// Notes which events got past the filters installed after it.
class EventRecorder : public QObject {
public:
    std::vector<QEvent::Type> seen;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        seen.push_back(event->type());
        // Returning false lets every event go on, so recording changes nothing about how events
        // are delivered.
        return false;
    }
};

class WheelFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_model.setRowCount(10);
        m_model.setColumnCount(3);
        for (int row = 0; row < 10; ++row)
            for (int column = 0; column < 3; ++column)
                m_model.setItem(row, column, new QStandardItem(QString::number(row)));
        m_view.setModel(&m_model);
        m_view.resize(300, 200);
        m_view.show();
        m_filter.install(&m_view);
    }

    // Puts the current cell in the given column; the wheel cases use column 2 to check that a move
    // keeps the column.
    void makeCurrent(int row, int column = 0) {
        m_view.setCurrentIndex(m_model.index(row, column));
    }

    QStandardItemModel m_model;
    QTableView m_view;
    WheelFilter m_filter;
};

TEST_F(WheelFilterTest, OneNotchIsOneRowAndAwayFromTheUserIsUp) {
    struct Case {
        int startRow;
        int angle;
        int row;
    };
    // Each case holds the start row, the angle and the expected row. 180 moves one row like 120,
    // so a partial notch is dropped, and 119 and -60 move nothing. From row 9, 1200 (ten notches
    // up) stops at row 0, and from row 0, -1200 stops at row 9, so moves clamp to the list's ends.
    const Case cases[] = {
        {5, 240, 3},  {5, -240, 7}, {5, 120, 4},  {5, -120, 6}, {5, 180, 4},
        {5, -180, 6}, {5, 119, 5},  {5, -60, 5},  {5, 0, 5},    {1, 360, 0},
        {0, 120, 0},  {8, -360, 9}, {9, -120, 9}, {9, 1200, 0}, {0, -1200, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.startRow << ", angle " << c.angle);
        makeCurrent(c.startRow, 2);
        turnWheel(m_view, c.angle);
        EXPECT_EQ(m_view.currentIndex().row(), c.row);
        EXPECT_EQ(m_view.currentIndex().column(), 2);
    }
}

TEST_F(WheelFilterTest, AListWithoutCurrentRowMovesFromItsFirstRow) {
    // With no current index the move counts from row 0: two notches down (-240) give row 2, in
    // column 0.
    m_view.setCurrentIndex(QModelIndex());
    turnWheel(m_view, -240);
    EXPECT_EQ(m_view.currentIndex(), m_model.index(2, 0));
}

TEST_F(WheelFilterTest, WheelOutsideTheListIsDropped) {
    makeCurrent(5);
    // mapFrom turns view coordinates into viewport coordinates; x = -5 lies left of the view
    // itself, so the point is outside the viewport even though the event is still sent to it.
    const QPoint outside = m_view.viewport()->mapFrom(&m_view, QPoint(-5, 20));
    turnWheel(m_view, 240, outside);
    EXPECT_EQ(m_view.currentIndex().row(), 5);
    // Five pixels below the view's height is outside the viewport as well.
    const QPoint below = m_view.viewport()->mapFrom(&m_view, QPoint(20, m_view.height() + 5));
    turnWheel(m_view, -240, below);
    EXPECT_EQ(m_view.currentIndex().row(), 5);
}

TEST_F(WheelFilterTest, WheelEventsStopAtTheFilterAndOtherEventsPass) {
    // A filter installed earlier runs later, so it sees only what gets through.
    EventRecorder recorder;
    m_view.viewport()->installEventFilter(&recorder);
    m_filter.install(&m_view);  // again, in front of the recorder
    makeCurrent(5);

    turnWheel(m_view, 120);
    // (-50, -50) lies outside the viewport, so this turn must not move the row.
    turnWheel(m_view, 120, QPoint(-50, -50));
    QEvent other(QEvent::User);
    QCoreApplication::sendEvent(m_view.viewport(), &other);

    // Row 4 means the first turn moved one row up from 5 and the outside turn moved nothing. The
    // recorder saw neither wheel event but saw the User event once.
    EXPECT_EQ(m_view.currentIndex().row(), 4);
    EXPECT_EQ(std::count(recorder.seen.begin(), recorder.seen.end(), QEvent::Wheel), 0);
    EXPECT_EQ(std::count(recorder.seen.begin(), recorder.seen.end(), QEvent::User), 1);
}

// A list that loads its rows in portions, as the lists of the program do.
class PortionModel : public QAbstractTableModel {
public:
    // Starts with no rows loaded; each fetchMore adds up to portion rows until total is reached.
    PortionModel(int total, int portion) : m_total(total), m_portion(portion) {}

    int loaded = 0;
    int fetches = 0;
    bool stalls = false;  // claims more rows but delivers none

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : loaded;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 2;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        return role == Qt::DisplayRole ? QVariant(index.row()) : QVariant();
    }
    bool canFetchMore(const QModelIndex& parent) const override {
        // When stalls is set, more rows are claimed even after all total rows are loaded.
        return !parent.isValid() && (stalls || loaded < m_total);
    }
    void fetchMore(const QModelIndex& parent) override {
        if (parent.isValid()) return;
        ++fetches;
        // Every call is counted, even one that adds nothing: once loaded equals total, next equals
        // loaded and the method returns before inserting.
        const int next = qMin(loaded + m_portion, m_total);
        if (next == loaded) return;
        beginInsertRows({}, loaded, next - 1);
        loaded = next;
        endInsertRows();
    }

private:
    int m_total;
    int m_portion;
};

class WheelFilterFetchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Loads the first portion, 4 of the 10 rows, before the view sees the model.
        m_model.fetchMore({});
        m_view.setModel(&m_model);
        // Hidden, because a shown view loads more rows by itself whenever it scrolls
        // to its end, and that would hide what the filter does.
        m_view.resize(200, 60);
        m_filter.install(&m_view);
        // The assertion shows that neither setModel nor install loaded rows by themselves, so any
        // fetch counted after the reset comes from the filter.
        ASSERT_EQ(m_model.loaded, 4);
        m_model.fetches = 0;
    }

    PortionModel m_model{10, 4};
    QTableView m_view;
    WheelFilter m_filter;
};

TEST_F(WheelFilterFetchTest, MovingDownPastTheLoadedRowsLoadsMore) {
    m_view.setCurrentIndex(m_model.index(2, 1));
    // From row 2, three notches down aim at row 5, past the 4 loaded rows. One fetch brings 8 rows
    // and the move lands on row 5, keeping column 1.
    turnWheel(m_view, -3 * 120);
    EXPECT_EQ(m_model.loaded, 8);
    EXPECT_EQ(m_view.currentIndex(), m_model.index(5, 1));
}

TEST_F(WheelFilterFetchTest, MovingFarDownLoadsUntilTheLastRow) {
    m_view.setCurrentIndex(m_model.index(3, 0));
    // Twenty notches from row 3 aim at row 23. Fetches bring 8 rows and then all 10, after which
    // canFetchMore is false and the move stops at row 9.
    turnWheel(m_view, -20 * 120);
    EXPECT_EQ(m_model.loaded, 10);
    EXPECT_EQ(m_view.currentIndex(), m_model.index(9, 0));
}

TEST_F(WheelFilterFetchTest, MovingWithinTheLoadedRowsLoadsNothing) {
    m_view.setCurrentIndex(m_model.index(3, 0));
    turnWheel(m_view, 2 * 120);
    turnWheel(m_view, -120);
    // Two notches up from 3 give row 1 and one down gives row 2. Both stay within the 4 loaded
    // rows, so nothing is fetched.
    EXPECT_EQ(m_model.fetches, 0);
    EXPECT_EQ(m_view.currentIndex(), m_model.index(2, 0));
}

TEST_F(WheelFilterFetchTest, AModelThatDeliversNothingMoreStopsAtItsLastRow) {
    m_model.stalls = true;
    // The two fetches take loaded from 4 to 8 and then to 10; with stalls set, the model still
    // claims more rows.
    m_model.fetchMore({});
    m_model.fetchMore({});
    m_model.fetches = 0;
    ASSERT_EQ(m_model.loaded, 10);
    m_view.setCurrentIndex(m_model.index(8, 0));
    turnWheel(m_view, -5 * 120);
    // From row 8, five notches down aim at row 13. The filter asks once, gets no rows, and stops
    // at the last row, 9, without asking again.
    EXPECT_EQ(m_model.fetches, 1);
    EXPECT_EQ(m_view.currentIndex(), m_model.index(9, 0));
}

}  // namespace
