// oxa-calc PROJECT_DB ID
// Computes data set ID of a project database as the recalculation command
// does, without pages: makes it the only active data set, renews its A1 row
// with BONEU set, runs the calculation and clears BONEU when it succeeded.
// Every box is answered with its first button (OK) and printed to standard
// error. Exit status: 0 calculated, 1 not calculated, 2 unusable arguments
// or database.
#include "ConsoleDialogs.h"
#include "Connection.h"
#include "Recordset.h"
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

class ConsoleContext : public RunContext {
public:
    explicit ConsoleContext(Connection& cnn) : cnn_(cnn) {}
    Connection* cnnX() override { return &cnn_; }
    Connection* cnnX_V() override { return nullptr; }
    QString PROJEKT() const override { return {}; }
    QString PROJEKTSPFAD() const override { return {}; }
    QString BEARBEITER() const override { return {}; }
    std::int16_t SPRACHE() const override { return 3; }
    QString DEZIMALPUNKT() const override { return QStringLiteral(","); }
    QString BENUTZER() const override { return {}; }
    QString programFolder() const override { return QCoreApplication::applicationDirPath(); }
    void setProgress(int) override {}
    void showProgress(bool) override {}
    bool busySwitch() const override { return busy_; }
    void setBusySwitch(bool value) override { busy_ = value; }

private:
    Connection& cnn_;
    bool busy_ = true;
};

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
        cnn.open(args[1]);
        Recordset dataSet(cnn, QStringLiteral("SELECT [ID] FROM [E1] WHERE [ID]=?"), {Variant(id)});
        if (dataSet.eof()) {
            err() << "no data set " << id << " in " << args[1] << Qt::endl;
            return 2;
        }
        cnn.execute(QStringLiteral("UPDATE [E1] SET [AKT]=([ID]=?)"), {Variant(id)});
        cnn.execute(QStringLiteral("DELETE FROM [A1] WHERE [ID]=?"), {Variant(id)});
        cnn.execute(QStringLiteral("INSERT INTO [A1] ([ID],[BONEU]) VALUES (?,1)"), {Variant(id)});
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
