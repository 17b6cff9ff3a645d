#pragma once

#include <QByteArray>
#include <QTemporaryDir>

// For a test program's run, the user's configuration, data, cache and state
// folders lie in a temporary folder: what Qt keeps of its own (the file
// dialog's last folder in QtProject.conf) and anything else a test writes
// there never reaches the user's own. Made before the application object,
// whose first use of these folders fixes them.
class TemporaryUserFolders {
public:
    TemporaryUserFolders()
    {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            qputenv(name, dir_.filePath(QString::fromLatin1(name)).toLocal8Bit());
    }

private:
    QTemporaryDir dir_;
};
