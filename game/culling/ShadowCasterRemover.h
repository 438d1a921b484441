#pragma once

#include "engine/scene/Component.h"
#include "game/culling/ObjectCullFeeder.h"

#include <string>
#include <vector>

/// An authoring tool: switches shadow casting off on the renderers under the children of named roots that a
/// filter accepts. Nothing calls it while the game runs.
class ShadowCasterRemover : public Engine::Behaviour
{
public:
    class ObjectHierarchy
    {
    public:
        using Flilter = ObjectCullFeeder::ObjectHierarchy::Flilter;

        static void Describe(auto& fields)
        {
            fields("rootName", &ObjectHierarchy::rootName);
            fields("rootFilters", &ObjectHierarchy::rootFilters);
        }

        std::string rootName;
        std::vector<Flilter> rootFilters;

        bool HaveFilter() const { return !rootFilters.empty(); }
    };

    static void Describe(auto& fields)
    {
        fields("hierarchies", &ShadowCasterRemover::hierarchies);
        fields.Method("RemoveShadowCasters", &ShadowCasterRemover::RemoveShadowCasters);
    }

    std::vector<ObjectHierarchy> hierarchies;

    void RemoveShadowCasters();
};
