#include "ConsoleDialogs.h"

#include <QTextStream>

namespace {

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

} // namespace

void ConsoleDialogs::print(const QString& title, const QString& text) const
{
    if (format_ == Tabbed)
        err() << "BOX\t" << title << "\t" << text << Qt::endl;
    else
        err() << "[" << title << "] " << text << Qt::endl;
}

Dialogs::Result ConsoleDialogs::showMsgBox(const QString& text, Buttons buttons, Icon, const QString& title)
{
    print(title, text);
    switch (buttons) {
    case YesNo:
    case YesNoCancel:
        return Yes;
    case AbortRetryIgnore:
        return Abort;
    case RetryCancel:
        return Retry;
    default:
        return OK;
    }
}

std::optional<QString> ConsoleDialogs::inputBox(const QString& prompt, const QString& title,
                                                 const QString& defaultText)
{
    print(title, prompt);
    return defaultText;
}
