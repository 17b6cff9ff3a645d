// The commands that put the output pages out of the program: the page
// chooser, printing, the screen copy and the pictures for the word
// processor.

#include "frmMAIN.h"

#include "Dialogs.h"
#include "ErrorBox.h"
#include "EventPump.h"
#include "Files.h"
#include "Length.h"
#include "PictureBox.h"
#include "RuntimeError.h"
#include "Seitenform.h"
#include "Seitenliste.h"
#include "StatusPanel.h"
#include "frmANZEIGEN.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextImageFormat>
#include <QUrl>
#include <algorithm>

namespace {

// The file of one page when the pages print into a PDF file: the name
// chosen with the page's number before its ending, so that every page keeps
// a file of its own. A name typed without the ending ".pdf" gets it, or
// nothing would open the file as what it is.
QString pdfDateiDerSeite(const QString& datei, int seite)
{
    const QFileInfo info(datei);
    const QString nummer = QString::number(seite);
    if (info.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        return datei + nummer + QStringLiteral(".pdf");
    return datei.left(datei.size() - info.suffix().size() - 1) + nummer + u'.' + info.suffix();
}

// A screen copy's name must stay a name in the copy folder.
bool istDateiname(const QString& name)
{
    return !name.contains(u'/') && !name.contains(u'\\') && name != QLatin1String("..");
}

// The proposed name from the active data sets' keys: a separator in a key
// would lead out of the copy folder, so it becomes '_'.
QString sichererDateiname(QString name)
{
    name.replace(u'/', u'_');
    name.replace(u'\\', u'_');
    return name;
}

// What the word processor is handed: pictures are measured in pixels of
// 96 to the inch.
constexpr double kDokumentPixelProZoll = 96;

// Writes the visible pictures of form, each in a paragraph after one with
// its name, into a new OpenDocument text in the temporary folder, named
// after name; its path. A page's table longer than its picture comes whole,
// in as many pictures as its rows take, one a paragraph. The clipboard
// keeps the picture last written, as if it had been pasted. Empty when the
// user cancelled a page's drawing.
QString bilderDokument(QWidget* form, const QString& name)
{
    QTextDocument dokument;
    QTextCursor cursor(&dokument);
    auto* seite = qobject_cast<Seitenform*>(form);
    const QList<PictureBox*> bilder = form ? form->findChildren<PictureBox*>() : QList<PictureBox*>();
    for (const PictureBox* bild : bilder) {
        if (bild->isHidden())
            continue;
        std::vector<QImage> images{bild->image()};
        if (seite) {
            auto gezeichnet = seite->dokumentbilder(*bild);
            if (!gezeichnet)
                return {};
            images = std::move(*gezeichnet);
        }
        cursor.insertText(bild->objectName());
        cursor.insertBlock();
        for (std::size_t k = 0; k < images.size(); ++k) {
            const QImage& image = images[k];
            QGuiApplication::clipboard()->setImage(image);
            const QString weitere = k > 0 ? u'-' + QString::number(k + 1) : QString();
            const QUrl ressource(bild->objectName() + weitere + QStringLiteral(".png"));
            dokument.addResource(QTextDocument::ImageResource, ressource, image);
            QTextImageFormat format;
            format.setName(ressource.toString());
            format.setWidth(bild->scaleWidth().pixels(kDokumentPixelProZoll));
            format.setHeight(bild->scaleHeight().pixels(kDokumentPixelProZoll));
            cursor.insertImage(format);
            cursor.insertBlock();
        }
    }

    // Qt gives no temporary folder when the one TMPDIR names does not exist,
    // and a file named from none would go into the working folder.
    const QString ordner = QDir::tempPath();
    const QString muster = (ordner.isEmpty() ? QDir::cleanPath(qEnvironmentVariable("TMPDIR")) : ordner) + u'/'
                           + name + QStringLiteral("-XXXXXX.odt");
    QTemporaryFile file(muster);
    // The word processor opens the file after this program has let it go.
    file.setAutoRemove(false);
    if (ordner.isEmpty() || !file.open())
        throw RuntimeError(RuntimeError::PathFileAccess, QStringLiteral("Pfad/Datei-Zugriffsfehler: %1").arg(muster));
    const QString pfad = file.fileName();
    QTextDocumentWriter writer(&file, "ODF");
    if (!writer.write(&dokument)) {
        file.remove();
        throw RuntimeError(RuntimeError::PathFileAccess, QStringLiteral("Pfad/Datei-Zugriffsfehler: %1").arg(pfad));
    }
    return pfad;
}

} // namespace

void frmMAIN::SEITENWAHL()
{
    // Every opening lists the pages loaded now: a chooser left open from
    // before may name pages that are gone.
    if (frmANZEIGEN_)
        delete frmANZEIGEN_.data();
    frmANZEIGEN_ = new frmANZEIGEN(*mdiClient, this);
    frmANZEIGEN_->show();
    frmANZEIGEN_->raise();
    frmANZEIGEN_->activateWindow();
}

void frmMAIN::SEITENDRUCKEN(const QString& title)
{
    const Seitenliste SEITEN(*mdiClient);
    if (SEITEN.Count() == 0)
        return;
    // The active child window that is no page presets the first page.
    const QWidget* aktiv = ActiveForm();
    const int aktuell = aktiv ? SEITEN.Position(aktiv->objectName()) : 0;
    const auto wahl = Dialogs::current().choosePrinter(title, 1, SEITEN.Count(), std::max(aktuell, 1), letzterDruck_);
    if (!wahl)
        return;
    letzterDruck_ = wahl;

    // Each page into a file named by the number its header prints.
    const int von = wahl->allPages ? 1 : std::max(wahl->fromPage, 1);
    const int bis = wahl->allPages ? SEITEN.Count() : std::min(wahl->toPage, SEITEN.Count());
    std::vector<std::pair<Seitenform*, Dialogs::PrintChoice>> auftrag;
    QStringList vorhanden;
    for (int position = von; position <= bis; ++position) {
        const QMdiSubWindow* fenster = SEITEN.Seite(position);
        auto* seite = fenster ? qobject_cast<Seitenform*>(fenster->widget()) : nullptr;
        if (!seite)
            continue;
        Dialogs::PrintChoice ziel = *wahl;
        if (!ziel.pdfFile.isEmpty()) {
            ziel.pdfFile = pdfDateiDerSeite(wahl->pdfFile, seite->SEITE());
            if (QFileInfo::exists(ziel.pdfFile))
                vorhanden << QFileInfo(ziel.pdfFile).fileName();
        }
        auftrag.emplace_back(seite, ziel);
    }
    // Files of an earlier printout are written over only when the user
    // says so, once for the whole run.
    if (!vorhanden.isEmpty()) {
        const bool eine = vorhanden.size() == 1;
        const QString frage =
            SPRACHE_ == 1
                ? (eine ? QStringLiteral("This file already exists: %1. Do you want to replace it?")
                        : QStringLiteral("These files already exist: %1. Do you want to replace them?"))
                : (eine ? QStringLiteral("Diese Datei ist schon vorhanden: %1. Soll sie überschrieben werden?")
                        : QStringLiteral("Diese Dateien sind schon vorhanden: %1. Sollen sie überschrieben werden?"));
        if (Dialogs::current().msgBox(frage.arg(vorhanden.join(QStringLiteral(", "))), Dialogs::YesNo,
                                      Dialogs::Question, title)
            != Dialogs::Yes)
            return;
    }
    sanduhr();
    for (const auto& [seite, ziel] : auftrag) {
        Dialogs::current().printTarget(ziel);
        // The page reports its own failures, and the next page prints.
        seite->DRUCKEN();
    }
}

QString frmMAIN::KOPIEORDNER() const
{
    const QString projekt = projectFolder();
    if (projekt.isEmpty())
        throw RuntimeError(RuntimeError::PathNotFound,
                           QStringLiteral("Pfad nicht gefunden: %1").arg(files::joinPath({PROJEKTSPFAD_, PROJEKT_})));
    const QString vorhanden = files::findCaseInsensitive(projekt, QStringLiteral("JPG"));
    if (!vorhanden.isEmpty())
        return vorhanden;
    // Only the last level is made: the project folder is the frame
    // program's to make.
    const QString ordner = files::joinPath({projekt, QStringLiteral("JPG")});
    if (!QDir(projekt).mkdir(QStringLiteral("JPG")))
        throw RuntimeError(RuntimeError::PathFileAccess, QStringLiteral("Pfad/Datei-Zugriffsfehler: %1").arg(ordner));
    return ordner;
}

void frmMAIN::BILDSCHIRMKOPIE(const QString& title, ErrorTrap& trap)
{
    QString ordner;
    if (!trap.must([&] { ordner = KOPIEORDNER(); }))
        return;
    // ".bmp" is always added: the copies are Windows bitmaps by their name.
    // An earlier copy of the name, in any letter case; empty for none.
    const auto bestehend = [&](const QString& name) {
        return files::findCaseInsensitive(ordner, name + QStringLiteral(".bmp"));
    };
    const auto vorhanden = [&](const QString& name) { return !bestehend(name).isEmpty(); };
    // The next number no copy of these data sets has taken.
    const QString stamm = sichererDateiname(Panels(6)->Text());
    int nummer = 1;
    while (vorhanden(stamm + u'-' + QString::number(nummer)))
        ++nummer;
    QString name = stamm + u'-' + QString::number(nummer);
    for (;;) {
        const auto antwort = Dialogs::current().inputBox(
            QStringLiteral("Bitte bestätigen oder ändern Sie den Dateinamen. Vorgabe: ") + ordner + u'/' + name
                + QStringLiteral(".bmp"),
            QStringLiteral("KOPIE"), name);
        if (!antwort || antwort->isEmpty())
            return;
        name = *antwort;
        if (!istDateiname(name)) {
            Dialogs::current().msgBox(
                SPRACHE_ == 1
                    ? QStringLiteral("The file name must not contain \"/\" or \"\\\" and must not be \"..\": the "
                                     "screen copy is saved in the folder %1.")
                          .arg(ordner)
                    : QStringLiteral("Der Dateiname darf weder \"/\" noch \"\\\" enthalten und nicht \"..\" lauten: "
                                     "die Bildschirmkopie wird im Ordner %1 gespeichert.")
                          .arg(ordner),
                Dialogs::OKOnly, Dialogs::Exclamation, title);
            return;
        }
        // An earlier copy is replaced only when the user says so; Nein
        // gives the name back to change.
        if (!vorhanden(name))
            break;
        const QString frage =
            SPRACHE_ == 1 ? QStringLiteral("The file %1.bmp already exists. Do you want to replace it?").arg(name)
                          : QStringLiteral("Die Datei %1.bmp ist schon vorhanden. Soll sie überschrieben werden?").arg(name);
        if (Dialogs::current().msgBox(frage, Dialogs::YesNo, Dialogs::Question, title) == Dialogs::Yes)
            break;
    }

    sanduhr();
    QImage kopie;
    if (!trap.must([&] {
            kopie = grab().toImage();
            QGuiApplication::clipboard()->setImage(kopie);
        }))
        return;
    EventPump::doEvents();
    const QString gefunden = bestehend(name);
    const QString datei = gefunden.isEmpty() ? files::joinPath({ordner, name + QStringLiteral(".bmp")}) : gefunden;
    trap.step([&] {
        files::refuseSymbolicLink(datei);
        QSaveFile file(datei);
        if (!file.open(QIODevice::WriteOnly) || !kopie.save(&file, "BMP") || !file.commit())
            throw RuntimeError(RuntimeError::PathFileAccess, QStringLiteral("Pfad/Datei-Zugriffsfehler: %1").arg(datei));
    });
    EventPump::doEvents();
}

void frmMAIN::WORDDOKUMENT(ErrorTrap& trap)
{
    QWidget* aktiv = ActiveForm();
    // A page's document says whose page it is.
    const auto* seite = qobject_cast<const Seitenform*>(aktiv);
    const QString name = seite ? sichererDateiname(seite->DOKUMENTNAME()) : aktiv ? aktiv->objectName() : kProgram;
    QString datei;
    // The document is opened only when it was written: a failure ends the
    // command with its one box.
    if (!trap.must([&] { datei = bilderDokument(aktiv, name); }) || datei.isEmpty())
        return;
    trap.must([&] { openWithDesktop(datei, QStringLiteral("Datei nicht gefunden: %1").arg(datei)); });
}
