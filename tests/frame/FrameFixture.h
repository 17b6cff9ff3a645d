#pragma once

#include "Connection.h"
#include "DatabaseFaults.h"
#include "Environment.h"
#include "LocaleTest.h"
#include "Recordset.h"
#include "ScriptedDialogs.h"
#include "Settings.h"
#include "Wait.h"
#include "frmAUSWAHL.h"
#include "frmMAIN.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <utility>

// Scripted dialogs during whose next message box the window system's
// events come in, as they do in a real box's event loop.
class DialogsLettingEventsIn : public ScriptedDialogs {
public:
    std::function<void()> whileNextBoxShown;

protected:
    Result showMsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title) override
    {
        if (whileNextBoxShown)
            std::exchange(whileNextBoxShown, {})();
        return ScriptedDialogs::showMsgBox(text, buttons, icon, title);
    }
};

// A run as the frame program prepares it, in a temporary folder of its own:
//   prog/                      the program folder with the template and the installation file
//   datenbank/ARCHIV.mdb       the hand-off row of the current user, PROG "MONTRAX"
//   datenbank/VORGABE.mdb
//   projekte/PRJ1/OXA.mdb      the project, one active data set BSP1
//   config/MONTRAX/MONTRAX.ini the setting "Datenbankpfad"
// The work copy goes to BENUTZER/<user>/OXA.mdb beside the program folder.
class FrameFixture : public LocaleTest {
public:
    void SetUp() override
    {
        LocaleTest::SetUp();
        vb::setUserLocale(german);
        Wait::setScale(0);
        ASSERT_TRUE(dir.isValid());
        root = dir.path();
        program = root + QStringLiteral("/prog");
        databases = root + QStringLiteral("/datenbank");
        projects = root + QStringLiteral("/projekte");
        user = environment::userName();
        QDir().mkpath(program);
        QDir().mkpath(databases);
        QDir().mkpath(projects + QStringLiteral("/PRJ1"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(OXA_TEMPLATE_DB), program + QStringLiteral("/OXA.mdb")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(OXA_BIN_DIR "/oxa-installation.ini"),
                                program + QStringLiteral("/oxa-installation.ini")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(OXA_TEMPLATE_DB), projectDatabase()));
        QFile::setPermissions(projectDatabase(), QFile::ReadOwner | QFile::WriteOwner);
        run(projectDatabase(), "INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (1, 'BSP1', 'Stützwand', 1);");
        runScript(archive(), "archiv.sql");
        runScript(databases + QStringLiteral("/VORGABE.mdb"), "vorgabe.sql");
        run(archive(), QStringLiteral("INSERT INTO ADMIN VALUES ('%1', 'MONTRAX', '%2', 'PRJ1', 'ING. MUSTER');")
                           .arg(user, projects)
                           .toUtf8());

        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root + QStringLiteral("/config"));
        settings::setValue(QStringLiteral("MONTRAX"), QStringLiteral("Extras"), QStringLiteral("Datenbankpfad"),
                           databases);
    }

    void TearDown() override
    {
        frm.reset();
        LocaleTest::TearDown();
    }

    // Starts the main window on the prepared run.
    frmMAIN& start(const QString& programFolder = {})
    {
        frm = std::make_unique<frmMAIN>(programFolder.isEmpty() ? program : programFolder);
        frm->Form_Load();
        return *frm;
    }

    // A run whose work copy holds a data set the project lacks: the work
    // copy of an interrupted run, kept with Yes.
    frmMAIN& startChanged()
    {
        QDir().mkpath(QFileInfo(workCopy()).path());
        EXPECT_TRUE(QFile::copy(projectDatabase(), workCopy()));
        run(workCopy(), "INSERT INTO E1 (ID, KEN, AKT) VALUES (2, 'NEU', 0);");
        dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("unterbrochen"));
        frmMAIN& main = start();
        EXPECT_FALSE(main.ended());
        return main;
    }

    // Gives the event loop its turns: what waits for the end of a command
    // (an end request, held clicks) runs now.
    static void runEventLoop()
    {
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
    }

    // Answers the choice dialog: chooses the data set key and presses OK,
    // or closes the dialog with Abbrechen when key is empty.
    void answerChoice(const QString& expectedTitle, const QString& key)
    {
        dialogs.expectForm([expectedTitle, key](QDialog& form) {
            auto& box = dynamic_cast<frmAUSWAHL&>(form);
            EXPECT_EQ(box.windowTitle(), expectedTitle);
            if (key.isEmpty()) {
                box.cmdABBRECHEN->click();
                return box.result();
            }
            const auto items = box.lstKEN->findItems(key, Qt::MatchExactly);
            EXPECT_EQ(items.size(), 1) << key.toStdString();
            if (!items.isEmpty())
                box.lstKEN->setCurrentItem(items.first());
            box.cmdOK->click();
            return box.result();
        });
    }

    // Closes the run, answering every box with its first button; whether
    // the question to save the project came tells whether it was marked
    // changed.
    bool closeAskedToSave(frmMAIN& main)
    {
        dialogs.answerAllWithOk();
        const std::size_t before = dialogs.shown.size();
        main.close();
        for (std::size_t i = before; i < dialogs.shown.size(); ++i)
            if (dialogs.shown[i].text.contains(QStringLiteral("Änderungen in Projekt")))
                return true;
        return false;
    }

    QString archive() const { return databases + QStringLiteral("/ARCHIV.mdb"); }
    QString projectDatabase() const { return projects + QStringLiteral("/PRJ1/OXA.mdb"); }
    QString workCopy() const { return root + QStringLiteral("/BENUTZER/") + user + QStringLiteral("/OXA.mdb"); }

    // The lock a run holds beside its work copy.
    QString runLock() const { return workCopy() + QStringLiteral(".lock"); }

    // PROG of the user's hand-off row.
    QString prog() const { return scalar(archive(), QStringLiteral("SELECT PROG FROM ADMIN")); }

    // The first value of a query on a database file, as text.
    static QString scalar(const QString& path, const QString& sql)
    {
        Connection cnn(path);
        Recordset rs(cnn, sql);
        return rs.eof() ? QStringLiteral("<none>") : rs.value(0).text();
    }

    // The data-set names of a database file, in name order.
    static QString names(const QString& path)
    {
        Connection cnn(path);
        Recordset rs(cnn, QStringLiteral("SELECT KEN FROM E1 ORDER BY KEN"));
        QStringList list;
        for (; !rs.eof(); rs.MoveNext())
            list << rs.value(0).text();
        return list.join(u',');
    }

    static QByteArray digest(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }

    static void run(const QString& path, const QByteArray& sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error);
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }

    static void runScript(const QString& path, const char* schema)
    {
        QFile file(QStringLiteral(OXA_SOURCE_DIR "/resources/") + QString::fromLatin1(schema));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        run(path, file.readAll());
    }

    // A frame program that notes, when it starts, what PROG of the hand-off
    // row reads at that moment.
    QString fakeFrameProgram()
    {
        const QString marker = root + QStringLiteral("/frame-started");
        QFile script(root + QStringLiteral("/MONTRAX.exe"));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nsqlite3 '%1' 'SELECT PROG FROM ADMIN' > '%2.new' && mv '%2.new' '%2'\n")
                         .arg(archive(), marker)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return marker;
    }

    // The marker's text once the frame program wrote it; empty when it did
    // not start within a few seconds.
    static QString waitForMarker(const QString& marker, int ms = 5000)
    {
        const QDeadlineTimer deadline(ms);
        while (!QFileInfo::exists(marker) && !deadline.hasExpired())
            QThread::msleep(20);
        QFile file(marker);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    }

    QTemporaryDir dir;
    QString root;
    QString program;
    QString databases;
    QString projects;
    QString user;
    ScriptedDialogs dialogs;
    std::unique_ptr<frmMAIN> frm;
};
