#include "PictureScrollBar.h"

#include "PictureBox.h"

#include <QCursor>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

// An arrow or the track held down repeats its step until the button comes
// up. A box that opens meanwhile takes the activation and the mouse, and
// the button's release goes to the box: so the bar lets go of the press
// when its window is deactivated or blocked, as the release would, and one
// click moves it once, whatever box the move's redraw shows.
class Rollbalken : public QScrollBar {
public:
    Rollbalken(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::WindowBlocked)
            loslassen();
        return QScrollBar::event(event);
    }

private:
    void loslassen()
    {
        const QPointF global = QCursor::pos();
        QMouseEvent release(QEvent::MouseButtonRelease, mapFromGlobal(global), global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        mouseReleaseEvent(&release);
    }
};

} // namespace

PictureScrollBar::PictureScrollBar(PictureBox& picture, Qt::Orientation orientation)
    : picture_(picture), bar_(new Rollbalken(orientation, &picture))
{
}

int PictureScrollBar::value() const
{
    return bar_->value();
}

void PictureScrollBar::setValue(int value)
{
    bar_->setValue(value);
}

int PictureScrollBar::minimum() const
{
    return bar_->minimum();
}

int PictureScrollBar::maximum() const
{
    return bar_->maximum();
}

void PictureScrollBar::setRange(int minimum, int maximum)
{
    bar_->setRange(minimum, maximum);
}

void PictureScrollBar::setSteps(int large, int small)
{
    bar_->setPageStep(large);
    bar_->setSingleStep(small);
}

void PictureScrollBar::place(Length left, Length top, Length width, Length height)
{
    const double dpi = picture_.dotsPerInch();
    bar_->setGeometry(left.roundedPixels(dpi), top.roundedPixels(dpi), width.roundedPixels(dpi),
                      height.roundedPixels(dpi));
}

Length PictureScrollBar::height() const
{
    return Length::pixels(bar_->height(), picture_.dotsPerInch());
}

bool PictureScrollBar::visible() const
{
    return !bar_->isHidden();
}

void PictureScrollBar::setVisible(bool visible)
{
    bar_->setVisible(visible);
}
