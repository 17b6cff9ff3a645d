/*
 * Builds the page chooser at fixed twip positions. Form_Load then sets the English texts when the
 * run's language is 1, presets the number from the area's active child window and shows the page
 * count from SEITEN. Each activation of the box places it and selects the number. The number goes
 * through SEITEPRUEFEN both when the field loses focus inside the box and on OK. OK then shows the
 * chosen page maximised, hides the others, makes it active and closes the box.
 */
#include "frmANZEIGEN.h"

#include "Length.h"
#include "RunContext.h"
#include "vb.h"

#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>

frmANZEIGEN::frmANZEIGEN(QMdiArea& area, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , SEITEN(area)
{
    setObjectName(QStringLiteral("frmANZEIGEN"));
    // Deleted on close, so the close() at the end of cmdOK_Click also disposes of the box.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Anzeigen"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(11.25);
    setFont(arial);
    // Designed in twips; the screen's logical resolution turns them into pixels.
    const auto px = [this](double twips) { return Length::twips(twips).roundedPixels(logicalDpiX()); };
    setFixedSize(px(3300), px(1875));

    lblSEITEN[0] = new QLabel(QStringLiteral("Vorhandene Seiten:"), this);
    lblSEITEN[0]->setObjectName(QStringLiteral("lblSEITEN0"));
    lblSEITEN[0]->move(px(240), px(300));
    lblSEITEN[1] = new QLabel(this);
    lblSEITEN[1]->setObjectName(QStringLiteral("lblSEITEN1"));
    lblSEITEN[1]->setGeometry(px(2820), px(300), px(270), px(255));
    lblSEITEN[1]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QFont fett = arial;
    fett.setBold(true);
    lblSEITEN[1]->setFont(fett);
    lblSEITE = new QLabel(QStringLiteral("Anzeigen: "), this);
    lblSEITE->setObjectName(QStringLiteral("lblSEITE"));
    lblSEITE->move(px(240), px(660));
    txtSEITE = new QLineEdit(this);
    txtSEITE->setObjectName(QStringLiteral("txtSEITE"));
    txtSEITE->setGeometry(px(2670), px(600), px(405), px(375));
    txtSEITE->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // One character only: a single digit can be typed, which SEITEPRUEFEN's conversion relies on.
    txtSEITE->setMaxLength(1);
    txtSEITE->installEventFilter(this);
    auto* linie = new QFrame(this);
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Plain);
    // The height stays one pixel at any resolution; only position and length are converted.
    linie->setGeometry(px(240), px(1200), px(3060 - 240), 1);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(px(210), px(1320), px(1400), px(400));
    cmdOK->setDefault(true);
    cmdABBRECHEN = new QPushButton(QStringLiteral("Abbrechen"), this);
    cmdABBRECHEN->setObjectName(QStringLiteral("cmdABBRECHEN"));
    cmdABBRECHEN->setGeometry(px(1710), px(1320), px(1400), px(400));
    // Enter stays with OK even while Abbrechen has the focus.
    cmdABBRECHEN->setAutoDefault(false);

    Form_Load(area);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // The cancel button, like Esc, closes the box and changes nothing.
    connect(cmdABBRECHEN, &QPushButton::clicked, this, &QDialog::reject);
}

void frmANZEIGEN::Form_Load(const QMdiArea& area)
{
    if (RunContext::current().SPRACHE() == 1) {
        setWindowTitle(QStringLiteral("Show"));
        lblSEITEN[0]->setText(QStringLiteral("Available Pages:"));
        lblSEITE->setText(QStringLiteral("Show Page Nr.: "));
        cmdABBRECHEN->setText(QStringLiteral("Cancel"));
    }
    // The labels were only moved, so their size comes from their text; after the switch to English
    // they must grow to fit it.
    lblSEITEN[0]->adjustSize();
    lblSEITE->adjustSize();

    // The active child window that is no page (the start screen, the input
    // form) leaves the field empty.
    const QMdiSubWindow* aktiv = area.currentSubWindow();
    const QString name = aktiv && aktiv->widget() ? aktiv->widget()->objectName() : QString();
    // An empty name never reaches Position, and a position of 0 leaves the field empty as well; if
    // the active child sits at position 3, the field shows 3.
    if (const int position = name.isEmpty() ? 0 : SEITEN.Position(name))
        txtSEITE->setText(QString::number(position));
    lblSEITEN[1]->setText(QString::number(SEITEN.Count()));
}

bool frmANZEIGEN::event(QEvent* event)
{
    // On every activation, not only the first: coming back to the box places it again and
    // reselects the number.
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(event);
}

void frmANZEIGEN::Form_Activate()
{
    const QScreen* bildschirm = screen();
    const QRect flaeche = bildschirm ? bildschirm->geometry() : QRect();
    const QRect rahmen = frameGeometry();
    // Right edge half a frame width from the screen's right, bottom one frame height above its
    // bottom: on a 1920 by 1080 screen at the origin with a 230 by 150 frame, the box goes to
    // 1575, 780.
    move(flaeche.left() + flaeche.width() - rahmen.width() * 3 / 2, flaeche.top() + flaeche.height() - 2 * rahmen.height());
    txtSEITE->setFocus();
    txtSEITE->setSelection(0, 1);
}

bool frmANZEIGEN::eventFilter(QObject* watched, QEvent* event)
{
    // The field's own loss of focus within the box, not the box's when the
    // user turns to another window.
    if (watched == txtSEITE && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching windows or opening a popup leaves the number alone; Tab or a click on a button
        // inside the box checks it.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            SEITEPRUEFEN();
    }
    return QDialog::eventFilter(watched, event);
}

std::int16_t frmANZEIGEN::SEITEPRUEFEN()
{
    double wert = 0;
    if (!vb::parseNumber(txtSEITE->text(), wert)) {
        txtSEITE->setText(QStringLiteral("1"));
        wert = 1;
    }
    // One character: a digit at most, far inside the range of an Integer.
    std::int16_t n = vb::CInt(wert);
    // The upper bound comes first, so with no pages the count 0 is then raised to 1; with 5 pages,
    // 7 gives 5 and 0 gives 1.
    if (n >= SEITEN.Count())
        n = static_cast<std::int16_t>(SEITEN.Count());
    if (n <= 0)
        n = 1;
    txtSEITE->setText(QString::number(n));
    return n;
}

void frmANZEIGEN::cmdOK_Click()
{
    const std::int16_t NSEITE = SEITEPRUEFEN();
    QMdiSubWindow* gezeigt = nullptr;
    // Every listed position is visited: the chosen page is shown and all others are hidden.
    for (int position = 1; position <= SEITEN.Count(); ++position) {
        QMdiSubWindow* seite = SEITEN.Seite(position);
        if (!seite)
            continue; // closed while the box was open
        if (position == NSEITE) {
            seite->setWindowState(seite->windowState() | Qt::WindowMaximized);
            seite->show();
            if (seite->widget())
                seite->widget()->show();
            gezeigt = seite;
        } else {
            seite->hide();
        }
    }
    // The page shown becomes the active child window: the one the print
    // and copy commands take as current.
    if (gezeigt && gezeigt->mdiArea())
        gezeigt->mdiArea()->setActiveSubWindow(gezeigt);
    close();
}
