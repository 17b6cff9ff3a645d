#pragma once

#include <QPointer>
#include <QStringList>
#include <vector>

class QMdiArea;
class QMdiSubWindow;

// The loaded output pages in the order that numbers them for the page
// chooser and for printing: the input summary page first, then the output
// pages 2 to 4, each kind in the order the pages were loaded. A page is
// known only by its form name. The list is built anew for each use; a page
// closed after that is no longer in it.
class Seitenliste {
public:
    explicit Seitenliste(const QMdiArea& area);

    int Count() const { return static_cast<int>(seiten_.size()); }
    // The window of the page at position (counted from 1); null when the
    // page has gone since or there is no such position.
    QMdiSubWindow* Seite(int position) const;
    // The position of the last listed page named name; 0 when none is.
    int Position(const QString& name) const;

private:
    std::vector<QPointer<QMdiSubWindow>> seiten_;
    QStringList namen_;
};
