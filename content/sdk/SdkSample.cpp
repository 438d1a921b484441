/*
 * Builds the SDK's sample scene in the active scene and saves it. MakeSdkSampleScene puts down the
 * SDK root, then a canvas with a backdrop, and in the canvas's safe area a title, two status lines
 * and a grid of two columns. SampleButton turns a row and a column into a place; the score field
 * and the spinner use the same constants to fill the two cells that hold no button. The root
 * refers to templates by path, so those must be baked before this runs.
 */
#include "content/sdk/SdkSample.h"

#include "content/Bake.h"
#include "content/paint/Palette.h"
#include "content/sdk/SdkSettings.h"
#include "content/ui/Layout.h"
#include "content/ui/Widgets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/sample/SampleButtons.h"
#include "sdk/sample/VorlaSDKDebug.h"

#include <string>

namespace Content
{

using Engine::RectTransform;
using namespace Ui;
using namespace VorlaSDKSample;

namespace
{
constexpr Engine::Vector2 ButtonSize{470, 130};
// Rows lie Gap / 2 apart, edge to edge; the two columns, each ColumnOffset from the middle, lie a
// whole Gap apart.
constexpr float RowStep = ButtonSize.y + Gap / 2;
constexpr float ColumnOffset = ButtonSize.x / 2 + Gap / 2;
constexpr float FirstRow = -420; ///< From the top of the safe area to the first row's centre.

/// A sample button in the grid of two columns, with its behaviour on the button's object.
template <typename Behaviour>
Behaviour& SampleButton(RectTransform& safe, int row, int column, const std::string& text, const Engine::Color& color)
{
    // Column 0 goes left and any other number right. Rows count downwards: row 2 has its centre at
    // -420 - 260 - Gap.
    const float x = column == 0 ? -ColumnOffset : ColumnOffset;
    Engine::Button& button = PushButton(
        Place(safe, text, Anchor::Top, ButtonSize, {x, FirstRow - static_cast<float>(row) * RowStep}), text, color);
    // The behaviour is returned, not the button, so that a caller can fill in its fields, as is
    // done for "Game end".
    return button.Owner().AddComponent<Behaviour>();
}

/// A field for the next game's score, on a card.
Engine::InputField& ScoreField(RectTransform& safe, float y)
{
    RectTransform& rect = Place(safe, "Next Score", Anchor::Top, {ButtonSize.x, ButtonSize.y - 10}, {-ColumnOffset, y});
    // The input field goes on the card's own object, not on the rect that was placed, and its text
    // is a child of that face.
    RectTransform& face = *Card(rect).Owner().GetComponent<RectTransform>();
    auto& field = face.Owner().AddComponent<Engine::InputField>();
    field.contentType = Engine::InputContentType::IntegerNumber;
    field.textComponent = Label(Stretch(face, "Text", Margins::All(Gap / 2)), "", LabelStyle::OnCard, 60);
    return field;
}
} // namespace

void MakeSdkSampleScene()
{
    AddSdkRoot(SdkRootKind::Sample);

    RectTransform& canvas = MakeCanvas("Sample", 0);
    auto& backdrop = Stretch(canvas, "Backdrop").Owner().AddComponent<Engine::Image>();
    backdrop.color = Palette::Sky;
    backdrop.raycastTarget = false;
    RectTransform& safe = SafeArea(canvas);
    canvas.Owner().AddComponent<VorlaInternal::VorlaSDKDebug>();

    Label(Place(safe, "Title", Anchor::Top, {1000, 150}, {0, -110}), "SDK SAMPLE", LabelStyle::Title, 130);
    auto& best = Place(safe, "Best Score", Anchor::Top, {480, 80}, {-ColumnOffset, -250})
                     .Owner()
                     .AddComponent<Button_BestScore>();
    best.textComponent =
        Label(*best.Owner().GetComponent<RectTransform>(), "Best Score = 0", LabelStyle::OverScene, 50);
    RectTransform& variant = Place(safe, "AB Variant", Anchor::Top, {480, 80}, {ColumnOffset, -250});
    Label(variant, "AB Test Variant ID = -1", LabelStyle::OverScene, 50);
    variant.Owner().AddComponent<SampleABTestVariantIDDisplay>();

    SampleButton<Button_ShowBanner>(safe, 0, 0, "Show banner", Palette::Teal);
    SampleButton<Button_HideBanner>(safe, 0, 1, "Hide banner", Palette::Violet);
    SampleButton<Button_NotifyGameStart>(safe, 1, 0, "Game start", Palette::Leaf);
    // An assignment evaluates its right side first, so the field exists before the button that
    // refers to it. It fills row 2 of the left column, beside this button.
    SampleButton<Button_NotifyGameEnd>(safe, 2, 1, "Game end", Palette::Leaf).nextScoreInputField =
        ScoreField(safe, FirstRow - 2 * RowStep);
    SampleButton<Button_NotifyInterstitialOpportunity>(safe, 1, 1, "Interstitial", Palette::Coral);
    SampleButton<Button_ShowRewarded>(safe, 3, 0, "Rewarded", Palette::Coral);
    SampleButton<Button_ShowPrivacySettings>(safe, 3, 1, "Privacy", Palette::Teal);
    // These two leave at their start: the test suite and a crash report need a device build.
    SampleButton<Button_ShowMediationTestSuite>(safe, 5, 0, "Test suite", Palette::Violet);
    SampleButton<Button_SimulateCrash>(safe, 5, 1, "Crash", Palette::Violet);
    SampleButton<Button_Reload>(safe, 4, 0, "Reload", Palette::Sun);

    RectTransform& spinner = Place(safe, "Spinner", Anchor::Top, {150, 150}, {ColumnOffset, FirstRow - 4 * RowStep});
    IconImage(spinner, Icon::Gear, Palette::Cream);
    spinner.Owner().AddComponent<Rotate>();

    // Saved last, since what is added after this would not be in the file.
    SaveScene("SdkSample");
}

} // namespace Content
