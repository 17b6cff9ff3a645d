#pragma once

#include "../calc/CalcFixture.h"
#include "Recorder.h"
#include "TestFrameServices.h"
#include "clsGRAFIK.h"
#include "mdiSEITE1.h"

#include <QPointF>
#include <QPointer>
#include <QTemporaryDir>
#include <memory>

// Data sets of the kinds page 2 draws.
inline DataSet konventionell()
{
    DataSet s;
    s.BE = 10;
    s.DE = 20;
    return s;
}

inline DataSet allgemein()
{
    DataSet s;
    s.BVERF = QStringLiteral("AE");
    s.DE = 15;
    return s;
}

inline DataSet kriechen()
{
    DataSet s = allgemein();
    s.ETYP = QStringLiteral("KD");
    s.BE = 20;
    return s;
}

inline DataSet charakteristiken(const QString& ETYP = QStringLiteral("AE"), double DE = 20)
{
    DataSet s;
    s.BVERF = QStringLiteral("CH");
    s.ETYP = ETYP;
    s.DE = DE;
    return s;
}

inline DataSet ruhedruck()
{
    DataSet s;
    s.BVERF = QStringLiteral("E0");
    s.PV = 10;
    return s;
}

// The conventional method with 15 strips, each cut into two pieces: 30
// pieces and 15 strips, more rows than page 4's pictures 31 and 32 hold.
// The data set is stored without the pieces' strip numbers; a test that
// shows them sets them after the calculation (E5_3.SNR = I1 / 2).
inline DataSet vieleStreifen()
{
    DataSet s;
    s.strips.clear();
    s.pieces.clear();
    for (int i = 0; i < 15; ++i) {
        const double x = i, p = 10.0 + i;
        s.strips.push_back({x, x + 0.5, p, p, 0, 0});
        s.pieces.push_back({x, x + 0.25, p, p, 0, 1});
        s.pieces.push_back({x + 0.25, x + 0.5, p, p, 1, 0});
    }
    return s;
}

// A computed data set shown on page 2: the set is stored, calculated with
// its results marked new (A1.BONEU), and the page loaded on a surface of
// the A4 landscape sheet. The pages page 2 loads after it are hosted by the
// test's frame and go with the fixture.
class SeiteFixture : public CalcFixture {
protected:
    ~SeiteFixture() override { folgeseitenEntladen(); }

    void SetUp() override
    {
        CalcFixture::SetUp();
        context.projekt = QStringLiteral("TE1234.56");
        context.bearbeiter = QStringLiteral("Dipl.-Ing. M. Muster");
    }

    // Calculates s as data set 1 with its results new and loads page 2.
    mdiSEITE1& laden(const DataSet& s, const QString& KOM = QStringLiteral("Stützwand Achse 3"))
    {
        EXPECT_TRUE(calculate(s));
        db.run(QStringLiteral("UPDATE E1 SET KOM = '%1';"
                              "DELETE FROM A1; INSERT INTO A1 (ID, BONEU) VALUES (1, 1);")
                   .arg(KOM));
        context.progress.clear();
        return seiteLaden();
    }

    // Calculates s as data set 1, changes its results by the statements
    // given and loads page 2 with the results new: results the calculation
    // does not give, for the drawing of them.
    mdiSEITE1& ladenGeaendert(const DataSet& s, const char* aenderung)
    {
        EXPECT_TRUE(calculate(s));
        db.run(QStringLiteral("%1; DELETE FROM A1; INSERT INTO A1 (ID, BONEU) VALUES (1, 1);")
                   .arg(QLatin1String(aenderung)));
        return seiteLaden();
    }

    // Loads page 2 from what the data set holds now.
    mdiSEITE1& seiteLaden()
    {
        folgeseitenEntladen();
        seite = std::make_unique<mdiSEITE1>();
        seite->resize(Length::millimetres(297).roundedPixels(seite->dotsPerInch()),
                      Length::millimetres(210).roundedPixels(seite->dotsPerInch()));
        seite->Form_Load();
        return *seite;
    }

    // A value of picture 10's plot settings.
    double g0(const char* column)
    {
        return number(QStringLiteral("SELECT %1 FROM G0 WHERE ID = 1 AND IDOBJEKT = 10").arg(QLatin1String(column)));
    }

    // What picture 10 or 11 of the loaded page draws, recorded: the picture
    // drawn once more as every draw after the load draws it, from its stored
    // plot settings, on a recorder of its size in place of its box. A
    // target other than the box and the printer keeps the drawing object and
    // the device it is given.
    const Recorder& aufzeichnen(int nr)
    {
        const bool geometrie = nr == 10;
        const PictureBox& bild = geometrie ? *seite->picBILD10 : *seite->picBILD11;
        std::unique_ptr<Recorder>& aufnahme = geometrie ? aufnahme10 : aufnahme11;
        aufnahme = std::make_unique<Recorder>(Device::Kind::Picture, bild.scaleWidth(), bild.scaleHeight(),
                                              bild.dotsPerInch());
        std::unique_ptr<clsGRAFIK>& grafik = geometrie ? seite->GRAFIK10_ : seite->GRAFIK11_;
        grafik = std::make_unique<clsGRAFIK>();
        grafik->EOBJEKT(aufnahme.get());
        if (geometrie)
            seite->BILD10(2, 0, 0);
        else
            seite->BILD11(2, 0, 0);
        return *aufnahme;
    }

    // A world point of picture 10 or 11 where its last draw put it, in
    // millimetres from the picture's top left corner.
    QPointF millimeter(int nr, double x, double y)
    {
        float xp = 0, yp = 0;
        EXPECT_TRUE((nr == 10 ? seite->GRAFIK10_ : seite->GRAFIK11_)
                        ->KOORDTRANS(static_cast<float>(x), static_cast<float>(y), xp, yp));
        return {xp, yp};
    }

    // The print target: a PDF file in a folder of the test's own.
    QString druckenNachPdf(const QString& name = QStringLiteral("seite2.pdf"))
    {
        Dialogs::PrintChoice ziel;
        ziel.pdfFile = ordner.filePath(name);
        dialogs.printTarget(ziel);
        return ziel.pdfFile;
    }

    // A page the last load hosted, by its form name; null when none was.
    template <class Seite>
    Seite* folgeseite(const char* name) const
    {
        return qobject_cast<Seite*>(frame.loadedForm(QString::fromLatin1(name)));
    }

    // Unloads the pages the loads hosted, as the main window's "Schließen"
    // does.
    void folgeseitenEntladen()
    {
        for (const QPointer<QWidget>& form : frame.gehostet) {
            std::erase_if(frame.forms, [&](const auto& geladen) { return geladen.second == form.data(); });
            if (frame.active == form.data())
                frame.active = nullptr;
            delete form.data();
        }
        frame.gehostet.clear();
    }

    // The test's frame owns the pages it hosts, as the main window does.
    class SeitenFrame : public TestFrameServices {
    public:
        void host(QWidget* form) override
        {
            TestFrameServices::host(form);
            gehostet.emplace_back(form);
        }
        std::vector<QPointer<QWidget>> gehostet;
    };

    SeitenFrame frame;
    QTemporaryDir ordner;
    // The recorders the pictures last drew on; they outlive the page.
    std::unique_ptr<Recorder> aufnahme10, aufnahme11;
    std::unique_ptr<mdiSEITE1> seite;
};
