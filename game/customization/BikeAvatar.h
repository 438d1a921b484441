#pragma once

#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/customization/BikeParts.h"

#include <memory>
#include <string_view>
#include <vector>

/// The bicycle as the catalogue dresses it: eleven part renderers, the parts it wears (saved under "BikeParts"),
/// its defaults for the kinds that nothing was saved for, and the locked parts tried on, which are never saved.
class BikeAvatar : public Engine::Behaviour
{
public:
    enum class EBikePartSlot
    {
        eFrontWheel = 0,
        eBackWheel = 1,
        eCrankset = 2,
        eLeftPedal = 3,
        eRightPedal = 4,
        eFrontBrakes = 5,
        eBackBrakes = 6,
        ePegs = 7,
        eSaddle = 8,
        eFrame = 9,
        eHandleBar = 10,
    };

    static constexpr std::string_view bikepartDataName = "BikeParts";

    static void Describe(auto& fields)
    {
        fields("frontWheelRenderer", &BikeAvatar::frontWheelRenderer);
        fields("backWheelRenderer", &BikeAvatar::backWheelRenderer);
        fields("cranksetRenderer", &BikeAvatar::cranksetRenderer);
        fields("leftPedalRenderer", &BikeAvatar::leftPedalRenderer);
        fields("rightPedalRenderer", &BikeAvatar::rightPedalRenderer);
        fields("frontBrakesRenderer", &BikeAvatar::frontBrakesRenderer);
        fields("backBrakesRenderer", &BikeAvatar::backBrakesRenderer);
        fields("frameRenderer", &BikeAvatar::frameRenderer);
        fields("saddleRenderer", &BikeAvatar::saddleRenderer);
        fields("handlebarRenderer", &BikeAvatar::handlebarRenderer);
        fields("pegsRenderer", &BikeAvatar::pegsRenderer);
        fields("framePivot", &BikeAvatar::framePivot);
        fields("frontWheelPivot", &BikeAvatar::frontWheelPivot);
        fields("defaultParts", &BikeAvatar::defaultParts);
    }

    Engine::Ref<Engine::MeshRenderer> frontWheelRenderer;
    Engine::Ref<Engine::MeshRenderer> backWheelRenderer;
    Engine::Ref<Engine::MeshRenderer> cranksetRenderer;
    Engine::Ref<Engine::MeshRenderer> leftPedalRenderer;
    Engine::Ref<Engine::MeshRenderer> rightPedalRenderer;
    Engine::Ref<Engine::MeshRenderer> frontBrakesRenderer;
    Engine::Ref<Engine::MeshRenderer> backBrakesRenderer;
    Engine::Ref<Engine::MeshRenderer> frameRenderer;
    Engine::Ref<Engine::MeshRenderer> saddleRenderer;
    Engine::Ref<Engine::MeshRenderer> handlebarRenderer;
    Engine::Ref<Engine::MeshRenderer> pegsRenderer;
    Engine::Ref<Engine::SceneObject> framePivot;      ///< Tilted by the handlebar.
    Engine::Ref<Engine::SceneObject> frontWheelPivot; ///< Kept where it is in the world by that tilt.
    std::vector<std::shared_ptr<BikePart>> defaultParts;
    std::vector<std::shared_ptr<BikePart>> bikeParts;    ///< Worn: at most one of each part class.
    std::vector<std::shared_ptr<BikePart>> previewParts; ///< Locked parts tried on: at most one of each class.

    Engine::SceneObject* FramePivot() const { return framePivot.Get(); }
    Engine::SceneObject* FrontWheelPivot() const { return frontWheelPivot.Get(); }

    /// The renderer of a slot; none for a value outside the slots.
    Engine::MeshRenderer* RetrievePartRenderer(EBikePartSlot slot) const;
    /// Wears an unlocked part, or tries a locked one on, in place of the part of its class. Does not save.
    void SetBikePart(const std::shared_ptr<BikePart>& part);
    /// Wears the saved parts, then the defaults of the classes still bare.
    void RetrieveAndApplyParts();
    void SaveData() const;
    /// Takes the previews off and puts the worn parts on again.
    void ClearPreviews();
    /// Whether it wears that very item; previews do not count.
    bool IsEquipped(const CustomizationObject* obj) const;

    /// The first worn part of exactly the class T, or none.
    template <typename T>
    std::shared_ptr<T> GetPart() const
    {
        for (const auto& part : bikeParts)
        {
            if (!part)
                continue;
            const auto& held = *part;
            if (typeid(held) == typeid(T))
                return std::static_pointer_cast<T>(part);
        }
        return nullptr;
    }

protected:
    void OnEnabled() override;
    void OnComponentStarted() override;
};
