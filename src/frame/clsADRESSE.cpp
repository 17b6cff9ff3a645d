/*
 * Each address field is read as an installation text under "Adresse/" and the field's name.
 * FIRMA1, FIRMA2 and PLZ pass the run's language along with the key; the other six fields pass
 * none, so only those three can differ by language.
 */
#include "clsADRESSE.h"

#include "Installation.h"
#include "RunContext.h"

namespace {

QString bilingual(const QString& key)
{
    // The language is read anew on every call.
    return Installation::text(QStringLiteral("Adresse/") + key, RunContext::current().SPRACHE());
}

QString single(const QString& key)
{
    return Installation::text(QStringLiteral("Adresse/") + key);
}

} // namespace

QString clsADRESSE::FIRMA1() const { return bilingual(QStringLiteral("FIRMA1")); }
QString clsADRESSE::FIRMA2() const { return bilingual(QStringLiteral("FIRMA2")); }
QString clsADRESSE::PLZ() const { return bilingual(QStringLiteral("PLZ")); }
QString clsADRESSE::STR() const { return single(QStringLiteral("STR")); }
QString clsADRESSE::VORSITZ() const { return single(QStringLiteral("VORSITZ")); }
QString clsADRESSE::TEL() const { return single(QStringLiteral("TEL")); }
QString clsADRESSE::FAX() const { return single(QStringLiteral("FAX")); }
QString clsADRESSE::EMAIL() const { return single(QStringLiteral("EMAIL")); }
QString clsADRESSE::URL() const { return single(QStringLiteral("URL")); }
