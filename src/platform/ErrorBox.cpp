#include "ErrorBox.h"

#include "Dialogs.h"

bool ErrorBox::show(const QString& prefix, const RuntimeError& error, const QString& title)
{
    const QString text = prefix + QString::number(error.number()) + u'\n' + error.description();
    return Dialogs::current().msgBox(text, Dialogs::OKCancel, Dialogs::Exclamation, title) == Dialogs::OK;
}

bool ErrorTrap::report(const RuntimeError& error)
{
    failed_ = true;
    return ErrorBox::show(prefix_, error, title_);
}
