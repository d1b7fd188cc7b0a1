/*
 * Builds a heading row over optional content and keeps the row in step with its texts and
 * accessory. The shorter constructors delegate to the full one, and the setters end in
 * refreshHeading(), which hides empty parts and then calls alignBaselines(). That method also runs
 * when the card is polished or its font changes, because the offsets come from font metrics.
 */
#include "card.h"

#include "ds.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int cardPadding = 16;
constexpr int itemSpacing = 12;
constexpr int titleSpacing = 2;

// Where a widget's first line of text sits: a label draws from its top, other controls
// centre their text vertically.
int firstBaseline(const QWidget *widget)
{
    const QFontMetrics metrics(widget->font());
    if (qobject_cast<const QLabel *>(widget))
        return widget->contentsMargins().top() + metrics.ascent();
    const int height = widget->sizeHint().height();
    // Centred text of height ascent + descent has its baseline here: with height 30, ascent 12 and
    // descent 4 the text starts at 7 and its baseline is at 19, which is (30 + 12 - 4) / 2.
    return (height + metrics.ascent() - metrics.descent()) / 2;
}
} // namespace

Card::Card(QWidget *content, QWidget *parent) : Card({}, {}, nullptr, content, parent) {}

Card::Card(const QString &title, QWidget *content, QWidget *parent)
    : Card(title, {}, nullptr, content, parent)
{
}

Card::Card(const QString &title, const QString &subtitle, QWidget *trailing, QWidget *content,
           QWidget *parent)
    : Surface(cardPadding, parent), m_heading(new QWidget(this)), m_headingRow(new QHBoxLayout(m_heading)),
      m_title(new QLabel(m_heading)), m_subtitle(new QLabel(m_heading)),
      m_trailingSlot(new QWidget(m_heading)), m_content(content)
{
    body()->setSpacing(itemSpacing);
    m_heading->setObjectName(QStringLiteral("headingRow"));
    m_headingRow->setContentsMargins(0, 0, 0, 0);

    auto *left = new QWidget(m_heading);
    left->setObjectName(QStringLiteral("headingTextBlock"));
    auto *texts = new QVBoxLayout(left);
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(titleSpacing);
    m_title->setObjectName(QStringLiteral("titleLabel"));
    m_title->setFont(DS::font(13, QFont::DemiBold));
    m_subtitle->setObjectName(QStringLiteral("subtitleLabel"));
    m_subtitle->setFont(DS::font(DS::TextStyle::Caption));
    DS::setForeground(m_subtitle, DS::secondary());
    for (QLabel *label : {m_title, m_subtitle}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        texts->addWidget(label);
    }
    // The text block takes the spare width and the accessory's slot keeps its own size, which
    // holds the accessory at the right edge.
    left->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_headingRow->addWidget(left, 1, Qt::AlignTop);
    auto *slot = new QVBoxLayout(m_trailingSlot);
    slot->setContentsMargins(0, 0, 0, 0);
    m_trailingSlot->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_headingRow->addWidget(m_trailingSlot, 0, Qt::AlignTop);

    body()->addWidget(m_heading);
    // Null content is allowed and leaves a card with just its heading.
    if (m_content)
        body()->addWidget(m_content);

    // The texts are set directly, not through the setters, so the heading is refreshed once, by
    // setTrailing(), which does so on both of its paths.
    m_title->setText(title);
    m_subtitle->setText(subtitle);
    setTrailing(trailing);
}

QString Card::title() const
{
    return m_title->text();
}

void Card::setTitle(const QString &title)
{
    m_title->setText(title);
    refreshHeading();
}

QString Card::subtitle() const
{
    return m_subtitle->text();
}

void Card::setSubtitle(const QString &subtitle)
{
    m_subtitle->setText(subtitle);
    refreshHeading();
}

void Card::setTrailing(QWidget *trailing)
{
    // Setting the accessory already in place must not reach the delete below, which would destroy
    // the widget being set.
    if (m_trailing == trailing) {
        refreshHeading();
        return;
    }
    // The QPointer is null if the accessory was already destroyed elsewhere, and deleting null
    // does nothing.
    delete m_trailing;
    m_trailing = trailing;
    if (m_trailing)
        m_trailingSlot->layout()->addWidget(m_trailing);
    m_trailingSlot->setVisible(!m_trailing.isNull());
    refreshHeading();
}

bool Card::hasHeading() const
{
    return !m_title->text().isEmpty() || !m_trailing.isNull();
}

bool Card::event(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::Polish)
        alignBaselines();
    return Surface::event(event);
}

void Card::refreshHeading()
{
    m_title->setVisible(!m_title->text().isEmpty());
    m_subtitle->setVisible(!m_subtitle->text().isEmpty());
    // A subtitle alone makes no heading row.
    m_heading->setVisible(hasHeading());
    // Comes last, since whether there is anything to align depends on the current title and
    // accessory.
    alignBaselines();
}

void Card::alignBaselines()
{
    // Lines up the title's first baseline with the accessory's by pushing the higher one down.
    m_title->setContentsMargins(0, 0, 0, 0);
    // Both offsets start from zero each time: firstBaseline() counts a label's top margin, so an
    // old shift would be measured as part of the title. The early return below then also leaves no
    // stale offset behind.
    m_trailingSlot->layout()->setContentsMargins(0, 0, 0, 0);
    if (!m_trailing || m_title->text().isEmpty())
        return;
    // An accessory baseline at 19 and a title baseline at 12 give 7, so the title moves down by 7;
    // a negative result moves the accessory's slot contents instead.
    const int shift = firstBaseline(m_trailing) - firstBaseline(m_title);
    if (shift > 0)
        m_title->setContentsMargins(0, shift, 0, 0);
    else if (shift < 0)
        m_trailingSlot->layout()->setContentsMargins(0, -shift, 0, 0);
}

} // namespace Zarvel
