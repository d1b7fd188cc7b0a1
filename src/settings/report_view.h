#pragma once

#include "core/model.h"

#include <QDateTime>
#include <QWidget>

namespace Zarvel {

// The printable one-page report of every tracked app's keyword ranks. Until it is built it shows
// its title.
class ReportView : public QWidget
{
    Q_OBJECT

public:
    ReportView(AppData data, QDateTime date, QWidget *parent = nullptr);

private:
    AppData m_data;
    QDateTime m_date;
};

// Asks where to save the report of `data` as a PDF, writes it there and opens it. Until the report
// is built it does nothing.
void exportReportPDF(const AppData &data);

} // namespace Zarvel
