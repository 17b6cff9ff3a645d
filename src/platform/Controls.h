#pragma once

#include <QString>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QListWidget;
class QObject;

// The properties of the form controls as the program addresses them: a
// check box's Value (0 off, 1 on, 2 greyed), a list's ListIndex (-1 for no
// entry), a combo box's style, a control's number within its control array.
// A value a control can't take is refused with run-time error 380, as the
// controls did, so that the caller's error trap sees it.
namespace controls {

std::int16_t checkValue(const QCheckBox& box);
void setCheckValue(QCheckBox& box, int value);

int listIndex(const QComboBox& box);
void setListIndex(QComboBox& box, int index);
int listIndex(const QListWidget& list);
void setListIndex(QListWidget& list, int index);
// The text of an entry; empty for an index outside the list.
QString listEntry(const QComboBox& box, int index);
QString listEntry(const QListWidget& list, int index);
// A drop-down list takes only its entries; other combo boxes take any text.
bool isDropDownList(const QComboBox& box);

// The control's number within its control array, kept as the property
// "Index"; a control outside an array raises error 343.
int controlIndex(const QObject& control);
void setControlIndex(QObject& control, int index);

// A name from outside (a folder's, a project's) for a caption that reads an
// "&" as the mark of its shortcut key: each "&" doubled, so that the name
// shows as typed and gives no key.
QString asTyped(const QString& name);

} // namespace controls
