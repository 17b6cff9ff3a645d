#pragma once

#include <QObject>
#include <QStringList>

class QUrl;

// Stands in for the desktop's default applications while it lives: notes
// every document it is asked to open instead of opening it.
class DocumentRecorder : public QObject {
    Q_OBJECT
public:
    DocumentRecorder();
    ~DocumentRecorder() override;

    QStringList opened;

public slots:
    void open(const QUrl& url);
};
