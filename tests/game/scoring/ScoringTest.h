#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffects.h"
#include "game/rider/GameplayEvents.h"
#include "game/scoring/ScoreKeeper.h"
#include "tests/game/RideTest.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

/// A score keeper on its own object, with a total text, a column for the streak texts and a streak text to copy
/// (an empty text with a shine that waits to be played), as the level scene gives them. Frames are 1/32 s, so that
/// the keeper's timers add up exactly.
class ScoringTest : public RideTest
{
protected:
    static constexpr double Step = 1.0 / 32;

    void SetUp() override
    {
        Engine::SceneObject& canvas = MakeObject("Canvas");
        total = &Engine::RectTransform::Create("Total Score", &canvas).Owner().AddComponent<Engine::Text>();
        column = &Engine::RectTransform::Create("Streaks", &canvas);
        auto& textTemplate = Engine::RectTransform::Create("Streak Text");
        textTemplate.Owner().AddComponent<Engine::Text>();
        textTemplate.Owner().AddComponent<Engine::ShineEffect>().playOnEnable = false;

        keeper = &MakeObject("Rider").AddComponent<ScoreKeeper>();
        keeper->maxDisplayNumber = 3;
        keeper->validationTime = 0.5f;
        keeper->waitingTime = 1;
        keeper->dissolveTime = 0.25f;
        keeper->failDelay = 0.5f;
        keeper->dissolveAnimationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        keeper->totalScoreText = total;
        keeper->scoreTextObject = textTemplate.Owner();
        keeper->ScoreTextObjectParent = column;
        keeper->setPosition = false;
    }

    /// Sets the keeper up as the level does, and finishes the intro.
    void StartScoring()
    {
        keeper->Initialize();
        Dispatch(Maldrek::Game::GlobalEvent::Game::StartLevel);
        FinishIntro();
        Step1();
    }

    static void FinishIntro() { (*GameplayEvents::OnIntroFinishedEvent)(Engine::RaycastHit{}); }

    void Step1() { RunFrame(Step); }
    void Steps(int count) { RunFrames(count, Step); }
    void SecondsOf(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / Step)), Step); }

    /// The streak texts under the column, top first; a copy's name follows its template's.
    std::vector<Engine::Text*> StreakTexts() const
    {
        std::vector<Engine::Text*> texts;
        for (Engine::SceneObject* child : column->Owner().Children())
            if (!child->IsBeingDestroyed())
                texts.push_back(child->GetComponent<Engine::Text>());
        return texts;
    }

    std::string TextOf(std::size_t index) const
    {
        const auto texts = StreakTexts();
        return index < texts.size() ? texts[index]->text : "(no text)";
    }

    Engine::Text* total = nullptr;
    Engine::RectTransform* column = nullptr;
    ScoreKeeper* keeper = nullptr;
};
