#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine
{
class Button;
class SceneObject;
class Text;
class Toggle;
} // namespace Engine

namespace VorlaInternal
{

/// Shows one page of a pop-up at a time.
class PrivacySettingsPopUp_ScreenController : public Engine::Component // NOLINT(readability-identifier-naming)
{
public:
    static void Describe(auto& fields)
    {
        fields("screens", &PrivacySettingsPopUp_ScreenController::screens);
        fields("selectedScreen", &PrivacySettingsPopUp_ScreenController::selectedScreen);
        fields.Method("SelectScreen", &PrivacySettingsPopUp_ScreenController::SelectScreen);
    }

    void SelectScreen(int index);
    int SelectedScreen() const { return selectedScreen; }
    void SetSelectedScreen(int index) { SelectScreen(index); }

    std::vector<Engine::Ref<Engine::SceneObject>> screens;
    int selectedScreen = 0;

private:
    /// Clamps the page into range and shows it alone.
    void UpdateActivation();
};

/// The base of the privacy pop-ups: the welcome pop-ups that ask for consent at the first launch, and the
/// settings pop-ups that change it later. Its pages are switched by its screen controller.
class PrivacySettingsPopUp : public Engine::Component
{
public:
    static void DescribePopUp(auto& fields)
    {
        fields("screenController", &PrivacySettingsPopUp::screenController);
        fields.Method("Open", &PrivacySettingsPopUp::Open);
        fields.Method("Close", &PrivacySettingsPopUp::Close);
        fields.Method("OpenPage", &PrivacySettingsPopUp::OpenPage);
    }
    static void Describe(auto& fields) { DescribePopUp(fields); }

    /// Shows the first page and the pop-up.
    virtual void Open();
    virtual void Close();
    void OpenPage(int index);
    void SetActive(bool active);

    Engine::Ref<PrivacySettingsPopUp_ScreenController> screenController;

protected:
    void OnComponentCreated() override {}
};

} // namespace VorlaInternal
