/*
 * Shows the store's country on a push button and lets the user change it through a popover. A
 * click runs toggle, which closes an open popover or fills it with a new CountryList; a pick there
 * goes to the store and closes the popover. The button's text is not taken from the pick:
 * showCountry reads it back from the store on countryChanged, so a change made elsewhere shows up
 * too.
 */
#include "country_picker.h"

#include "country_list.h"
#include "ui/ds.h"
#include "ui/hover_tip.h"
#include "ui/popover.h"
#include "ui/symbol_label.h"

#include "core/countries.h"
#include "core/l10n.h"
#include "core/store.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyleOptionButton>

namespace Zarvel {

namespace {
constexpr int labelSpacing = 6;
constexpr int labelPadding = 4;
constexpr int chevronSize = 9;
} // namespace

CountryPicker::CountryPicker(Store &store, QWidget *parent)
    : QPushButton(parent), m_store(store), m_label(new QWidget(this)), m_text(new QLabel),
      m_popover(new Popover(this))
{
    setObjectName(QStringLiteral("countryPickerButton"));
    hint(this, tx("Ülke seç. Sıralar ve yorumlar seçili ülkenin App Store'undan gelir."));

    // The label is drawn by children; clicks go through them to the button.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *row = new QHBoxLayout(m_label);
    row->setContentsMargins(labelPadding, 0, labelPadding, 0);
    row->setSpacing(labelSpacing);
    m_text->setObjectName(QStringLiteral("countryLabel"));
    m_text->setTextFormat(Qt::PlainText);
    row->addWidget(m_text);
    auto *chevron = new SymbolLabel(QStringLiteral("chevron.up.chevron.down"), chevronSize);
    DS::setForeground(chevron, DS::secondary());
    row->addWidget(chevron);
    auto *frame = new QHBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(m_label, 0, Qt::AlignCenter);

    m_popover->setObjectName(QStringLiteral("countryPopover"));
    connect(this, &QPushButton::clicked, this, &CountryPicker::toggle);
    connect(&store, &Store::countryChanged, this, &CountryPicker::showCountry);
    showCountry();
}

CountryList *CountryPicker::list() const
{
    // The cast gives null when the popover has no content, so callers have to check the result.
    return qobject_cast<CountryList *>(m_popover->content());
}

bool CountryPicker::isOpen() const
{
    return m_popover->isVisible();
}

QSize CountryPicker::sizeHint() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // The visible text belongs to the child label, so the style is given that label's size and
    // adds the button's own frame and margins around it.
    option.text.clear();
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, m_label->sizeHint(), this);
}

void CountryPicker::toggle()
{
    if (m_popover->isVisible()) {
        m_popover->close();
        return;
    }
    // A new list starts with an empty query and the store's present country highlighted, so
    // nothing is carried over from the last opening.
    auto *list = new CountryList(m_store);
    connect(list, &CountryList::picked, this, [this](const QString &code) {
        m_store.setCountry(code);
        m_popover->close();
    });
    m_popover->setContent(list);
    m_popover->popUp();
}

void CountryPicker::showCountry()
{
    const QString name = countryName(m_store.country());
    m_text->setText(name);
    setAccessibleName(name);
    // Names differ in length, so the surrounding layout has to ask for sizeHint again.
    updateGeometry();
}

} // namespace Zarvel
