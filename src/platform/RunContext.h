#pragma once

#include <QString>
#include <cstdint>

class Connection;

// What the main window offers every other object: the open connections, the
// run values and the progress display. The main window installs itself as
// the current context; tests install a small one of their own.
class RunContext {
public:
    virtual ~RunContext() = default;

    // The work copy of the project database and the preset database. The
    // preset connection is null when the run has none.
    virtual Connection* cnnX() = 0;
    virtual Connection* cnnX_V() = 0;

    virtual QString PROJEKT() const = 0;
    virtual QString PROJEKTSPFAD() const = 0;
    virtual QString BEARBEITER() const = 0;
    virtual std::int16_t SPRACHE() const = 0;       // 1 English, 3 German
    virtual QString DEZIMALPUNKT() const = 0;
    virtual QString BENUTZER() const = 0;
    // The folder of the program and its template database.
    virtual QString programFolder() const = 0;

    // The progress bar of the start screen (0 to 100) and whether it shows.
    virtual void setProgress(int value) = 0;
    virtual void showProgress(bool visible) = 0;
    // False while a page-building command is at work.
    virtual bool busySwitch() const = 0;
    virtual void setBusySwitch(bool value) = 0;

    // The installed context; throws a run-time error when none is installed,
    // which is a programming fault, not a user's.
    static RunContext& current();
    static bool installed();
    // Installs a context (or none with nullptr); the caller keeps ownership.
    static void install(RunContext* context);
};
