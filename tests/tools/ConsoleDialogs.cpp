#include "ConsoleDialogs.h"

#include <QTextStream>

namespace {

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

} // namespace

Dialogs::Result ConsoleDialogs::msgBox(const QString& text, Buttons buttons, Icon, const QString& title)
{
    err() << "[" << title << "] " << text << Qt::endl;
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
    err() << "[" << title << "] " << prompt << Qt::endl;
    return defaultText;
}
