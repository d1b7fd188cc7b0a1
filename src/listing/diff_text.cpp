/*
 * Builds a column of tinted rows showing which lines two texts do not share. The constructor
 * splits both texts with lines(), then runs missing() in each direction: old against new gives the
 * removed rows, new against old the added ones, and the removed rows come first. Everything
 * happens once at construction, so another pair of texts needs another widget.
 */
#include "diff_text.h"

#include "ui/ds.h"
#include "ui/symbol_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int rowSpacing = 3;
constexpr double fillOpacity = 0.08;
constexpr int cornerRadius = 6;

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) || c == QChar(0x2028) ||
           c == QChar(0x2029);
}

// A tinted rounded row behind one line.
class DiffRow : public QWidget
{
public:
    explicit DiffRow(const QColor &color) : m_color(color) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        QColor fill = m_color;
        fill.setAlphaF(fillOpacity);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    }

private:
    QColor m_color;
};
} // namespace

DiffText::DiffText(const QString &oldText, const QString &newText, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("diffText"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(rowSpacing);
    const QStringList before = lines(oldText);
    const QStringList after = lines(newText);
    for (const QString &text : missing(before, after))
        column->addWidget(line(QStringLiteral("minus"), text, DS::down()));
    for (const QString &text : missing(after, before))
        column->addWidget(line(QStringLiteral("plus"), text, DS::up()));
}

QStringList DiffText::lines(const QString &text)
{
    QStringList result;
    qsizetype start = 0;
    // Runs one step past the last character so that a final line without a break is still added.
    // In "a\r\nb", the \r ends "a", the \n finds an empty piece and adds nothing, and the end of
    // the text adds "b".
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at == text.size() || isLineBreak(text[at])) {
            if (at > start)
                result.append(text.mid(start, at - start));
            start = at + 1;
        }
    }
    return result;
}

QStringList DiffText::missing(const QStringList &from, const QStringList &other)
{
    QStringList result;
    for (const QString &line : from) {
        // Tests presence, not how often a line occurs: {a, a} against {a} gives nothing, while {a,
        // a} against {b} gives both copies. Each test scans the whole other list, so the cost
        // grows with the product of the two line counts.
        if (!other.contains(line))
            result.append(line);
    }
    return result;
}

QWidget *DiffText::line(const QString &icon, const QString &text, const QColor &color)
{
    auto *row = new DiffRow(color);
    // The icon name also decides the row's object name, so anything other than "plus" is named as
    // a removed row.
    row->setObjectName(icon == u"plus" ? QStringLiteral("addedRow") : QStringLiteral("removedRow"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(6);
    auto *symbol = new SymbolLabel(icon, 10);
    symbol->setContentsMargins(0, 3, 0, 0);
    // Aligned to the top so the symbol stays beside the first line when the label wraps.
    layout->addWidget(symbol, 0, Qt::AlignTop);
    QLabel *label = DS::plainLabel(QStringLiteral("lineLabel"), text);
    label->setFont(DS::font(DS::TextStyle::Callout));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(label, 1);
    DS::setForeground(row, color);
    return row;
}

} // namespace Zarvel
