#pragma once

#include "core/model.h"

#include <QDialog>

namespace Zarvel {

class Store;

// The sheet of one tracked keyword: its rank history and the same term in other countries.
// Until it is built it shows the term and closes with "Kapat".
class KeywordDetail : public QDialog
{
    Q_OBJECT

public:
    KeywordDetail(Store &store, TrackedKeyword keyword, QWidget *parent = nullptr);

    TrackedKeyword keyword() const { return m_keyword; }

private:
    Store &m_store;
    TrackedKeyword m_keyword;
};

} // namespace Zarvel
