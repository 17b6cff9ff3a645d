#include "ScriptedDialogs.h"

#include "RuntimeError.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QPointer>
#include <gtest/gtest.h>
#include <utility>

namespace {

const char* kindName(ScriptedDialogs::Kind kind)
{
    switch (kind) {
    case ScriptedDialogs::Kind::MsgBox: return "message box";
    case ScriptedDialogs::Kind::Input: return "input box";
    case ScriptedDialogs::Kind::Color: return "colour dialog";
    case ScriptedDialogs::Kind::Printer: return "printer dialog";
    case ScriptedDialogs::Kind::Form: return "modal form";
    }
    return "dialog";
}

Dialogs::Result firstButton(Dialogs::Buttons buttons)
{
    switch (buttons) {
    case Dialogs::OKOnly:
    case Dialogs::OKCancel: return Dialogs::OK;
    case Dialogs::AbortRetryIgnore: return Dialogs::Abort;
    case Dialogs::YesNoCancel:
    case Dialogs::YesNo: return Dialogs::Yes;
    case Dialogs::RetryCancel: return Dialogs::Retry;
    }
    return Dialogs::OK;
}

// The widget application of a test program with windows; none in a test
// program without. Qt's static calls about windows and the pointer take any
// application for a GUI one and read data that a core application does not
// have, so they are asked only where this is one.
QApplication* widgetApplication()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}

// A box from its opening to its closing, as far as the focus goes: a real
// modal box activates itself, so the window that was active loses it and its
// focused widget gets FocusOut with ActiveWindowFocusReason; when the box
// closes, that window is active again and its focus widget gets FocusIn
// with the same reason, before the caller of the box goes on.
class OpenBox {
public:
    OpenBox() : window_(widgetApplication() ? QApplication::activeWindow() : nullptr)
    {
        if (window_)
            QApplication::setActiveWindow(nullptr);
    }
    ~OpenBox()
    {
        if (window_ && window_->isVisible())
            QApplication::setActiveWindow(window_);
    }
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;

private:
    QPointer<QWidget> window_;
};

} // namespace

ScriptedDialogs::ScriptedDialogs()
{
    try {
        previous_ = &Dialogs::current();
    } catch (const RuntimeError&) {
        previous_ = nullptr;
    }
    Dialogs::install(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    verifyConsumed();
    Dialogs::install(previous_);
}

void ScriptedDialogs::expectMsgBox(Result answer, const QString& textContains, const QString& title)
{
    Expected e{Kind::MsgBox};
    e.result = answer;
    e.textContains = textContains;
    e.title = title;
    expected_.push_back(e);
}

void ScriptedDialogs::expectInput(std::optional<QString> answer)
{
    Expected e{Kind::Input};
    e.answerText = std::move(answer);
    expected_.push_back(e);
}

void ScriptedDialogs::expectColor(std::optional<QColor> answer)
{
    Expected e{Kind::Color};
    e.color = answer;
    expected_.push_back(e);
}

void ScriptedDialogs::expectPrinter(std::optional<PrintChoice> answer)
{
    Expected e{Kind::Printer};
    e.print = answer;
    expected_.push_back(e);
}

void ScriptedDialogs::expectForm(std::function<int(QDialog&)> answer)
{
    Expected e(Kind::Form);
    e.form = std::move(answer);
    expected_.push_back(e);
}

void ScriptedDialogs::whileNextBoxOpen(std::function<void()> action)
{
    whileOpen_ = std::move(action);
}

void ScriptedDialogs::answerAllWithOk()
{
    answerAllWithOk_ = true;
}

void ScriptedDialogs::verifyConsumed()
{
    for (const Expected& e : expected_) {
        ADD_FAILURE() << "expected " << kindName(e.kind) << " never shown (title \"" << e.title.toStdString()
                      << "\", text containing \"" << e.textContains.toStdString() << "\")";
    }
    expected_.clear();
}

std::optional<ScriptedDialogs::Expected> ScriptedDialogs::take(const Box& box)
{
    shown.push_back(box);
    const QCursor* pointer = widgetApplication() ? QApplication::overrideCursor() : nullptr;
    shown.back().waitCursor = pointer && pointer->shape() == Qt::WaitCursor;
    if (whileOpen_)
        std::exchange(whileOpen_, {})();
    const auto describe = [&box] {
        return std::string(kindName(box.kind)) + " \"" + box.title.toStdString() + "\": " + box.text.toStdString();
    };
    if (expected_.empty() || expected_.front().kind != box.kind) {
        if (box.kind == Kind::MsgBox && answerAllWithOk_) {
            Expected ok{Kind::MsgBox};
            ok.result = firstButton(box.buttons);
            return ok;
        }
        // The expected answer stays queued for the box it was meant for.
        ADD_FAILURE() << "unexpected " << describe();
        return std::nullopt;
    }
    Expected next = expected_.front();
    expected_.pop_front();
    if (!next.textContains.isEmpty() && !box.text.contains(next.textContains)) {
        ADD_FAILURE() << describe() << "\n  expected text containing: " << next.textContains.toStdString();
        return std::nullopt;
    }
    if (!next.title.isEmpty() && box.title != next.title) {
        ADD_FAILURE() << describe() << "\n  expected title: " << next.title.toStdString();
        return std::nullopt;
    }
    return next;
}

Dialogs::Result ScriptedDialogs::showMsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title)
{
    const OpenBox open;
    const auto answer = take(Box{Kind::MsgBox, text, title, buttons, icon});
    return answer ? answer->result : Cancel;
}

std::optional<QString> ScriptedDialogs::inputBox(const QString& prompt, const QString& title, const QString&)
{
    const OpenBox open;
    const auto answer = take(Box{Kind::Input, prompt, title, OKOnly, NoIcon});
    return answer ? answer->answerText : std::nullopt;
}

std::optional<QColor> ScriptedDialogs::chooseColor(const QString& title, const QColor&)
{
    const OpenBox open;
    const auto answer = take(Box{Kind::Color, {}, title, OKOnly, NoIcon});
    return answer ? answer->color : std::nullopt;
}

std::optional<Dialogs::PrintChoice> ScriptedDialogs::choosePrinter(const QString& title, int minPage, int maxPage,
                                                                   int currentPage,
                                                                   const std::optional<PrintChoice>& last)
{
    QString pages = QStringLiteral("%1-%2:%3").arg(minPage).arg(maxPage).arg(currentPage);
    if (last)
        pages += u' ' + (last->pdfFile.isEmpty() ? last->printer : last->pdfFile);
    const OpenBox open;
    const auto answer = take(Box{Kind::Printer, pages, title, OKOnly, NoIcon});
    return answer ? answer->print : std::nullopt;
}

int ScriptedDialogs::exec(QDialog& dialog)
{
    const OpenBox open;
    const auto answer = take(Box{Kind::Form, dialog.objectName(), dialog.windowTitle(), OKOnly, NoIcon});
    return answer && answer->form ? answer->form(dialog) : QDialog::Rejected;
}
