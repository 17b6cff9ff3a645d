// oxa-copy SOURCE_DB TARGET_DB ID...
// Copies the data sets ID... of one project database into another as the
// export and import dialog does: each under a new key of the target, whole
// or not at all, a key the target already holds skipped. Every box is
// answered with OK and printed to standard error. Exit status: 0 all
// copied, 1 any data set refused or failed, 2 unusable arguments or
// database.
#include "ConsoleDialogs.h"
#include "Connection.h"
#include "RuntimeError.h"
#include "clsDATENSATZ.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    std::vector<std::int32_t> ids;
    bool usable = args.size() >= 4;
    for (qsizetype i = 3; usable && i < args.size(); ++i) {
        bool number = false;
        ids.push_back(args[i].toInt(&number));
        usable = number;
    }
    if (!usable) {
        err << "usage: oxa-copy SOURCE_DB TARGET_DB ID..." << Qt::endl;
        return 2;
    }

    Connection source;
    Connection target;
    try {
        source.open(args[1]);
        target.open(args[2]);
    } catch (const RuntimeError& error) {
        err << error.description() << Qt::endl;
        return 2;
    }

    ConsoleDialogs dialogs;
    Dialogs::install(&dialogs);
    const clsDATENSATZ::Kopie kopie = clsDATENSATZ::KOPIEREN(source, ids, target);
    Dialogs::install(nullptr);
    return kopie.nichtKopiert == 0 ? 0 : 1;
}
