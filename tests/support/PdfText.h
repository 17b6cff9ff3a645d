#pragma once

#include <QString>
#include <optional>
#include <vector>

// The pages and words of a PDF file as pdftotext lays them out: every word
// with its box in points from the top left corner of its page.
class PdfText {
public:
    struct Page {
        double width = 0;
        double height = 0;
    };
    struct Word {
        QString text;
        int page = 0;
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };

    // Reads the file; a file pdftotext can't read fails the running test.
    explicit PdfText(const QString& file);

    const std::vector<Page>& pages() const { return pages_; }
    const std::vector<Word>& words() const { return words_; }
    // The first word of that text, or null.
    const Word* find(const QString& text) const;

    // The title the file bears, as pdfinfo reads it; none when it bears
    // none or an empty one. A file pdfinfo can't read fails the running
    // test.
    static std::optional<QString> title(const QString& file);

private:
    std::vector<Page> pages_;
    std::vector<Word> words_;
};
