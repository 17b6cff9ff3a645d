/*
 * Sends message boxes through the installed Dialogs, giving back earlier answers instead of
 * showing a box again. A file-wide stack holds one entry per live Recall and a null per live
 * Afresh. Each constructor pushes and each destructor pops the back, so these scopes must end in
 * the reverse order they began. answer consults only the entries above the last null.
 */
#include "Dialogs.h"

#include "RuntimeError.h"

#include <algorithm>

namespace {
Dialogs* installedDialogs = nullptr;
// The answers recalled now, the innermost last; null where an Afresh
// began, which hides every recall before it.
std::vector<Dialogs::Answers*> recalled;
} // namespace

Dialogs& Dialogs::current()
{
    // Until install is called, every dialog call raises InvalidCall.
    if (!installedDialogs)
        throw RuntimeError(RuntimeError::InvalidCall, QStringLiteral("Keine Dialoge eingerichtet"));
    return *installedDialogs;
}

void Dialogs::install(Dialogs* dialogs)
{
    // Not owned; installing null makes current() raise again.
    installedDialogs = dialogs;
}

Dialogs::Recall::Recall(Answers& answers)
{
    recalled.push_back(&answers);
}

Dialogs::Recall::~Recall()
{
    recalled.pop_back();
}

Dialogs::Afresh::Afresh()
{
    recalled.push_back(nullptr);
}

Dialogs::Afresh::~Afresh()
{
    recalled.pop_back();
}

template <class Show>
Dialogs::Result Dialogs::answer(const QString& text, Buttons buttons, Icon icon, const QString& title, Show&& show)
{
    // base() of the last null gives the entry after it, or begin() when there is none: for [A,
    // null, B] it points at B.
    const auto counting = std::find(recalled.rbegin(), recalled.rend(), nullptr).base();
    // An Afresh is innermost, so the box is shown and its answer kept nowhere.
    if (counting == recalled.end())
        return show();
    const auto same = [&](const Answers::Answered& a) {
        return a.buttons == buttons && a.icon == icon && a.text == text && a.title == title;
    };
    // Searched from outermost to innermost counting recall; the first match gives the answer.
    for (auto recall = counting; recall != recalled.end(); ++recall) {
        const Answers* answers = *recall;
        const auto given = std::find_if(answers->answered_.begin(), answers->answered_.end(), same);
        if (given == answers->answered_.end())
            continue;
        // Copied before innermost may grow, since innermost can be the searched vector and
        // push_back would invalidate given.
        const Answers::Answered known = *given;
        std::vector<Answers::Answered>& innermost = recalled.back()->answered_;
        // The innermost recall learns the answer too, once, so it holds it by itself later.
        if (std::none_of(innermost.begin(), innermost.end(), same))
            innermost.push_back(known);
        return known.result;
    }
    const Result result = show();
    // The box's loop may have recalled and forgotten answers of its own;
    // they are gone again when it returns.
    recalled.back()->answered_.push_back({text, buttons, icon, title, result});
    return result;
}

Dialogs::Result Dialogs::msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title)
{
    return answer(text, buttons, icon, title, [&] { return showMsgBox(text, buttons, icon, title); });
}

Dialogs::Result Dialogs::msgBoxWithHelp(const QString& text, Buttons buttons, Icon icon, const QString& title,
                                        const QString& helpFile)
{
    return answer(text, buttons, icon, title,
                  [&] { return showMsgBoxWithHelp(text, buttons, icon, title, helpFile); });
}
