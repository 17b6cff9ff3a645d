#include "StatusPanel.h"

#include <QMouseEvent>

StatusPanel::StatusPanel(int index, QWidget* parent)
    : QLabel(parent)
    , index_(index)
{
    setTextFormat(Qt::PlainText);
    setObjectName(QStringLiteral("Panel%1").arg(index));
    setMargin(2);
    setBevel(Bevel::Inset);
}

void StatusPanel::ToolTipText(const QString& value)
{
    toolTipText_ = value;
    // Qt reads a tooltip that looks like markup as markup; escape it so
    // that a comment such as "<b> 5 m" shows as typed.
    setToolTip(Qt::mightBeRichText(value) ? QStringLiteral("<qt>%1</qt>").arg(value.toHtmlEscaped()) : value);
}

void StatusPanel::setBevel(Bevel value)
{
    bevel_ = value;
    setFrameStyle(QFrame::Panel | (value == Bevel::Raised ? QFrame::Raised : QFrame::Sunken));
}

void StatusPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit mouseDown(this);
    QLabel::mousePressEvent(event);
}

void StatusPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(this);
    QLabel::mouseReleaseEvent(event);
}
