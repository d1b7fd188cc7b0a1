#include "data_pane.h"

#include "core/l10n.h"
#include "core/paths.h"
#include "core/store.h"
#include "exports.h"
#include "settings_form.h"
#include "ui/ds.h"
#include "ui/url_opener.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
QString homeShortened(QString path)
{
    return path.replace(QDir::homePath(), QStringLiteral("~"));
}
} // namespace

DataPane::DataPane(Store &store, UrlOpener &opener, FilePanels &panels, QWidget *parent)
    : QWidget(parent), m_store(store), m_opener(opener), m_panels(panels)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(SettingsForm::pane(QStringLiteral("dataScroll"), {syncSection(), fileSection()}));
    connect(&m_store, &Store::changed, this, &DataPane::showStore);
    showStore();
}

QWidget *DataPane::syncSection()
{
    QGroupBox *section = SettingsForm::section(QStringLiteral("syncSection"));
    QFormLayout *rows = SettingsForm::rows(section);
    m_iCloud = new QCheckBox(tx("Verileri iCloud Drive'da tut"));
    m_iCloud->setObjectName(QStringLiteral("iCloudCheckBox"));
    rows->addRow(m_iCloud);
    m_iCloudNote = SettingsForm::note(QString(), QStringLiteral("iCloudNoteLabel"));
    rows->addRow(m_iCloudNote);
    // The store may refuse (no iCloud Drive folder): the switch then shows what the store holds.
    connect(m_iCloud, &QCheckBox::clicked, this, [this](bool on) {
        m_store.setICloud(on);
        showStore();
    });
    return section;
}

QWidget *DataPane::fileSection()
{
    QGroupBox *section = SettingsForm::section(QStringLiteral("dataFileSection"), tx("Veri dosyası"));
    QFormLayout *rows = SettingsForm::rows(section);
    m_location = SettingsForm::status(QStringLiteral("locationLabel"));
    m_location->setMinimumWidth(0);
    m_location->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_location->installEventFilter(this);
    rows->addRow(tx("Konum"), m_location);
    m_counts = SettingsForm::status(QStringLiteral("countsLabel"));
    rows->addRow(tx("İçerik"), m_counts);

    auto *buttons = new QHBoxLayout;
    auto *reveal = new QPushButton(tx("Dosya yöneticisinde göster"));
    reveal->setObjectName(QStringLiteral("revealButton"));
    auto *csv = new QPushButton(tx("CSV dışa aktar"));
    csv->setObjectName(QStringLiteral("exportCSVButton"));
    auto *pdf = new QPushButton(tx("PDF rapor"));
    pdf->setObjectName(QStringLiteral("exportPDFButton"));
    for (QPushButton *button : {reveal, csv, pdf})
        buttons->addWidget(button);
    buttons->addStretch(1);
    rows->addRow(buttons);

    connect(reveal, &QPushButton::clicked, this, &DataPane::revealDataFile);
    connect(csv, &QPushButton::clicked, this, [this] { exportCSV(m_store, m_panels, window()); });
    connect(pdf, &QPushButton::clicked, this,
            [this] { exportReportPDF(m_store.data(), m_opener, m_panels, window()); });
    return section;
}

void DataPane::showStore()
{
    m_iCloud->setChecked(m_store.useICloud());
    m_iCloudNote->setText(
        m_store.iCloudUnavailable()
            ? fill(tx("iCloud Drive bu bilgisayarda bulunamadı. Zarvel onu %@ klasöründe arar: bu klasörü "
                      "iCloud Drive ile eşitle ve tekrar dene."),
                   homeShortened(Paths::iCloudRoot()))
            : tx("Veri dosyası iCloud Drive › Zarvel klasörüne taşınır ve aynı Apple hesabındaki "
                 "bilgisayarlarında görünür. İki bilgisayarda aynı anda yenileme yapma."));
    const QString shown = homeShortened(m_store.url());
    m_locationText = shown;
    m_location->setToolTip(shown);
    m_location->setAccessibleName(shown);
    elideLocation();
    m_counts->setText(fill(tx("Uygulama: %lld · Kelime: %lld"), qint64(m_store.data().apps.size()),
                           qint64(m_store.data().keywords.size())));
}

bool DataPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_location && event->type() == QEvent::Resize)
        elideLocation();
    return QWidget::eventFilter(watched, event);
}

void DataPane::elideLocation()
{
    m_location->setText(
        m_location->fontMetrics().elidedText(m_locationText, Qt::ElideMiddle, qMax(m_location->width(), 1)));
}

void DataPane::revealDataFile()
{
    // The desktop's file viewer opens the folder; few viewers take a file to select. Before the first
    // save the folder is not there yet.
    const QString folder = QFileInfo(m_store.url()).absolutePath();
    QDir().mkpath(folder);
    m_opener.open(QUrl::fromLocalFile(folder));
}

} // namespace Zarvel
