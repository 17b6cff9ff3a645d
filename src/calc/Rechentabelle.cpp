#include "Rechentabelle.h"

#include "RuntimeError.h"

#include <cmath>

namespace {

void pruefen(bool gelungen)
{
    if (!gelungen)
        throw Rechentabelle::Abbruch{};
}

// A result that is not a number (an overflow the arithmetic let through)
// must never be stored and shown as one.
void endlich(const QString& table, const QString& SPV, float ZAHL)
{
    if (!std::isfinite(ZAHL))
        throw RuntimeError(RuntimeError::Overflow,
                           QStringLiteral("Überlauf: Das Ergebnis %1 der Tabelle %2 ist keine endliche Zahl.").arg(SPV, table));
}

} // namespace

Rechentabelle::Rechentabelle(const QString& name)
{
    daten_.ETABELLE(name);
}

Variant Rechentabelle::lesen(const QString& SPV, const SPI& keys)
{
    Variant value;
    pruefen(daten_.DTVV(SPV, value, keys));
    return value;
}

bool Rechentabelle::DTVT(const QString& SPV, QString& TXT, const SPI& keys)
{
    const Variant value = lesen(SPV, keys);
    TXT = value.toString();
    return !value.isEmpty();
}

bool Rechentabelle::DTVI(const QString& SPV, std::int16_t& I, const SPI& keys)
{
    const Variant value = lesen(SPV, keys);
    I = value.toInt();
    return !value.isEmpty();
}

bool Rechentabelle::DTVS(const QString& SPV, float& ZAHL, const SPI& keys)
{
    const Variant value = lesen(SPV, keys);
    ZAHL = value.toSingle();
    return !value.isEmpty();
}

void Rechentabelle::INDEX(std::int16_t& MINI, std::int16_t& MAXI, std::int16_t& AN, const SPI& keys)
{
    pruefen(daten_.INDEX(MINI, MAXI, AN, keys));
}

void Rechentabelle::DVTS(const QString& SPV, float ZAHL, const SPI& keys)
{
    endlich(daten_.ETABELLE(), SPV, ZAHL);
    pruefen(daten_.DVTS(SPV, ZAHL, keys));
}

void Rechentabelle::DVTS(const QString& SPV, const std::optional<float>& ZAHL, const SPI& keys)
{
    if (ZAHL)
        DVTS(SPV, *ZAHL, keys);
    else
        pruefen(daten_.DVTV(SPV, Variant(Variant::Null), keys));
}

void Rechentabelle::DVTSOHNE(std::initializer_list<std::pair<const char*, float>> SPVZAHL, const QStringList& ohne,
                             const SPI& keys)
{
    for (const auto& [spalte, zahl] : SPVZAHL) {
        const QString SPV = QString::fromLatin1(spalte);
        DVTS(SPV, ohne.contains(SPV) ? std::nullopt : std::optional(zahl), keys);
    }
}

void Rechentabelle::DVTSF(const QString& SPV, const std::vector<float>& ZAHLEN, const SPI& keys)
{
    for (float ZAHL : ZAHLEN)
        endlich(daten_.ETABELLE(), SPV, ZAHL);
    pruefen(daten_.DVTSF(SPV, ZAHLEN, keys));
}

void Rechentabelle::DVTB(const QString& SPV, bool BO, const SPI& keys)
{
    pruefen(daten_.DVTB(SPV, BO, keys));
}

void Rechentabelle::LOESCHEN()
{
    pruefen(daten_.LOESCHEN());
}
