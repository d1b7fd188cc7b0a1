#pragma once

#include "surface.h"

#include <QColor>

namespace Zarvel {

class ClampedLabel;
class FittingLabel;

// A number with what it is and an optional note, on a surface with 14 points of padding.
// The symbol name and the tint are carried for the caller and not drawn.
class StatCard : public Surface
{
    Q_OBJECT

public:
    StatCard(const QString &icon, const QString &title, const QString &value, const QString &note = {},
             const QColor &tint = {}, QWidget *parent = nullptr);

    QString icon() const { return m_icon; }
    QColor tint() const { return m_tint; }
    QString title() const;
    void setTitle(const QString &title);
    QString value() const;
    void setValue(const QString &value);
    QString note() const;
    void setNote(const QString &note);

private:
    QString m_icon;
    QColor m_tint;
    ClampedLabel *m_title;
    FittingLabel *m_value;
    ClampedLabel *m_note;
};

} // namespace Zarvel
