/*
 * Checks three small parts of the privacy screens: the mail link builder, the reading of a native
 * dialog's answer and the paging of the settings pop-up. The first two are plain functions from
 * text to result, compared against fixed values. The pop-up needs scene objects, with its pages
 * handed to the controller before one is opened.
 */
#include "engine/scene/SceneObject.h"
#include "sdk/privacy/PrivacySettingsPopUp.h"
#include "sdk/privacy/VorlaAndroidPlugin.h"
#include "sdk/privacy/VorlaMailTo.h"
#include "tests/support/EngineTest.h"

using Vorla::Android::PopUpResponse;
using Vorla::Android::VorlaAndroidPlugin;
using VorlaInternal::VorlaMailTo;

namespace
{

class PrivacyLinksTest : public EngineTest
{
};

TEST_F(PrivacyLinksTest, TheMailLinkEscapesSubjectAndBodyAsQueryValues)
{
    const std::string link = VorlaMailTo::BuildLink("data@example.com", "GDPR data management request",
                                                    "Hi & bye?cc=x@example.com\nline two");

    // The address keeps its @, while the same character in the body becomes %40. A space turns
    // into %20 rather than a plus sign, and the line break into %0A.
    EXPECT_EQ(link, "mailto:data@example.com?subject=GDPR%20data%20management%20request"
                    "&body=Hi%20%26%20bye%3Fcc%3Dx%40example.com%0Aline%20two");
    // Exactly the two fields that were meant: nothing in the texts could add a third.
    EXPECT_EQ(std::count(link.begin(), link.end(), '&'), 1);
    EXPECT_EQ(std::count(link.begin(), link.end(), '?'), 1);
    // Escaping works on bytes: in UTF-8 this letter is two bytes, C3 and A9, and each gets its own
    // percent code.
    EXPECT_EQ(VorlaMailTo::EscapeQueryValue("é"), "%C3%A9");
}

TEST_F(PrivacyLinksTest, DialogAnswersAreReadAsTheirResponse)
{
    struct Case
    {
        const char* message;
        PopUpResponse response;
    };
    // Numbers outside 0 to 2 and text that is no number are Undefined. "1x" shows that the whole
    // message must be a number; reading just its leading digit would give Positive.
    for (const auto& [message, response] : {Case{"0", PopUpResponse::Dismiss}, Case{"1", PopUpResponse::Positive},
                                            Case{"2", PopUpResponse::Negative}, Case{"3", PopUpResponse::Undefined},
                                            Case{"-1", PopUpResponse::Undefined}, Case{"x", PopUpResponse::Undefined},
                                            Case{"1x", PopUpResponse::Undefined}, Case{"", PopUpResponse::Undefined}})
    {
        SCOPED_TRACE(message);
        EXPECT_EQ(VorlaAndroidPlugin::GetPopUpResponse(message), response);
    }
}

TEST_F(PrivacyLinksTest, APopUpShowsOnePageAtATimeAndClampsThePage)
{
    Engine::SceneObject& popUp = MakeObject("PopUp");
    auto& controller = popUp.AddComponent<VorlaInternal::PrivacySettingsPopUp_ScreenController>();
    auto& base = popUp.AddComponent<VorlaInternal::PrivacySettingsPopUp>();
    base.screenController = controller;
    Engine::SceneObject& first = Engine::SceneObject::Create("Page 0", &popUp);
    Engine::SceneObject& second = Engine::SceneObject::Create("Page 1", &popUp);
    controller.screens = {&first, &second};

    // With two pages the highest index is 1, so a request for 7 shows the last page.
    base.OpenPage(7);
    EXPECT_EQ(controller.SelectedScreen(), 1);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_TRUE(second.ActiveSelf());

    base.Close();
    EXPECT_FALSE(popUp.ActiveSelf());
    // Opening again starts at the first page and does not return to the one shown before closing.
    base.Open();
    EXPECT_TRUE(popUp.ActiveSelf());
    EXPECT_EQ(controller.SelectedScreen(), 0);
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_FALSE(second.ActiveSelf());
}

} // namespace
