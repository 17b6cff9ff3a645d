// oxa-pages PROJECT_DB ID OUTDIR [--berechnen | --eingabegrafik] [--english]
// Builds the output pages of data set ID of a project database headless, as
// "Neuberechnen" does (with --berechnen as "Berechnen" does, from the stored
// results; with --eingabegrafik as "Eingabegrafik" does, page 1 alone from
// the stored input, without a calculation): makes it the only active data
// set, calculates it, loads page 2, which loads the pages after it, and
// writes every loaded page as its window shows it to OUTDIR/pageN.png and
// prints it through its DRUCKEN to OUTDIR/pageN.pdf, N the page's number.
// Every box is answered OK and printed to standard error as
// "BOX<TAB>title<TAB>text". With --english the run speaks English, with
// an English user's decimal point, as on an English desktop. Exit status:
// 0 done, 1 the calculation or a page refused or failed, 2 wrong usage or
// an unusable database.
#include "ConsoleContext.h"
#include "ConsoleDialogs.h"
#include "DriverDataSet.h"
#include "PageFrame.h"
#include "Connection.h"
#include "ErrorBox.h"
#include "Files.h"
#include "FrameServices.h"
#include "Length.h"
#include "RuntimeError.h"
#include "clsBERECHNEN.h"
#include "vb.h"
#include "Seitenform.h"
#include "mdiESEITE1.h"
#include "mdiSEITE1.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTextStream>
#include <memory>

namespace {

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Writes the loaded page as its window shows it to OUTDIR/pageN.png and
// prints it through its DRUCKEN to OUTDIR/pageN.pdf; false, said on
// standard error, when either is not written.
bool schreiben(Seitenform& seite, const QDir& out, ConsoleDialogs& dialogs)
{
    const QString name = QStringLiteral("page%1").arg(seite.SEITE());
    const QString png = out.filePath(name + QStringLiteral(".png"));
    Dialogs::PrintChoice ziel;
    ziel.pdfFile = out.filePath(name + QStringLiteral(".pdf"));
    // A link in the output folder is not written through.
    try {
        files::refuseSymbolicLink(png);
        files::refuseSymbolicLink(ziel.pdfFile);
    } catch (const RuntimeError& error) {
        err() << error.description() << Qt::endl;
        return false;
    }
    QPixmap bild = seite.grab();
    bild.setDevicePixelRatio(1);
    if (!bild.save(png)) {
        err() << "can't write " << png << Qt::endl;
        return false;
    }
    dialogs.printTarget(ziel);
    seite.DRUCKEN();
    if (!QFileInfo(ziel.pdfFile).isFile()) {
        err() << "no " << ziel.pdfFile << Qt::endl;
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool berechnen = args.removeAll(QStringLiteral("--berechnen")) > 0;
    const bool eingabegrafik = args.removeAll(QStringLiteral("--eingabegrafik")) > 0;
    const bool english = args.removeAll(QStringLiteral("--english")) > 0;
    bool number = false;
    const int id = args.size() == 4 && !(berechnen && eingabegrafik) ? args[2].toInt(&number) : 0;
    if (!number) {
        err() << "usage: oxa-pages PROJECT_DB ID OUTDIR [--berechnen | --eingabegrafik] [--english]" << Qt::endl;
        return 2;
    }
    const QDir out(args[3]);
    if (!QDir().mkpath(out.path())) {
        err() << "can't make " << out.path() << Qt::endl;
        return 2;
    }

    Connection cnn;
    try {
        driver::datensatzAktivieren(cnn, args[1], id);
        if (!berechnen && !eingabegrafik)
            driver::ergebnisseNeu(cnn, id);
    } catch (const RuntimeError& error) {
        err() << error.description() << Qt::endl;
        return 2;
    }

    ConsoleDialogs dialogs(ConsoleDialogs::Tabbed);
    if (english)
        vb::setUserLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    ConsoleContext context(cnn, english);
    PageFrame frame;
    Dialogs::install(&dialogs);
    RunContext::install(&context);
    FrameServices::install(&frame);
    const auto ende = [&](int status) {
        FrameServices::install(nullptr);
        RunContext::install(nullptr);
        Dialogs::install(nullptr);
        return status;
    };

    try {
        if (eingabegrafik) {
            auto* seite = new mdiESEITE1;
            frame.host(seite);
            seite->Form_Load();
            return ende(schreiben(*seite, out, dialogs) ? 0 : 1);
        }
        if (!berechnen && !clsBERECHNEN().BERECHNUNG())
            return ende(1);
        auto* seite = new mdiSEITE1;
        frame.host(seite);
        seite->Form_Load();
        if (!berechnen)
            cnn.execute(QStringLiteral("UPDATE [A1] SET [BONEU]=? WHERE [ID]=?"), {Variant(false), Variant(id)});
        for (const auto& form : frame.pages)
            if (!schreiben(*qobject_cast<Seitenform*>(form.get()), out, dialogs))
                return ende(1);
    } catch (const RuntimeError& error) {
        // Whatever fails on the way, the pages are not made; the error comes
        // as the program's box would show it.
        ErrorBox::inform(QStringLiteral("Fehler in oxa-pages, Nr. "), error, QStringLiteral("oxa-pages"));
        return ende(1);
    }
    return ende(0);
}
