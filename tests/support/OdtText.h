#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The paragraphs of an OpenDocument text file in order, as its content.xml
// holds them: each paragraph's text without its markup, or "<picture>" for
// a paragraph that holds a picture, whose file in the archive is the next
// of pictures(). Empty paragraphs at the end are left out. A file that
// can't be unpacked fails the running test.
class OdtText {
public:
    explicit OdtText(const QString& file);

    const QString& content() const { return content_; }
    const QStringList& paragraphs() const { return paragraphs_; }
    const QStringList& pictures() const { return pictures_; }
    // Picture i of pictures(), read from the archive.
    QImage picture(qsizetype i) const;

private:
    QString file_;
    QString content_;
    QStringList paragraphs_;
    QStringList pictures_;
};
