#pragma once

#include "services/notifier.h"

#include <QList>
#include <QString>

namespace Zarvel::Test {

// Keeps every notification it is asked to show.
class RecordingNotifier : public Notifier
{
public:
    struct Shown
    {
        QString title;
        QString body;
    };

    void show(const QString &title, const QString &body) override { shown.append({title, body}); }

    QList<Shown> shown;
};

} // namespace Zarvel::Test
