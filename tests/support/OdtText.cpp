#include "OdtText.h"

#include "ZipEntry.h"

#include <QRegularExpression>

OdtText::OdtText(const QString& file)
    : file_(file), content_(QString::fromUtf8(zipEntry(file, QStringLiteral("content.xml"))))
{
    static const QRegularExpression paragraph(QStringLiteral("<text:p[^>]*?(?:/>|>([\\s\\S]*?)</text:p>)"));
    static const QRegularExpression picture(QStringLiteral("xlink:href=\"([^\"]+)\""));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    for (auto it = paragraph.globalMatch(content_); it.hasNext();) {
        const QString inner = it.next().captured(1);
        const auto match = picture.match(inner);
        if (match.hasMatch()) {
            paragraphs_ << QStringLiteral("<picture>");
            pictures_ << match.captured(1);
        } else {
            paragraphs_ << QString(inner).remove(tag).trimmed();
        }
    }
    while (!paragraphs_.isEmpty() && paragraphs_.last().isEmpty())
        paragraphs_.removeLast();
}

QImage OdtText::picture(qsizetype i) const
{
    return QImage::fromData(zipEntry(file_, pictures_.value(i)));
}
