#pragma once

#include <QAbstractButton>

class QLabel;

namespace Zarvel {

class Spinner;
class SymbolLabel;

// One of the assistant's actions as a clickable card: its symbol, a progress indicator while it
// runs or a check once it has an answer, its name and what it does.
class AIActionCard : public QAbstractButton
{
    Q_OBJECT

public:
    AIActionCard(const QString &icon, const QString &title, const QString &text, QWidget *parent = nullptr);

    void setState(bool running, bool answered);
    bool isRunning() const { return m_running; }
    bool isAnswered() const { return m_answered; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_running = false;
    bool m_answered = false;
    Spinner *m_spinner;
    SymbolLabel *m_check;
};

} // namespace Zarvel
