#include "Seitenliste.h"

#include <QMdiArea>
#include <QMdiSubWindow>

Seitenliste::Seitenliste(const QMdiArea& area)
{
    // The last two kinds of pages belong to sister programs. The first two
    // names do not contain each other, so no page is listed twice.
    static const QStringList arten{QStringLiteral("mdiESEITE"), QStringLiteral("mdiSEITE"),
                                   QStringLiteral("mdiPSEITE"), QStringLiteral("mdiMSEITE")};
    const QList<QMdiSubWindow*> fenster = area.subWindowList(QMdiArea::CreationOrder);
    for (const QString& art : arten) {
        for (QMdiSubWindow* window : fenster) {
            const QString name = window->widget() ? window->widget()->objectName() : window->objectName();
            if (name.contains(art, Qt::CaseInsensitive)) {
                seiten_.emplace_back(window);
                namen_ << name;
            }
        }
    }
}

QMdiSubWindow* Seitenliste::Seite(int position) const
{
    if (position < 1 || position > Count())
        return nullptr;
    return seiten_[static_cast<std::size_t>(position - 1)].data();
}

int Seitenliste::Position(const QString& name) const
{
    int position = 0;
    for (int i = 1; i <= Count(); ++i)
        if (namen_[i - 1] == name)
            position = i;
    return position;
}
