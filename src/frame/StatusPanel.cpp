/*
 * Draws a status-bar panel as a framed QFrame whose text is elided to the width it is given, and
 * reports its sizes so that a layout can narrow it. Changes of text and of width both rebuild the
 * tooltip, because whether the whole text has to appear there depends on both. sizeHint asks for
 * the whole text or the designed width, whichever is larger; minimumSizeHint gives the floor a
 * layout may shrink the panel to.
 */
#include "StatusPanel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <cmath>

namespace {

// Between the bevel and the text.
constexpr int kMargin = 2;

// Its width is the least text room of a text-sized panel.
const QString kEllipsis = QStringLiteral("…");

} // namespace

StatusPanel::StatusPanel(int index, QWidget* parent)
    : QFrame(parent)
    , index_(index)
{
    setObjectName(QStringLiteral("Panel%1").arg(index));
    setBevel(Bevel::Inset);
}

void StatusPanel::Text(const QString& value)
{
    text_ = value;
    updateGeometry();
    update();
    showToolTip();
}

void StatusPanel::ToolTipText(const QString& value)
{
    toolTipText_ = value;
    showToolTip();
}

void StatusPanel::setBevel(Bevel value)
{
    bevel_ = value;
    setFrameStyle(QFrame::Panel | (value == Bevel::Raised ? QFrame::Raised : QFrame::Sunken));
}

void StatusPanel::setAlignment(Qt::Alignment value)
{
    alignment_ = value;
    update();
}

void StatusPanel::setDesignedWidth(int pixels)
{
    designedWidth_ = pixels;
    updateGeometry();
}

int StatusPanel::textWidth(const QString& text) const
{
    // Whole pixels that hold the text's fractional width, so that a text
    // given its own width is never elided.
    return static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text)));
}

int StatusPanel::widthFor(int textPixels) const
{
    // A frame and a margin on each side: with a frame width of 1 and a text of 50 pixels this
    // gives 50 + 2 × (1 + 2) = 56.
    return textPixels + 2 * (frameWidth() + kMargin);
}

int StatusPanel::textRoom() const
{
    return width() - widthFor(0);
}

QSize StatusPanel::sizeHint() const
{
    const int whole = widthFor(textWidth(text_));
    // The height holds one line of the font inside the same frame and margins as the width.
    return {std::max(whole, designedWidth_), fontMetrics().height() + 2 * (frameWidth() + kMargin)};
}

QSize StatusPanel::minimumSizeHint() const
{
    const int whole = textWidth(text_);
    // A designed panel never goes below its whole text; a text-sized one goes down to the
    // ellipsis, or keeps its own width when its text is narrower than the ellipsis.
    const int least = designedWidth_ > 0 ? whole : std::min(whole, textWidth(kEllipsis));
    return {widthFor(least), sizeHint().height()};
}

QString StatusPanel::shownText() const
{
    return fontMetrics().elidedText(text_, Qt::ElideRight, textRoom());
}

void StatusPanel::showToolTip()
{
    QStringList lines;
    // The whole text is added only when elision changed what is shown.
    if (shownText() != text_)
        lines << text_;
    if (!toolTipText_.isEmpty())
        lines << toolTipText_;
    // Qt reads a tooltip that looks like markup as markup; escape it so
    // that a comment such as "<b> 5 m" shows as typed.
    const QString tip = lines.join(u'\n');
    if (Qt::mightBeRichText(tip))
        setToolTip(QStringLiteral("<qt>%1</qt>").arg(tip.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"))));
    else
        setToolTip(tip);
}

void StatusPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect room = contentsRect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    style()->drawItemText(&painter, room, static_cast<int>(alignment_), palette(), isEnabled(), shownText(),
                          foregroundRole());
}

void StatusPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // A new width can elide the text or show it whole again, so the tooltip may change.
    showToolTip();
}

void StatusPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit mouseDown(this);
    QFrame::mousePressEvent(event);
}

void StatusPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release counts as a click only inside the panel, so dragging off before letting go cancels
    // it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(this);
    QFrame::mouseReleaseEvent(event);
}
