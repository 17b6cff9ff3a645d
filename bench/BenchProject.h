#pragma once

#include "Connection.h"
#include "Dialogs.h"
#include "RunContext.h"

#include <QFile>
#include <QTemporaryDir>

// A work copy made from the template in a temporary folder, installed as the
// run's project database.
class BenchProject : public RunContext, public Dialogs {
public:
    BenchProject()
    {
        const QString path = dir_.filePath(QStringLiteral("OXA.mdb"));
        QFile::copy(QStringLiteral(OXA_TEMPLATE_DB), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        cnn_.open(path);
        RunContext::install(this);
        Dialogs::install(this);
    }
    ~BenchProject() override
    {
        RunContext::install(nullptr);
        Dialogs::install(nullptr);
    }

    Connection* cnnX() override { return &cnn_; }
    Connection* cnnX_V() override { return nullptr; }
    QString PROJEKT() const override { return {}; }
    QString PROJEKTSPFAD() const override { return {}; }
    QString BEARBEITER() const override { return {}; }
    std::int16_t SPRACHE() const override { return 3; }
    QString DEZIMALPUNKT() const override { return QStringLiteral(","); }
    QString BENUTZER() const override { return {}; }
    QString programFolder() const override { return QStringLiteral(OXA_TEMPLATE_DB); }
    void setProgress(int) override {}
    void showProgress(bool) override {}
    bool busySwitch() const override { return true; }
    void setBusySwitch(bool) override {}

    // A benchmark meets no box; should one come, it is answered at once.
    Result msgBox(const QString&, Buttons, Icon, const QString&) override { return OK; }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> openFile(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> saveFile(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> chooseFolder(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QColor> chooseColor(const QString&, const QColor&) override { return std::nullopt; }
    std::optional<PrintChoice> choosePrinter(const QString&, int, int) override { return std::nullopt; }
    int exec(QDialog&) override { return 0; } // rejected: nothing here has a form to fill

private:
    QTemporaryDir dir_;
    Connection cnn_;
};

