#include "DocumentRecorder.h"

#include <QDesktopServices>
#include <QUrl>

DocumentRecorder::DocumentRecorder()
{
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

DocumentRecorder::~DocumentRecorder()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void DocumentRecorder::open(const QUrl& url)
{
    opened << url.toLocalFile();
}
