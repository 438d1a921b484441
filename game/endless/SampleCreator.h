#pragma once

#include "game/endless/Creator.h"

#include <cstdint>
#include <string>

/// The smallest creator: what a new one starts from. It keeps its data and builds nothing.
class SampleCreator : public Creator
{
public:
    /// A text and a number, as a creator's own data would carry.
    class SampleCreatorData : public CreatorData
    {
    public:
        SampleCreatorData() = default;
        SampleCreatorData(Engine::SceneObject* transform, std::string text, std::int32_t number);

        static void Describe(auto& fields)
        {
            fields("sampleString", &SampleCreatorData::sampleString);
            fields("sampleInt", &SampleCreatorData::sampleInt);
        }

        std::string sampleString;
        std::int32_t sampleInt = 0;
    };

    SampleCreatorData sampleData;

    void Create(const CreatorData& creatorData, Engine::SceneObject& parent) override;
};
