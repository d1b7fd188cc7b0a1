/*
 * Runs an idea search from a typed seed and lists each phrase as it arrives, with popularity and
 * difficulty meters and a button that adds it. load() empties the list and starts the search; its
 * found signal then appends rows one by one, and finished or failed ends the loading state. add()
 * records the phrase in m_added and hands it to the onboarding service. That set outlives a run,
 * so a phrase found again by a later search shows as already added.
 */
#include "ideas_sheet.h"

#include "services/onboarding.h"

#include "core/l10n.h"
#include "core/store.h"
#include "ui/difficulty_color.h"
#include "ui/ds.h"
#include "ui/failure_line.h"
#include "ui/meter.h"
#include "ui/spinner.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr QSize sheetSize(640, 520);
constexpr int meterWidth = 110;
constexpr int buttonWidth = 90;
constexpr int spinnerSize = 24;

enum Column { termColumn, popColumn, diffColumn, addColumn, columnCount };
} // namespace

// The widgets made here have no parent at first; adding their layouts to the sheet's column gives
// them one, and with it an owner.
IdeasSheet::IdeasSheet(Store &store, Net net, Onboarding &onboarding, QWidget *parent)
    : Sheet(tx("Kelime fikirleri"), sheetSize, DS::TextStyle::Title2, parent), m_store(store),
      m_onboarding(onboarding), m_search(store, net), m_seed(new QLineEdit),
      m_list(new QTableWidget(0, columnCount)), m_spinner(new Spinner(spinnerSize))
{
    auto *row = new QHBoxLayout;
    m_seed->setObjectName(QStringLiteral("seedInput"));
    m_seed->setPlaceholderText(tx("Başlangıç kelimesi"));
    m_seed->setAccessibleName(m_seed->placeholderText());
    connect(m_seed, &QLineEdit::returnPressed, this, &IdeasSheet::load);
    row->addWidget(m_seed, 1);
    auto *find = new QPushButton(tx("Bul"));
    find->setObjectName(QStringLiteral("findButton"));
    // Return in the seed field already calls load; an auto-default button in a dialog would answer
    // the same key press and start a second run.
    find->setAutoDefault(false);
    connect(find, &QPushButton::clicked, this, &IdeasSheet::load);
    row->addWidget(find);
    column()->addLayout(row);

    m_list->setObjectName(QStringLiteral("ideaList"));
    m_list->setAccessibleName(tx("Kelime fikirleri"));
    m_list->horizontalHeader()->hide();
    m_list->verticalHeader()->hide();
    m_list->setShowGrid(false);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->horizontalHeader()->setSectionResizeMode(termColumn, QHeaderView::Stretch);
    m_list->setColumnWidth(popColumn, meterWidth);
    m_list->setColumnWidth(diffColumn, meterWidth);
    m_list->setColumnWidth(addColumn, buttonWidth);
    auto *area = new QGridLayout;
    area->addWidget(m_list, 0, 0);
    m_spinner->setObjectName(QStringLiteral("loadingSpinner"));
    m_spinner->hide();
    // The spinner shares the list's grid cell and is added after it, so it is drawn centred over
    // the rows.
    area->addWidget(m_spinner, 0, 0, Qt::AlignCenter);
    column()->addLayout(area, 1);
    m_failure = new FailureLine;
    column()->addWidget(m_failure);

    auto *note = new QLabel(tx("Popülerlik değerleri tahmindir (~)."));
    note->setObjectName(QStringLiteral("noteLabel"));
    note->setFont(DS::font(DS::TextStyle::Caption));
    DS::setForeground(note, DS::secondary());
    footer()->addWidget(note);
    addCloseButton(tx("Kapat"));

    // The list and the table grow together before ideasChanged goes out, so a listener finds both
    // up to date.
    connect(&m_search, &IdeaSearch::found, this, [this](const Idea &idea) {
        m_ideas.append(idea);
        appendRow(idea);
        Q_EMIT ideasChanged();
    });
    connect(&m_search, &IdeaSearch::finished, this, [this] { setLoading(false); });
    // Rows found before the failure stay, next to the message.
    connect(&m_search, &IdeaSearch::failed, this, [this](const QString &message) {
        m_failure->setMessage(message);
        setLoading(false);
    });
}

void IdeasSheet::setSeed(const QString &seed)
{
    m_seed->setText(seed);
}

void IdeasSheet::load()
{
    // Spaces count as a seed and are sent as typed.
    const QString seed = m_seed->text();
    const std::optional<TrackedApp> app = m_store.selectedApp();
    if (!app || seed.isEmpty())
        return;
    // Set before the search starts, so that a finished or failed signal has the last word on the
    // spinner.
    setLoading(true);
    m_failure->setMessage({});
    m_ideas.clear();
    m_list->setRowCount(0);
    Q_EMIT ideasChanged();
    // The app's platform as it is now serves every request of the run.
    m_search.start(seed, app->platform);
}

void IdeasSheet::setLoading(bool loading)
{
    m_loading = loading;
    m_spinner->setVisible(loading);
}

// The button is made without text; the showAdded call at the end labels it, as added if an earlier
// run's phrase was.
void IdeasSheet::appendRow(const Idea &idea)
{
    const int row = m_list->rowCount();
    m_list->insertRow(row);
    auto *term = new QTableWidgetItem(idea.term);
    term->setFlags(Qt::ItemIsEnabled);
    m_list->setItem(row, termColumn, term);
    m_list->setCellWidget(row, popColumn, new Meter(idea.pop, QStringLiteral("~"), DS::secondary()));
    m_list->setCellWidget(row, diffColumn, new Meter(idea.diff, QString(), difficultyColor(idea.diff)));
    auto *button = new QPushButton;
    button->setObjectName(QStringLiteral("addIdeaButton"));
    button->setAutoDefault(false);
    button->setProperty("term", idea.term);
    // The handler keeps its own copy of the phrase, since the idea is only a reference that may be
    // gone by the click.
    connect(button, &QPushButton::clicked, this, [this, phrase = idea.term] { add(phrase); });
    m_list->setCellWidget(row, addColumn, button);
    showAdded();
}

// The phrase is marked first, so its button is disabled at once and cannot be clicked twice while
// the keyword is being added.
void IdeasSheet::add(const QString &term)
{
    m_added.insert(term);
    showAdded();
    m_onboarding.addKeywords(term);
}

// Goes through all rows, as the same phrase may stand in several. Each row must already have its
// button with the term property, which is why appendRow sets both before calling this.
void IdeasSheet::showAdded()
{
    for (int row = 0; row < m_list->rowCount(); ++row) {
        auto *button = qobject_cast<QPushButton *>(m_list->cellWidget(row, addColumn));
        const bool added = m_added.contains(button->property("term").toString());
        button->setText(added ? tx("Eklendi") : tx("Ekle"));
        button->setEnabled(!added);
    }
}

} // namespace Zarvel
