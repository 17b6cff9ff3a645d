/*
 * Checks how EventPump treats events while a Command object is alive. busy() is true for the
 * command's lifetime. doEvents() still runs timers but holds back a user's click until the command
 * ends. An end request waits for every nested command to finish and for the event loop to turn
 * once more; without a command it runs at once.
 */
#include "EventPump.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Posts a left-button press and release at the widget's centre, so the click reaches the widget
// only when events are next processed; the release reports no button still held.
void postClick(QWidget& widget)
{
    const QPointF centre = QRectF(widget.rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(&widget, new QMouseEvent(type, centre, widget.mapToGlobal(centre), Qt::LeftButton,
                                                             type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                              : Qt::NoButton,
                                                             Qt::NoModifier));
}

} // namespace

TEST(EventPump, DuringACommandTimersRunButAClickWaitsForItsEnd)
{
    QPushButton button(QStringLiteral("Neuberechnen"));
    button.resize(120, 30);
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    // A click with no command running must count, so a zero count inside the command is due to the
    // command and not to postClick.
    postClick(button);
    QCoreApplication::processEvents();
    ASSERT_EQ(clicks, 1) << "a posted click clicks";
    clicks = 0;
    bool timerRan = false;
    {
        EventPump::Command command;
        EXPECT_TRUE(EventPump::busy());
        QTimer::singleShot(0, [&] { timerRan = true; });
        postClick(button);
        EventPump::doEvents();
        EXPECT_TRUE(timerRan) << "repaints, timers and progress go on";
        EXPECT_EQ(clicks, 0) << "a click must not start a second command";
    }
    EXPECT_FALSE(EventPump::busy());
    // The held click is posted again once the command has unwound.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 1) << "the click is kept for after the command";
}

TEST(EventPump, AnEndRequestedDuringACommandComesAfterIt)
{
    int ends = 0;
    {
        EventPump::Command outer;
        {
            EventPump::Command inner;
            EventPump::requestEnd([&] { ++ends; });
            EventPump::doEvents();
        }
        // Processing events after the inner command ends, while the outer one still lives, must
        // not run the request.
        QCoreApplication::processEvents();
        EXPECT_EQ(ends, 0) << "the outer command still runs";
    }
    EXPECT_EQ(ends, 0) << "not inside the command's own unwinding either";
    QCoreApplication::processEvents();
    EXPECT_EQ(ends, 1);

    EventPump::requestEnd([&] { ++ends; });
    EXPECT_EQ(ends, 2) << "without a command the end comes at once";
}
