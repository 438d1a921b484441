/*
 * Checks how items get locked, unlocked and remembered between launches. The fixture saves five
 * items and an unlock database but leaves Initialize to the tests, so that they can change the
 * saved data first. UnlockManager is used through static calls and keeps its progress in the
 * preferences as digest-protected lists: the unlocked paths, the recent ones and the counters of
 * rewarded views. Restart relaunches and initializes again, which shows what was really saved.
 */
#include "game/unlocks/UnlockManager.h"

#include "game/customization/BikeParts.h"
#include "game/customization/BodyModifiers.h"
#include "game/unlocks/DataHashList.h"
#include "game/unlocks/HashString.h"
#include "tests/game/customization/CatalogueTest.h"

namespace
{
using Lock = UnlockManager::ELockType;

// The result of Load is dropped, so a missing or refused list reads as empty here, just like a
// saved empty one.
std::vector<std::string> Loaded(std::string_view key)
{
    DataHashList list;
    list.Load(key);
    return list.data;
}

// Saves through DataHashList, so the cells carry a valid digest and a test reaches the checks that
// come after it.
void SaveList(std::string_view key, std::vector<std::string> cells)
{
    DataHashList list;
    list.data = std::move(cells);
    list.Save(key);
}
} // namespace

/// Four frames and a colour: A and B in the progression (with an empty entry between them), C and the hair
/// colour behind rewarded advertisements, D free.
class UnlockManagerTest : public CatalogueTest
{
protected:
    UnlockManagerTest()
    {
        a = SaveItem<FramePart>("BikeParts/Frames/A");
        b = SaveItem<FramePart>("BikeParts/Frames/B");
        c = SaveItem<FramePart>("BikeParts/Frames/C");
        d = SaveItem<FramePart>("BikeParts/Frames/D");
        hair = SaveItem<HairColorModifier>("BodyModifiers/HairColors/Violet");
        SaveUnlockDatabase({a->Path(), "", b->Path()}, {{c->Path(), 3}, {hair->Path(), 1}});
    }

    /// Quits and starts again with what was saved, as the next launch of the game.
    void Restart()
    {
        Relaunch();
        Maldrek::StartFrameworkCore();
        // Loaded again, so that the tests compare against the items of the new run and not those
        // from before the relaunch.
        a = Engine::Assets::Load<FramePart>("BikeParts/Frames/A");
        b = Engine::Assets::Load<FramePart>("BikeParts/Frames/B");
        c = Engine::Assets::Load<FramePart>("BikeParts/Frames/C");
        d = Engine::Assets::Load<FramePart>("BikeParts/Frames/D");
        hair = Engine::Assets::Load<HairColorModifier>("BodyModifiers/HairColors/Violet");
        UnlockManager::Initialize();
    }

    std::shared_ptr<FramePart> a, b, c, d;
    std::shared_ptr<HairColorModifier> hair;
};

TEST_F(UnlockManagerTest, SetUpLocksTheProgressionInOrderAndTheRewardedItemsWithTheirCounts)
{
    EXPECT_FALSE(UnlockManager::IsLocked(a.get())) << "nothing is locked before the set-up";
    UnlockManager::Initialize();
    // The empty entry between A and B is skipped and does not hold up the progression.
    EXPECT_EQ(UnlockManager::ObjectProgressionList(), (std::vector<std::string>{a->Path(), b->Path()}));
    EXPECT_EQ(UnlockManager::GetNextUnlockableObject(), a);
    EXPECT_EQ(UnlockManager::GetLockType(a.get()), Lock::eProgression);
    EXPECT_EQ(UnlockManager::GetLockType(c.get()), Lock::eRewarded);
    EXPECT_EQ(UnlockManager::GetLockType(d.get()), Lock::eNone);
    EXPECT_FALSE(UnlockManager::IsLocked(d.get()));
    EXPECT_EQ(UnlockManager::GetRewardedRemainingForObject(c.get()), 3);
    // -1 means that the item has no rewarded counter, as opposed to one that has run down.
    EXPECT_EQ(UnlockManager::GetRewardedRemainingForObject(a.get()), -1);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(UnlockManagerTest, ThePilotsUnlocksAdvanceTheProgressionAndAreSavedAsRecent)
{
    UnlockManager::Initialize();
    // Each call asks for the next item afresh: the first unlocks A, which makes B the next one for
    // the second.
    UnlockManager::UnlockCustomizationObject(UnlockManager::GetNextUnlockableObject());
    UnlockManager::UnlockCustomizationObject(UnlockManager::GetNextUnlockableObject());
    EXPECT_TRUE(UnlockManager::ProgressionFinished());
    EXPECT_EQ(UnlockManager::GetNextUnlockableObject(), nullptr);
    EXPECT_EQ(Loaded("unlockedObjects"), (std::vector<std::string>{a->Path(), b->Path()}));
    EXPECT_EQ(UnlockManager::GetRencentlyUnlockedObjects(), (std::vector<std::shared_ptr<CustomizationObject>>{a, b}));

    // Viewing takes A off the recent list but leaves it unlocked. The restart shows that both
    // facts were saved.
    UnlockManager::MarkViewed(a.get());
    Restart();
    EXPECT_FALSE(UnlockManager::IsLocked(a.get()));
    EXPECT_FALSE(UnlockManager::IsLocked(b.get()));
    EXPECT_TRUE(UnlockManager::IsLocked(c.get()));
    EXPECT_EQ(UnlockManager::RecentlyUnlockedObjects(), std::vector<std::string>{b->Path()});
}

TEST_F(UnlockManagerTest, UnlockingWhatIsNotLockedChangesAndWritesNothing)
{
    UnlockManager::Initialize();
    UnlockManager::UnlockCustomizationObject(d);
    UnlockManager::UnlockCustomizationObject(nullptr);
    EXPECT_FALSE(Engine::Preferences::HasKey("unlockedObjects"));
    EXPECT_FALSE(Engine::Preferences::HasKey("recentlyUnlockedObjects"));
    // A, B, C and the hair colour: all that the database locks.
    EXPECT_EQ(UnlockManager::LockedObjectList().size(), 4u);
}

TEST_F(UnlockManagerTest, RewardedViewsCountDownAcrossRunsAndTheLastUnlocks)
{
    UnlockManager::Initialize();
    // The return value says whether this view unlocked the item, so false covers both a view that
    // leaves more to go and an item without a counter. The latter must not write the counters
    // either.
    EXPECT_FALSE(UnlockManager::DecrementRewardedForObject(a, false)) << "not a rewarded item";
    EXPECT_FALSE(Engine::Preferences::HasKey("currentUnlockingObject"));

    EXPECT_FALSE(UnlockManager::DecrementRewardedForObject(c, false));
    // The whole set of counters is saved, including the hair colour's, which has not changed: C
    // goes from 3 to 2 and the hair colour stays at 1.
    EXPECT_EQ(Loaded("currentUnlockingObject"), (std::vector<std::string>{c->Path() + "~2", hair->Path() + "~1"}));

    // The saved counter holds over the database's count at the next launch.
    Restart();
    EXPECT_EQ(UnlockManager::GetRewardedRemainingForObject(c.get()), 2);
    // The second argument marks the item as viewed if it gets unlocked. C goes from 2 to 1 here
    // and to 0 on the next call, which unlocks it and drops its counter from the saved set.
    EXPECT_FALSE(UnlockManager::DecrementRewardedForObject(c, true));
    EXPECT_TRUE(UnlockManager::DecrementRewardedForObject(c, true));
    EXPECT_FALSE(UnlockManager::IsLocked(c.get()));
    EXPECT_EQ(UnlockManager::GetLockType(c.get()), Lock::eNone);
    EXPECT_TRUE(UnlockManager::RecentlyUnlockedObjects().empty()) << "marked as viewed";
    EXPECT_EQ(Loaded("currentUnlockingObject"), std::vector<std::string>{hair->Path() + "~1"});

    // The single view needed is used up at once. With false as the second argument the item lands
    // on the recent list.
    EXPECT_TRUE(UnlockManager::DecrementRewardedForObject(hair, false));
    EXPECT_EQ(UnlockManager::RecentlyUnlockedObjects(), std::vector<std::string>{hair->Path()});
    EXPECT_EQ(Loaded("currentUnlockingObject"), std::vector<std::string>{});
    EXPECT_EQ(Loaded("unlockedObjects"), (std::vector<std::string>{c->Path(), hair->Path()}));
}

TEST_F(UnlockManagerTest, SavedCountersLockOnlyWhatIsStillLockedAndOnlyWhenTheyRead)
{
    // An unlocked item's stale counter, a counter that is no number, one with a third part, one with no path.
    SaveList("unlockedObjects", {c->Path()});
    SaveList("currentUnlockingObject",
             {c->Path() + "~2", d->Path() + "~x", d->Path() + "~1~2", "~4", hair->Path() + "~5"});
    UnlockManager::Initialize();
    EXPECT_FALSE(UnlockManager::IsLocked(c.get()));
    EXPECT_FALSE(UnlockManager::IsLocked(d.get()));
    // The saved 5 replaces the database's count of 1.
    EXPECT_EQ(UnlockManager::GetRewardedRemainingForObject(hair.get()), 5);
    ASSERT_EQ(UnlockManager::RewardedLockedObjects().size(), 1u);
    // A, B and the hair colour. D stays free, as none of its cells can be read.
    EXPECT_EQ(UnlockManager::LockedObjectList().size(), 3u);
}

TEST_F(UnlockManagerTest, ACounterCellReadsOnlyAsPathTildeNumber)
{
    const struct
    {
        const char* cell;
        const char* path;
        int count;
    } cases[] = {{"a~3", "a", 3}, {"a~-2", "a", -2}, {"a~", "", 0}, {"a", "", 0}, {"a~3~4", "", 0}, {"a~3x", "", 0}};
    for (const auto& cell : cases)
    {
        SCOPED_TRACE(cell.cell);
        // Starts with values that no case expects, so a cell that cannot be read is seen to reset
        // both fields and not just to leave them alone.
        UnlockManager::RewardedUnlockObject counter{"before", 9};
        // The number must fill the rest of the cell: "a~-2" gives -2, but "a~3x" is refused as a
        // whole and does not give 3.
        counter.Deserialize(cell.cell);
        EXPECT_EQ(counter.unlockObject, cell.path);
        EXPECT_EQ(counter.rewardedRemaining, cell.count);
    }
    EXPECT_EQ((UnlockManager::RewardedUnlockObject{"a", -1}.ToString()), "a~-1");
}

TEST_F(UnlockManagerTest, AHandEditedUnlockListLocksEverythingAgainAndIsReplacedByTheNextUnlock)
{
    UnlockManager::Initialize();
    UnlockManager::UnlockCustomizationObject(a);
    // B is slipped in while the digest still covers only A's path.
    Engine::Preferences::SetString("unlockedObjects",
                                   a->Path() + "|" + b->Path() + "|" + HashString::Hash(a->Path()) + "|");

    Restart();
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "Unable to load data unlockedObjects [InvalidHash]"));
    // The list is refused as a whole, so even A, which was properly unlocked, is lost.
    EXPECT_TRUE(UnlockManager::IsLocked(a.get()));
    EXPECT_TRUE(UnlockManager::IsLocked(b.get()));
    UnlockManager::UnlockCustomizationObject(b);
    // The new list is built from what is unlocked now, so neither A nor the edited text comes
    // back.
    EXPECT_EQ(Loaded("unlockedObjects"), std::vector<std::string>{b->Path()});
}

TEST_F(UnlockManagerTest, UnlockingEverythingEndsEvenForAnItemWhoseOwnPathDiffers)
{
    // The database names E by its asset, but the item's own path says otherwise: it can never match the list.
    SaveItem<FramePart>("BikeParts/Frames/E", [](FramePart& item) { item.path = "BikeParts/Frames/Other.json"; });
    // The third entry names an item that was never saved, so the progression holds two entries
    // that cannot be unlocked in the usual way between two that can.
    SaveUnlockDatabase({a->Path(), "BikeParts/Frames/E.json", "BikeParts/Frames/Gone.json", b->Path()},
                       {{c->Path(), 3}});
    UnlockManager::Initialize();
    // The flags choose the progression and the rewarded items in that order. The call must get
    // past E and the absent item; waiting for either to match an item's own path would never end.
    UnlockManager::UnlockEveryObjects(true, false);
    EXPECT_TRUE(UnlockManager::ProgressionFinished());
    EXPECT_TRUE(UnlockManager::IsLocked(c.get()));
    UnlockManager::UnlockEveryObjects(false, true);
    EXPECT_TRUE(UnlockManager::LockedObjectList().empty());
    // The four progression entries and C: the two odd entries are saved as unlocked too.
    EXPECT_EQ(Loaded("unlockedObjects").size(), 5u);
}

TEST_F(UnlockManagerTest, AMissingDatabaseIsAnErrorAndLocksNothing)
{
    // The fixture has already saved the database, so its file is removed before the set-up reads
    // it.
    std::filesystem::remove(DataFolder().Path() / (std::string(UnlockDatabase::resourcePath) + ".json"));
    UnlockManager::Initialize();
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "Unable to load the unlock database Unlock/DefaultDatabase"));
    EXPECT_TRUE(UnlockManager::ProgressionFinished());
    // The set-up still counts as done, with an empty progression that reads as finished.
    EXPECT_TRUE(UnlockManager::IsInitialized());
}
