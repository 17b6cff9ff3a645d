#pragma once

#include "ConsoleContext.h"
#include "Connection.h"
#include "Dialogs.h"

#include <QFile>
#include <QTemporaryDir>

// A work copy made from the template in a temporary folder, installed as the
// run's project database with the test drivers' run context.
class BenchProject : public Dialogs {
public:
    BenchProject()
    {
        const QString path = dir_.filePath(QStringLiteral("OXA.mdb"));
        QFile::copy(QStringLiteral(OXA_TEMPLATE_DB), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        cnn_.open(path);
        RunContext::install(&context_);
        Dialogs::install(this);
    }
    ~BenchProject() override
    {
        RunContext::install(nullptr);
        Dialogs::install(nullptr);
    }

    // A benchmark meets no box; should one come, it is answered at once.
    Result showMsgBox(const QString&, Buttons, Icon, const QString&) override { return OK; }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QColor> chooseColor(const QString&, const QColor&) override { return std::nullopt; }
    std::optional<PrintChoice> choosePrinter(const QString&, int, int, int, const std::optional<PrintChoice>&) override
    {
        return std::nullopt;
    }
    int exec(QDialog&) override { return 0; } // rejected: nothing here has a form to fill

    Connection* cnnX() { return &cnn_; }

private:
    QTemporaryDir dir_;
    Connection cnn_;
    ConsoleContext context_{cnn_};
};

