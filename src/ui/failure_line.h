#pragma once

#include <QLabel>

namespace Zarvel {

// Why a page's work failed: the message verbatim, in the caption font and the down colour, under
// what the page shows. Hidden while there is none.
class FailureLine : public QLabel
{
    Q_OBJECT

public:
    explicit FailureLine(QWidget *parent = nullptr);

    // Shows the message; the empty text hides the line.
    void setMessage(const QString &message);
    // A column of `content` with `line` under it, for a card that holds one content widget.
    static QWidget *below(QWidget *content, FailureLine *line);
};

} // namespace Zarvel
