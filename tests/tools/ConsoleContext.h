#pragma once

#include "Connection.h"
#include "RunContext.h"

#include <QCoreApplication>

// The run context of a test driver: the project database it was given as
// the work copy, German settings (English ones where asked), and a progress
// bar nobody sees.
class ConsoleContext : public RunContext {
public:
    explicit ConsoleContext(Connection& cnn, bool english = false) : cnn_(cnn), english_(english) {}
    Connection* cnnX() override { return &cnn_; }
    Connection* cnnX_V() override { return nullptr; }
    QString PROJEKT() const override { return {}; }
    QString PROJEKTSPFAD() const override { return {}; }
    QString BEARBEITER() const override { return {}; }
    std::int16_t SPRACHE() const override { return english_ ? 1 : 3; }
    QString DEZIMALPUNKT() const override { return english_ ? QStringLiteral(".") : QStringLiteral(","); }
    QString BENUTZER() const override { return {}; }
    QString programFolder() const override { return QCoreApplication::applicationDirPath(); }
    void setProgress(int) override {}
    void showProgress(bool) override {}
    bool busySwitch() const override { return busy_; }
    void setBusySwitch(bool value) override { busy_ = value; }

private:
    Connection& cnn_;
    bool english_;
    bool busy_ = true;
};
