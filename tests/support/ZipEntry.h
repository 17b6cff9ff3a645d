#pragma once

#include <QByteArray>
#include <QString>

// One entry of a zip archive (an OpenDocument file), unpacked by the unzip
// tool that the set-up installs; a failure to unpack fails the test.
QByteArray zipEntry(const QString& archive, const QString& entry);
