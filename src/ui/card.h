#pragma once

#include "surface.h"

#include <QPointer>

class QHBoxLayout;
class QLabel;

namespace Zarvel {

// A titled block of a page: an optional heading row (title and subtitle on the left, an
// accessory on the right) over the caller's content, on a surface with 16 points of padding.
// The heading row exists only when there is a title or an accessory.
class Card : public Surface
{
    Q_OBJECT

public:
    explicit Card(QWidget *content, QWidget *parent = nullptr);
    Card(const QString &title, QWidget *content, QWidget *parent = nullptr);
    Card(const QString &title, const QString &subtitle, QWidget *trailing, QWidget *content,
         QWidget *parent = nullptr);

    QString title() const;
    void setTitle(const QString &title);
    QString subtitle() const;
    void setSubtitle(const QString &subtitle);
    QWidget *trailing() const { return m_trailing; }
    // Replaces the accessory; the card takes ownership, the old one is deleted.
    void setTrailing(QWidget *trailing);
    QWidget *content() const { return m_content; }

    bool hasHeading() const;

protected:
    bool event(QEvent *event) override;

private:
    void refreshHeading();
    void alignBaselines();

    QWidget *m_heading;
    QHBoxLayout *m_headingRow;
    QLabel *m_title;
    QLabel *m_subtitle;
    QWidget *m_trailingSlot;
    QPointer<QWidget> m_trailing;
    QWidget *m_content;
};

} // namespace Zarvel
