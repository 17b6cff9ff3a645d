#include "Dialogs.h"

#include "RuntimeError.h"

namespace {
Dialogs* installedDialogs = nullptr;
}

Dialogs& Dialogs::current()
{
    if (!installedDialogs)
        throw RuntimeError(RuntimeError::InvalidCall, QStringLiteral("Keine Dialoge eingerichtet"));
    return *installedDialogs;
}

void Dialogs::install(Dialogs* dialogs)
{
    installedDialogs = dialogs;
}
