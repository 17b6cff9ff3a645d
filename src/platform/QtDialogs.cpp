#include "QtDialogs.h"

#include "Controls.h"
#include "EventPump.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QUrl>

namespace {

QWidget* parentWindow()
{
    return QApplication::activeWindow();
}

QMessageBox::StandardButtons standardButtons(Dialogs::Buttons buttons)
{
    switch (buttons) {
    case Dialogs::OKOnly: return QMessageBox::Ok;
    case Dialogs::OKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Dialogs::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case Dialogs::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Dialogs::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Dialogs::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon messageIcon(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::NoIcon: return QMessageBox::NoIcon;
    case Dialogs::Critical: return QMessageBox::Critical;
    case Dialogs::Question: return QMessageBox::Question;
    case Dialogs::Exclamation: return QMessageBox::Warning;
    case Dialogs::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

Dialogs::Result result(int button)
{
    switch (button) {
    case QMessageBox::Ok: return Dialogs::OK;
    case QMessageBox::Abort: return Dialogs::Abort;
    case QMessageBox::Retry: return Dialogs::Retry;
    case QMessageBox::Ignore: return Dialogs::Ignore;
    case QMessageBox::Yes: return Dialogs::Yes;
    case QMessageBox::No: return Dialogs::No;
    default: return Dialogs::Cancel;
    }
}

// The prompt of an input box with room to end its lines, marked by
// zero-width spaces: after each separator of a path, as the line breaking
// keeps a separator together with a digit after it (as in a date), so that
// a folder named by a number would end no line; and between the letters of
// a word wider than a line can be, a folder name longer than the screen is
// wide.
QString breakable(const QString& prompt, const QFontMetrics& metrics, int lineWidth)
{
    const QChar mark(0x200B);
    QString text = prompt;
    text.replace(QDir::separator(), QString(QDir::separator()) + mark);
    static const QRegularExpression word(QStringLiteral("[^\\s\\x{200B}]+"));
    QString result;
    qsizetype done = 0;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(text).mid(done, match.capturedStart() - done);
        done = match.capturedEnd();
        const QString w = match.captured();
        if (metrics.horizontalAdvance(w) <= lineWidth) {
            result += w;
            continue;
        }
        QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, w);
        qsizetype from = 0;
        for (qsizetype to = letters.toNextBoundary(); to > 0; to = letters.toNextBoundary()) {
            result += QStringView(w).mid(from, to - from);
            if (to < w.size())
                result += mark;
            from = to;
        }
    }
    result += QStringView(text).mid(done);
    return result;
}

// Closes a box as its cancel button would: a message box as Esc does, by
// its escape button (Cancel, Abort or No, or its only button), any other
// dialog by rejecting it.
void cancel(QDialog& dialog)
{
    if (qobject_cast<QMessageBox*>(&dialog))
        dialog.close();
    else
        dialog.reject();
}

} // namespace

Dialogs::Result QtDialogs::msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title)
{
    return messageBox(text, buttons, icon, title, std::nullopt);
}

Dialogs::Result QtDialogs::msgBoxWithHelp(const QString& text, Buttons buttons, Icon icon, const QString& title,
                                          const QString& helpFile)
{
    return messageBox(text, buttons, icon, title, helpFile);
}

Dialogs::Result QtDialogs::messageBox(const QString& text, Buttons buttons, Icon icon, const QString& title,
                                      const std::optional<QString>& helpFile)
{
    QMessageBox box(messageIcon(icon), title, text,
                    standardButtons(buttons) | (helpFile ? QMessageBox::Help : QMessageBox::NoButton),
                    parentWindow());
    // The message names folders, data sets and files: as typed, never as
    // markup.
    box.setTextFormat(Qt::PlainText);
    // Every button closes a message box; Help opens the help and asks again.
    for (;;) {
        const int button = exec(box);
        if (button != QMessageBox::Help)
            return result(button);
        QDesktopServices::openUrl(QUrl::fromLocalFile(*helpFile));
    }
}

std::unique_ptr<QInputDialog> QtDialogs::inputDialog(const QString& prompt, const QString& title,
                                                     const QString& defaultText, const QRect& available,
                                                     QWidget* parent)
{
    auto dialog = std::make_unique<QInputDialog>(parent);
    dialog->setWindowTitle(title);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setTextValue(defaultText);
    dialog->setLabelText(prompt);
    auto* label = dialog->findChild<QLabel*>();
    if (!label)
        return dialog;
    // Folder and data-set names show as typed, never as markup.
    label->setTextFormat(Qt::PlainText);
    // A prompt that holds a path (the screen copy's names its whole target)
    // would make the box as wide as that path. Wrapped, it keeps the box
    // about eighty characters wide, and no wider than the screen where a
    // single name is wider than that.
    label->setWordWrap(true);
    const QStyle* style = dialog->style();
    const int lineWidth = available.width()
                          - style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, dialog.get())
                          - style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, dialog.get());
    // Qt makes the prompt the caption of the answer's line, which would
    // read an "&" in a folder's name as the mark of a shortcut key.
    label->setText(controls::asTyped(breakable(prompt, label->fontMetrics(), lineWidth)));
    return dialog;
}

std::optional<QString> QtDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    QWidget* parent = parentWindow();
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const std::unique_ptr<QInputDialog> dialog =
        inputDialog(prompt, title, defaultText, screen->availableGeometry(), parent);
    if (exec(*dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog->textValue();
}

std::optional<QString> QtDialogs::openFile(const QString& title, const QString& folder, const QString& filter)
{
    QFileDialog dialog(parentWindow(), title, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenFile(dialog);
}

std::optional<QString> QtDialogs::saveFile(const QString& title, const QString& folder, const QString& filter)
{
    QFileDialog dialog(parentWindow(), title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return chosenFile(dialog);
}

std::optional<QString> QtDialogs::chooseFolder(const QString& title, const QString& folder)
{
    QFileDialog dialog(parentWindow(), title, folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return chosenFile(dialog);
}

std::optional<QString> QtDialogs::chosenFile(QFileDialog& dialog)
{
    // Qt's own dialog, not the desktop's: that runs a loop of its own,
    // which the program's end could not close.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    const QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QColor> QtDialogs::chooseColor(const QString& title, const QColor& initial)
{
    QColorDialog dialog(initial, parentWindow());
    dialog.setWindowTitle(title);
    // As the file dialogs: one that the program's end can close.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

std::unique_ptr<QPrintDialog> QtDialogs::printDialog(QPrinter& printer, const QString& title, int minPage,
                                                     int maxPage, int currentPage,
                                                     const std::optional<PrintChoice>& last)
{
    const bool pdf = last && !last->pdfFile.isEmpty();
    if (pdf)
        printer.setOutputFileName(last->pdfFile);
    else if (last)
        printer.setPrinterName(last->printer);
    auto dialog = std::make_unique<QPrintDialog>(&printer, parentWindow());
    // The dialog starts on the default printer, which turns the printer back
    // to it; a file chosen again after that is what the dialog shows.
    if (pdf) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(last->pdfFile);
    }
    dialog->setWindowTitle(title);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange);
    dialog->setMinMax(minPage, maxPage);
    dialog->setFromTo(currentPage, currentPage);
    return dialog;
}

std::optional<Dialogs::PrintChoice> QtDialogs::choosePrinter(const QString& title, int minPage, int maxPage,
                                                               int currentPage, const std::optional<PrintChoice>& last)
{
    QPrinter printer;
    const std::unique_ptr<QPrintDialog> dialogBox = printDialog(printer, title, minPage, maxPage, currentPage, last);
    QPrintDialog& dialog = *dialogBox;
    if (exec(dialog) != QDialog::Accepted)
        return std::nullopt;

    PrintChoice choice;
    if (printer.outputFormat() == QPrinter::PdfFormat)
        choice.pdfFile = printer.outputFileName();
    else
        choice.printer = printer.printerName();
    choice.allPages = dialog.printRange() != QAbstractPrintDialog::PageRange;
    choice.fromPage = choice.allPages ? minPage : dialog.fromPage();
    choice.toPage = choice.allPages ? maxPage : dialog.toPage();
    choice.copies = printer.copyCount();
    return choice;
}

int QtDialogs::exec(QDialog& dialog)
{
    const EventPump::ModalBox box([&dialog] { cancel(dialog); });
    return dialog.exec();
}
