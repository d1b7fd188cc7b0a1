#pragma once

#include "services/notifier.h"

#include <QList>
#include <QString>

#include <chrono>
#include <map>

namespace Zarvel::Test {

// Keeps every notification it is asked to show, and presses the buttons of those still open.
class RecordingNotifier : public Notifier
{
public:
    struct Shown
    {
        QString title;
        QString body;
        QList<Action> actions;
        std::chrono::milliseconds expiry{0};
    };

    void show(const QString &title, const QString &body) override { shown.append({title, body, {}, {}}); }

    quint64 show(const Notice &notice, Chosen chosen) override
    {
        shown.append({notice.title, notice.body, notice.actions, notice.expiry});
        m_open[++m_last] = std::move(chosen);
        return m_last;
    }

    void close(quint64 notice) override { m_open.erase(notice); }

    // Whether the newest notification with buttons is still on the screen.
    bool isOpen() const { return m_open.count(m_last) > 0; }

    // Presses a button of the newest notification, as the user would; it closes as a desktop closes it.
    void press(const QString &key)
    {
        const auto found = m_open.find(m_last);
        if (found == m_open.end())
            return;
        const Chosen chosen = std::move(found->second);
        m_open.erase(found);
        chosen(key);
    }

    QList<Shown> shown;

private:
    std::map<quint64, Chosen> m_open;
    quint64 m_last = 0;
};

} // namespace Zarvel::Test
