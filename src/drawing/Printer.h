#pragma once

#include "Device.h"
#include "Dialogs.h"

#include <memory>
#include <vector>

class QPrinter;

// The printer: an A4 sheet in landscape. What is drawn is kept as the page
// of the current document and sent only by EndDoc, one page per document;
// KillDoc drops it. The target is a printer by its name (its printable
// area is the drawing surface) or a PDF file (the whole sheet, no margins),
// which holds every document the device has sent, one page each.
class Printer : public Device {
public:
    explicit Printer(const Dialogs::PrintChoice& target);
    ~Printer() override;

    Kind kind() const override { return Kind::Printer; }
    QString name() const override { return QStringLiteral("Printer"); }
    double dotsPerInch() const override;
    Length scaleWidth() const override;
    Length scaleHeight() const override;

    // Sends the page drawn since the last EndDoc or KillDoc as a document of
    // its own. A page with nothing on it sends nothing. A target that can't
    // be written is a run-time error, and the page stays unsent.
    void EndDoc();
    // Drops the page drawn since the last EndDoc or KillDoc.
    void KillDoc();

    // Documents sent so far.
    int documents() const { return sent_; }

protected:
    void draw(const DrawOp& op) override { page_.push_back(op); }

private:
    void writePdf(const std::vector<DrawOp>& page);
    void printPage(const std::vector<DrawOp>& page);

    Dialogs::PrintChoice target_;
    std::unique_ptr<QPrinter> printer_; // for a printer target only
    std::vector<DrawOp> page_;
    std::vector<std::vector<DrawOp>> pdfPages_;
    int sent_ = 0;
};
