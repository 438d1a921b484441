#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/services/panels/Panel.h"
#include "framework/services/ui/TextModifier.h"

#include <string>

namespace Maldrek
{

/// A panel that shows the level number in a text, through a format whose "{0}" takes the number.
class DefaultLevelNumberPanel : public Panel
{
public:
    static void Describe(auto& fields)
    {
        DescribePanel(fields);
        fields("levelNumberText", &DefaultLevelNumberPanel::levelNumberText);
        fields("levelNumberFormat", &DefaultLevelNumberPanel::levelNumberFormat);
        fields("automaticLevelNumber", &DefaultLevelNumberPanel::automaticLevelNumber);
    }

    Engine::Ref<Engine::SceneObject> levelNumberText; ///< Carries the text.
    std::string levelNumberFormat = "Level {0}";      ///< Every "{0}" becomes the number.
    bool automaticLevelNumber = true; ///< Show the game manager's level number, as it gives it, at creation.

    void SetLevelNumber(int level);

protected:
    void OnPanelAwake() override;

private:
    TextModifier levelNumberModifier;
};

} // namespace Maldrek
