#pragma once

#include "core/app_section.h"
#include "core/model.h"

#include <QWidget>

class QVBoxLayout;

namespace Zarvel {

class AppHeader;
class Store;

// The page of the selected app: its header, the chosen section's view and the status bar. The
// section's view is built afresh whenever the section changes.
class AppDetail : public QWidget
{
    Q_OBJECT

public:
    AppDetail(Store &store, AppSection section, QWidget *parent = nullptr);

    AppSection section() const { return m_section; }
    void setSection(AppSection section);
    QWidget *sectionView() const { return m_view; }

Q_SIGNALS:
    // A view asked for a keyword's detail sheet.
    void detailRequested(const TrackedKeyword &keyword);
    // A view jumped to another section.
    void sectionRequested(AppSection section);

private:
    QWidget *createView(AppSection section);

    Store &m_store;
    AppSection m_section;
    AppHeader *m_header;
    QVBoxLayout *m_column;
    QWidget *m_view = nullptr;
};

} // namespace Zarvel
