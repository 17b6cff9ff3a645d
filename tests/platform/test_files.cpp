#include "Files.h"
#include "RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

QByteArray read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The folder's entries in name order, as one text that reads well in a failure.
std::string entries(const QString& folder)
{
    const QDir dir(folder);
    return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name).join(u' ').toStdString();
}

long errorNumber(const QString& source, const QString& target, QString* description = nullptr)
{
    try {
        files::replaceCopy(source, target);
    } catch (const RuntimeError& error) {
        if (description)
            *description = error.description();
        return error.number();
    }
    return 0;
}

} // namespace

TEST(Files, FindCaseInsensitivePrefersTheExactName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"Wand.mdb", "wand.MDB", "Müller.mdb", "ARCHIV.mdb"})
        write(dir.filePath(QString::fromUtf8(name)), "x");

    struct Case {
        const char* asked;
        const char* found;   // empty: none
    };
    const Case cases[] = {
        {"Wand.mdb", "Wand.mdb"},
        {"wand.MDB", "wand.MDB"},
        {"archiv.MDB", "ARCHIV.mdb"},
        {"MÜLLER.MDB", "Müller.mdb"},
        {"VORGABE.mdb", ""},
    };
    for (const Case& c : cases) {
        const QString found = files::findCaseInsensitive(dir.path(), QString::fromUtf8(c.asked));
        const QString expected = *c.found ? dir.filePath(QString::fromUtf8(c.found)) : QString();
        EXPECT_EQ(found, expected) << c.asked;
    }
}

TEST(Files, ReplaceCopyReplacesTheTargetAndLeavesNoTemporaryFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("OXA.mdb"));
    const QString target = dir.filePath(QStringLiteral("WAND.mdb"));
    const QByteArray content(3 << 20, 'a');   // more than one chunk
    write(source, content);
    write(target, "old contents, longer than nothing");

    files::replaceCopy(source, target);

    EXPECT_EQ(read(target), content);
    EXPECT_EQ(read(source), content);
    EXPECT_EQ(entries(dir.path()), "OXA.mdb WAND.mdb");
}

TEST(Files, ReplaceCopyFailuresKeepTheTargetAndNameThePath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("OXA.mdb"));
    const QString target = dir.filePath(QStringLiteral("WAND.mdb"));
    write(source, "new");
    write(target, "old");
    QString description;

    const QString missingSource = dir.filePath(QStringLiteral("FEHLT.mdb"));
    EXPECT_EQ(errorNumber(missingSource, target, &description), RuntimeError::FileNotFound);
    EXPECT_TRUE(description.contains(missingSource)) << description.toStdString();
    EXPECT_EQ(read(target), "old");

    const QString missingFolder = dir.filePath(QStringLiteral("fehlt"));
    EXPECT_EQ(errorNumber(source, missingFolder + QStringLiteral("/WAND.mdb"), &description),
              RuntimeError::PathNotFound);
    EXPECT_TRUE(description.contains(missingFolder)) << description.toStdString();

    // A folder where the target should be: the copy itself fails.
    const QString folderInTheWay = dir.filePath(QStringLiteral("ORDNER"));
    ASSERT_TRUE(QDir().mkdir(folderInTheWay));
    EXPECT_EQ(errorNumber(source, folderInTheWay, &description), 75);
    EXPECT_TRUE(description.contains(folderInTheWay)) << description.toStdString();

    EXPECT_EQ(entries(dir.path()), "ORDNER OXA.mdb WAND.mdb");
    EXPECT_EQ(read(target), "old");
}

TEST(Files, PathsJoinAndSplitWithSingleSlashes)
{
    EXPECT_EQ(files::joinPath({QStringLiteral("/home/a/"), QStringLiteral("Projekte"), QStringLiteral("WAND.mdb")}),
              QStringLiteral("/home/a/Projekte/WAND.mdb"));
    EXPECT_EQ(files::joinPath({QStringLiteral("/build/bin"), QStringLiteral("/OXA.mdb")}),
              QStringLiteral("/build/bin/OXA.mdb"));
    EXPECT_EQ(files::parentFolder(QStringLiteral("/build/bin/")), QStringLiteral("/build"));
    EXPECT_EQ(files::parentFolder(QStringLiteral("/home/a/WAND.mdb")), QStringLiteral("/home/a"));
}
