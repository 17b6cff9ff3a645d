/*
 * Lays status panels out in one row at their preferred widths and, when the row is too wide,
 * narrows them in two stages: first the text-sized panels, levelled down widest first, then the
 * designed-width panels, none below its minimum width. Any width left over is shared among the
 * panels that expand horizontally. Hidden items take neither room nor spacing. The layout owns its
 * items and deletes them when it is destroyed.
 */
#include "StatusPanelLayout.h"

#include "StatusPanel.h"

#include <QWidget>
#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Any other widget, or an item that is not a widget, counts as text-sized.
bool designed(const QLayoutItem* item)
{
    const auto* panel = qobject_cast<const StatusPanel*>(item->widget());
    return panel && panel->designedWidth() > 0;
}

// Takes up to `excess` pixels off the widths of the members, the widest
// first and none below its least width, so that the members level down
// together; returns what of the excess is left, below 0 where the members
// gave more than it.
int levelDown(std::vector<int>& widths, const std::vector<int>& least, const std::vector<std::size_t>& members,
              int excess)
{
    if (excess <= 0 || members.empty())
        return excess;
    // The members' total width when each is capped at level but kept at least at its least width;
    // it never falls as level rises.
    const auto levelled = [&](int level) {
        int sum = 0;
        for (const std::size_t i : members)
            sum += std::max(least[i], std::min(widths[i], level));
        return sum;
    };
    int before = 0;
    int widest = 0;
    for (const std::size_t i : members) {
        before += widths[i];
        widest = std::max(widest, widths[i]);
    }
    // The highest level at which the members give the excess, or none
    // where even their least widths don't.
    const int target = before - excess;
    int level = 0;
    // Since levelled only grows with level, a binary search finds the highest level that gives the
    // excess; where even level 0 gives too little, level stays 0 and every member ends at its
    // least width.
    if (levelled(0) <= target) {
        int above = widest; // levelled(widest) is before, more than the target
        while (above - level > 1) {
            const int middle = level + (above - level) / 2;
            (levelled(middle) <= target ? level : above) = middle;
        }
    }
    // Widths 100, 60, 40 with least 20 and an excess of 50: the target is 150, level 55 gives 55 +
    // 55 + 40 = 150 and level 56 gives 152, so the widths become 55, 55, 40 and 0 is returned.
    for (const std::size_t i : members)
        widths[i] = std::max(least[i], std::min(widths[i], level));
    return excess - (before - levelled(level));
}

} // namespace

StatusPanelLayout::StatusPanelLayout(QWidget* parent)
    : QLayout(parent)
{
}

StatusPanelLayout::~StatusPanelLayout()
{
    // takeAt hands over each item, which the layout then deletes.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void StatusPanelLayout::addItem(QLayoutItem* item)
{
    items_.append(item);
    invalidate();
}

int StatusPanelLayout::count() const
{
    return static_cast<int>(items_.size());
}

QLayoutItem* StatusPanelLayout::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* StatusPanelLayout::takeAt(int index)
{
    if (index < 0 || index >= items_.size())
        return nullptr;
    QLayoutItem* item = items_.takeAt(index);
    invalidate();
    return item;
}

QList<QLayoutItem*> StatusPanelLayout::shownItems() const
{
    QList<QLayoutItem*> shown;
    for (QLayoutItem* item : items_)
        if (!item->isEmpty())
            shown.append(item);
    return shown;
}

QSize StatusPanelLayout::total(QSize (QLayoutItem::*size)() const) const
{
    const QList<QLayoutItem*> shown = shownItems();
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : shown) {
        const QSize s = (item->*size)();
        width += s.width();
        height = std::max(height, s.height());
    }
    const QMargins margins = contentsMargins();
    // Spacing counts only between shown items.
    width += spacing() * std::max<int>(0, static_cast<int>(shown.size()) - 1) + margins.left() + margins.right();
    return {width, height + margins.top() + margins.bottom()};
}

QSize StatusPanelLayout::sizeHint() const
{
    return total(&QLayoutItem::sizeHint);
}

QSize StatusPanelLayout::minimumSize() const
{
    return total(&QLayoutItem::minimumSize);
}

Qt::Orientations StatusPanelLayout::expandingDirections() const
{
    return Qt::Horizontal;
}

void StatusPanelLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QList<QLayoutItem*> shown = shownItems();
    const std::size_t n = static_cast<std::size_t>(shown.size());
    if (n == 0)
        return;
    const QRect room = contentsRect();
    std::vector<int> widths(n);
    std::vector<int> least(n);
    std::vector<std::size_t> textSized;
    std::vector<std::size_t> designedWidth;
    std::vector<std::size_t> expanding;
    for (std::size_t i = 0; i < n; ++i) {
        const QLayoutItem* item = shown.at(static_cast<qsizetype>(i));
        widths[i] = item->sizeHint().width();
        least[i] = item->minimumSize().width();
        (designed(item) ? designedWidth : textSized).push_back(i);
        if (item->expandingDirections() & Qt::Horizontal)
            expanding.push_back(i);
    }

    // Positive when the preferred widths overflow the room.
    int excess = std::accumulate(widths.begin(), widths.end(), 0) + spacing() * static_cast<int>(n - 1)
                 - room.width();
    // Designed panels give way only after the text-sized ones are down to their least widths; an
    // excess of 0 or less passes through both calls unchanged.
    excess = levelDown(widths, least, textSized, excess);
    excess = levelDown(widths, least, designedWidth, excess);
    // Room to spare, also what levelling down left over, goes to the
    // panels that expand.
    for (std::size_t k = 0; excess < 0 && k < expanding.size(); ++k) {
        // Each share takes what remains divided by the panels still to serve, so the last gets the
        // remainder: with -10 over 3 panels the shares are 3, 3, 4.
        const int share = -excess / static_cast<int>(expanding.size() - k);
        widths[expanding[k]] += share;
        excess += share;
    }

    int x = room.left();
    // Where the panels cannot shrink far enough, the last ones run past the right edge of the
    // room.
    for (std::size_t i = 0; i < n; ++i) {
        shown.at(static_cast<qsizetype>(i))->setGeometry(QRect(x, room.top(), widths[i], room.height()));
        x += widths[i] + spacing();
    }
}
