#include "RuntimeError.h"

RuntimeError::RuntimeError(long number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number), description_(description)
{
}

RuntimeError RuntimeError::standard(long number)
{
    switch (number) {
    case InvalidCall:
        return {number, QStringLiteral("Ungültiger Prozeduraufruf oder ungültiges Argument")};
    case Overflow:
        return {number, QStringLiteral("Überlauf")};
    case OutOfMemory:
        return {number, QStringLiteral("Nicht genügend Speicher")};
    case Subscript:
        return {number, QStringLiteral("Index außerhalb des gültigen Bereichs")};
    case DivisionByZero:
        return {number, QStringLiteral("Division durch Null")};
    case TypeMismatch:
        return {number, QStringLiteral("Typen unverträglich")};
    case InvalidUseOfNull:
        return {number, QStringLiteral("Unzulässige Verwendung von Null")};
    default:
        return {number, QStringLiteral("Anwendungs- oder objektdefinierter Fehler")};
    }
}
