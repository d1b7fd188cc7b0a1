#pragma once

#include <QStringList>
#include <QWidget>

namespace Zarvel {

// Two versions of a long text, line by line: only the removed and the added lines. Lines are not
// aligned, so a moved line shows nothing and a changed line shows as one removed and one added.
class DiffText : public QWidget
{
    Q_OBJECT

public:
    DiffText(const QString &oldText, const QString &newText, QWidget *parent = nullptr);

    // The non-empty lines, split at every kind of line break; nothing is trimmed.
    static QStringList lines(const QString &text);
    // The lines of `from` that `other` does not have, in order, duplicates judged each by itself.
    static QStringList missing(const QStringList &from, const QStringList &other);

private:
    QWidget *line(const QString &icon, const QString &text, const QColor &color);
};

} // namespace Zarvel
