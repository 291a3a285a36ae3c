#pragma once

#include <QString>
#include <array>

// One entry of the menu "Dodatki": an add-on, or the archiver in the last entry.
struct Tool {
    QString caption;  // an empty caption hides the menu entry
    QString command;
    QString version;
    QString extra;  // the installer's "rez" text, kept with the entry

    bool operator==(const Tool&) const = default;
};

// The options of this workstation for the run, with the extra order fields that all
// workstations share through the database. The options file reads and writes it
// (optionsfile.h); the extra fields come from the database (extrafieldsettings.h).
struct TconfigPP {
    static constexpr int kToolCount = 16;
    static constexpr int kArchiverTool = 15;

    // Read from the options file when present there, but never written: a file copied
    // from elsewhere cannot change them for good by accident.
    QString URLRaporty = QStringLiteral("https://www.tervalis.pl/quilvane/raporty");
    QString Email = QStringLiteral("pomoc@tervalis.pl");
    QString version = QStringLiteral("3.0");

    bool pokazujPoradeDnia = true;
    bool pytajPrzedZamknieciem = true;
    bool pytajPrzedKasowaniem = true;
    int dataWsteczna = 7;
    int dataWstecznaMin = 0;  // 0 = without limit
    bool sprawdzajNotatki = true;
    bool sprawdzajZdarzenia = true;
    bool sprawdzajTerminarz = true;
    bool sprawdzajTerminZlecen = true;
    bool sprawdzajTerminPozycji = true;
    bool sprawdzajPlatnosciPrzeterminowane = true;
    bool sprawdzajStanMagazynowy = true;
    bool dodajKwoteDoZlecenia = true;
    bool dodajKwoteDoPozycji = true;
    bool zablokujZleceniaZamkniete = true;
    bool kopiujPozycje = true;
    // No function uses it; it only goes back to the file as it came.
    QString lokalizacjaZalacznikow;
    bool cbAllowChangeOsobowaNREW = false;
    bool cbFirstLog = true;
    int mainWinWidth = -1;  // negative: the designed size
    int mainWinHeight = -1;

    // From SYSTEM (extrafieldsettings.h), not from the options file.
    bool uzyjInne1 = false;
    bool uzyjInne2 = false;
    bool uzyjInne3 = false;
    QString nazwaInne1;
    QString nazwaInne2;
    QString nazwaInne3;

    std::array<Tool, kToolCount> tools;

    bool operator==(const TconfigPP&) const = default;
};
