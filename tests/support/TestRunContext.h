#pragma once

#include "RunContext.h"

#include <vector>

// A run context whose values the test sets directly. Installs itself for
// its lifetime and records what the code under test did to the progress bar
// and the busy switch.
class TestRunContext : public RunContext {
public:
    TestRunContext();
    ~TestRunContext() override;
    TestRunContext(const TestRunContext&) = delete;
    TestRunContext& operator=(const TestRunContext&) = delete;

    Connection* connectionX = nullptr;
    Connection* connectionX_V = nullptr;
    QString projekt;
    QString projektspfad;
    QString bearbeiter;
    std::int16_t sprache = 3;
    QString dezimalpunkt = QStringLiteral(",");
    QString benutzer;
    QString folder = QStringLiteral(OXA_BIN_DIR);
    std::vector<int> progress;   // every value set, in order
    bool progressVisible = false;
    bool busy = true;

    Connection* cnnX() override { return connectionX; }
    Connection* cnnX_V() override { return connectionX_V; }
    QString PROJEKT() const override { return projekt; }
    QString PROJEKTSPFAD() const override { return projektspfad; }
    QString BEARBEITER() const override { return bearbeiter; }
    std::int16_t SPRACHE() const override { return sprache; }
    QString DEZIMALPUNKT() const override { return dezimalpunkt; }
    QString BENUTZER() const override { return benutzer; }
    QString programFolder() const override { return folder; }
    void setProgress(int value) override { progress.push_back(value); }
    void showProgress(bool visible) override { progressVisible = visible; }
    bool busySwitch() const override { return busy; }
    void setBusySwitch(bool value) override { busy = value; }

private:
    RunContext* previous_;
};
