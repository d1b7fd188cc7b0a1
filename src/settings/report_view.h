#pragma once

#include "services/report_model.h"

#include <QWidget>

class QGridLayout;
class QVBoxLayout;

namespace Zarvel {

// The printable one-page report: a header, one block of figures and keyword rows per app with
// keywords, and the footnote. 595 points wide, black on white whatever the desktop's colours.
class ReportView : public QWidget
{
    Q_OBJECT

public:
    explicit ReportView(ReportModel model, QWidget *parent = nullptr);

    static constexpr int pageWidth = 595;

private:
    QWidget *appBlock(const ReportApp &app);
    QWidget *stat(const QString &label, const QString &value);
    void addRow(QGridLayout *grid, int row, const ReportRow &keyword);
};

} // namespace Zarvel
