#pragma once

#include "MarkupText.h"
#include "Variant.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <cstdint>
#include <vector>

class Device;

// The header and footer of an output page: heading, data-set line, comment,
// project and page number at the top; editor, date and time, developer
// credit and copyright line at the bottom. A page makes a new one for every
// draw of its header, binds it, sets the texts and calls KOPFFUSSZEILE.
class clsKOPFFUSS {
public:
    // The device drawn on and the frame whose size bounds the layout (on
    // paper the printer itself, on screen the page's window). Sets the four
    // margins to 15 mm and the device's font to Arial 8 black.
    void AUSGABEOBJEKT(Device* EOBJEKT, Device* RAHMENOBJEKT);

    const QString& BEARBEITER() const { return BEARBEITER_; }
    void BEARBEITER(const QString& value) { BEARBEITER_ = value; }
    const QString& COPYRIGHT() const { return COPYRIGHT_; }
    void COPYRIGHT(const QString& value) { COPYRIGHT_ = value; }
    bool EBOKFS() const { return EBOKFS_; }
    void EBOKFS(bool value) { EBOKFS_ = value; }
    // One identifier, or a list of them, each taken as text.
    void KENNZEICHNUNG(const Variant& value);
    void KENNZEICHNUNG(const std::vector<Variant>& values);
    QDate DATUM() const { return DATUM_; }
    void DATUM(const QDate& value) { DATUM_ = value; }
    const QString& KOMMENTAR() const { return KOMMENTAR_; }
    void KOMMENTAR(const QString& value) { KOMMENTAR_ = value; }
    const QString& UEBERSCHRIFT() const { return UEBERSCHRIFT_; }
    void UEBERSCHRIFT(const QString& value) { UEBERSCHRIFT_ = value; }
    const QString& PROGRAMMIERER() const { return PROGRAMMIERER_; }
    void PROGRAMMIERER(const QString& value) { PROGRAMMIERER_ = value; }
    const QString& PROJEKT() const { return PROJEKT_; }
    void PROJEKT(const QString& value) { PROJEKT_ = value; }
    // One margin in millimetres: LAGE "oben", "unten", "links" or "rechts";
    // any other LAGE sets all four.
    void RANDABSTAND(float millimetres, const QString& LAGE = QString());
    std::int16_t SEITE() const { return SEITE_; }
    void SEITE(std::int16_t value) { SEITE_ = value; }
    std::int16_t SEITENANZAHL() const { return SEITENANZAHL_; }
    void SEITENANZAHL(std::int16_t SEITEN) { SEITENANZAHL_ = SEITEN; }
    std::int16_t SPRACHE() const { return SPRACHE_; }
    void SPRACHE(std::int16_t value) { SPRACHE_ = value; }
    QTime UHRZEIT() const { return UHRZEIT_; }
    void UHRZEIT(const QTime& value) { UHRZEIT_ = value; }

    // Draws header and footer. The device is left with the footer's font.
    void KOPFFUSSZEILE();

private:
    void SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART, std::int16_t SCHRIFTGROESSE, bool FETT, bool UNTERSTRICHEN,
                              bool KURSIV, std::int32_t FARBE);
    // A text in markup with its left end (ARX 0) or centre (1) and its top
    // (ARY 0) or bottom (2) at (X, Y), in millimetres.
    void TEXT(float X, float Y, const QString& text, std::int16_t ARX, std::int16_t ARY);

    Device* EOBJEKT_ = nullptr;
    Device* RAHMENOBJEKT_ = nullptr;
    MarkupText markup_{MarkupText::Style::Header};
    bool EBOKFS_ = true;
    std::int16_t SEITE_ = 1;
    std::int16_t SEITENANZAHL_ = 1;
    std::int16_t SPRACHE_ = 3;
    float top_ = 0;
    float bottom_ = 0;
    float left_ = 0;
    float right_ = 0;
    QDate DATUM_;
    QTime UHRZEIT_;
    QString BEARBEITER_;
    QString COPYRIGHT_;
    QString list_;
    QString label_ = QStringLiteral("Datensatz ");
    QStringList KENNZEICHNUNG_{QString()};
    QString KOMMENTAR_;
    QString PROJEKT_ = QStringLiteral("TE0000.00");
    QString PROGRAMMIERER_;
    QString UEBERSCHRIFT_;
};
