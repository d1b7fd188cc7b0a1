#pragma once

#include "core/model.h"
#include "core/net.h"
#include "keyword_row.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace Zarvel {

class KeywordStarter;
class KeywordTableModel;
class Onboarding;
class Sheet;
class Store;
class UrlOpener;

// The keyword table of the keywords hub's list tab: the selected app's keywords in the current
// country, a field that adds terms through the store, and the terms whose first check still runs.
class KeywordLog : public QWidget
{
    Q_OBJECT

public:
    using Row = KeywordRow;

    KeywordLog(Store &store, Net net, Onboarding &onboarding, UrlOpener &opener, QWidget *parent = nullptr);

    // What the table shows, in its order.
    QList<Row> rows() const;
    QList<KeywordSort> sort() const;
    void setSort(const QList<KeywordSort> &sort);
    // What a click on a sortable header does: the key goes first, or turns round when it is first.
    void sortBy(KeywordSort::Key key);
    std::optional<QUuid> selection() const { return m_selection; }

    // Empties the field and adds its terms through the store, which checks them in the background.
    void add();

Q_SIGNALS:
    void detailRequested(const TrackedKeyword &keyword);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildSummary();
    QLayout *buildAddRow();
    QWidget *buildTable();
    QWidget *buildPendingBar();

    void showMenu(const QPoint &position);
    void openDetail(const QList<QUuid> &ids);
    void openTags(const QList<QUuid> &ids);
    void openSheet(Sheet *sheet, QStringView name);
    void remove(const QList<QUuid> &ids);
    void headerClicked(int column);
    void showSortIndicator();
    void restoreSelection();
    void selectionChanged();
    void updatePendingBar();
    void updateOverlays();
    void fitColumns();

    Store &m_store;
    Net m_net;
    Onboarding &m_onboarding;
    UrlOpener &m_opener;
    KeywordTableModel *m_model;
    QLineEdit *m_input = nullptr;
    QPushButton *m_addButton = nullptr;
    QTableView *m_table = nullptr;
    QWidget *m_pendingBar = nullptr;
    QWidget *m_summary = nullptr;
    KeywordStarter *m_starter = nullptr;
    QLabel *m_pendingLabel = nullptr;
    std::optional<QUuid> m_selection;
};

} // namespace Zarvel
