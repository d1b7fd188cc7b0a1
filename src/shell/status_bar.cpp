/*
 * Reserves a strip of fixed height and keeps the store reference.
 */
#include "status_bar.h"

namespace Zarvel {

namespace {
constexpr int barHeight = 26;
} // namespace

StatusBar::StatusBar(Store &store, QWidget *parent) : QWidget(parent), m_store(store)
{
    setFixedHeight(barHeight);
}

} // namespace Zarvel
