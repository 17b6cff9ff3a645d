#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <variant>

// A value as the program's variables hold it: empty (never assigned), Null
// (from the database), or one of the scalar types. Conversions follow the
// rules users see in the program: numbers from text are read in the user's
// locale, whole-number conversions round halves to even and refuse values
// out of range with run-time error 6, Null refuses conversion with error 94.
class Variant {
public:
    enum class Type { Empty, Null, Boolean, Integer, Long, Single, Double, String, Date };

    struct NullTag {};
    static constexpr NullTag Null{};

    Variant() = default;
    Variant(NullTag) : value_(NullTag{}) {}
    Variant(bool v) : value_(v) {}
    Variant(std::int16_t v) : value_(v) {}
    Variant(int v) : value_(static_cast<std::int32_t>(v)) {}
    Variant(float v) : value_(v) {}
    Variant(double v) : value_(v) {}
    Variant(const QString& v) : value_(v) {}
    Variant(const char* v) : value_(QString::fromUtf8(v)) {}
    Variant(const QDateTime& v) : value_(v) {}

    Type type() const;
    bool isEmpty() const { return type() == Type::Empty; }
    bool isNull() const { return type() == Type::Null; }
    bool isString() const { return type() == Type::String; }
    // Boolean, Integer, Long, Single or Double.
    bool isNumber() const;

    // Conversions with VB's rules (CBool, CInt, CLng, CSng, CDbl, CStr).
    // Empty converts to 0, False or "". Text is read in the user's locale.
    bool toBool() const;
    std::int16_t toInt() const;
    std::int32_t toLong() const;
    float toSingle() const;
    double toDouble() const;
    QString toString() const;
    QDateTime toDate() const;

    // The value as a message shows it: Empty and Null show as nothing.
    QString text() const;

    // Same type and same value; Null equals Null.
    bool operator==(const Variant& other) const;

private:
    std::variant<std::monostate, NullTag, bool, std::int16_t, std::int32_t, float, double, QString, QDateTime> value_;
};
