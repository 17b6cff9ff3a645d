#pragma once

#include "RuntimeError.h"

#include <QString>
#include <functional>
#include <new>
#include <set>
#include <utility>

// The box a trapped member shows when a run-time error reaches it:
// prefix, number, line break, description; OK continues, Cancel gives up.
class ErrorBox {
public:
    // True when the user chose OK.
    static bool show(const QString& prefix, const RuntimeError& error, const QString& title);
    // The same box with OK alone, for members that always go on.
    static void inform(const QString& prefix, const RuntimeError& error, const QString& title);
};

// Runs a trapped member as a sequence of steps. A step that fails with a
// run-time error (or runs out of memory) shows the error box; on OK the
// member goes on with its next step, on Cancel it returns its failure value.
// Any other exception is a programming fault and passes through.
//
//     ErrorTrap trap(QStringLiteral("Fehler in LESEN: "), QStringLiteral("OXA"));
//     if (!trap.step([&] { name = readName(); })) return false;
//     if (!trap.step([&] { size = readSize(); })) return false;
//     // A later step must not compute with values a failed step left unset.
//     return true;
class ErrorTrap {
public:
    ErrorTrap(QString prefix, QString title) : prefix_(std::move(prefix)), title_(std::move(title)) {}
    // A prefix made only when an error comes, for a box that names what
    // exists only then; an error raised while making it passes to the caller.
    ErrorTrap(std::function<QString()> prefix, QString title)
        : makePrefix_(std::move(prefix)), title_(std::move(title)) {}

    // The box has OK alone: every failed step is reported and the member
    // goes on.
    ErrorTrap& okOnly()
    {
        okOnly_ = true;
        return *this;
    }
    // Every failed step ends the member after its box, whichever button was
    // chosen: for work whose result would be wrong with a step left out.
    ErrorTrap& endOnAnyError()
    {
        endOnAnyError_ = true;
        return *this;
    }
    // Its box comes each time an error reaches the trap, also while a
    // page's drawing recalls the answers to its boxes (Dialogs::Afresh):
    // for the work a drawing serves, whose printer, file or document may
    // fail again on the same drawing, and the user learns of each failure.
    ErrorTrap& eachTime()
    {
        eachTime_ = true;
        return *this;
    }
    // Errors of this number end the member without a box (a dialog the user
    // cancelled, a value the user is already told about).
    ErrorTrap& endSilentlyOn(long number)
    {
        silent_.insert(number);
        return *this;
    }

    // True when the step succeeded or the user chose OK after its error.
    template <class F>
    bool step(F&& f)
    {
        try {
            std::forward<F>(f)();
            return true;
        } catch (const RuntimeError& error) {
            return report(error);
        } catch (const std::bad_alloc&) {
            return report(RuntimeError::standard(RuntimeError::OutOfMemory));
        }
    }

    // A step the member can't go on without, because what follows would
    // build on what it left undone: true only when it succeeded; after its
    // box the member ends, whichever button was chosen.
    template <class F>
    bool must(F&& f)
    {
        bool done = false;
        step([&] {
            std::forward<F>(f)();
            done = true;
        });
        return done;
    }

    // Whether any step has failed, even if the user went on with OK.
    bool failed() const { return failed_; }

private:
    bool report(const RuntimeError& error);

    QString prefix_;
    std::function<QString()> makePrefix_;
    QString title_;
    bool okOnly_ = false;
    bool endOnAnyError_ = false;
    bool eachTime_ = false;
    std::set<long> silent_;
    bool failed_ = false;
};
