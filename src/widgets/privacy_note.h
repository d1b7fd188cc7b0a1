#pragma once

#include <QWidget>

class QLabel;

namespace Zarvel {

// What the application does with data, in one paragraph beside a lock. It wraps over as many
// lines as its width needs and is never cut: place it in a layout that honours height-for-width
// (any QBoxLayout or QFormLayout row does).
class PrivacyNote : public QWidget
{
    Q_OBJECT

public:
    explicit PrivacyNote(QWidget *parent = nullptr);

    QLabel *textLabel() const { return m_text; }

private:
    QLabel *m_text;
};

} // namespace Zarvel
