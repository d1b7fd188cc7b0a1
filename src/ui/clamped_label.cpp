/*
 * Breaks text into lines for a given width and paints them itself. Both heightForWidth() and
 * paintEvent() rely on linesFor(), so the height asked for matches what is drawn at that width.
 * Nothing is cached: each call breaks the text anew with the current font.
 */
#include "clamped_label.h"

#include "accessible.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace Zarvel {

// A limit below 1 is raised to 1, since linesFor() compares with m_maxLines - 1 and a negative
// number would never match, leaving the text unclamped.
ClampedLabel::ClampedLabel(const QString &text, int maxLines, QWidget *parent)
    : QWidget(parent), m_text(text), m_maxLines(std::max(1, maxLines))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    Accessible::setRole(this, QAccessible::StaticText);
    setAccessibleName(text);
}

void ClampedLabel::setText(const QString &text)
{
    m_text = text;
    setAccessibleName(text);
    // The size hints depend on the text; a repaint alone would keep the old size.
    updateGeometry();
    update();
}

QStringList ClampedLabel::linesFor(int width) const
{
    if (m_text.isEmpty())
        return {};
    const QFontMetricsF metrics(font());
    if (m_maxLines == 1)
        return {metrics.elidedText(m_text, Qt::ElideRight, width)};

    QTextLayout layout(m_text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // With three lines allowed, two are wrapped and the third takes everything from its start
        // to the end of the text.
        if (lines.size() == m_maxLines - 1) {
            // The last allowed line takes the rest of the text, elided when it is too long.
            lines.append(
                metrics.elidedText(m_text.mid(line.textStart()).simplified(), Qt::ElideRight, width));
            break;
        }
        lines.append(m_text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

QSize ClampedLabel::sizeHint() const
{
    const QFontMetricsF metrics(font());
    // Rounded up, as a width cut to the integer below could elide text that should fit whole.
    const int width = int(std::ceil(metrics.horizontalAdvance(m_text)));
    return {width, heightForWidth(width)};
}

QSize ClampedLabel::minimumSizeHint() const
{
    const QFontMetricsF metrics(font());
    return {int(std::ceil(metrics.horizontalAdvance(QChar(0x2026)))), int(std::ceil(metrics.height()))};
}

int ClampedLabel::heightForWidth(int width) const
{
    const QFontMetricsF metrics(font());
    // Empty text has no lines but still takes the height of one.
    const qsizetype lines = std::max<qsizetype>(1, linesFor(width).size());
    // Leading counts only between lines: two lines of height 16 with leading 2 need 2 * 18 - 2 =
    // 34.
    return int(std::ceil(lines * metrics.lineSpacing() - metrics.leading()));
}

void ClampedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetricsF metrics(font());
    const QStringList lines = shownLines();
    // Centred in a taller box, as a label beside it in the same row is.
    const qreal textHeight = lines.size() * metrics.lineSpacing() - metrics.leading();
    // drawText() takes a baseline, hence the ascent. When the box is too low, the text starts at
    // the top edge and is cut at the bottom.
    qreal baseline = std::max(0.0, (height() - textHeight) / 2) + metrics.ascent();
    for (const QString &line : lines) {
        painter.drawText(QPointF(0, baseline), line);
        baseline += metrics.lineSpacing();
    }
}

} // namespace Zarvel
