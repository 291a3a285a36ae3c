/*
 * Supplies the word lists that order generation draws from, plus the ones the master data reuses.
 * Each function builds a function-local static QStringList on its first call and returns it by
 * const reference, so repeated picks reuse the same list. The texts keep Polish letters, dashes,
 * digits and punctuation so that the generated rows carry them. historyFollowUp chooses among four
 * lists by the order status values that orderwriter.cpp writes to STATU.
 */
#include "polishwords.h"

namespace polishwords {

const QStringList& orderSubjects() {
    // The order's NAZWA begins with one of these subjects; an occasion and a town may follow.
    static const QStringList list = {"Ulotki reklamowe",
                                     "Wizytówki dla pracowników",
                                     "Banery na ogrodzenie",
                                     "Katalog produktów",
                                     "Oklejenie witryny sklepu",
                                     "Plakaty informacyjne",
                                     "Kalendarze firmowe",
                                     "Zaproszenia",
                                     "Teczki ofertowe",
                                     "Oprawa prac dyplomowych",
                                     "Roll-upy na targi",
                                     "Naklejki na produkty",
                                     "Gadżety dla klientów",
                                     "Oznakowanie samochodów",
                                     "Menu restauracji",
                                     "Dyplomy i podziękowania",
                                     "Bilety wstępu",
                                     "Etykiety na słoiki z miodem",
                                     "Tablice informacyjne",
                                     "Broszura o ofercie",
                                     "Koszulki dla drużyny",
                                     "Książka jubileuszowa",
                                     "Cennik usług",
                                     "Bony podarunkowe",
                                     "Kupony rabatowe",
                                     "Papier firmowy i koperty",
                                     "Mapa okolicy dla turystów"};
    return list;
}

const QStringList& occasions() {
    // orderName skips empty strings, so each of the three empty entries is one more choice that
    // yields a name without an occasion: three of the 29 entries.
    static const QStringList list = {"na otwarcie sklepu",
                                     "na festyn gminny",
                                     "na Dni Miasta",
                                     "na jarmark świąteczny",
                                     "na targi branżowe",
                                     "na jubileusz 25-lecia",
                                     "na sezon letni",
                                     "na Wielkanoc",
                                     "na Boże Narodzenie",
                                     "na konferencję",
                                     "na zakończenie roku szkolnego",
                                     "na dożynki",
                                     "na wesele",
                                     "na komunię świętą",
                                     "na bal karnawałowy",
                                     "na wyprzedaż",
                                     "na kampanię wyborczą",
                                     "na rajd rowerowy",
                                     "na koncert charytatywny",
                                     "na dzień otwarty",
                                     "dla nowych klientów",
                                     "do biura obsługi",
                                     "do salonu sprzedaży",
                                     "do recepcji hotelu",
                                     "do nowego oddziału",
                                     "do punktu informacji turystycznej",
                                     "",
                                     "",
                                     ""};
    return list;
}

// Written to an order's UWAGIKLIENTA in about 35% of orders.
const QStringList& clientRemarks() {
    static const QStringList list = {
        "Proszę o telefon przed odbiorem.",
        "Kolorystyka zgodna z księgą znaku – załączono plik PDF.",
        "Faktura na firmę, płatność przelewem 14 dni.",
        "Odbiór osobisty w sobotę przed południem.",
        "Proszę o próbny wydruk do akceptacji przed całym nakładem.",
        "Logo w wersji wektorowej prześlemy mailem.",
        "Dostawa do oddziału przy ul. Żeromskiego.",
        "Pilne – wydarzenie już w przyszłym tygodniu!",
        "Treść do korekty, proszę sprawdzić polskie znaki.",
        "Zdjęcia w załączniku, wysoka rozdzielczość.",
        "Taka sama grafika jak w zeszłym roku, zmienić tylko datę.",
        "Płatność gotówką przy odbiorze.",
        "Prosimy o wycenę dodatkowego nakładu 500 szt.",
        "Kontakt w sprawie projektu z panią Małgorzatą z działu marketingu."};
    return list;
}

// Shared by two callers: an order's UWAGI (20%) and a contractor's INNE (10%).
const QStringList& internalRemarks() {
    static const QStringList list = {
        "Stały klient – rabat 5%.",
        "Klient zalega z poprzednią płatnością, wydać po wpłacie.",
        "Pliki poprawione przez studio, wersja ostateczna w katalogu klienta.",
        "Papier zamówiony w hurtowni, dostawa w czwartek.",
        "Uwaga na spady – klient przysłał plik bez spadów.",
        "Zlecenie przejęte po urlopie Kasi.",
        "Reklamacja poprzedniej partii uznana, druk gratis.",
        "Wysyłka kurierem na koszt odbiorcy.",
        "Sprawdzić kolory na próbniku przed drukiem.",
        "Do faktury dopisać numer zamówienia klienta."};
    return list;
}

// Written to an order's MATERIALY in about a quarter of orders.
const QStringList& materials() {
    static const QStringList list = {
        "Papier kredowy 170 g, folia matowa.",
        "Karton 350 g, lakier UV wybiórczo.",
        "Baner frontlit 510 g, oczka co 50 cm.",
        "Folia samoprzylepna biała, laminat błysk.",
        "Papier offsetowy 90 g z magazynu.",
        "Kaseta roll-up 85x200 z torbą.",
        "Tusz solwentowy CMYK, czyszczenie głowic po zleceniu.",
        "Płyta PCV 5 mm, taśma dwustronna.",
        "Koperty C5 z okienkiem, 500 szt.",
        "Nici introligatorskie, tektura 2 mm, płótno introligatorskie granatowe."};
    return list;
}

// Used for a position's OPISPOZYCJI and, after "Cena za sztukę. ", for a service's OPISUSLUGI.
const QStringList& positionDescriptions() {
    static const QStringList list = {"Wg projektu zaakceptowanego przez klienta.",
                                     "Nakład podzielony na dwie paczki.",
                                     "Kolor Pantone 286 C – sprawdzić na próbniku.",
                                     "Druk dwustronny, obrót po krótkim boku.",
                                     "Cięcie na gilotynie, pakowanie po 100 szt.",
                                     "Montaż po godzinie 18:00, po zamknięciu sklepu.",
                                     "Grafika z poprzedniego zlecenia, zmiana numeru telefonu.",
                                     "Wykonać zdjęcia po montażu dla klienta."};
    return list;
}

// Written to a deadline's OPISTERMINU in about 60% of deadlines.
const QStringList& deadlineDescriptions() {
    static const QStringList list = {"Przesłać projekt mailem do akceptacji.",
                                     "Klient odbiera osobiście, zadzwonić dzień wcześniej.",
                                     "Dostawa papieru z hurtowni w Łodzi.",
                                     "Montaż na miejscu, potrzebny podnośnik.",
                                     "Przypomnieć o wpłacie zaliczki 30%.",
                                     "Sprawdzić stan banerów po zimie.",
                                     "Nadać paczkę kurierem do godziny 15:00."};
    return list;
}

// Used in a contractor's KONTAKT after the contact's name, and in about 20% of second history
// entries as OPISHISTORII.
const QStringList& contactNotes() {
    static const QStringList list = {
        "Sprawy zamówień: pani Agnieszka, tel. wew. 21.",
        "Faktury wysyłać wyłącznie mailem.",
        "Osoba decyzyjna: prezes, dostępny po godzinie 10:00.",
        "Kontakt przez sekretariat, prosić o dział marketingu.",
        "Klient preferuje kontakt SMS-owy.",
        "Zamówienia składa kierownik zmiany, płatności zatwierdza księgowość."};
    return list;
}

// The first history entry of every order takes its NAZWA from this list.
const QStringList& historyOpening() {
    static const QStringList list = {"Przyjęcie zlecenia", "Przyjęcie zlecenia telefonicznie",
                                     "Przyjęcie zlecenia mailem",
                                     "Przyjęcie zlecenia w punkcie obsługi"};
    return list;
}

// All four static lists are declared before the switch, so the first call builds every one of
// them, whatever the status.
const QStringList& historyFollowUp(int statu) {
    static const QStringList preparation = {"Wysłanie projektu do akceptacji",
                                            "Zamówienie materiałów", "Wycena przesłana klientowi"};
    static const QStringList progress = {"Rozpoczęcie druku", "Akceptacja projektu przez klienta",
                                         "Przekazanie do introligatorni", "Rozpoczęcie montażu"};
    static const QStringList finished = {"Wydanie zlecenia klientowi", "Wysyłka kurierem",
                                         "Montaż zakończony, protokół odbioru podpisany",
                                         "Odbiór osobisty przez klienta"};
    static const QStringList cancelled = {"Anulowanie zlecenia na prośbę klienta",
                                          "Anulowanie – brak akceptacji wyceny",
                                          "Anulowanie – zdublowane zamówienie"};
    // The values 4, 5 and 7 match kPreparation, kInProgress and kCancelled in orderwriter.cpp.
    // Status 6 and any other value fall to the finished list.
    switch (statu) {
        case 4:
            return preparation;
        case 5:
            return progress;
        case 7:
            return cancelled;
        default:
            return finished;
    }
}

}  // namespace polishwords
