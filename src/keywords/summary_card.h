#pragma once

#include "ui/surface.h"

#include <QColor>

class QLabel;

namespace Zarvel {

class ClampedLabel;

// One card of the keyword summary: a title, a number, a note on one line, and an optional small
// view in the lower trailing corner. The tint is carried for the caller and not drawn.
class SummaryCard : public Surface
{
    Q_OBJECT

public:
    SummaryCard(const QString &title, const QColor &tint, QWidget *extra = nullptr,
                QWidget *parent = nullptr);

    QString title() const;
    QString value() const;
    QString note() const;
    QColor tint() const { return m_tint; }
    QWidget *extra() const { return m_extra; }
    void setValue(const QString &value);
    void setNote(const QString &note);

private:
    QLabel *m_title;
    QLabel *m_value;
    ClampedLabel *m_note;
    QColor m_tint;
    QWidget *m_extra;
};

} // namespace Zarvel
