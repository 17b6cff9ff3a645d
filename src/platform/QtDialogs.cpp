#include "QtDialogs.h"

#include "Controls.h"
#include "EventPump.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QUrl>
#include <algorithm>

namespace {

QWidget* parentWindow()
{
    return QApplication::activeWindow();
}

// The screen a box shows on: its window's, or the primary one.
const QScreen& screenOf(const QWidget* parent)
{
    return parent ? *parent->screen() : *QGuiApplication::primaryScreen();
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

// A message that lists many problems would make its box taller than the
// screen, its buttons beyond the screen's lower edge. Its text then scrolls
// in a part of the box as wide as the box would wrap it and at most two
// thirds of the screen high, which leaves room for the title bar and the
// buttons whatever the window manager draws.
void fitToScreen(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!label || !grid)
        return;
    const QRect available = screenOf(box.parentWidget()).availableGeometry();
    const int room = available.height() * 2 / 3;
    // The width at which the box wraps a long text: half the screen, at most
    // 500 pixels.
    const int width = std::min(available.width() / 2, 500);
    label->setWordWrap(true);
    if (label->heightForWidth(width) <= room)
        return;

    auto* text = new QLabel(label->text());
    text->setTextFormat(label->textFormat());
    text->setWordWrap(true);
    text->setTextInteractionFlags(label->textInteractionFlags());
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* area = new QScrollArea(&box);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    area->setWidget(text);
    area->setFixedSize(width + area->verticalScrollBar()->sizeHint().width(), room);
    int row = 0, column = 0, rows = 1, columns = 1;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    label->hide();
    grid->addWidget(area, row, column, rows, columns);
}

// Closes a modal window as its cancel button would: a message box as Esc
// does, by its escape button (Cancel, Abort or No, or its only button), any
// other dialog by rejecting it, any other window by closing it.
void cancel(QWidget& window)
{
    auto* dialog = qobject_cast<QDialog*>(&window);
    if (dialog && !qobject_cast<QMessageBox*>(dialog))
        dialog->reject();
    else
        window.close();
}

} // namespace

QtDialogs::QtDialogs()
{
    // Qt's own dialogs, not the desktop's, also where a dialog opens one
    // itself (the printer dialog its file chooser): the desktop's run a loop
    // of their own, which the program's end could not close.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

Dialogs::Result QtDialogs::showMsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title)
{
    return messageBox(text, buttons, icon, title, std::nullopt);
}

Dialogs::Result QtDialogs::showMsgBoxWithHelp(const QString& text, Buttons buttons, Icon icon, const QString& title,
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
    fitToScreen(box);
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
    const std::unique_ptr<QInputDialog> dialog =
        inputDialog(prompt, title, defaultText, screenOf(parent).availableGeometry(), parent);
    if (exec(*dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog->textValue();
}

std::optional<QColor> QtDialogs::chooseColor(const QString& title, const QColor& initial)
{
    QColorDialog dialog(initial, parentWindow());
    dialog.setWindowTitle(title);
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
    // A window that the box opened itself (the printer's properties, the
    // file chooser beside its output file, a question of its own) waits
    // above it in a loop of its own. The innermost closes first; the box
    // follows from its own loop once that window's loop has ended.
    const EventPump::ModalBox box([&dialog] {
        QWidget* innermost = QApplication::activeModalWidget();
        cancel(innermost ? *innermost : dialog);
    });
    return dialog.exec();
}
