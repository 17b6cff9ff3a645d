#pragma once

#include "Length.h"

#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QProgressBar;

// The start screen: the maker's address block, the product title, the
// version line, a picture and the progress bar of long commands. It stays
// open beneath every other child window for the whole run.
class mdiAUTOSTART : public QWidget {
    Q_OBJECT
public:
    explicit mdiAUTOSTART(QWidget* parent = nullptr);

    // Fills the texts and lays the screen out for a main window whose inner
    // area is W by H.
    void Form_Load(Length W, Length H);

    QFrame* fraKOPF;
    std::array<QLabel*, 4> lblKOPF;
    QLabel* imgBRNM;
    QLabel* lblTITEL;
    QLabel* lblUNTERTITEL;
    QLabel* imgDIA;
    QLabel* lblVERSION;
    QProgressBar* pgbBERECHNEN;

protected:
    // The main window reaches its final size only after the window system
    // has maximised it, later than the load; the screen follows it.
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut(Length W, Length H);
    // Places a widget; without a width and a height it keeps its size.
    void place(QWidget* widget, Length left, Length top, Length width, Length height);
    // Lengths on the screen at its logical resolution.
    int pixels(Length length) const;
    Length length(int pixels) const;
    Length width(const QWidget* widget) const;
    Length height(const QWidget* widget) const;
    Length top(const QWidget* widget) const;

    bool loaded_ = false;
};
