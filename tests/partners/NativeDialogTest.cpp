/*
 * Opens a dialog and checks the answer it sends to a component found by object name and method
 * name. Each way of closing has its own answer string, and the first one closes the dialog for
 * good. OpenDialog addresses the object "Rating", so a test that expects an answer creates that
 * object first.
 */
#include "partners/dialog/NativeDialog.h"

#include "engine/core/TypeRegistry.h"
#include "partners/PartnerTypes.h"
#include "partners/dialog/NativeDialogView.h"
#include "tests/support/EngineTest.h"

using namespace Partners;

namespace
{
/// Stands for the component that opened a dialog and waits for its answer by name.
class AnswerTaker : public Engine::Behaviour
{
public:
    // The method is described under its name because the dialog knows its receiver only by
    // strings.
    static void Describe(auto& fields) { fields.Method("OnPopUpCallBack", &AnswerTaker::OnPopUpCallBack); }

    void OnPopUpCallBack(std::string answer) { answers.push_back(std::move(answer)); }

    std::vector<std::string> answers;
};
} // namespace

class NativeDialogTest : public EngineTest
{
protected:
    NativeDialogTest()
    {
        RegisterPartnerTypes();
        // The test's own component type is registered here, next to the partner types, before any
        // test creates one.
        Engine::TypeRegistry::AddComponent<AnswerTaker>("AnswerTaker");
    }

    NativeDialogView& OpenDialog(const std::string& no = "Later")
    {
        // Its fields are set before it is created, as a template's are.
        Engine::SceneObject& dialog = MakeObject("Dialog");
        dialog.SetActive(false);
        auto& view = dialog.AddComponent<NativeDialogView>();
        view.yesButton = &MakeObject("Yes").AddComponent<Engine::Button>();
        view.noButton = &MakeObject("No").AddComponent<Engine::Button>();
        view.titleText = &MakeObject("Title").AddComponent<Engine::Text>();
        dialog.SetActive(true);
        view.Open("Like the game?", "Please rate us.", "Rate", no, "Rating", "OnPopUpCallBack");
        return view;
    }
};

TEST_F(NativeDialogTest, EachButtonAnswersTheNamedObjectOnceAndTheDialogGoes)
{
    auto& taker = MakeObject("Rating").AddComponent<AnswerTaker>();
    // The number selects how the dialog is closed: 1 presses yes, 2 presses no and 0 dismisses it
    // without a button.
    for (const auto& [press, answer] : std::vector<std::pair<int, std::string>>{{1, "1"}, {2, "2"}, {0, "0"}})
    {
        NativeDialogView& view = OpenDialog();
        EXPECT_EQ(view.titleText->text, "Like the game?");
        if (press == 1)
            view.yesButton->Press();
        else if (press == 2)
            view.noButton->Press();
        else
            view.Dismiss();
        view.AnswerYes(); // A second press of the same dialog changes nothing.
        EXPECT_TRUE(view.Owner().IsBeingDestroyed());
        EXPECT_EQ(taker.answers.back(), answer);
    }
    // Three dialogs with two closing attempts each still give three answers, not six.
    EXPECT_EQ(taker.answers.size(), 3U);
}

TEST_F(NativeDialogTest, AButtonWithoutTextIsLeftOutAndAnUnknownAddressIsReported)
{
    NativeDialogView& view = OpenDialog("");
    EXPECT_FALSE(view.noButton->Owner().ActiveSelf());
    EXPECT_FALSE(SendDialogAnswer("Nobody", "OnPopUpCallBack", "1"));
    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "Nobody"));
}
