/*
 * Gives the base delegate a Meter for each cell, reusing one for cells of equal prefix and tint.
 */
#include "meter_delegate.h"

#include "keyword_table_model.h"
#include "ui/meter.h"

namespace Zarvel {

MeterDelegate::MeterDelegate(QObject *parent) : WidgetDelegate(parent) {}

MeterDelegate::~MeterDelegate() = default;

QWidget *MeterDelegate::prepare(const QModelIndex &index, int width) const
{
    const QString prefix = index.data(KeywordTableModel::MeterPrefixRole).toString();
    const QColor color = index.data(KeywordTableModel::MeterColorRole).value<QColor>();
    std::unique_ptr<Meter> &meter = m_meters[{prefix, color.rgba()}];
    if (!meter)
        meter = std::make_unique<Meter>(std::nullopt, prefix, color);
    // A null variant becomes no value, so a missing number stays distinct from 0.
    const QVariant value = index.data(KeywordTableModel::MeterValueRole);
    meter->setValue(value.isNull() ? std::nullopt : std::optional<qint64>(value.toLongLong()));
    meter->resize(width, meter->sizeHint().height());
    // The map keeps ownership, and the next call may change this same meter.
    return meter.get();
}

} // namespace Zarvel
