#include "QtDialogs.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QtDialogs dialogs;
    Dialogs::install(&dialogs);
    // The main window takes over from here once it exists; until then the
    // program starts and ends without a window.
    const int result = 0;
    Dialogs::install(nullptr);
    return result;
}
