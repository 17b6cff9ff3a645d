#pragma once

#include "Connection.h"
#include "LocaleTest.h"
#include "Recordset.h"
#include "ScriptedDialogs.h"
#include "TempDatabase.h"
#include "TestRunContext.h"

#include <QStringList>

// A test on a project database of its own: a copy of the template with the
// rows the test lays out, open as the work copy of a run context, with
// scripted dialogs and a German user locale.
class ProjectFixture : public LocaleTest {
protected:
    void SetUp() override
    {
        LocaleTest::SetUp();
        vb::setUserLocale(german);
        cnn.open(db.path());
        context.connectionX = &cnn;
    }

    // The values of the first column of a query, in row order, as texts;
    // Null shows as "<Null>".
    QStringList column(const QString& sql)
    {
        QStringList values;
        Recordset rs(cnn, sql);
        for (; !rs.eof(); rs.MoveNext())
            values << (rs.value(0).isNull() ? QStringLiteral("<Null>") : rs.value(0).toString());
        return values;
    }

    // Every row of a query, its values joined by ':'; Null shows as "<Null>".
    QStringList rows(const QString& sql)
    {
        QStringList result;
        Recordset rs(cnn, sql);
        for (; !rs.eof(); rs.MoveNext()) {
            QStringList values;
            for (int i = 0; i < rs.fieldCount(); ++i)
                values << (rs.value(i).isNull() ? QStringLiteral("<Null>") : rs.value(i).toString());
            result << values.join(u':');
        }
        return result;
    }

    TempDatabase db;
    Connection cnn;
    TestRunContext context;
    ScriptedDialogs dialogs;
};
