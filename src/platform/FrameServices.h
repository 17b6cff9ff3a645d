#pragma once

#include <QString>

class QKeyEvent;
class QWidget;

// What the windows the main window hosts (the input form, the output pages
// and their dialogs) ask of it: its commands, its status-bar panels and its
// child windows. The main window installs itself; tests install a double
// that records the calls. Nothing below the frame knows the main window.
class FrameServices {
public:
    virtual ~FrameServices() = default;

    // Runs command panel 8 to 15 of the status bar as if it were clicked:
    // "OK" for Ctrl+S, "Kopie" for Ctrl+A, "Word" for Ctrl+P.
    virtual void stbMAIN_PanelClick(int panel) = 0;
    // "Beenden": ends the program without starting the frame program again
    // (Alt+Q).
    virtual void mnuBEENDEN_Click() = 0;
    // Opens the help file at its contents (F1).
    virtual void mnuHILFE_Click() = 0;
    // Shows or hides a panel of the status bar (1 to 15).
    virtual void setPanelVisible(int panel, bool visible) = 0;
    // The active child window, null when there is none.
    virtual QWidget* ActiveForm() const = 0;
    // A loaded child window by its form name ("mdiSEITE1"); null when it is
    // not loaded.
    virtual QWidget* loadedForm(const QString& name) const = 0;
    // Makes a new window a child window of the main window, shown; the main
    // window owns it from then on.
    virtual void host(QWidget* form) = 0;

    // Ctrl+Tab and Ctrl+Shift+Tab: the keys with which the main window goes
    // from child window to child window. A child window that takes them as
    // its own command accepts their shortcut override and then gets them.
    static bool windowSwitchKey(const QKeyEvent& key);

    // The installed services; throws a run-time error when none is installed,
    // which is a programming fault.
    static FrameServices& current();
    static bool installed();
    // Installs services (or none with nullptr); the caller keeps ownership.
    static void install(FrameServices* services);
};
