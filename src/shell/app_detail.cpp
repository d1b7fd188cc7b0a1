/*
 * Stacks the header, a divider, one section view and the status bar in a column, and swaps only
 * the view when the section changes. The header and the views do not switch sections themselves:
 * their requests leave as this widget's own signals, and the page changes when its owner calls
 * setSection().
 */
#include "app_detail.h"

#include "app_header.h"
#include "keywords_hub.h"
#include "listing_hub.h"
#include "reviews_ai/ai_assistant_tab.h"
#include "reviews_ai/reviews_tab.h"
#include "rivals_hub.h"
#include "shell/components/ds.h"
#include "shell/components/status_bar.h"
#include "today/aso_score_tab.h"
#include "today/today_tab.h"

#include <QFrame>
#include <QVBoxLayout>

namespace Zarvel {

AppDetail::AppDetail(Store &store, AppSection section, QWidget *parent)
    : QWidget(parent), m_store(store), m_section(section), m_header(new AppHeader(store)),
      m_column(new QVBoxLayout(this))
{
    QPalette canvas = palette();
    canvas.setColor(QPalette::Window, DS::canvas());
    setPalette(canvas);
    // A plain widget does not fill its background by itself, so the canvas colour set above would
    // not be painted without this.
    setAutoFillBackground(true);

    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_header->setObjectName(QStringLiteral("appHeader"));
    m_header->setSection(section);
    connect(m_header, &AppHeader::sectionRequested, this, &AppDetail::sectionRequested);
    m_column->addWidget(m_header);
    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setForegroundRole(QPalette::Mid);
    m_column->addWidget(divider);
    m_view = createView(section);
    m_column->addWidget(m_view, 1);
    auto *statusBar = new StatusBar(store);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    m_column->addWidget(statusBar);
}

void AppDetail::setSection(AppSection section)
{
    // Asking for the section already shown keeps its view and the state that view holds.
    if (section == m_section)
        return;
    m_section = section;
    m_header->setSection(section);
    QWidget *view = createView(section);
    // replaceWidget puts the new view in the same slot, between divider and status bar, with the
    // same stretch. It returns the old layout item, which the caller now owns, but leaves the old
    // widget alive, hence the separate delete.
    delete m_column->replaceWidget(m_view, view);
    delete m_view;
    m_view = view;
}

// The view is made without a parent. The caller places it in the column, which gives it one.
QWidget *AppDetail::createView(AppSection section)
{
    switch (section) {
    case AppSection::today: {
        auto *today = new TodayTab(m_store);
        connect(today, &TodayTab::detailRequested, this, &AppDetail::detailRequested);
        connect(today, &TodayTab::sectionRequested, this, &AppDetail::sectionRequested);
        return today;
    }
    case AppSection::aso: {
        auto *score = new ASOScoreTab(m_store);
        connect(score, &ASOScoreTab::sectionRequested, this, &AppDetail::sectionRequested);
        return score;
    }
    case AppSection::keywords: {
        auto *hub = new KeywordsHub(m_store);
        connect(hub, &KeywordsHub::detailRequested, this, &AppDetail::detailRequested);
        return hub;
    }
    case AppSection::rivals:
        return new RivalsHub(m_store);
    case AppSection::listing:
        return new ListingHub(m_store);
    case AppSection::reviews:
        return new ReviewsTab(m_store);
    case AppSection::ai:
        return new AIAssistantTab(m_store);
    }
    // Reached only by a value that has no case above.
    return nullptr;
}

} // namespace Zarvel
