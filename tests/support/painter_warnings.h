#pragma once

#include <QStringList>
#include <QtGlobal>

namespace Zarvel::Test {

// Records Qt's painter warnings ("QPainter::begin: …", "… Painter not active") while it lives; other
// messages go on to the handler that was there before.
class PainterWarnings
{
public:
    PainterWarnings() : m_previous(qInstallMessageHandler(&PainterWarnings::handle)) { current() = this; }
    ~PainterWarnings()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    PainterWarnings(const PainterWarnings &) = delete;
    PainterWarnings &operator=(const PainterWarnings &) = delete;

    QStringList seen;

private:
    static PainterWarnings *&current()
    {
        static PainterWarnings *instance = nullptr;
        return instance;
    }

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        PainterWarnings *self = current();
        if (self && (message.startsWith(u"QPainter") || message.contains(u"Painter not active")))
            self->seen.append(message);
        else if (self && self->m_previous)
            self->m_previous(type, context, message);
    }

    QtMessageHandler m_previous;
};

} // namespace Zarvel::Test
