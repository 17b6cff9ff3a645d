#pragma once

#include "RuntimeError.h"

#include <QString>
#include <new>
#include <utility>

// The box a trapped member shows when a run-time error reaches it:
// prefix, number, line break, description; OK continues, Cancel gives up.
class ErrorBox {
public:
    // True when the user chose OK.
    static bool show(const QString& prefix, const RuntimeError& error, const QString& title);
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

    // Whether any step has failed, even if the user went on with OK.
    bool failed() const { return failed_; }

private:
    bool report(const RuntimeError& error);

    QString prefix_;
    QString title_;
    bool failed_ = false;
};
