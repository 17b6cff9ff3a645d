#include "FrameServices.h"

#include "RuntimeError.h"

#include <QKeyEvent>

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

bool FrameServices::windowSwitchKey(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) && key.modifiers().testFlag(Qt::ControlModifier);
}
