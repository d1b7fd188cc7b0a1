/*
 * Lays out one row with two click targets and turns their clicks into the aboutRequested and
 * settingsRequested signals; opening the windows is left to whoever connects to them. The wide
 * target is a flat push button with its own layout of mark, name and version inside it. Those
 * parts ignore the mouse, so the button beneath them gets the clicks.
 */
#include "brand_header.h"

#include "core/app_info.h"
#include "core/l10n.h"
#include "services/shortcuts.h"
#include "ui/brand_mark.h"
#include "ui/ds.h"
#include "ui/hover_tip.h"
#include "ui/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace Zarvel {

namespace {
constexpr int spacing = 8;
constexpr int markSize = 22;
constexpr int gearSize = 13;

// Returns the label it was given, so that a new label can be wrapped in the call that creates it.
QLabel *passive(QLabel *label)
{
    // The whole row is the button: its parts let clicks through.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}
} // namespace

BrandHeader::BrandHeader(QWidget *parent)
    : QWidget(parent), m_about(new QPushButton(this)), m_settings(new QToolButton(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);

    m_about->setObjectName(QStringLiteral("aboutButton"));
    m_about->setFlat(true);
    m_about->setCursor(Qt::PointingHandCursor);
    // The button has no text of its own, only child widgets, so a screen reader needs this name.
    m_about->setAccessibleName(QStringLiteral("Zarvel v") + AppInfo::version());
    hint(m_about, tx("Zarvel hakkında"));
    auto *label = new QHBoxLayout(m_about);
    label->setContentsMargins(0, 0, 0, 0);
    label->setSpacing(spacing);
    auto *mark = new BrandMark(markSize, m_about);
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->addWidget(mark);
    QLabel *name = passive(new QLabel(tx("Zarvel"), m_about));
    name->setObjectName(QStringLiteral("nameLabel"));
    name->setFont(DS::font(14, QFont::Bold));
    label->addWidget(name);
    // The version is shown as it is, never translated.
    QLabel *version = passive(
        DS::plainLabel(QStringLiteral("versionLabel"), QStringLiteral("v") + AppInfo::version(), m_about));
    version->setFont(DS::font(DS::TextStyle::Caption));
    DS::setForeground(version, DS::secondary());
    label->addWidget(version);
    label->addStretch(1);
    // A push button works out its size from its own text and icon, not from a layout placed in it.
    // Without this minimum the row could become lower than the 22-pixel mark.
    m_about->setMinimumHeight(markSize);
    connect(m_about, &QPushButton::clicked, this, &BrandHeader::aboutRequested);
    // The stretch gives the about button all the width the gear leaves, so the empty part of the
    // row is clickable too.
    row->addWidget(m_about, 1);

    m_settings->setObjectName(QStringLiteral("settingsButton"));
    m_settings->setAutoRaise(true);
    Icons::apply(m_settings, QStringLiteral("gearshape"), DS::secondary());
    m_settings->setIconSize(QSize(gearSize, gearSize));
    m_settings->setAccessibleName(tx("Ayarlar"));
    tip(m_settings, fill(tx("Ayarlar (%@)"), Shortcuts::shown(Shortcuts::settings())));
    connect(m_settings, &QToolButton::clicked, this, &BrandHeader::settingsRequested);
    row->addWidget(m_settings);
}

} // namespace Zarvel
