#pragma once

#include "QtDialogs.h"
#include "ShownText.h"

#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QStringList>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <memory>

// The lines a word-wrapped label shows, as it lays its text out, without
// the marks of where a line may end.
inline QStringList shownLines(const QLabel& label)
{
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width());
        lines << label.text().mid(line.textStart(), line.textLength()).remove(QChar(0x200B));
    }
    layout.endLayout();
    return lines;
}

// Shows the input box the program shows for prompt, as on a screen whose
// free area is available, and expects it inside that area's width with
// the prompt whole on its lines (as typed, separators' line breaks
// aside, and with no shortcut key in it), and the answer's line and the
// buttons inside the box. Where atSeparators, every line but the last
// ends at a space, after a hyphen or after a separator.
inline void expectInputBoxFits(const QString& prompt, const QRect& available, bool atSeparators = true)
{
    SCOPED_TRACE(testing::Message() << "screen " << available.width() << " px wide");
    const std::unique_ptr<QInputDialog> box =
        QtDialogs::inputDialog(prompt, QStringLiteral("KOPIE"), QStringLiteral("BSP1-1"), available);
    box->show();
    EXPECT_LE(box->frameGeometry().width(), available.width());

    const auto* label = box->findChild<QLabel*>();
    ASSERT_TRUE(label);
    EXPECT_EQ(shownText(*label).remove(QChar(0x200B)).toStdString(), prompt.toStdString());
    EXPECT_TRUE(!label->buddy() || QKeySequence::mnemonic(label->text()).isEmpty())
        << "the prompt gives the answer's line a shortcut key";
    const QRect room = label->contentsRect();
    const QRect lines =
        label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, label->text());
    EXPECT_LE(lines.width(), room.width()) << "no line runs past the prompt's edge";
    EXPECT_LE(lines.height(), room.height()) << "no line is cut off below";
    if (atSeparators) {
        const QStringList shown = shownLines(*label);
        for (qsizetype i = 0; i + 1 < shown.size(); ++i)
            EXPECT_TRUE(shown[i].endsWith(u' ') || shown[i].endsWith(u'-') || shown[i].endsWith(u'/'))
                << "line ends in a name: " << shown[i].toStdString();
    }

    const auto* answer = box->findChild<QLineEdit*>();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->text(), QStringLiteral("BSP1-1"));
    const QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
    EXPECT_EQ(buttons.size(), 2) << "OK and Cancel";
    const auto inside = [&](const QWidget* control) {
        return box->rect().contains(QRect(control->mapTo(box.get(), QPoint(0, 0)), control->size()));
    };
    EXPECT_TRUE(inside(answer)) << "the answer's line";
    for (const QPushButton* button : buttons)
        EXPECT_TRUE(inside(button)) << button->text().toStdString();
    box->reject();
}
