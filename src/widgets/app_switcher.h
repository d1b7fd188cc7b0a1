#pragma once

#include "core/model.h"

#include <QAbstractButton>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace Zarvel {

class AppIcon;
class AppSwitcherRow;
class ClampedLabel;
class Popover;
class Store;
class UrlOpener;
namespace Http {
class Client;
}

// The card-like button at the top of the sidebar that shows the selected app. It opens a list of
// every tracked app, own and rival, in stored order: pressing one selects it, a row's menu opens its
// store page, the remove button or the menu asks before removing it, and the add row asks the main
// window for its add-app sheet.
class AppSwitcher : public QAbstractButton
{
    Q_OBJECT

public:
    AppSwitcher(Store &store, Http::Client &http, UrlOpener &opener, QWidget *parent = nullptr);

    bool isOpen() const;
    // The app whose removal awaits confirmation.
    std::optional<qint64> deleting() const { return m_deleting; }
    QList<AppSwitcherRow *> rows() const;

Q_SIGNALS:
    // The add row was pressed; the list has closed.
    void addAppRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What one row shows.
    struct ShownRow
    {
        TrackedApp app;
        qsizetype keywordCount = 0;
        bool selected = false;

        bool operator==(const ShownRow &) const = default;
    };

    QWidget *buildPanel();
    void showSelection();
    void rebuildRows();
    void toggle();
    void setDeleting(std::optional<qint64> id);
    void confirmRemoval();
    void hover(std::optional<qint64> id);

    Store &m_store;
    Http::Client &m_http;
    UrlOpener &m_opener;
    AppIcon *m_icon;
    ClampedLabel *m_name;
    QLabel *m_detail;
    Popover *m_popover;
    QWidget *m_list = nullptr;
    QVBoxLayout *m_rows = nullptr;
    QWidget *m_confirm = nullptr;
    QLabel *m_confirmTitle = nullptr;
    std::optional<qint64> m_hovered;
    std::optional<qint64> m_deleting;
    QList<ShownRow> m_shown;
};

} // namespace Zarvel
