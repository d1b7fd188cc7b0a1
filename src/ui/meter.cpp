#include "meter.h"

#include "ds.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr int textWidth = 34;
constexpr int total = 100;
constexpr int barHeight = 6;
} // namespace

Meter::Meter(std::optional<qint64> value, const QString &prefix, const QColor &color, QWidget *parent)
    : QWidget(parent), m_prefix(prefix), m_text(new QLabel(this)), m_bar(new QProgressBar(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_text->setObjectName(QStringLiteral("meterLabel"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setFont(DS::monospacedDigits(m_text->font()));
    m_text->setFixedWidth(textWidth);
    m_text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_bar->setObjectName(QStringLiteral("meterBar"));
    m_bar->setRange(0, total);
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(barHeight);
    // The bar gives way to a narrow column rather than overflowing it.
    m_bar->setMinimumWidth(1);
    if (color.isValid()) {
        QPalette palette = m_bar->palette();
        palette.setColor(QPalette::Highlight, color);
        m_bar->setPalette(palette);
    }
    row->addWidget(m_text);
    row->addWidget(m_bar, 1, Qt::AlignVCenter);
    setValue(value);
}

void Meter::setValue(std::optional<qint64> value)
{
    m_value = value;
    m_text->setText(value ? m_prefix + QString::number(*value) : QStringLiteral("-"));
    // A bar shows at most full and at least empty; the number shows the value as it is.
    m_bar->setValue(int(std::clamp<qint64>(value.value_or(0), 0, total)));
}

QString Meter::text() const
{
    return m_text->text();
}

int Meter::barValue() const
{
    return m_bar->value();
}

} // namespace Zarvel
