#include "splash_gate.h"

#include <QVBoxLayout>

namespace Zarvel {

SplashGate::SplashGate(QWidget *content, QWidget *parent) : QWidget(parent), m_content(content)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_content);
}

} // namespace Zarvel
