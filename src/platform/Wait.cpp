#include "Wait.h"

#include "EventPump.h"

#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>
#include <cmath>

namespace {
double scale = 1.0;
// Short enough for the display to follow, long enough not to spin.
constexpr qint64 slice = 10;
}

void Wait::milliseconds(int ms)
{
    const qint64 total = std::llround(ms * scale);
    if (total <= 0)
        return;
    const QDeadlineTimer deadline(total);
    while (!deadline.hasExpired()) {
        EventPump::doEvents();
        QThread::msleep(static_cast<unsigned long>(std::clamp<qint64>(deadline.remainingTime(), 0, slice)));
    }
}

void Wait::setScale(double factor)
{
    scale = factor;
}
