#pragma once

#include "Device.h"
#include "Dialogs.h"

#include <memory>
#include <vector>

class QPrinter;

// The printer: A4 sheets in landscape. What is drawn is kept as the sheets
// of the current document and sent only by EndDoc; KillDoc drops them. The
// target is a printer by its name (its printable area is the drawing
// surface) or a PDF file (the whole sheet, no margins), which holds every
// document the device has sent, one page a sheet.
class Printer : public Device {
public:
    explicit Printer(const Dialogs::PrintChoice& target);
    ~Printer() override;

    Kind kind() const override { return Kind::Printer; }
    QString name() const override { return QStringLiteral("Printer"); }
    double dotsPerInch() const override;
    Length scaleWidth() const override;
    Length scaleHeight() const override;

    // The name of the documents sent from now on: the print job's title in
    // the print queue, the PDF file's title.
    void setDocumentName(const QString& name);

    // Ends the current sheet of the document: what is drawn after it goes
    // on a sheet of its own.
    void NewPage();
    // Sends the sheets drawn since the last EndDoc or KillDoc as a document
    // of their own. A document with nothing on it sends nothing. A target
    // that can't be written is a run-time error, and the document stays
    // unsent.
    void EndDoc();
    // Drops the sheets drawn since the last EndDoc or KillDoc.
    void KillDoc();

    // Documents sent so far.
    int documents() const { return sent_; }

protected:
    void draw(const DrawOp& op) override { sheets_.back().push_back(op); }

private:
    using Sheet = std::vector<DrawOp>;

    void writePdf(const std::vector<Sheet>& sheets);
    void printSheets(const std::vector<Sheet>& sheets);

    Dialogs::PrintChoice target_;
    std::unique_ptr<QPrinter> printer_; // for a printer target only
    QString documentName_;
    // The current document's sheets; the last is drawn on.
    std::vector<Sheet> sheets_{1};
    std::vector<Sheet> pdfPages_;
    int sent_ = 0;
};
