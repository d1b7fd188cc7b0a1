/*
 * A wrapping label that starts hidden and whose visibility follows its text as long as changes go
 * through setMessage(); a bare setText() leaves it as it was.
 */
#include "failure_line.h"

#include "ds.h"

#include <QVBoxLayout>

namespace Zarvel {

FailureLine::FailureLine(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("failureLine"));
    setTextFormat(Qt::PlainText);
    setFont(DS::font(DS::TextStyle::Caption));
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    DS::setForeground(this, DS::down());
    hide();
}

void FailureLine::setMessage(const QString &message)
{
    setText(message);
    setVisible(!message.isEmpty());
}

QWidget *FailureLine::below(QWidget *content, FailureLine *line)
{
    // Has no parent, so the caller must place it; both widgets become its children.
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    layout->addWidget(line);
    return column;
}

} // namespace Zarvel
