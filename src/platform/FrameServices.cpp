#include "FrameServices.h"

#include "RuntimeError.h"

namespace {
FrameServices* installedServices = nullptr;
}

FrameServices& FrameServices::current()
{
    if (!installedServices)
        throw RuntimeError(RuntimeError::InvalidCall, QStringLiteral("Kein Hauptfenster eingerichtet"));
    return *installedServices;
}

bool FrameServices::installed()
{
    return installedServices != nullptr;
}

void FrameServices::install(FrameServices* services)
{
    installedServices = services;
}
