/*
 * Keeps a text and a number; the object passed to the constructor is ignored and Create does
 * nothing.
 */
#include "game/endless/SampleCreator.h"

#include <utility>

SampleCreator::SampleCreatorData::SampleCreatorData(Engine::SceneObject* /*transform*/, std::string text,
                                                    std::int32_t number)
    : sampleString(std::move(text))
    , sampleInt(number)
{
}

void SampleCreator::Create(const CreatorData& /*creatorData*/, Engine::SceneObject& /*parent*/) {}
