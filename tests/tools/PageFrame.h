#pragma once

#include "FrameServices.h"
#include "Length.h"

#include <QWidget>
#include <memory>
#include <vector>

// The main window's services to pages that stand alone: the hosted pages
// take the size of the A4 landscape sheet and are found by name, panels and
// commands do nothing.
class PageFrame : public FrameServices {
public:
    void stbMAIN_PanelClick(int) override {}
    void mnuBEENDEN_Click() override {}
    void mnuHILFE_Click() override {}
    void setPanelVisible(int, bool) override {}
    QWidget* ActiveForm() const override { return nullptr; }
    QWidget* loadedForm(const QString& name) const override
    {
        for (const auto& page : pages)
            if (page->objectName() == name)
                return page.get();
        return nullptr;
    }
    void host(QWidget* form) override
    {
        pages.emplace_back(form);
        form->resize(Length::millimetres(297).roundedPixels(form->logicalDpiX()),
                     Length::millimetres(210).roundedPixels(form->logicalDpiY()));
    }

    // In the order they were loaded.
    std::vector<std::unique_ptr<QWidget>> pages;
};
