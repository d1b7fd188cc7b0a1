/*
 * Builds the about content once, from top to bottom, in the constructor: a centred header, the
 * privacy note, a short description, the feature grid, a line of facts and the buttons. Small
 * local helpers make the labels and blocks, and Qt's parent links own the widgets they return.
 * After that just the counts label changes: the store's change signal leads to a method that reads
 * the totals again. The view keeps references to the store and the opener, so both must outlive
 * it.
 */
#include "about_view.h"

#include "core/app_info.h"
#include "core/l10n.h"
#include "core/store.h"
#include "privacy_note.h"
#include "ui/brand_mark.h"
#include "ui/divider.h"
#include "ui/ds.h"
#include "ui/url_opener.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace Zarvel {

namespace {
constexpr int markSize = 64;
constexpr int headerSpacing = 8;
constexpr int headerTop = 30;
// The gap between the version line and the privacy note adds up from two places: 20 here, no
// column spacing, then 24 of content padding, so 44.
constexpr int headerBottom = 20;
constexpr int contentSpacing = 16;
constexpr int contentPadding = 24;
constexpr int gridColumnSpacing = 16;
constexpr int gridRowSpacing = 6;

// QT_TRID_NOOP leaves the literal as it is and marks it for translation tools, which lets the
// table be constexpr. The lookup waits until the grid is built, so a new row needs its two
// literals marked in the same way.
constexpr std::array<std::pair<const char *, const char *>, 4> features{{
    {QT_TRID_NOOP("Kelime takibi"), QT_TRID_NOOP("Günlük sıra, fırsatlar ve uzun kuyruk kelimeler")},
    {QT_TRID_NOOP("Rakip takibi"), QT_TRID_NOOP("Gizli kelime alanı, ilk 10 geçmişi, sürüm takvimi")},
    {QT_TRID_NOOP("ASO skoru"), QT_TRID_NOOP("App Store sayfanı 12 maddede denetler")},
    {QT_TRID_NOOP("Claude"), QT_TRID_NOOP("ASO asistanı, yorum cevapları, haftalık özet")},
}};

// The object name lets a label be found with findChild and matched by style sheets. The parent
// owns the label, so callers may drop the pointer.
QLabel *label(const QString &text, const QString &name, const QFont &font, QWidget *parent)
{
    auto *out = new QLabel(text, parent);
    out->setObjectName(name);
    out->setFont(font);
    return out;
}

// Returns the label it was given, so a call can wrap label() inside an addWidget() argument.
QLabel *secondary(QLabel *label)
{
    DS::setForeground(label, DS::secondary());
    return label;
}

// The rows are added with stretch 0 and centred horizontally, so they keep their own width instead
// of being pulled across the block.
QWidget *header(QWidget *parent)
{
    auto *block = new QWidget(parent);
    auto *column = new QVBoxLayout(block);
    column->setSpacing(headerSpacing);
    column->setContentsMargins(0, headerTop, 0, headerBottom);
    column->addWidget(new BrandMark(markSize, block), 0, Qt::AlignHCenter);
    column->addWidget(label(tx("Zarvel"), QStringLiteral("nameLabel"), DS::font(26, QFont::Bold), block), 0,
                      Qt::AlignHCenter);
    column->addWidget(secondary(label(tx("Bilgisayarındaki ASO danışmanın"), QStringLiteral("taglineLabel"),
                                      DS::font(DS::TextStyle::Title3), block)),
                      0, Qt::AlignHCenter);
    column->addWidget(
        secondary(label(fill(tx("Sürüm %@ (%@)"), AppInfo::version(), AppInfo::build()),
                        QStringLiteral("versionLabel"), DS::font(DS::TextStyle::Caption), block)),
        0, Qt::AlignHCenter);
    return block;
}

// A two-column grid with one row for each entry of the table: the title on the left, its
// explanation on the right.
QWidget *featureGrid(QWidget *parent)
{
    auto *grid = new QWidget(parent);
    grid->setObjectName(QStringLiteral("featureGrid"));
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(gridColumnSpacing);
    layout->setVerticalSpacing(gridRowSpacing);
    const QFont callout = DS::font(DS::TextStyle::Callout);
    // A copy of the callout font that differs in weight alone, so titles and explanations keep the
    // same size.
    QFont title = callout;
    title.setWeight(QFont::DemiBold);
    for (int row = 0; row < int(features.size()); ++row) {
        layout->addWidget(label(tx(features[row].first), QStringLiteral("featureTitleLabel"), title, grid),
                          row, 0, Qt::AlignLeft | Qt::AlignTop);
        QLabel *text =
            secondary(label(tx(features[row].second), QStringLiteral("featureLabel"), callout, grid));
        text->setWordWrap(true);
        // Without an alignment the grid gives a wrapped text the height its width needs.
        layout->addWidget(text, row, 1);
    }
    // Spare width goes to the explanations, while the title column stays as wide as its longest
    // title. At a content width of 512, a title column of 100 leaves 512 - 100 - 16 = 396 for the
    // text.
    layout->setColumnStretch(1, 1);
    return grid;
}
} // namespace

// The counts label is made in the initialiser list, where the QWidget base already exists and can
// be its parent. It starts empty and gets its text at the end of the constructor.
AboutView::AboutView(Store &store, UrlOpener &opener, bool showsClose, QWidget *parent)
    : QWidget(parent), m_store(store),
      m_counts(secondary(label({}, QStringLiteral("countsLabel"), DS::font(DS::TextStyle::Caption), this)))
{
    // The width is fixed for the window alone; an embedded view must stay free to follow its
    // scroll area.
    if (showsClose)
        setFixedWidth(windowWidth);
    // A plain child widget does not paint its own background. This makes Qt fill it with the
    // palette's Window colour, which is replaced below.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, DS::canvas());
    setPalette(palette);

    auto *column = new QVBoxLayout(this);
    // The outer column adds no margin, so header and content each set their own. In the 560 wide
    // window the content is 560 - 2 × 24 = 512 wide.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header(this));

    auto *content = new QVBoxLayout;
    content->setSpacing(contentSpacing);
    content->setContentsMargins(contentPadding, contentPadding, contentPadding, contentPadding);
    content->addWidget(new PrivacyNote(this));
    auto *about =
        new QLabel(tx("Bağımsız geliştiriciler ve küçük stüdyolar için yapıldı. Sıralarını gösterir ve "
                      "her gün ne yapacağını söyler. Veriler bu bilgisayarda kalır, hesap gerekmez."),
                   this);
    about->setObjectName(QStringLiteral("aboutLabel"));
    about->setWordWrap(true);
    content->addWidget(about);
    content->addWidget(featureGrid(this));

    auto *facts = new QHBoxLayout;
    facts->addWidget(m_counts);
    facts->addStretch(1);
    facts->addWidget(secondary(label(tx("Veri kaynağı: App Store'un herkese açık servisleri"),
                                     QStringLiteral("sourceLabel"), DS::font(DS::TextStyle::Caption), this)));
    content->addLayout(facts);

    content->addWidget(new Divider(Qt::Horizontal, this));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *mail = new QPushButton(tx("E-posta gönder"), this);
    mail->setObjectName(QStringLiteral("mailButton"));
    // The opener is captured by reference. The connection ends with the view, so the handler
    // cannot run after the view is gone.
    connect(mail, &QPushButton::clicked, this, [&opener] {
        const QUrl url = AppInfo::supportMailURL();
        // Without a valid address a press does nothing, and the desktop is not asked to open
        // anything.
        if (url.isValid())
            opener.open(url);
    });
    buttons->addWidget(mail);
    if (showsClose) {
        auto *close = new QPushButton(tx("Kapat"), this);
        close->setObjectName(QStringLiteral("closeButton"));
        close->setDefault(true);
        close->setAutoDefault(true);
        // Closes the top-level window that holds the view; closing the view itself would leave an
        // empty window behind.
        connect(close, &QPushButton::clicked, this, [this] { window()->close(); });
        // Outside a dialog the default button needs its keys spelled out.
        for (const int key : {Qt::Key_Return, Qt::Key_Enter})
            connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, close,
                    &QPushButton::click);
        buttons->addWidget(close);
    }
    content->addLayout(buttons);
    column->addLayout(content);
    // Takes up spare height at the bottom, so a tall window does not pull the blocks apart.
    column->addStretch(1);

    // Later changes arrive through the signal, but it says nothing about the present state, hence
    // the direct call after it.
    connect(&m_store, &Store::changed, this, &AboutView::showCounts);
    showCounts();
}

void AboutView::showCounts()
{
    // The casts give both numbers the 64-bit type that %lld stands for, whatever the container's
    // size type. Apps come first, keywords second.
    m_counts->setText(fill(tx("Uygulama: %lld · Kelime: %lld"), qint64(m_store.data().apps.size()),
                           qint64(m_store.data().keywords.size())));
}

} // namespace Zarvel
