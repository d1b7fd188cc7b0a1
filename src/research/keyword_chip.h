#pragma once

#include <QPushButton>

#include <optional>

namespace Zarvel {

// A found term as a capsule button: "plus" to track it, a check mark when the app already tracks
// it, an hourglass while it is being added. An optional count follows the term, in the secondary
// colour.
class KeywordChip : public QPushButton
{
    Q_OBJECT

public:
    enum class State { add, tracked, pending };

    KeywordChip(const QString &term, std::optional<qint64> count, State state, QWidget *parent = nullptr);
    QString term() const { return m_term; }
    State state() const { return m_state; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_term;
    State m_state;
};

} // namespace Zarvel
