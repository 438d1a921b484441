#include "sdk/rating/VorlaRatingManager.h"

#include "partners/device/LinkOpener.h"
#include "partners/dialog/NativeDialog.h"
#include "partners/rating/RatingPrompt.h"
#include "tests/sdk/analytics/AnalyticsTest.h"

#include <algorithm>

using Strings = std::vector<std::string>;
using VorlaInternal::VorlaRatingManager;

namespace
{

/// A native dialog that keeps what it was asked to show.
class RecordingDialog final : public Partners::NativeDialog
{
public:
    // The object and method names are kept along with the texts because the answer is sent back to
    // that address.
    struct Shown
    {
        std::string title, message, yes, no, objectName, methodName;
    };
    std::vector<Shown> shown;

    void ShowDialogPopup(const std::string& title, const std::string& message, const std::string& yes,
                         const std::string& no, const std::string& objectName, const std::string& methodName) override
    {
        shown.push_back({title, message, yes, no, objectName, methodName});
    }
};

/// The analytics side with consent, and the rating manager on its object, as the SDK root names it.
class VorlaRatingManagerTest : public AnalyticsTest
{
protected:
    VorlaRatingManagerTest()
    {
        // The services own the dialog from here on; the fixture keeps a plain pointer for reading
        // what was shown.
        dialog = &Partners::Services::Install(std::make_unique<RecordingDialog>());
        GiveConsent();
        MakeManagers().Initialize();
        LetTheCloudServiceStart();
        // The object must carry this name, since the dialog's answer finds its receiver by it.
        rating = &MakeObject(VorlaRatingManager::dialogObjectName).AddComponent<VorlaRatingManager>();
        // Drops the events sent while starting up, so that counts begin with the test's own
        // actions.
        cloud->events.clear();
    }

    void WinGames(int count)
    {
        // The index goes in as the level count. It is never negative, so these games take the path
        // on which winning decides.
        for (int i = 0; i < count; ++i)
            rating->NotifyShowRatingOpportunity(false, true, i);
    }

    /// Moves the wall clock on, as the prompt's delays count on it.
    void PassRealSeconds(double seconds)
    {
        // The cast drops fractions of a second, so 1.9 moves the clock by 1. No frame is run.
        Device().SetWallClock(Device().WallClock() + std::chrono::seconds(static_cast<long long>(seconds)));
    }

    long Count(const std::string& name) const
    {
        const Strings names = cloud->Names();
        return std::count(names.begin(), names.end(), name);
    }

    RecordingDialog* dialog = nullptr;
    VorlaRatingManager* rating = nullptr;
};

} // namespace

TEST_F(VorlaRatingManagerTest, TheFifthWonGameOffersThePromptOnceTheDelaysHavePassed)
{
    // Puts launch far enough back that only the number of games still holds the prompt. Without
    // this step five games show nothing, as the next test checks.
    PassRealSeconds(61);
    WinGames(4);

    EXPECT_EQ(Count("rating_opportunity"), 4);
    EXPECT_EQ(Count("rating_tryShow"), 4);
    EXPECT_EQ(Count("rating_show"), 0);
    EXPECT_TRUE(dialog->shown.empty());

    // The fifth game in total, as the count carries on from the four before.
    WinGames(1);

    EXPECT_EQ(Count("rating_show"), 1);
    ASSERT_EQ(dialog->shown.size(), 1u);
    const RecordingDialog::Shown& shown = dialog->shown.front();
    EXPECT_EQ(shown.title, "Like the game?");
    EXPECT_EQ(shown.message, "Please take a moment to rate us.");
    EXPECT_EQ(shown.yes, "Rate");
    EXPECT_EQ(shown.no, "Later");
    EXPECT_EQ(shown.objectName, "VorlaRatingManager");
    EXPECT_EQ(shown.methodName, "OnPopUpCallBack");
}

TEST_F(VorlaRatingManagerTest, FiveGamesTooSoonAfterLaunchShowNothing)
{
    WinGames(5);

    EXPECT_EQ(Count("rating_show"), 0);
    EXPECT_TRUE(dialog->shown.empty());
}

TEST_F(VorlaRatingManagerTest, OnlyWonGamesOrABeatenBestScoreWithoutALevelCount)
{
    // The first flag is a beaten best score, the second a won game, the third the level count,
    // with -1 for none. With a level count of 2 a best score alone does not qualify, and without a
    // level count a win alone does not either.
    rating->NotifyShowRatingOpportunity(true, false, 2);
    rating->NotifyShowRatingOpportunity(false, true, -1);
    EXPECT_EQ(Count("rating_opportunity"), 2);
    EXPECT_EQ(Count("rating_tryShow"), 0);
    // Opportunities that do not qualify must not move the prompt's own count towards five.
    EXPECT_EQ(Partners::RatingPrompt::CustomEventCount(), 0);

    rating->NotifyShowRatingOpportunity(true, false, -1);
    EXPECT_EQ(Count("rating_tryShow"), 1);
}

TEST_F(VorlaRatingManagerTest, TheDialogsAnswerComesBackByNameAndLaterWaitsADay)
{
    PassRealSeconds(61);
    WinGames(5);
    ASSERT_EQ(dialog->shown.size(), 1u);

    EXPECT_TRUE(Partners::SendDialogAnswer("VorlaRatingManager", "OnPopUpCallBack", "x"));
    EXPECT_TRUE(Partners::RatingPrompt::CheckConditionsAreMet()) << "an unknown answer changes nothing";

    // "2" is the answer for later. The game won right after it meets the count but not the new
    // delay.
    EXPECT_TRUE(Partners::SendDialogAnswer("VorlaRatingManager", "OnPopUpCallBack", "2"));
    WinGames(1);
    EXPECT_EQ(dialog->shown.size(), 1u) << "later holds the prompt back";

    // One second more than a day of 86400 seconds. A single further win then brings the dialog
    // back, so the five games need not be played again.
    PassRealSeconds(86401);
    WinGames(1);
    EXPECT_EQ(dialog->shown.size(), 2u);

    // "1" is the answer for rating: it opens the store page and ends the prompting for good.
    rating->OnPopUpCallBack("1");
    const auto& opened = dynamic_cast<Partners::RecordingLinkOpener&>(Partners::Services::Links()).Opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front(), Partners::RatingPrompt::StorePage());
    EXPECT_FALSE(Partners::RatingPrompt::CheckConditionsAreMet()) << "a rated app asks no more";
}

TEST_F(VorlaRatingManagerTest, ASecondManagerGoesWithItsObject)
{
    Engine::SceneObject& second = MakeObject("Second");
    second.AddComponent<VorlaRatingManager>();
    // The instance is checked after a frame, so that the second manager's departure has had its
    // chance to disturb the first.
    RunFrame();

    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "A singleton can only be instantiated once!"));
    EXPECT_EQ(VorlaRatingManager::Instance(), rating);
}
