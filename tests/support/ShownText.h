#pragma once

#include <QString>
#include <QTextDocument>

// A text as Qt shows it in a label or tool tip of the given format: markup
// rendered, so that a test reads what the user reads. A tool tip reads a
// text that looks like markup as markup; the line breaks of markup come
// back as line feeds.
inline QString shownText(const QString& text, Qt::TextFormat format = Qt::AutoText)
{
    const bool markup = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    if (!markup)
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText().replace(QChar::LineSeparator, u'\n');
}
