#include "Tabellenbild.h"

#include "Device.h"
#include "ErrorBox.h"
#include "PictureBox.h"
#include "clsTABELLE.h"

#include <algorithm>

void Tabellenbild::einrichten(clsTABELLE& t, float ERU, const std::vector<Spalte>& spalten, int zeilen, bool kopfLeer)
{
    t.ERZ(1.5f);
    t.ERO(8);
    t.ERU(ERU);
    t.EZA(1);
    t.EZH(3.5f);
    std::vector<Variant> breiten, linien, leer, ausrichtungen, formate;
    for (const Spalte& s : spalten) {
        breiten.emplace_back(s.breite);
        ausrichtungen.emplace_back(s.ausrichtung);
        formate.emplace_back(s.format);
    }
    for (std::size_t k = 0; k + 1 < spalten.size(); ++k) {
        linien.emplace_back(spalten[k].linie);
        leer.emplace_back(0);
    }
    t.ELSB(breiten);
    t.ELGIT(linien);
    t.ELGITLEER(leer);
    t.ELA(ausrichtungen);
    t.ELFORMAT(formate);

    const int n = static_cast<int>(spalten.size());
    kopf.ReDim(n - 1, 1);
    rumpf.ReDim(n - 1, std::max(zeilen, 1) - 1);
    if (kopfLeer)
        return;
    for (int c = 0; c < n; ++c) {
        kopf(c, 0) = Variant(spalten[static_cast<std::size_t>(c)].name);
        kopf(c, 1) = Variant(spalten[static_cast<std::size_t>(c)].einheit);
    }
}

void Tabellenbild::leeren()
{
    kopf = {};
    rumpf = {};
    titel.clear();
    folgezeile_ = 0;
}

template <class Schritt>
bool Tabellenbild::bloecke(Schritt&& schritt)
{
    clsTABELLE& t = *tabelle;
    folgezeile_ = 0;
    const auto rumpfZeichnen = [&] {
        t.TABELLE(rumpf, 1);
        // A body that ends before its last row on paper goes on on a
        // further sheet; one that could not show a single row would never
        // end there.
        if (boundDevice(t.EOBJEKT()).kind() == Device::Kind::Printer && t.ELZ() >= t.EEZ()
            && t.ELZ() < rumpf.UBound(2))
            folgezeile_ = t.ELZ() + 1;
    };
    return schritt([&] { t.SCHRIFTEINSTELLUNGEN(schriftart, schriftgroesse, false, false, false, 0); })
           && schritt([&] { t.TABELLE(kopf, 0); }) && schritt(rumpfZeichnen)
           && (titel.isEmpty()
               || (schritt([&] { t.SCHRIFTEINSTELLUNGEN(QStringLiteral("Arial"), 10, true, false, false, 0); })
                   && schritt([&] { t.TITEL(Variant(titel)); })));
}

void Tabellenbild::zeichnen(ErrorTrap& trap)
{
    tabelle->printFrom(0);
    bloecke([&](auto&& f) { return trap.step(f); });
}

bool Tabellenbild::weitereZeilen() const
{
    return folgezeile_ > 0;
}

bool Tabellenbild::zeigtAlleZeilen() const
{
    return !tabelle || !rumpf.allocated() || tabelle->ELZ() - tabelle->EEZ() >= rumpf.UBound(2);
}

bool Tabellenbild::fortsetzen(ErrorTrap& trap)
{
    tabelle->printFrom(static_cast<std::int16_t>(folgezeile_));
    return bloecke([&](auto&& f) { return trap.step(f); });
}

void Tabellenbild::blaettern(PictureBox& picture)
{
    if (!tabelle || !kopf.allocated() || !rumpf.allocated())
        return;
    picture.Cls();
    bloecke([](auto&& f) {
        f();
        return true;
    });
}

Variant Tabellenbild::wert(const Variant& v)
{
    return v.isNull() || v.isEmpty() ? Variant(QStringLiteral("-")) : Variant(v.toSingle());
}
