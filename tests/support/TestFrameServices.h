#pragma once

#include "FrameServices.h"

#include <QStringList>
#include <map>

// Frame services for tests: records every call as a line such as
// "panel 8" or "Beenden", keeps hosted windows by their object names, and
// installs itself for its lifetime.
class TestFrameServices : public FrameServices {
public:
    TestFrameServices();
    ~TestFrameServices() override;
    TestFrameServices(const TestFrameServices&) = delete;
    TestFrameServices& operator=(const TestFrameServices&) = delete;

    QStringList calls;
    std::map<int, bool> panelVisible;
    QWidget* active = nullptr;
    std::map<QString, QWidget*> forms;

    void stbMAIN_PanelClick(int panel) override;
    void mnuBEENDEN_Click() override;
    void mnuHILFE_Click() override;
    void setPanelVisible(int panel, bool visible) override;
    QWidget* ActiveForm() const override { return active; }
    QWidget* loadedForm(const QString& name) const override;
    void host(QWidget* form) override;
};
