#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/services/panels/DefaultEndLevelPanel.h"

#include <any>

class LevelProgressionValue;
class UnlockSlider;

/// The game's panel after a won level. It credits the level's points to the unlock gauge shortly after it opens,
/// offers a rewarded advertisement that credits them again times `multiplier`, and on closing asks for an
/// interstitial before the game moves on to the next level. The first level, and a finished progression, show
/// the plain layout without the offer.
class EndLevelPanel : public Maldrek::DefaultEndLevelPanel
{
public:
    static constexpr const char* rewardedPlacement = "Rewarded_multiplier";

    /// What the rewarded request carries back to its answer.
    struct RewardedMultiplierData
    {
        int points = 0;
    };

    static void Describe(auto& fields)
    {
        DefaultEndLevelPanel::Describe(fields);
        fields("legacyPanel", &EndLevelPanel::legacyPanel);
        fields("rewardPanel", &EndLevelPanel::rewardPanel);
        fields("rewardedNextButton", &EndLevelPanel::rewardedNextButton);
        fields("rewardedButton", &EndLevelPanel::rewardedButton);
        fields("levelProgression", &EndLevelPanel::levelProgression);
        fields("unlockSlider", &EndLevelPanel::unlockSlider);
        fields("multiplier", &EndLevelPanel::multiplier);
        fields("timeBeforeSliderUpdate", &EndLevelPanel::timeBeforeSliderUpdate);
        fields("waitBeforeContinueTimer", &EndLevelPanel::waitBeforeContinueTimer);
    }

    Engine::Ref<Engine::SceneObject> legacyPanel;   ///< The plain layout; exactly one of the two shows.
    Engine::Ref<Engine::SceneObject> rewardPanel;   ///< The layout with the rewarded offer.
    Engine::Ref<Engine::Button> rewardedNextButton; ///< Continue without watching.
    Engine::Ref<Engine::Button> rewardedButton;     ///< Watch; its child text shows the multiplier.
    Engine::Ref<LevelProgressionValue> levelProgression;
    Engine::Ref<UnlockSlider> unlockSlider;
    int multiplier = 3;
    float timeBeforeSliderUpdate = 0.75f; ///< Real seconds from the opening to the first credit.
    float waitBeforeContinueTimer = 2;    ///< Game seconds before the reward layout's continue button shows.

    void PlayRewarded();
    void RewardedFinished(bool rewardedPlayed, std::any rewardedData);
    void InterstitialFinished();
    Engine::Routine WaitForPossibleRewarded(float timer);

protected:
    void OnPanelStart() override;
    void OnOpen() override;
    void OnStartClose() override;
    void OnClose() override;

private:
    int ProgressionValue() const;
    bool GaugeTakesCredit() const;
    void CreditLevelPoints();

    Engine::RoutineHandle pendingCredit; ///< The first credit, while it waits.
};
