// One workstation saving new orders through the program's own save (NewOrderSave), as
// fast as it can: each order a copy of a source order with its positions, numbered by
// the shared counter. One line per save on standard output, flushed at once, so that a
// station killed midway has told everything it committed:
//
//   SAVED <key> <number>      committed
//   BUSY                      the counter stayed held for the whole wait
//   FAILED <text>             anything else; the text on one line
//
//   save_station LOCATION COUNT SOURCEKEY      (user SYSDBA, password lanternox)

#include <QCoreApplication>
#include <cstdio>

#include "errorlog.h"
#include "newordersave.h"
#include "orderrecord.h"
#include "tautonumber.h"
#include "tmydatabase.h"

namespace {

void say(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QString oneLine(QString text) {
    return text.replace(u'\n', u' ');
}

// Errors the data module reports on its own (a failed key, say) have no window here.
void reportToOutput(const QString&, const QString& text) {
    say(QStringLiteral("FAILED ") + oneLine(text));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4) {
        std::fputs("save_station LOCATION COUNT SOURCEKEY\n", stderr);
        return 2;
    }
    errorlog::setErrorWindow(&reportToOutput);
    TmyDataBase dataModule;
    if (!dataModule.connect(arguments[1], QStringLiteral("SYSDBA"), QStringLiteral("lanternox"))) {
        say(QStringLiteral("FAILED not connected"));
        return 1;
    }
    TAutoNumber numbering;
    numbering.setDataModule(&dataModule);
    NewOrderSave save(dataModule, numbering);
    const int count = arguments[2].toInt();
    const qint64 source = arguments[3].toLongLong();

    OrderRecord order;
    order.lp = 1;
    order.zleceniodawca = 1;
    order.dataZlecenia = 20100315;
    order.netto = 100.0;
    order.vat = 23.0;
    order.brutto = 123.0;
    order.doZaplaty = 123.0;
    for (int n = 0; n < count; ++n) {
        order.nazwa = QStringLiteral("Stanowisko %1, zlecenie %2")
                          .arg(QCoreApplication::applicationPid())
                          .arg(n + 1);
        const NewOrderSave::Result result = save.save(order, true, source);
        switch (result.outcome) {
            case NewOrderSave::Outcome::Saved:
                say(QStringLiteral("SAVED %1 %2").arg(result.key).arg(result.number));
                break;
            case NewOrderSave::Outcome::CounterBusy:
                say(QStringLiteral("BUSY"));
                break;
            case NewOrderSave::Outcome::Failed:
                say(QStringLiteral("FAILED ") + oneLine(result.error->text()));
                break;
            default:
                say(QStringLiteral("FAILED outcome %1").arg(int(result.outcome)));
                break;
        }
    }
    return 0;
}
