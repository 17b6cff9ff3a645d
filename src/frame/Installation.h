#pragma once

#include <QString>
#include <cstdint>

// What one installation of the program says about itself: the maker's
// address block, the family's name, the version line, the rights notice,
// the developer credit and the pictures. They live in the file
// oxa-installation.ini beside the program, so that another maker's build
// changes no code.
class Installation {
public:
    // The file's name in the program folder.
    static QString fileName();

    // The value of "section/key"; empty when the file or the key is missing.
    static QString text(const QString& key);
    // A value kept in a German and an English form ("key_DE", "key_EN"),
    // chosen by the language of the run: 1 English, 3 German, empty for any
    // other language.
    static QString text(const QString& key, std::int16_t SPRACHE);
    // The picture file the value names, relative to the program folder;
    // empty when none is named or the file is missing.
    static QString picturePath(const QString& key);
};
