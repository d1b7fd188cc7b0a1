#pragma once

#include "core/app_language.h"

#include <QWidget>

class QComboBox;

namespace Zarvel {

class Preferences;
class Relauncher;

// The interface-language choice of the settings window: two form rows, the language and, once the
// choice differs from the one the window opened with, the note that it applies after a relaunch.
// Each choice is stored at once.
class LanguagePicker : public QWidget
{
    Q_OBJECT

public:
    LanguagePicker(Preferences &preferences, Relauncher &relauncher, QWidget *parent = nullptr);

    AppLanguage::Choice choice() const { return m_choice; }
    AppLanguage::Choice initial() const { return m_initial; }

private:
    void choose(int index);

    Preferences &m_preferences;
    Relauncher &m_relauncher;
    const AppLanguage::Choice m_initial;
    AppLanguage::Choice m_choice;
    QComboBox *m_languages;
    QWidget *m_relaunchRow;
};

} // namespace Zarvel
