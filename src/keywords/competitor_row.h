#pragma once

#include "core/store_records.h"

#include <QWidget>

class QLabel;

namespace Zarvel {

namespace Http {
class Client;
}

// One result of the competitors sheet: its rank, icon, name and developer, rating and review
// count, a button to its store page and one that tracks it as a rival.
class CompetitorRow : public QWidget
{
    Q_OBJECT

public:
    CompetitorRow(Http::Client &http, int position, const StoreApp &app, QWidget *parent = nullptr);

    const StoreApp &app() const { return m_app; }
    // The selected app's own row is bold.
    void setOwn(bool own);
    bool isOwn() const { return m_own; }

    // "★ 4.5": one decimal, 0.0 without a rating.
    static QString ratingText(const StoreApp &app);
    // "Yorum: 1,234" in the interface language's grouping, 0 without a count.
    static QString reviewsText(const StoreApp &app);

Q_SIGNALS:
    void followRequested();
    void openRequested();

private:
    StoreApp m_app;
    bool m_own = false;
    QLabel *m_name;
};

} // namespace Zarvel
