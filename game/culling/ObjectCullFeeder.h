#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class SceneObject;
}
class StaticObjectsCulling;

/// Feeds the scenery culler when the level scene has loaded: the renderers under each named root, or under
/// those of its children that a filter accepts, each root into a pool of its own.
class ObjectCullFeeder : public Engine::Behaviour
{
public:
    /// One root of scenery and how it is clustered.
    class ObjectHierarchy
    {
    public:
        /// Accepts a child by its name: the same name when `strict`, else a name that contains `filter`.
        class Flilter
        {
        public:
            static void Describe(auto& fields)
            {
                fields("filter", &Flilter::filter);
                fields("strict", &Flilter::strict);
            }

            std::string filter;
            bool strict = false;

            bool IsValid(std::string_view name) const;
        };

        static void Describe(auto& fields)
        {
            fields("rootName", &ObjectHierarchy::rootName);
            fields("clusterBounds", &ObjectHierarchy::clusterBounds);
            fields("rootFilters", &ObjectHierarchy::rootFilters);
        }

        std::string rootName;
        Engine::Vector3 clusterBounds{20, 20, 20}; ///< Metres on each axis of one cluster, at most.
        std::vector<Flilter> rootFilters;

        bool HaveFilter() const { return !rootFilters.empty(); }
    };

    static void Describe(auto& fields)
    {
        fields("hierarchies", &ObjectCullFeeder::hierarchies);
        fields("culling", &ObjectCullFeeder::culling);
    }

    std::vector<ObjectHierarchy> hierarchies;
    /// The culler to feed. It must be set in the level: the feed comes before the start hook, which only fills
    /// it afterwards.
    Engine::Ref<StaticObjectsCulling> culling;

    void RetrieveStaticMeshes();
    /// Every renderer on an active object under the root, the root's own included.
    void AddObjectsToCulling(const Engine::SceneObject& root);

protected:
    void OnComponentCreated() override;
    void OnComponentStarted() override;
    void OnComponentDestroyed() override;
};
