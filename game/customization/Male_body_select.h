#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <array>
#include <cstdint>

namespace Engine
{
class SceneObject;
}

/// Shows one of five bodies and one of five heads, by number from 1; two buttons step through them.
class Male_body_select : public Engine::Behaviour // NOLINT(readability-identifier-naming)
{
public:
    static constexpr std::int32_t choiceCount = 5;

    static void Describe(auto& fields)
    {
        fields("B1", &Male_body_select::B1);
        fields("B2", &Male_body_select::B2);
        fields("B3", &Male_body_select::B3);
        fields("B4", &Male_body_select::B4);
        fields("B5", &Male_body_select::B5);
        fields("H1", &Male_body_select::H1);
        fields("H2", &Male_body_select::H2);
        fields("H3", &Male_body_select::H3);
        fields("H4", &Male_body_select::H4);
        fields("H5", &Male_body_select::H5);
        fields("BS", &Male_body_select::BS);
        fields("HS", &Male_body_select::HS);
        fields.Method("BodySelect", &Male_body_select::BodySelect);
        fields.Method("HeadSelect", &Male_body_select::HeadSelect);
    }

    Engine::Ref<Engine::SceneObject> B1;
    Engine::Ref<Engine::SceneObject> B2;
    Engine::Ref<Engine::SceneObject> B3;
    Engine::Ref<Engine::SceneObject> B4;
    Engine::Ref<Engine::SceneObject> B5;
    Engine::Ref<Engine::SceneObject> H1;
    Engine::Ref<Engine::SceneObject> H2;
    Engine::Ref<Engine::SceneObject> H3;
    Engine::Ref<Engine::SceneObject> H4;
    Engine::Ref<Engine::SceneObject> H5;
    std::int32_t BS = 1; ///< The body shown, 1 to 5; any other number changes nothing.
    std::int32_t HS = 1; ///< The head shown, likewise.

    /// The next body, back to the first after the fifth; a number past five stays.
    void BodySelect();
    /// The next head, likewise.
    void HeadSelect();

protected:
    void OnFrame() override;

private:
    static std::int32_t Next(std::int32_t shown);
    static void Show(const std::array<Engine::SceneObject*, choiceCount>& choices, std::int32_t shown);
};
