#pragma once

#include <QWidget>

namespace Zarvel {

class Store;

// The AI assistant section and its four actions. Until it is built it shows its title.
class AIAssistantTab : public QWidget
{
    Q_OBJECT

public:
    explicit AIAssistantTab(Store &store, QWidget *parent = nullptr);

private:
    Store &m_store;
};

} // namespace Zarvel
