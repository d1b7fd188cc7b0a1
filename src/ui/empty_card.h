#pragma once

#include <QWidget>

class QLabel;

namespace Zarvel {

class SymbolLabel;

// The empty state of a section or list: a large dim symbol, a title and what to do, centred,
// with no surface.
class EmptyCard : public QWidget
{
    Q_OBJECT

public:
    EmptyCard(const QString &icon, const QString &title, const QString &text, QWidget *parent = nullptr);

    QString icon() const;
    QString title() const;
    QString text() const;

private:
    SymbolLabel *m_icon;
    QLabel *m_title;
    QLabel *m_text;
};

} // namespace Zarvel
