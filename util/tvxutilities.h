#pragma once

#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>

// The one shared utility object: the data folder, the three forms of a date
// (stored yyyymmdd number, shown dd-mm-yyyy text, calendar date), day arithmetic
// and a few text routines.
class TVXUtilities {
public:
    // The separator is the system locale's date separator unless a test pins it.
    explicit TVXUtilities(QChar dateSeparator = systemDateSeparator());

    static QChar systemDateSeparator();

    void SetDataSubPath(const QString& subPath);
    // The common application-data folder followed by the sub-path; computed on
    // first call and kept for the life of this object.
    QString DataFolder();

    QChar dateSeparator() const { return m_separator; }
    const QString& EmptyDateMask() const { return m_emptyDateMask; }
    const QString& DateFormat() const { return m_dateFormat; }
    const QString& EmptyTimeMask() const { return m_emptyTimeMask; }

    QString IntToDateText(int yyyymmdd, bool keepEmpty) const;
    int DateTextToInt(const QString& text, bool keepZero) const;
    bool IsDateText(const QString& text) const;
    QDate TextToDate(const QString& text) const;
    QString DateToText(const QDate& date) const;
    int AddDays(int yyyymmdd, int days) const;
    // The stored yyyymmdd number of a calendar date.
    static int DateToInt(const QDate& date);

    static int TrimmedLength(const QString& text);
    static QString Spaces(int n);
    static QString ReplaceChar(const QString& text, QChar a, QChar b);
    static QString ReplaceFirst(const QString& text, const QString& searched,
                                const QString& replacement);
    static QString ReplaceAll(const QString& text, const QString& searched,
                              const QString& replacement);
    static QStringList SplitText(QChar separator, const QString& text);

private:
    QChar m_separator;
    QString m_emptyDateMask;
    QString m_dateFormat;
    QString m_emptyTimeMask;
    QString m_dataSubPath;
    QString m_dataFolder;
};
