#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine
{
class SceneObject;
}

class InverseKinematics;

/// One stored pose of the rider: where the pelvis sits and where the four limbs reach.
struct FigureStruct
{
    static void Describe(auto& fields)
    {
        fields("pelvisTransform", &FigureStruct::pelvisTransform);
        fields("handRightTarget", &FigureStruct::handRightTarget);
        fields("handLeftTarget", &FigureStruct::handLeftTarget);
        fields("footRightTarget", &FigureStruct::footRightTarget);
        fields("footLeftTarget", &FigureStruct::footLeftTarget);
        fields("handsParent", &FigureStruct::handsParent);
        fields("feetParent", &FigureStruct::feetParent);
    }

    Engine::Ref<Engine::SceneObject> pelvisTransform;
    Engine::Ref<Engine::SceneObject> handRightTarget;
    Engine::Ref<Engine::SceneObject> handLeftTarget;
    Engine::Ref<Engine::SceneObject> footRightTarget;
    Engine::Ref<Engine::SceneObject> footLeftTarget;
    Engine::Ref<Engine::SceneObject> handsParent; ///< What the hands' targets hang from in this pose.
    Engine::Ref<Engine::SceneObject> feetParent;  ///< What the feet's targets hang from in this pose.
};

/// A development tool that blends the rider's limbs between stored poses: key A takes the first, key Z the
/// second.
class FigureController : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("rightArmKinematic", &FigureController::rightArmKinematic);
        fields("leftArmKinematic", &FigureController::leftArmKinematic);
        fields("rightLegKinematic", &FigureController::rightLegKinematic);
        fields("leftLegKinematic", &FigureController::leftLegKinematic);
        fields("pelvisTransform", &FigureController::pelvisTransform);
        fields("figures", &FigureController::figures);
    }

    static constexpr float blendSeconds = 0.5f;

    Engine::Ref<InverseKinematics> rightArmKinematic;
    Engine::Ref<InverseKinematics> leftArmKinematic;
    Engine::Ref<InverseKinematics> rightLegKinematic;
    Engine::Ref<InverseKinematics> leftLegKinematic;
    Engine::Ref<Engine::SceneObject> pelvisTransform;
    std::vector<FigureStruct> figures;

    /// Blends the four limbs' targets to the pose over `blendSeconds`; the pelvis jumps to it at once.
    void ChangeFigure(const FigureStruct& figure);
    /// Moves the limb's target under `newParent` and blends it to `target`'s place and rotation over seconds of
    /// game time.
    Engine::Routine LerpIKTarget(Engine::Ref<InverseKinematics> limb, Engine::Ref<Engine::SceneObject> target,
                                 Engine::Ref<Engine::SceneObject> newParent, float duration);

private:
    void OnFrame() override;
};
