#pragma once

#include "Dialogs.h"

#include <memory>

class QInputDialog;
class QPrintDialog;
class QPrinter;
class QRect;
class QWidget;

// The program's dialogs: Qt's message box, input box and common dialogs,
// parented to the active window so they stay above the main window.
class QtDialogs : public Dialogs {
public:
    QtDialogs();
    // The input box fits the screen of the window it belongs to.
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    std::optional<QColor> chooseColor(const QString& title, const QColor& initial) override;
    std::optional<PrintChoice> choosePrinter(const QString& title, int minPage, int maxPage, int currentPage,
                                             const std::optional<PrintChoice>& last) override;
    // The printer dialog that choosePrinter runs, over printer, with the
    // last destination chosen in it.
    static std::unique_ptr<QPrintDialog> printDialog(QPrinter& printer, const QString& title, int minPage, int maxPage,
                                                     int currentPage, const std::optional<PrintChoice>& last);
    // Every modal box of the program runs here: an end of the program asked
    // for while one is open closes it as its cancel button would.
    int exec(QDialog& dialog) override;

    // The input box that inputBox runs, for a screen whose free area is
    // available: its prompt is plain text that wraps, a path after each of
    // its separators, and the box is no wider than the area.
    static std::unique_ptr<QInputDialog> inputDialog(const QString& prompt, const QString& title,
                                                     const QString& defaultText, const QRect& available,
                                                     QWidget* parent = nullptr);

protected:
    Result showMsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title) override;
    Result showMsgBoxWithHelp(const QString& text, Buttons buttons, Icon icon, const QString& title,
                              const QString& helpFile) override;

private:
    // A message box, with a Help button where there is a help file.
    Result messageBox(const QString& text, Buttons buttons, Icon icon, const QString& title,
                      const std::optional<QString>& helpFile);
};
