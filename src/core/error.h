#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace Zarvel {

// The base of the errors that network operations throw: a message for the user, already
// translated. Views show `message()` in their own error text.
class Error : public std::exception
{
public:
    explicit Error(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

    QString message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

} // namespace Zarvel
