/*
 * Paints a checkable button as a rounded surface with a score ring, a name and a count line on
 * top. QAbstractButton supplies the clicks and the checked state, while the ring and labels are
 * child widgets placed by a layout. Figures come in through setFigures(), and the getters read
 * them back from those children, not from fields of their own.
 */
#include "area_chip.h"

#include "core/l10n.h"
#include "ui/ds.h"
#include "ui/hover_tip.h"
#include "widgets/score_ring.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int padding = 12;
constexpr int ringSize = 44;
constexpr int ringLine = 5;
constexpr qreal radius = 10;
constexpr qreal outline = 2;
} // namespace

AreaChip::AreaChip(const QString &name, QWidget *parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent never draws this text; setFigures() uses it to begin the accessible name.
    setText(name);
    hint(this, tx("Yalnızca bu alanın kontrollerini göster"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(padding, padding, padding, padding);
    row->setSpacing(12);
    m_ring = new ScoreRing(0, ringSize, ringLine);
    m_ring->setObjectName(QStringLiteral("areaRing"));
    row->addWidget(m_ring, 0, Qt::AlignVCenter);
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    m_name = new QLabel(name);
    m_name->setObjectName(QStringLiteral("areaNameLabel"));
    QFont semibold = m_name->font();
    semibold.setWeight(QFont::DemiBold);
    m_name->setFont(semibold);
    m_open = new QLabel;
    m_open->setObjectName(QStringLiteral("areaOpenLabel"));
    m_open->setFont(DS::font(DS::TextStyle::Caption));
    DS::setForeground(m_open, DS::secondary());
    column->addWidget(m_name);
    column->addWidget(m_open);
    row->addLayout(column);
    row->addStretch(1);
    // Lets mouse events pass through the children to the button, so that a press on the ring or a
    // label counts as a press on the chip.
    for (QWidget *part :
         {static_cast<QWidget *>(m_ring), static_cast<QWidget *>(m_name), static_cast<QWidget *>(m_open)})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(this, &QAbstractButton::toggled, this, qOverload<>(&QWidget::update));
}

void AreaChip::setFigures(int score, qint64 open)
{
    m_ring->setScore(score);
    m_open->setText(fill(tx("Yapılacak: %lld"), open));
    // Gathers the figures of the separate children into one name, such as "Ad, 80, Yapılacak: 3"
    // for a score of 80 and three open checks.
    setAccessibleName(text() + QStringLiteral(", ") + QString::number(score) + QStringLiteral(", ") +
                      m_open->text());
}

int AreaChip::score() const
{
    return m_ring->score();
}

QString AreaChip::openText() const
{
    return m_open->text();
}

QSize AreaChip::sizeHint() const
{
    return layout()->sizeHint();
}

void AreaChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen of width 1 reaches half a unit to each side of its path, so the half-unit inset keeps
    // the hairline inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    painter.fillPath(shape, DS::surface());
    painter.setPen(QPen(DS::hairline(), 1));
    painter.drawPath(shape);
    // The outline marks both the filter and keyboard focus: full strength when checked, 40%
    // opacity when only focused.
    if (isChecked() || hasFocus()) {
        const QRectF inner = QRectF(rect()).adjusted(outline / 2, outline / 2, -outline / 2, -outline / 2);
        QPainterPath ring;
        ring.addRoundedRect(inner, radius, radius);
        QColor accent = palette().color(QPalette::Highlight);
        if (!isChecked())
            accent.setAlphaF(0.4);
        painter.setPen(QPen(accent, outline));
        painter.drawPath(ring);
    }
}

} // namespace Zarvel
