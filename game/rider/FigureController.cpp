/*
 * Switches the rider between poses on a key press. Each switch starts four routines, one per limb,
 * that carry the limb's kinematic target to the figure's matching one, while the pelvis jumps to
 * its new pose at once.
 */
#include "game/rider/FigureController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "game/rider/InverseKinematics.h"

void FigureController::OnFrame()
{
    if (Engine::Input::GetKeyDown(Engine::Key::A) && !figures.empty())
        ChangeFigure(figures[0]);
    if (Engine::Input::GetKeyDown(Engine::Key::Z) && figures.size() > 1)
        ChangeFigure(figures[1]);
}

void FigureController::ChangeFigure(const FigureStruct& figure)
{
    StartRoutine(LerpIKTarget(rightArmKinematic, figure.handRightTarget, figure.handsParent, blendSeconds));
    StartRoutine(LerpIKTarget(leftArmKinematic, figure.handLeftTarget, figure.handsParent, blendSeconds));
    StartRoutine(LerpIKTarget(rightLegKinematic, figure.footRightTarget, figure.feetParent, blendSeconds));
    StartRoutine(LerpIKTarget(leftLegKinematic, figure.footLeftTarget, figure.feetParent, blendSeconds));

    if (pelvisTransform && figure.pelvisTransform)
        pelvisTransform->SetPositionAndRotation(figure.pelvisTransform->Position(), figure.pelvisTransform->Rotation());
}

Engine::Routine FigureController::LerpIKTarget(Engine::Ref<InverseKinematics> limb,
                                               Engine::Ref<Engine::SceneObject> target,
                                               Engine::Ref<Engine::SceneObject> newParent, float duration)
{
    // A limb without a target, or a figure that leaves one unset, keeps its pose while the others
    // blend.
    if (!limb || !limb->target || !target)
        co_return;

    const Engine::Ref<Engine::SceneObject> moved = limb->target;
    const Engine::Vector3 fromPosition = moved->Position();
    const Engine::Quaternion fromRotation = moved->Rotation();
    const Engine::Vector3 toPosition = target->Position();
    const Engine::Quaternion toRotation = target->Rotation();
    // The start pose was read before this change of parent, and the first step writes it back, so
    // the blend begins where the target stood.
    moved->SetParent(newParent.Get(), true);

    float elapsed = 0;
    while (elapsed < duration)
    {
        const float t = elapsed / duration;
        moved->SetPositionAndRotation(Engine::Lerp(fromPosition, toPosition, t),
                                      Engine::Lerp(fromRotation, toRotation, t));
        co_yield Engine::NextFrame();
        // The object may have been destroyed while the routine was suspended.
        if (!moved)
            co_return;
        elapsed += Engine::Time::DeltaTime();
    }

    // The loop ends before writing a full blend, so this sets the exact end pose; with a duration
    // of 0 it is the only move.
    moved->SetPositionAndRotation(toPosition, toRotation);
}
