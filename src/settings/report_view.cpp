#include "report_view.h"

#include "core/l10n.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Zarvel {

ReportView::ReportView(AppData data, QDateTime date, QWidget *parent)
    : QWidget(parent), m_data(std::move(data)), m_date(std::move(date))
{
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(tx("Zarvel raporu"));
    title->setObjectName(QStringLiteral("titleLabel"));
    layout->addWidget(title);
}

void exportReportPDF(const AppData &) {}

} // namespace Zarvel
