#pragma once

#include <QLabel>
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

// A caption as a control that reads an "&" as the mark of its shortcut key
// shows it: the mark gone, the key after it underlined instead, and "&&"
// as one "&".
inline QString shownCaption(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i)
        if (caption[i] != u'&' || ++i < caption.size())
            shown += caption[i];
    return shown;
}

// What a label shows of its text: with a buddy, a caption of it.
inline QString shownText(const QLabel& label)
{
    const QString text = shownText(label.text(), label.textFormat());
    return label.buddy() ? shownCaption(text) : text;
}
