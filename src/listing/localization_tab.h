#pragma once

#include "core/model.h"

#include <QWidget>

class QVBoxLayout;

namespace Zarvel {

class Store;

// "Yerelleştirme": one keyword field per listing language that the current storefront indexes,
// filled with the selected app's keyword words, most popular first, each word once.
class LocalizationTab : public QWidget
{
    Q_OBJECT

public:
    using Plan = QList<std::pair<QString, QString>>;

    explicit LocalizationTab(Store &store, QWidget *parent = nullptr);

    // The listing languages a storefront reads; empty for a storefront we know nothing of.
    static QStringList languages(const QString &country);
    static Plan plan(const QStringList &languages, const QString &appName,
                     const QList<TrackedKeyword> &keywords);

private:
    void refresh();

    Store &m_store;
    QVBoxLayout *m_content;
};

} // namespace Zarvel
