#pragma once

#include "core/app_section.h"

#include <QWidget>

class QLabel;

namespace Zarvel {

class Store;

// The app page's header: the app's identity, its store facts and its listing score, which jumps to
// the score section. Until it is built it shows the app's name and the section's title.
class AppHeader : public QWidget
{
    Q_OBJECT

public:
    explicit AppHeader(Store &store, QWidget *parent = nullptr);

    void setSection(AppSection section);

Q_SIGNALS:
    void sectionRequested(AppSection section);

private:
    void refresh();

    Store &m_store;
    AppSection m_section = AppSection::today;
    QLabel *m_title;
};

} // namespace Zarvel
