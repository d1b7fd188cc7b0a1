#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace Zarvel {

// A labelled one-line text field with a character counter against an advisory limit: the text is
// never cut, the counter only turns red past the limit.
class LimitField : public QWidget
{
    Q_OBJECT

public:
    LimitField(const QString &label, int limit, const QString &objectName, QWidget *parent = nullptr);

    QString text() const;
    // Sets the text without reporting an edit.
    void setText(const QString &text);
    QString counterText() const;
    bool isOverLimit() const { return m_over; }
    QLineEdit *edit() const { return m_edit; }

Q_SIGNALS:
    // The user changed the text.
    void edited(const QString &text);

private:
    void updateCounter();

    int m_limit;
    bool m_over = false;
    QLabel *m_counter;
    QLineEdit *m_edit;
};

} // namespace Zarvel
