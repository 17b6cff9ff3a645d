#include "Printer.h"

#include "Files.h"
#include "RuntimeError.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>

namespace {

// A PDF is written at the resolution of a common office printer, so that a
// pen of one pixel is as thin as it is on paper.
constexpr double kPdfDotsPerInch = 600;

// The A4 sheet in landscape, in millimetres.
constexpr double kSheetWidth = 297;
constexpr double kSheetHeight = 210;

const QPageLayout& a4Landscape()
{
    static const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));
    return layout;
}

RuntimeError cannotWrite(const QString& where)
{
    return {RuntimeError::PathFileAccess, QStringLiteral("Pfad/Datei-Zugriffsfehler: ") + where};
}

// Paints each sheet on a page of its own of the device the painter paints
// on, moved up by shift device pixels; false when the device can't start a
// further page.
bool paintSheets(QPainter& painter, QPagedPaintDevice& device, const std::vector<std::vector<DrawOp>>& sheets,
                 double dotsPerInch, double shift = 0)
{
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        if (i > 0 && !device.newPage())
            return false;
        painter.save();
        painter.translate(0, -shift);
        for (const DrawOp& op : sheets[i])
            op.paint(painter, dotsPerInch);
        painter.restore();
    }
    return true;
}

} // namespace

Printer::Printer(const Dialogs::PrintChoice& target) : target_(target)
{
    if (target_.pdfFile.isEmpty()) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!target_.printer.isEmpty())
            printer_->setPrinterName(target_.printer);
        printer_->setPageLayout(a4Landscape());
        printer_->setCopyCount(target_.copies);
    }
}

Printer::~Printer() = default;

double Printer::dotsPerInch() const
{
    return printer_ ? printer_->resolution() : kPdfDotsPerInch;
}

Length Printer::scaleWidth() const
{
    return printer_ ? Length::millimetres(printer_->pageRect(QPrinter::Millimeter).width())
                    : Length::millimetres(kSheetWidth);
}

Length Printer::scaleHeight() const
{
    return printer_ ? Length::millimetres(printer_->pageRect(QPrinter::Millimeter).height())
                    : Length::millimetres(kSheetHeight);
}

void Printer::setDocumentName(const QString& name)
{
    documentName_ = name;
    if (printer_)
        printer_->setDocName(name);
}

void Printer::NewPage()
{
    sheets_.emplace_back();
}

void Printer::EndDoc()
{
    if (std::all_of(sheets_.begin(), sheets_.end(), [](const Sheet& sheet) { return sheet.empty(); }))
        return;
    if (printer_)
        printSheets(sheets_);
    else
        writePdf(sheets_);
    KillDoc();
    ++sent_;
}

void Printer::KillDoc()
{
    sheets_.assign(1, {});
}

void Printer::printSheets(const std::vector<Sheet>& sheets)
{
    QPainter painter;
    if (!painter.begin(printer_.get()) || !paintSheets(painter, *printer_, sheets, dotsPerInch()))
        throw cannotWrite(printer_->printerName());
    if (!painter.end())
        throw cannotWrite(printer_->printerName());
}

void Printer::writePdf(const std::vector<Sheet>& sheets)
{
    // Qt writes the page box in whole points, 842 × 595 for A4, which is
    // 841.89 × 595.28. The box is written exact in its place (both forms
    // have the same length, so the file's offsets stay right), and the
    // drawing is moved up by what the box grows, so that it keeps its place
    // below the sheet's top edge.
    const QSize whole = a4Landscape().fullRectPoints().size();
    const QSizeF exact(Length::millimetres(kSheetWidth).points(), Length::millimetres(kSheetHeight).points());
    const auto box = [](double width, double height) {
        return QByteArrayLiteral("/MediaBox [0 0 ") + QByteArray::number(width, 'f', 6) + ' '
               + QByteArray::number(height, 'f', 6) + ']';
    };
    const QByteArray written = box(whole.width(), whole.height());
    const QByteArray exactBox = box(exact.width(), exact.height());
    const double shift = Length::points(exact.height() - whole.height()).pixels(kPdfDotsPerInch);

    // The file holds the documents sent before this one, too.
    std::vector<Sheet> pages = pdfPages_;
    pages.insert(pages.end(), sheets.begin(), sheets.end());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(static_cast<int>(kPdfDotsPerInch));
        writer.setPageLayout(a4Landscape());
        writer.setCreator(QStringLiteral("OXA"));
        writer.setTitle(documentName_);
        QPainter painter;
        if (!painter.begin(&writer) || !paintSheets(painter, writer, pages, kPdfDotsPerInch, shift))
            throw cannotWrite(target_.pdfFile);
        painter.end();
    }
    QByteArray pdf = buffer.data();
    pdf.replace(written, exactBox);

    // The file is replaced only when the new one is complete.
    files::refuseSymbolicLink(target_.pdfFile);
    QSaveFile file(target_.pdfFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit())
        throw cannotWrite(target_.pdfFile);
    pdfPages_ = std::move(pages);
}
