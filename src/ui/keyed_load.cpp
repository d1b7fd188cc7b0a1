/*
 * Replaces one load with the next: begin() cancels first, so at most one context exists, and the
 * generation only counts up, so earlier numbers stay stale.
 */
#include "keyed_load.h"

namespace Zarvel {

KeyedLoad::KeyedLoad(QObject *owner) : m_owner(owner) {}

KeyedLoad::~KeyedLoad()
{
    cancel();
}

quint64 KeyedLoad::begin(const QString &key)
{
    cancel();
    m_key = key;
    m_context = new QObject(m_owner);
    return ++m_generation;
}

bool KeyedLoad::beginIfChanged(const QString &key)
{
    if (m_context && key == m_key)
        return false;
    begin(key);
    return true;
}

void KeyedLoad::cancel()
{
    ++m_generation;
    m_key.clear();
    delete m_context.data();
}

} // namespace Zarvel
