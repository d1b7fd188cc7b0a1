/*
 * Offers the interface languages in a combo box and stores each choice through AppLanguage as it
 * is made. m_initial holds the choice found at construction, and choose compares later ones with
 * it to show or hide the relaunch row. The button in that row hands over to the Relauncher.
 */
#include "language_picker.h"

#include "ui/ds.h"

#include "core/l10n.h"
#include "core/relauncher.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace Zarvel {

// m_choice copies m_initial, so m_initial has to stay declared before it in the class.
LanguagePicker::LanguagePicker(Preferences &preferences, Relauncher &relauncher, QWidget *parent)
    : QWidget(parent), m_preferences(preferences), m_relauncher(relauncher),
      m_initial(AppLanguage::selected(preferences)), m_choice(m_initial), m_languages(new QComboBox(this)),
      m_relaunchRow(new QWidget(this))
{
    auto *form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);

    m_languages->setObjectName(QStringLiteral("languageCombo"));
    m_languages->setAccessibleName(tx("Dil"));
    // The items follow the order of allCases, which lets choose turn a row number straight back
    // into a choice.
    for (AppLanguage::Choice choice : AppLanguage::allCases())
        m_languages->addItem(AppLanguage::title(choice));
    m_languages->setCurrentIndex(int(AppLanguage::allCases().indexOf(m_initial)));
    form->addRow(tx("Dil"), m_languages);

    m_relaunchRow->setObjectName(QStringLiteral("relaunchRow"));
    auto *row = new QHBoxLayout(m_relaunchRow);
    row->setContentsMargins(0, 0, 0, 0);
    auto *note = new QLabel(tx("Yeni dil, uygulama yeniden açılınca geçerli olur."), m_relaunchRow);
    note->setObjectName(QStringLiteral("relaunchNoteLabel"));
    DS::setForeground(note, DS::secondary());
    auto *relaunch = new QPushButton(tx("Yeniden aç"), m_relaunchRow);
    relaunch->setObjectName(QStringLiteral("relaunchButton"));
    row->addWidget(note, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(relaunch, 0, Qt::AlignVCenter);
    form->addRow(m_relaunchRow);
    m_relaunchRow->setVisible(false);

    // Connected after the starting row is set, so building the widget stores nothing.
    connect(m_languages, &QComboBox::currentIndexChanged, this, &LanguagePicker::choose);
    connect(relaunch, &QPushButton::clicked, this, [this] { m_relauncher.relaunch(); });
}

void LanguagePicker::choose(int index)
{
    // A combo box without a selection reports -1, which falls back to the system choice.
    m_choice = AppLanguage::allCases().value(index, AppLanguage::Choice::system);
    AppLanguage::select(m_preferences, m_choice);
    // Going back to the first choice hides the row again, since nothing is left to apply.
    m_relaunchRow->setVisible(m_choice != m_initial);
}

} // namespace Zarvel
