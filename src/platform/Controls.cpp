/*
 * Converts the form controls' properties between Qt widgets and the numbers the program uses for
 * them. Each setter checks the value first and raises an InvalidPropertyValue error for one the
 * control can't take. A control's array number is kept as a dynamic Qt property, so any QObject
 * can carry one.
 */
#include "Controls.h"

#include "RuntimeError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QVariant>

namespace controls {

namespace {

// Shared by every setter, so that a refused value reaches the caller's error trap as a run-time
// error carrying the value.
[[noreturn]] void invalidValue(int value)
{
    throw RuntimeError(RuntimeError::InvalidPropertyValue, QStringLiteral("Ungültiger Eigenschaftswert (%1)").arg(value));
}

const char* const kIndexProperty = "Index";

} // namespace

std::int16_t checkValue(const QCheckBox& box)
{
    switch (box.checkState()) {
    case Qt::Unchecked:
        return 0;
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    }
    // Reached only for a state outside the enum, which reads as off.
    return 0;
}

void setCheckValue(QCheckBox& box, int value)
{
    switch (value) {
    case 0:
        box.setCheckState(Qt::Unchecked);
        break;
    case 1:
        box.setCheckState(Qt::Checked);
        break;
    case 2:
        // Greyed (2) makes the box tristate first; nothing here makes it two-state again when 0 or
        // 1 is set later.
        box.setTristate(true);
        box.setCheckState(Qt::PartiallyChecked);
        break;
    default:
        invalidValue(value);
    }
}

int listIndex(const QComboBox& box)
{
    return box.currentIndex();
}

void setListIndex(QComboBox& box, int index)
{
    // -1 clears the selection; for three entries, -1 to 2 pass and 3 raises.
    if (index < -1 || index >= box.count())
        invalidValue(index);
    box.setCurrentIndex(index);
}

int listIndex(const QListWidget& list)
{
    return list.currentRow();
}

void setListIndex(QListWidget& list, int index)
{
    if (index < -1 || index >= list.count())
        invalidValue(index);
    list.setCurrentRow(index);
}

QString listEntry(const QComboBox& box, int index)
{
    // Unlike the setters, an index out of range gives an empty text instead of an error.
    return index >= 0 && index < box.count() ? box.itemText(index) : QString();
}

QString listEntry(const QListWidget& list, int index)
{
    return index >= 0 && index < list.count() ? list.item(index)->text() : QString();
}

bool isDropDownList(const QComboBox& box)
{
    return !box.isEditable();
}

int controlIndex(const QObject& control)
{
    const QVariant index = control.property(kIndexProperty);
    // A control gets "Index" only through a property set on it, such as setControlIndex, so
    // without one the QVariant is invalid.
    if (!index.isValid())
        throw RuntimeError(RuntimeError::NotAControlArray,
                           QStringLiteral("Das Steuerelement %1 gehört zu keinem Steuerelementfeld.")
                               .arg(control.objectName()));
    return index.toInt();
}

void setControlIndex(QObject& control, int index)
{
    control.setProperty(kIndexProperty, index);
}

QString asTyped(const QString& name)
{
    // Works on a copy, so "A&B" becomes "A&&B" and the caller's name is unchanged.
    return QString(name).replace(u'&', QStringLiteral("&&"));
}

} // namespace controls
