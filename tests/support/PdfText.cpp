#include "PdfText.h"

#include <QProcess>
#include <QStringList>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

PdfText::PdfText(const QString& file)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext could not read " << file.toStdString() << ": "
                      << pdftotext.readAllStandardError().toStdString();
        return;
    }
    QXmlStreamReader xml(pdftotext.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            pages_.push_back({a.value(QLatin1String("width")).toDouble(), a.value(QLatin1String("height")).toDouble()});
        } else if (xml.name() == QLatin1String("word")) {
            Word word;
            word.page = static_cast<int>(pages_.size()) - 1;
            word.left = a.value(QLatin1String("xMin")).toDouble();
            word.top = a.value(QLatin1String("yMin")).toDouble();
            word.right = a.value(QLatin1String("xMax")).toDouble();
            word.bottom = a.value(QLatin1String("yMax")).toDouble();
            word.text = xml.readElementText();
            words_.push_back(word);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

const PdfText::Word* PdfText::find(const QString& text) const
{
    for (const Word& word : words_)
        if (word.text == text)
            return &word;
    return nullptr;
}

std::optional<QString> PdfText::title(const QString& file)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {file});
    if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitCode() != 0) {
        ADD_FAILURE() << "pdfinfo could not read " << file.toStdString() << ": "
                      << pdfinfo.readAllStandardError().toStdString();
        return std::nullopt;
    }
    // A line of its own, "Title:" and the title; an empty title leaves the
    // line without one rather than taking the next line's.
    const QStringList zeilen = QString::fromUtf8(pdfinfo.readAllStandardOutput()).split(u'\n');
    for (const QString& zeile : zeilen) {
        if (!zeile.startsWith(QLatin1String("Title:")))
            continue;
        const QString titel = zeile.mid(6).trimmed();
        return titel.isEmpty() ? std::nullopt : std::optional<QString>(titel);
    }
    return std::nullopt;
}
