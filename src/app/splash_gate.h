#pragma once

#include <QWidget>

namespace Zarvel {

// Wraps a main window's content and covers it with the branded splash for a moment after it first
// appears. Until the splash is built it shows the content alone.
class SplashGate : public QWidget
{
    Q_OBJECT

public:
    explicit SplashGate(QWidget *content, QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }

private:
    QWidget *m_content;
};

} // namespace Zarvel
