#pragma once

#include "core/store_records.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace Zarvel {

namespace Http {
class Client;
}

// One store app in the add-app sheet: icon, name, seller, category and rating, a button that opens
// its store page, and either "Takip et" or the "Takipte" mark.
class AddAppRow : public QWidget
{
    Q_OBJECT

public:
    AddAppRow(Http::Client &http, const StoreApp &app, bool tracked, QWidget *parent = nullptr);

    const StoreApp &app() const { return m_app; }
    bool isTracked() const { return m_tracked; }
    void setTracked(bool tracked);

    // The caption after the seller: "· ★ 4.5 (1.2K)", or empty without a rating count of at least 1.
    static QString ratingText(const StoreApp &app);

Q_SIGNALS:
    void followRequested();
    void openRequested();

private:
    StoreApp m_app;
    bool m_tracked = false;
    QPushButton *m_follow;
    QWidget *m_trackedMark;
};

} // namespace Zarvel
