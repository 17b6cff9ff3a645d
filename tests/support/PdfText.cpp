#include "PdfText.h"

#include <QProcess>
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
