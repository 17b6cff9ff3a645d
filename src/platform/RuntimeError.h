#pragma once

#include <QString>
#include <stdexcept>

// A run-time error as the error box shows it: the number the user can quote
// and a description. Layers throw it; trapped members catch it and show the
// error box.
class RuntimeError : public std::runtime_error {
public:
    // The numbers users know from the error box.
    enum Number : long {
        InvalidCall = 5,
        Overflow = 6,
        OutOfMemory = 7,
        Subscript = 9,
        DivisionByZero = 11,
        TypeMismatch = 13,
        InvalidUseOfNull = 94,
        FileNotFound = 53,
        PathFileAccess = 75,
        PathNotFound = 76,
        NotAControlArray = 343,
        InvalidPropertyValue = 380,
        // Database errors keep the numbers of the database engine's error box.
        DbUnspecified = -2147467259,     // cannot open, damaged file, rejected query
        DbTypeMismatch = -2147217913,    // value does not fit the column's type
        DbFieldTooLong = -2147217887,    // text longer than the column allows
        DbNoCurrentRecord = -2147217885, // EOF/BOF or a deleted row
        DbUnknownName = -2147217904,     // table or column that does not exist
        DbClosed = -2147217842,          // operation on a closed recordset or connection
    };

    RuntimeError(long number, const QString& description);
    // An error of one of the language's own numbers (5, 6, 7, 9, 11, 13, 94)
    // with the description users know for it.
    static RuntimeError standard(long number);

    long number() const { return number_; }
    const QString& description() const { return description_; }

private:
    long number_;
    QString description_;
};
