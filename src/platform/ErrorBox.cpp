/*
 * Builds the error box's text and decides, for ErrorTrap, whether a failed step lets the member go
 * on.
 */
#include "ErrorBox.h"

#include "Dialogs.h"

#include <optional>

namespace {

QString boxText(const QString& prefix, const RuntimeError& error)
{
    // Prefix "Fehler: " and error 13 read "Fehler: 13", then the description on the next line.
    return prefix + QString::number(error.number()) + u'\n' + error.description();
}

} // namespace

bool ErrorBox::show(const QString& prefix, const RuntimeError& error, const QString& title)
{
    return Dialogs::current().msgBox(boxText(prefix, error), Dialogs::OKCancel, Dialogs::Exclamation, title)
           == Dialogs::OK;
}

void ErrorBox::inform(const QString& prefix, const RuntimeError& error, const QString& title)
{
    Dialogs::current().msgBox(boxText(prefix, error), Dialogs::OKOnly, Dialogs::Exclamation, title);
}

bool ErrorTrap::report(const RuntimeError& error)
{
    failed_ = true;
    // A silenced error still marks the trap as failed.
    if (silent_.count(error.number()))
        return false;
    const QString prefix = makePrefix_ ? makePrefix_() : prefix_;
    std::optional<Dialogs::Afresh> afresh;
    // Held until return, so this box ignores recalled answers and its answer is kept nowhere.
    if (eachTime_)
        afresh.emplace();
    if (okOnly_) {
        ErrorBox::inform(prefix, error, title_);
        // OK-only goes on even with endOnAnyError set, because it is checked first.
        return true;
    }
    const bool goOn = ErrorBox::show(prefix, error, title_);
    return goOn && !endOnAnyError_;
}
