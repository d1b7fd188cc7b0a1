#pragma once

#include "core/model.h"

#include <QWidget>

namespace Zarvel {

class Store;

// The keyword table of the keywords hub's list tab. Until it is built it shows its title.
class KeywordLog : public QWidget
{
    Q_OBJECT

public:
    explicit KeywordLog(Store &store, QWidget *parent = nullptr);

Q_SIGNALS:
    void detailRequested(const TrackedKeyword &keyword);

private:
    Store &m_store;
};

} // namespace Zarvel
