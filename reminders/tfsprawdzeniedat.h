#pragma once

#include <QDate>
#include <QDialog>
#include <functional>

#include "hook.h"

class QPlainTextEdit;
class QPushButton;
class TmyDataBase;
class TVXUtilities;
class UserRights;
struct TconfigPP;

// "Sprawdzenie terminów": the deadline check's report of what is due soon or overdue,
// shown beside the main window (not modal), with its saving to a text file and the way
// on to the bulk deactivation of deadlines.
class TfSprawdzenieDat : public QDialog {
    Q_OBJECT
public:
    TfSprawdzenieDat(TmyDataBase& dataModule, const TconfigPP& options, const TVXUtilities& dates,
                     QWidget* parent = nullptr);

    void setRights(const UserRights* rights) { m_rights = rights; }
    void setClock(std::function<QDate()> today) { m_today = std::move(today); }

    // Builds the report and shows the window when something is due. interactive says
    // "Nie znaleziono żadnych terminów." when nothing is; the silent check after a
    // login says nothing. Without the right to check deadlines nothing happens at all.
    void CheckTerms(bool interactive);

    QStringList reportLines() const;

    // "Deaktywuj wybrane": the bulk deactivation of deadlines, opened modally.
    Hook<void()> deactivateDeadlines{"TfSprawdzenieDat::deactivateDeadlines"};

    static constexpr const char* kSaveTitle =
        "Zapisz wynik sprawdzania terminów do pliku tekstowego";

private:
    void saveToFile();
    void showDeactivationButton();

    TmyDataBase& m_dataModule;
    const TconfigPP& m_options;
    const TVXUtilities& m_dates;
    const UserRights* m_rights = nullptr;
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
    QPlainTextEdit* m_output;
    QPushButton* m_deactivate;
};
