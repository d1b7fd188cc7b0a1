/*
 * Draws the strip that names the selected app and the current section, with the app's facts, its
 * score and a button to its store page. The widgets are built once in the constructor; afterwards
 * refresh fills, shows or hides them from three sources: the store's selected app, the section,
 * and the public record that setInfo supplies. A store change, setSection and setInfo all end in
 * refresh, so no other place has to keep the texts in step.
 */
#include "app_header.h"

#include "core/l10n.h"
#include "core/number_format.h"
#include "core/store.h"
#include "services/aso_audit.h"
#include "ui/ds.h"
#include "ui/hover_tip.h"
#include "ui/icons.h"
#include "ui/symbol_label.h"
#include "widgets/app_icon.h"
#include "widgets/open_in_store.h"
#include "widgets/score_ring.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int horizontalPadding = 24;
constexpr int verticalPadding = 12;
constexpr int spacing = 12;
constexpr int itemSpacing = 6;
constexpr int lineSpacing = 3;
constexpr int iconSize = 40;
constexpr int ringSize = 30;
constexpr int ringLine = 4;
// Symbols at the small scale of the text beside them.
constexpr int titleSymbolSize = 11;
constexpr int captionSymbolSize = 9;
constexpr int storeButtonIconSize = 14;

// Installs the layout on the owner, which then owns it. The margins start at zero because Qt's
// style would otherwise add its own; callers that want some set them afterwards.
QHBoxLayout *row(QWidget *owner, int gap)
{
    auto *layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(gap);
    return layout;
}
} // namespace

AppHeader::AppHeader(Store &store, Http::Client &http, UrlOpener &opener, QWidget *parent)
    : QWidget(parent), m_store(store), m_http(http), m_opener(opener)
{
    auto *layout = row(this, spacing);
    layout->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    // Starts with an empty address; the refresh at the end of the constructor supplies the
    // selected app's icon.
    m_icon = new AppIcon(m_http, {}, iconSize);
    m_icon->setObjectName(QStringLiteral("appIcon"));
    layout->addWidget(m_icon, 0, Qt::AlignVCenter);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(lineSpacing);
    // Left alignment keeps each line at its ideal width instead of stretching it across the
    // column.
    lines->addWidget(buildIdentity(), 0, Qt::AlignLeft);
    lines->addWidget(buildFacts(), 0, Qt::AlignLeft);
    layout->addLayout(lines);
    // Takes up the spare width, which pushes the two buttons to the right edge.
    layout->addStretch(1);
    m_scoreButton = buildScoreButton();
    layout->addWidget(m_scoreButton, 0, Qt::AlignVCenter);
    layout->addWidget(buildStoreButton(), 0, Qt::AlignVCenter);

    // The score weighs the tracked keywords and apps too, so it follows every store change.
    connect(&m_store, &Store::changed, this, &AppHeader::refresh);
    // Has to come after all the build calls, since refresh writes to the widgets they create
    // without checking for null.
    refresh();
}

QWidget *AppHeader::buildIdentity()
{
    auto *line = new QWidget;
    auto *layout = row(line, itemSpacing);
    const QFont title = DS::font(DS::TextStyle::Title3);
    m_name = DS::plainLabel(QStringLiteral("nameLabel"), title);
    DS::setForeground(m_name, DS::secondary());
    auto *chevron = new SymbolLabel(QStringLiteral("chevron.right"), titleSymbolSize);
    chevron->setObjectName(QStringLiteral("chevronSymbol"));
    DS::setForeground(chevron, DS::tertiary());
    QFont semibold = title;
    semibold.setWeight(QFont::DemiBold);
    m_sectionTitle = DS::plainLabel(QStringLiteral("sectionLabel"), semibold);
    layout->addWidget(m_name);
    layout->addWidget(chevron);
    layout->addWidget(m_sectionTitle);
    return line;
}

// Each fact after the platform brings its own leading dot, so hiding one leaves no stray separator
// in the row.
QWidget *AppHeader::buildFacts()
{
    auto *line = new QWidget;
    line->setObjectName(QStringLiteral("factsRow"));
    DS::setForeground(line, DS::secondary());
    auto *layout = row(line, itemSpacing);
    const QFont caption = DS::font(DS::TextStyle::Caption);
    m_platform = DS::plainLabel(QStringLiteral("platformLabel"), caption);
    m_category = DS::plainLabel(QStringLiteral("categoryLabel"), caption);
    m_version = DS::plainLabel(QStringLiteral("versionLabel"), caption);
    // Dot, star and value share one container, so a single visibility call hides the whole rating.
    m_rating = new QWidget;
    m_rating->setObjectName(QStringLiteral("ratingItem"));
    auto *rating = row(m_rating, itemSpacing);
    QLabel *dot = DS::plainLabel(QStringLiteral("ratingDot"), caption);
    dot->setText(QStringLiteral("·"));
    rating->addWidget(dot);
    auto *star = new SymbolLabel(QStringLiteral("star.fill"), captionSymbolSize);
    star->setObjectName(QStringLiteral("ratingSymbol"));
    rating->addWidget(star);
    m_ratingValue = DS::plainLabel(QStringLiteral("ratingLabel"), caption);
    rating->addWidget(m_ratingValue);
    m_seller = DS::plainLabel(QStringLiteral("sellerLabel"), caption);
    // The casts give the braced list one element type; a mix of label and widget pointers would
    // not compile. The list order is the order on screen.
    for (QWidget *item : {static_cast<QWidget *>(m_platform), static_cast<QWidget *>(m_category),
                          static_cast<QWidget *>(m_version), m_rating, static_cast<QWidget *>(m_seller)})
        layout->addWidget(item);
    return line;
}

QPushButton *AppHeader::buildScoreButton()
{
    auto *button = new QPushButton;
    button->setObjectName(QStringLiteral("scoreButton"));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    hint(button, tx("ASO skoru. Ayrıntılar için tıkla."));
    auto *layout = row(button, itemSpacing);
    layout->setContentsMargins(4, 2, 4, 2);
    // A push button does not size itself by a layout of its own: the layout holds it at its ideal size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_scoreRing = new ScoreRing(0, ringSize, ringLine);
    m_scoreRing->setObjectName(QStringLiteral("scoreRing"));
    // The ring and the labels let mouse events through to the button beneath, so a press on them
    // counts as a press on the button.
    m_scoreRing->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(m_scoreRing, 0, Qt::AlignVCenter);
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    auto *overline = new QLabel(tx("ASO"));
    QFont overlineFont = DS::font(DS::TextStyle::Subheadline);
    overlineFont.setWeight(QFont::Medium);
    overline->setFont(overlineFont);
    DS::setForeground(overline, DS::secondary());
    overline->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_scoreValue = new QLabel;
    m_scoreValue->setObjectName(QStringLiteral("scoreLabel"));
    // Digits of equal width keep the number from shifting when, say, 71 becomes 78.
    m_scoreValue->setFont(DS::monospacedDigits(DS::boldFont(DS::TextStyle::Callout)));
    m_scoreValue->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(overline);
    column->addWidget(m_scoreValue);
    layout->addLayout(column);
    connect(button, &QPushButton::clicked, this, [this] { Q_EMIT sectionRequested(AppSection::aso); });
    return button;
}

QPushButton *AppHeader::buildStoreButton()
{
    auto *button = new QPushButton(tx("App Store'da aç"));
    button->setObjectName(QStringLiteral("storeButton"));
    button->setFont(DS::font(DS::TextStyle::Subheadline));
    button->setIconSize({storeButtonIconSize, storeButtonIconSize});
    Icons::apply(button, QStringLiteral("arrow.up.forward.app"), DS::primary());
    hint(button, tx("App Store sayfasını seçili ülkede aç"));
    connect(button, &QPushButton::clicked, this, &AppHeader::openStorePage);
    return button;
}

// Refreshes everything, not just the title, so with a record present the audit runs again as well.
void AppHeader::setSection(AppSection section)
{
    m_section = section;
    refresh();
}

void AppHeader::setInfo(const std::optional<StoreApp> &info)
{
    m_info = info;
    refresh();
}

void AppHeader::refresh()
{
    // Empty when no app is selected; the name, platform, icon address and seller then fall back to
    // empty text.
    const std::optional<TrackedApp> app = m_store.selectedApp();
    // Only a new address loads: a failed icon is not asked for again at every change of the store.
    const QString icon = app ? app->iconURL.value_or(QString()) : QString();
    if (icon != m_icon->url())
        m_icon->setUrl(icon);
    m_name->setText(app ? app->name : QString());
    m_sectionTitle->setText(tx(AppSections::title(m_section)));
    // Any platform other than Mac is shown as iPhone, so a new platform value would need its own
    // case here.
    m_platform->setText(!app                             ? QString()
                        : app->platform == Platform::mac ? QStringLiteral("Mac")
                                                         : QStringLiteral("iPhone"));

    // A missing record and a record without a genre both end up as no value, and the label is
    // hidden. The version below works the same way.
    const std::optional<QString> genre = m_info ? m_info->primaryGenreName : std::nullopt;
    m_category->setVisible(genre.has_value());
    m_category->setText(QStringLiteral("· ") + genre.value_or(QString()));
    const std::optional<QString> version = m_info ? m_info->version : std::nullopt;
    m_version->setVisible(version.has_value());
    m_version->setText(QStringLiteral("· v") + version.value_or(QString()));
    // An average with a count of zero or no count is not shown: 4.5 from 0 ratings stays hidden.
    // This check also guards the dereferences of both values below.
    const bool rated = m_info && m_info->averageUserRating && m_info->userRatingCount.value_or(0) > 0;
    m_rating->setVisible(rated);
    m_ratingValue->setText(rated ? fixedDecimal(*m_info->averageUserRating, 1) + QStringLiteral(" (") +
                                       compact(*m_info->userRatingCount) + u')'
                                 : QString());
    // The seller comes from the tracked app, not from the looked-up record, so it can show before
    // the lookup answers or after it fails.
    const QString seller = app ? app->seller.value_or(QString()) : QString();
    m_seller->setVisible(!seller.isEmpty());
    m_seller->setText(QStringLiteral("· ") + seller);

    // The audit needs the public record, so the button stays hidden until one arrives and
    // disappears again when setInfo clears it.
    m_scoreButton->setVisible(m_info.has_value());
    if (m_info) {
        // Computed afresh at each refresh instead of being stored. The ring and the text take the
        // same value: a score of 72 sets the ring to 72 and the label to "72/100".
        const int score = ASOAudit::run(*m_info, m_store).score();
        m_scoreRing->setScore(score);
        m_scoreValue->setText(fill(tx("%lld/100"), qint64(score)));
    }
}

void AppHeader::openStorePage()
{
    // The app and the country are read at the time of the click, so the page opened matches the
    // current selection; with no app selected the click does nothing.
    if (const std::optional<TrackedApp> app = m_store.selectedApp())
        openInStore(m_opener, m_http, app->id, m_store.country(), app->platform == Platform::mac);
}

} // namespace Zarvel
