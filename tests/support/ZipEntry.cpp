#include "ZipEntry.h"

#include <QProcess>
#include <gtest/gtest.h>

QByteArray zipEntry(const QString& archive, const QString& entry)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archive, entry});
    if (!unzip.waitForFinished(10000) || unzip.exitStatus() != QProcess::NormalExit || unzip.exitCode() != 0) {
        ADD_FAILURE() << "unzip could not unpack " << entry.toStdString() << " from " << archive.toStdString()
                      << ": " << unzip.errorString().toStdString() << unzip.readAllStandardError().toStdString();
        return {};
    }
    return unzip.readAllStandardOutput();
}
