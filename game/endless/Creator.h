#pragma once

namespace Engine
{
class SceneObject;
}

/// The base of the scene creators: each builds part of a scene from its own data under a parent object, and may
/// check its data and draw marks of what it will build while authoring.
class Creator
{
public:
    /// What a creator is given to build from; each creator reads its own kind.
    class CreatorData
    {
    public:
        virtual ~CreatorData() = default;
    };

    Creator() = default;
    Creator(const Creator&) = default;
    Creator(Creator&&) = default;
    Creator& operator=(const Creator&) = default;
    Creator& operator=(Creator&&) = default;
    virtual ~Creator() = default;

    virtual void Create(const CreatorData& creatorData, Engine::SceneObject& parent) = 0;
    virtual void ValidateCreator() {}
    virtual void DrawCreatorMarks() {}
};
