#pragma once

#include "Dialogs.h"

// The dialogs of a test driver: every message box is printed to standard
// error as one line, "[title] text" or "BOX<TAB>title<TAB>text", and
// answered with its first button (OK, Yes, Abort or Retry), as pressing
// Enter would; an input box takes its default text. File, folder, colour and
// printer dialogs are cancelled, and forms rejected: a driver has no one to
// fill them.
class ConsoleDialogs : public Dialogs {
public:
    enum LineFormat { Bracketed, Tabbed };
    explicit ConsoleDialogs(LineFormat format = Bracketed) : format_(format) {}

    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    std::optional<QColor> chooseColor(const QString&, const QColor&) override { return std::nullopt; }
    std::optional<PrintChoice> choosePrinter(const QString&, int, int, int, const std::optional<PrintChoice>&) override
    {
        return std::nullopt;
    }
    int exec(QDialog&) override { return 0; }

protected:
    Result showMsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title) override;

private:
    void print(const QString& title, const QString& text) const;

    LineFormat format_;
};
