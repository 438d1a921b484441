/*
 * Searches the bone list in order; the pointer returned lasts until that list changes.
 */
#include "engine/animation/Avatar.h"

namespace Engine
{

const std::string* Avatar::PathOf(HumanBone bone) const
{
    for (const AvatarBone& mapped : bones)
        if (mapped.bone == bone)
            return &mapped.path;
    return nullptr;
}

} // namespace Engine
