/*
 * Maps the keys of the OPTIONS section onto TconfigPP members through tables of key and member
 * pointer, so the same entry drives both reading and writing. loadOptions resets the tools, adds
 * the archiver and reads every table. saveOptions sends the written options and the window size,
 * or the size alone, through one writeStrings call, so either all of them are stored or none. The
 * keys in kReadOnlyOptions are read but never written.
 */
#include "optionsfile.h"

#include <QDir>
#include <QList>
#include <utility>
#include <variant>

#include "inifile.h"

namespace {

const QString kSection = QStringLiteral("OPTIONS");

using Field = std::variant<bool TconfigPP::*, int TconfigPP::*, QString TconfigPP::*>;

// The variant holds the member's type, so std::visit can choose the matching IniFile read or the
// matching text form for each key.
struct Option {
    const char* key;
    Field field;
};

// The written options in the order they are written. The tip of the day is written as
// "PokazujPoradeDnia" and read as "pokazujPoradeDnia": one key, as names match without
// regard to case.
const Option kWrittenOptions[] = {
    {"PokazujPoradeDnia", &TconfigPP::pokazujPoradeDnia},
    {"pytajPrzedZamknieciem", &TconfigPP::pytajPrzedZamknieciem},
    {"pytajPrzedKasowaniem", &TconfigPP::pytajPrzedKasowaniem},
    {"dataWsteczna", &TconfigPP::dataWsteczna},
    {"dataWstecznaMin", &TconfigPP::dataWstecznaMin},
    {"sprawdzajNotatki", &TconfigPP::sprawdzajNotatki},
    {"sprawdzajZdarzenia", &TconfigPP::sprawdzajZdarzenia},
    {"sprawdzajTerminarz", &TconfigPP::sprawdzajTerminarz},
    {"sprawdzajTerminZlecen", &TconfigPP::sprawdzajTerminZlecen},
    {"sprawdzajTerminPozycji", &TconfigPP::sprawdzajTerminPozycji},
    {"sprawdzajPlatnosciPrzeterminowane", &TconfigPP::sprawdzajPlatnosciPrzeterminowane},
    {"sprawdzajStanMagazynowy", &TconfigPP::sprawdzajStanMagazynowy},
    {"dodajKwoteDoZlecenia", &TconfigPP::dodajKwoteDoZlecenia},
    {"dodajKwoteDoPozycji", &TconfigPP::dodajKwoteDoPozycji},
    {"zablokujZleceniaZamkniete", &TconfigPP::zablokujZleceniaZamkniete},
    {"kopiujPozycje", &TconfigPP::kopiujPozycje},
    {"lokalizacjaZalacznikow", &TconfigPP::lokalizacjaZalacznikow},
    {"cbAllowChangeOsobowaNREW", &TconfigPP::cbAllowChangeOsobowaNREW},
    {"cbFirstLog", &TconfigPP::cbFirstLog},
};

const Option kSizeOptions[] = {
    {"mainWinWidth", &TconfigPP::mainWinWidth},
    {"mainWinHeight", &TconfigPP::mainWinHeight},
};

const Option kReadOnlyOptions[] = {
    {"URLRaporty", &TconfigPP::URLRaporty},
    {"Email", &TconfigPP::Email},
};

void readOption(const IniFile& file, const Option& option, TconfigPP& config) {
    // A default-constructed TconfigPP supplies the value for any key that is missing or
    // unreadable. It is static, so it is built only once.
    static const TconfigPP defaults;
    const QString key = QString::fromLatin1(option.key);
    std::visit(
        [&](auto member) {
            using Value = std::remove_cvref_t<decltype(config.*member)>;
            // The choice is made at compile time from the member's type. A QString member gets
            // readString with its default as given.
            if constexpr (std::is_same_v<Value, bool>)
                config.*member = file.readBool(kSection, key, defaults.*member);
            else if constexpr (std::is_same_v<Value, int>)
                config.*member = file.readInteger(kSection, key, defaults.*member);
            else
                config.*member = file.readString(kSection, key, defaults.*member);
        },
        option.field);
}

std::pair<QString, QString> writtenOption(const Option& option, const TconfigPP& config) {
    const QString value = std::visit(
        [&](auto member) {
            using Value = std::remove_cvref_t<decltype(config.*member)>;
            // This gives the same "1" or "0" that IniFile::writeBool writes; readBool reads any
            // nonzero whole number back as true.
            if constexpr (std::is_same_v<Value, bool>)
                return config.*member ? QStringLiteral("1") : QStringLiteral("0");
            else if constexpr (std::is_same_v<Value, int>)
                return QString::number(config.*member);
            else
                return config.*member;
        },
        option.field);
    // The key keeps the table's spelling. Because names match without regard to case, this
    // replaces a line spelled differently rather than adding one.
    return {QString::fromLatin1(option.key), value};
}

// Shell-split, as tools are started: a folder with blanks must stay one word.
QString archiverCommand(const QString& programFolder) {
    // For example, a programFolder of "/opt/My App" gives "\"/opt/My App/archiwizacja/stashwell\"
    // KA".
    QString program = QDir(programFolder).filePath(QStringLiteral("archiwizacja/stashwell"));
    if (program.contains(QLatin1Char(' '))) program = QLatin1Char('"') + program + QLatin1Char('"');
    return program + QStringLiteral(" KA");
}

// Section TOOLS records the installed add-ons; its format and whether start-up puts
// them back into the menu belong to the add-on installer. Until then start-up lists
// only the archiver.
void restoreRecordedAddOns(const IniFile& /*options*/, std::array<Tool, TconfigPP::kToolCount>&) {}

}  // namespace

void loadOptions(TconfigPP& config, const QString& optionsFilePath, const QString& programFolder) {
    const IniFile options(optionsFilePath);
    // Every slot is emptied first, so no tool from an earlier load survives.
    config.tools.fill(Tool{});
    config.tools[TconfigPP::kArchiverTool] = {QStringLiteral("Archiwizacja bazy danych"),
                                              archiverCommand(programFolder), QString(), QString()};
    restoreRecordedAddOns(options, config.tools);
    // Set here, whatever the file holds.
    config.version = QStringLiteral("3.0");

    for (const auto* table : {&kReadOnlyOptions, &kSizeOptions})
        for (const Option& option : *table) readOption(options, option, config);
    for (const Option& option : kWrittenOptions) readOption(options, option, config);
}

bool saveOptions(const TconfigPP& config, const QString& optionsFilePath, bool sizeOnly,
                 bool mainWindowDestroying) {
    // A save made while the main window is being destroyed writes nothing and counts as a success.
    if (mainWindowDestroying) return true;
    QList<std::pair<QString, QString>> values;
    // With sizeOnly set, only mainWinWidth and mainWinHeight go out. The other lines stay as they
    // are in the file, since a write touches only its own keys.
    if (!sizeOnly)
        for (const Option& option : kWrittenOptions) values.append(writtenOption(option, config));
    for (const Option& option : kSizeOptions) values.append(writtenOption(option, config));
    IniFile options(optionsFilePath);
    // If any value is refused, nothing is written. The reason stays in this local IniFile's
    // errorString, so the caller sees only false.
    return options.writeStrings(kSection, values);
}
