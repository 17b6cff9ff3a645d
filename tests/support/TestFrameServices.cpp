#include "TestFrameServices.h"

#include <QWidget>

TestFrameServices::TestFrameServices()
{
    install(this);
}

TestFrameServices::~TestFrameServices()
{
    install(nullptr);
}

void TestFrameServices::stbMAIN_PanelClick(int panel)
{
    calls << QStringLiteral("panel %1").arg(panel);
}

void TestFrameServices::mnuBEENDEN_Click()
{
    calls << QStringLiteral("Beenden");
}

void TestFrameServices::mnuHILFE_Click()
{
    calls << QStringLiteral("Hilfe");
}

void TestFrameServices::setPanelVisible(int panel, bool visible)
{
    panelVisible[panel] = visible;
}

QWidget* TestFrameServices::loadedForm(const QString& name) const
{
    const auto found = forms.find(name);
    return found == forms.end() ? nullptr : found->second;
}

void TestFrameServices::host(QWidget* form)
{
    calls << QStringLiteral("host %1").arg(form->objectName());
    forms[form->objectName()] = form;
    active = form;
}
