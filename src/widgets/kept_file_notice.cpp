/*
 * Shows a tinted band for as long as the store reports a kept file. refresh sets the texts and the
 * visibility, once at construction and again on each keptFileChanged. The buttons do not touch the
 * band themselves: one opens the file's folder through the opener, the other calls the store's
 * dismissKeptFile, and the band goes when the store signals that the file is gone.
 */
#include "kept_file_notice.h"

#include "core/l10n.h"
#include "core/store.h"
#include "ui/ds.h"
#include "ui/symbol_label.h"
#include "ui/url_opener.h"

#include <QAccessible>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int padding = 10;
constexpr int spacing = 10;
constexpr int symbolSize = 16;
// Out of 255, so about 16 percent: the window's background shows through the colour.
constexpr int tintAlpha = 40;
} // namespace

KeptFileNotice::KeptFileNotice(Store &store, UrlOpener &opener, QWidget *parent)
    : QWidget(parent), m_store(store), m_opener(opener),
      m_title(
          DS::plainLabel(QStringLiteral("keptFileTitleLabel"), DS::boldFont(DS::TextStyle::Callout), this)),
      m_detail(DS::plainLabel(QStringLiteral("keptFileDetailLabel"), DS::font(DS::TextStyle::Callout), this)),
      m_open(new QPushButton(tx("Klasörü aç"), this)), m_close(new QPushButton(tx("Kapat"), this))
{
    setObjectName(QStringLiteral("keptFileNotice"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(padding, padding, padding, padding);
    row->setSpacing(spacing);
    auto *symbol = new SymbolLabel(QStringLiteral("exclamationmark.triangle.fill"), symbolSize, this);
    DS::setForeground(symbol, DS::caution());
    row->addWidget(symbol, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_title->setWordWrap(true);
    m_detail->setWordWrap(true);
    // The path can be read and copied from the keyboard as well.
    m_detail->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Set after the interaction flags, because those change the focus policy as well and would
    // leave the label reachable by click but not by Tab.
    m_detail->setFocusPolicy(Qt::StrongFocus);
    texts->addWidget(m_title);
    texts->addWidget(m_detail);
    row->addLayout(texts, 1);
    m_open->setObjectName(QStringLiteral("openKeptFolderButton"));
    m_close->setObjectName(QStringLiteral("closeKeptFileButton"));
    row->addWidget(m_open, 0, Qt::AlignVCenter);
    row->addWidget(m_close, 0, Qt::AlignVCenter);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // Both labels wrap, so a narrower band needs more height; this makes the parent's layout ask
    // for the height that fits the width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    connect(m_open, &QPushButton::clicked, this, &KeptFileNotice::openFolder);
    connect(m_close, &QPushButton::clicked, &m_store, &Store::dismissKeptFile);
    connect(&m_store, &Store::keptFileChanged, this, [this] {
        // This runs first so that the alert carries the new name and description. The signal also
        // comes when the file is dismissed, and then there is nothing to announce.
        refresh();
        // A screen reader speaks it as it comes, wherever the focus is.
        if (m_store.keptFile()) {
            QAccessibleEvent alert(this, QAccessible::Alert);
            QAccessible::updateAccessibility(&alert);
        }
    });
    // A file kept before the band was built is shown from the start, but without an alert.
    refresh();
}

void KeptFileNotice::refresh()
{
    const std::optional<DataStorage::KeptFile> &kept = m_store.keptFile();
    setVisible(kept.has_value());
    // The old texts stay in the hidden labels; the next kept file overwrites them.
    if (!kept)
        return;
    if (kept->why == DataStorage::KeptFile::Why::unreadable) {
        m_title->setText(tx("Veri dosyası okunamadı"));
        // An empty reason gets a general wording, so the sentence has no gap.
        const QString reason = kept->reason.isEmpty() ? tx("içeriği bozuk ya da eksik") : kept->reason;
        m_detail->setText(fill(tx("Neden: %@. Dosya şurada saklanıyor: %@"), reason, kept->path));
    } else {
        m_title->setText(tx("Veri dosyasını başka bir program değiştirmişti"));
        m_detail->setText(fill(tx("O sürüm şurada saklanıyor: %@"), kept->path));
    }
    // The band is a plain widget with no text of its own, so a screen reader would otherwise have
    // nothing to say for it.
    setAccessibleName(m_title->text());
    setAccessibleDescription(m_detail->text());
    m_detail->setAccessibleName(m_detail->text());
}

void KeptFileNotice::openFolder()
{
    // absolutePath drops the file name, so "/a/b/data" opens "/a/b". With no kept file the click
    // does nothing.
    if (const std::optional<DataStorage::KeptFile> &kept = m_store.keptFile())
        m_opener.open(QUrl::fromLocalFile(QFileInfo(kept->path).absolutePath()));
}

void KeptFileNotice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor tint = DS::caution();
    tint.setAlpha(tintAlpha);
    painter.fillRect(rect(), tint);
    painter.setPen(palette().color(QPalette::Mid));
    // The last pixel row inside the widget is height() - 1; a line at height() would be cut off.
    painter.drawLine(0, height() - 1, width(), height() - 1);
}

} // namespace Zarvel
