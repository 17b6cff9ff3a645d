// oxa-drawing picture FILE.png | pdf FILE.pdf | record
// Draws a page header and footer and a ruled table with text markup, as an
// output page does, on one device: a picture box of the page's size saved
// as an image, the printer writing a PDF file, or the recorder listing
// every primitive on standard output. A box the drawing members show is
// printed to standard error and makes the run fail. Exit status: 0 drawn,
// 1 a box came or the file could not be written, 2 unusable arguments.
#include "Dialogs.h"
#include "PictureBox.h"
#include "Printer.h"
#include "Recorder.h"
#include "RuntimeError.h"
#include "clsKOPFFUSS.h"
#include "clsTABELLE.h"
#include "vb.h"

#include <QApplication>
#include <QTextStream>

namespace {

QTextStream& out(FILE* stream)
{
    static QTextStream err(stderr);
    static QTextStream std(stdout);
    return stream == stderr ? err : std;
}

// Every box is reported and counted: the drawing shows none.
class FailingDialogs : public Dialogs {
public:
    int boxes = 0;

    Result showMsgBox(const QString& text, Buttons, Icon, const QString& title) override
    {
        ++boxes;
        out(stderr) << "[" << title << "] " << text << Qt::endl;
        return Cancel;
    }
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString&) override
    {
        msgBox(prompt, OKCancel, NoIcon, title);
        return std::nullopt;
    }
    std::optional<QColor> chooseColor(const QString& title, const QColor&) override
    {
        unexpected(title);
        return std::nullopt;
    }
    std::optional<PrintChoice> choosePrinter(const QString& title, int, int, int, const std::optional<PrintChoice>&) override
    {
        unexpected(title);
        return std::nullopt;
    }
    int exec(QDialog&) override
    {
        unexpected(QStringLiteral("form"));
        return 0;
    }

private:
    void unexpected(const QString& title) { msgBox(QStringLiteral("unexpected dialog"), OKOnly, NoIcon, title); }
};

// The page's header and footer, as a page draws them on paper (margins
// 15 mm) or on screen (7.5 mm at top and bottom).
void headerAndFooter(Device& device)
{
    clsKOPFFUSS header;
    header.AUSGABEOBJEKT(&device, &device);
    header.BEARBEITER(QStringLiteral("Dipl.-Ing. M. Muster"));
    header.COPYRIGHT(QStringLiteral("Copyright (c) 2024 Velmora Software"));
    header.EBOKFS(true);
    header.KENNZEICHNUNG(Variant(QStringLiteral("WAND{t,1}1")));
    header.DATUM(QDate(2024, 3, 7));
    header.KOMMENTAR(QStringLiteral("Winkelstützwand Achse 3, {g,1}b = 10{c,176}, p{t,1}v = 10 kN/m{h,1}2"));
    header.RANDABSTAND(15);
    if (device.kind() == Device::Kind::Picture) {
        header.RANDABSTAND(7.5f, QStringLiteral("oben"));
        header.RANDABSTAND(7.5f, QStringLiteral("unten"));
    }
    header.SEITE(3);
    header.SEITENANZAHL(4);
    header.PROGRAMMIERER(QStringLiteral("Ingenieurbüro Muster"));
    header.PROJEKT(QStringLiteral("TE1234.56"));
    header.UEBERSCHRIFT(QStringLiteral("Velmora"));
    header.UHRZEIT(QTime(14, 5));
    header.KOPFFUSSZEILE();
}

// A table of soil parameters at 15 mm from the left and 40 mm from the top
// of the page: two header rows with merged groups, five layers, their
// statistics, a title and a footnote.
void soilTable(Device& device)
{
    clsTABELLE table;
    table.EOBJEKT(&device);
    table.EXDL(12.5f);
    table.EYDO(40);
    table.ELSB({22, 26, 26, 24, 24, 20, 16});
    table.ELGIT({2, 1, 1, 1, 1, 1});
    table.ELGITLEER({0, 1, 0, 1, 0, 0});
    table.ELA({1, 3, 3, 3, 3, 2, 1});
    table.ELFORMAT({"", "#0.0", "#0.0", "#0.0", "#0.0", "0.000", "SYMBOL"});
    table.ELMW({0, 1, 1, 1, 1, 1, 0});
    table.SCHRIFTEINSTELLUNGEN(QStringLiteral("Arial"), 10, true, false, false, 0);
    table.TITEL(QStringLiteral("Bodenkennwerte der Schichten"));
    table.SCHRIFTEINSTELLUNGEN(QStringLiteral("Arial"), 8, false, false, false, 0);

    VbArray2<Variant> head;
    head.ReDim(6, 1);
    const QStringList names = {"Schicht", "Wichte", "", "Scherfestigkeit", "", "K{t,2}ah", "Symbol"};
    const QStringList units = {"Nr.", "{g,1}g [kN/m{h,1}3]", "{g,1}g' [kN/m{h,1}3]", "{g,1}j' [{c,176}]",
                               "c' [kN/m{h,1}2]", "[-]", ""};
    for (int c = 0; c < 7; ++c) {
        head(c, 0) = names[c];
        head(c, 1) = units[c];
    }
    table.TABELLE(head, 0);

    const double layers[5][5] = {
        {18.0, 10.0, 32.5, 0.0, 0.307}, {19.5, 11.0, 30.0, 2.0, 0.333}, {20.0, 10.5, 27.5, 5.0, 0.365},
        {21.0, 11.5, 35.0, 0.0, 0.271}, {17.5, 9.5, 25.0, 10.0, 0.406},
    };
    VbArray2<Variant> body;
    body.ReDim(6, 4);
    for (int r = 0; r < 5; ++r) {
        body(0, r) = r;
        for (int c = 0; c < 5; ++c)
            body(c + 1, r) = layers[r][c];
        body(6, r) = r + 1;
    }
    table.TABELLE(body, 1);

    VbArray2<Variant> statistics;
    statistics.ReDim(6, 2);
    statistics(0, 0) = QStringLiteral("Mittel");
    statistics(0, 1) = QStringLiteral("Abw.");
    statistics(0, 2) = QStringLiteral("VK");
    table.TABELLE(statistics, 2);
    table.FUSSNOTE(QStringLiteral("{g,1}j' Reibungswinkel, c' Kohäsion; \"-\": nicht bestimmbar"));
}

void draw(Device& device)
{
    headerAndFooter(device);
    soilTable(device);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString kind = args.value(0);
    if (!(kind == QLatin1String("picture") && args.size() == 2) && !(kind == QLatin1String("pdf") && args.size() == 2)
        && !(kind == QLatin1String("record") && args.size() == 1)) {
        out(stderr) << "usage: oxa-drawing picture FILE.png | pdf FILE.pdf | record" << Qt::endl;
        return 2;
    }
    vb::setUserLocale(QLocale(QLocale::German, QLocale::Germany));
    FailingDialogs dialogs;
    Dialogs::install(&dialogs);
    int status = 0;
    try {
        if (kind == QLatin1String("picture")) {
            // A page window at 96 dots per inch.
            PictureBox page(nullptr, 96);
            page.setObjectName(QStringLiteral("mdiSEITE2"));
            page.place(Length::millimetres(0), Length::millimetres(0), Length::millimetres(297),
                       Length::millimetres(210));
            page.setBackColor(0xFFFFFF);
            draw(page);
            if (!page.image().save(args[1]))
                throw RuntimeError(RuntimeError::PathFileAccess, QStringLiteral("cannot write ") + args[1]);
        } else if (kind == QLatin1String("pdf")) {
            Dialogs::PrintChoice target;
            target.pdfFile = args[1];
            Printer printer(target);
            draw(printer);
            printer.EndDoc();
        } else {
            Recorder recorder(Device::Kind::Printer, Length::millimetres(297), Length::millimetres(210), 600,
                              QStringLiteral("Printer"));
            draw(recorder);
            for (const QString& line : recorder.log())
                out(stdout) << line << Qt::endl;
        }
    } catch (const RuntimeError& error) {
        out(stderr) << "error " << error.number() << ": " << error.description() << Qt::endl;
        status = 1;
    }
    Dialogs::install(nullptr);
    return dialogs.boxes > 0 ? 1 : status;
}
