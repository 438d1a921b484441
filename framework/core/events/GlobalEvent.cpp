#include "framework/core/events/GlobalEvent.h"

namespace Maldrek::Game::GlobalEvent
{

std::size_t GlobalEventStruct::Hash() const
{
    // The usual mix of two hashes: the name's, shifted by the number's.
    const std::size_t valueHash = std::hash<int>{}(value);
    const std::size_t nameHash = std::hash<std::string>{}(name);
    return nameHash ^ (valueHash + 0x9e3779b97f4a7c15 + (nameHash << 6) + (nameHash >> 2));
}

} // namespace Maldrek::Game::GlobalEvent
