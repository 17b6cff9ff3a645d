// oxa-calc PROJECT_DB ID
// Computes data set ID of a project database as the recalculation command
// does, without pages: makes it the only active data set, renews its A1 row
// with BONEU set, runs the calculation and clears BONEU when it succeeded.
// Every box is answered with its first button (OK) and printed to standard
// error. Exit status: 0 calculated, 1 not calculated, 2 unusable arguments
// or database.
#include "ConsoleContext.h"
#include "ConsoleDialogs.h"
#include "DriverDataSet.h"
#include "Connection.h"
#include "RunContext.h"
#include "RuntimeError.h"
#include "clsBERECHNEN.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool number = false;
    const int id = args.size() == 3 ? args[2].toInt(&number) : 0;
    if (!number) {
        err() << "usage: oxa-calc PROJECT_DB ID" << Qt::endl;
        return 2;
    }

    Connection cnn;
    try {
        driver::datensatzAktivieren(cnn, args[1], id);
        driver::ergebnisseNeu(cnn, id);
    } catch (const RuntimeError& error) {
        err() << error.description() << Qt::endl;
        return 2;
    }

    ConsoleDialogs dialogs;
    ConsoleContext context(cnn);
    Dialogs::install(&dialogs);
    RunContext::install(&context);
    context.setBusySwitch(false);
    bool calculated = false;
    try {
        calculated = clsBERECHNEN().BERECHNUNG();
    } catch (const RuntimeError& error) {
        // Whatever fails on the way, the run did not calculate.
        err() << error.description() << Qt::endl;
    }
    context.setBusySwitch(true);
    int status = calculated ? 0 : 1;
    if (calculated) {
        try {
            cnn.execute(QStringLiteral("UPDATE [A1] SET [BONEU]=0 WHERE [ID]=?"), {Variant(id)});
        } catch (const RuntimeError& error) {
            err() << error.description() << Qt::endl;
            status = 2;
        }
    }
    RunContext::install(nullptr);
    Dialogs::install(nullptr);
    return status;
}
