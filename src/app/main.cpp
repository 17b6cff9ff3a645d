#include "QtDialogs.h"
#include "frmMAIN.h"

#include <QApplication>
#include <QSocketNotifier>
#include <csignal>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A termination request arrives as a signal; the handler only passes it on
// to the event loop, where the main window closes in order once the running
// command, if any, is over.
int terminationSockets[2] = {-1, -1};

void onTermination(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(terminationSockets[0], &byte, 1);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The main window decides when the program ends: a refused closing
    // keeps it running.
    app.setQuitOnLastWindowClosed(false);
    QtDialogs dialogs;
    Dialogs::install(&dialogs);

    int result = 0;
    {
        frmMAIN frm;
        QObject::connect(&frm, &frmMAIN::programEnded, &app, &QCoreApplication::quit, Qt::QueuedConnection);

        std::unique_ptr<QSocketNotifier> termination;
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, terminationSockets) == 0) {
            termination = std::make_unique<QSocketNotifier>(terminationSockets[1], QSocketNotifier::Read);
            QObject::connect(termination.get(), &QSocketNotifier::activated, &frm, [&frm] {
                char byte = 0;
                [[maybe_unused]] const ssize_t got = ::read(terminationSockets[1], &byte, 1);
                frm.closeFor(frmMAIN::vbAppTaskManager);
            });
            struct sigaction action {};
            action.sa_handler = onTermination;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESTART;
            sigaction(SIGTERM, &action, nullptr);
        }

        frm.Form_Load();
        if (frm.ended()) {
            result = 1;
        } else {
            result = app.exec();
            // The event loop ends without the window's own closing when the
            // desktop session ends.
            if (!frm.ended())
                frm.closeFor(frmMAIN::vbAppWindows);
        }
        signal(SIGTERM, SIG_DFL);
    }
    Dialogs::install(nullptr);
    return result;
}
