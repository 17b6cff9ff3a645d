#include "TemporaryUserFolders.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Tests never need a display; the offscreen platform keeps them headless
    // even when run by hand from a desktop session.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const TemporaryUserFolders userFolders;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
