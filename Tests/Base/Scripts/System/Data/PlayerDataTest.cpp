/*
 * Exercises PlayerData, the model that sits over one child's IPlayer, against a scripted player
 * and a store that can be read back. A typical test sets preferences or calls a save on the model,
 * waits with Done, then checks three places: the model, the live child's preference, and a
 * Reloaded player, which shows what really reached storage. Commit counts and a NetworkWatch show
 * how many writes a call caused and under which names. The scripted child can also refuse a save
 * or hold it open, which is how rollback is tested. Tests share only the fixture's child and
 * model, and the order of steps inside a test matters because later checks build on earlier saves.
 */
#include "Base/Scripts/System/Data/PlayerData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Enum/ThemeWorkType.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/Data/PlayerDataTestSupport.h"
#include "Base/Scripts/UserData/Interface/IPlayerAchievement.h"
#include "Base/Scripts/UserData/Interface/IPlayerState.h"
#include "Base/Scripts/UserData/Interface/ISelectionWorkRecord.h"
#include "Base/Scripts/UserData/Interface/IThemeWorkRecord.h"
#include "Platform/Core/Exceptions.h"

using namespace MyProject;
using PlayerDataTest::NetworkWatch;
using PlayerDataTest::ScriptedPlayer;
using UserDataTest::Done;

namespace {

using IntList = std::vector<int32_t>;

// Fills only the id, type and level with meaningful values, since the hidden-work test filters on
// nothing else. The id also serves as the second constructor argument.
WorkMaster Work(const char* id, WorkType type, int level) {
    return WorkMaster(WorkId(id), id, {}, {}, "", type, level, "", "", "", "", 1.0f, false, "", false, "Scene");
}

// Gives each test one stored child and the model bound to it. The tests rely on the child's
// starting values: name はな, title 2 (shown as くん) and avatar 3.
class PlayerDataModelTest : public PlayerDataTest::StoreFixture {
protected:
    // A member initializer runs while the fixture is being constructed, so the child exists before
    // either SetUp is called.
    std::shared_ptr<ScriptedPlayer> child = AddChild("はな");
    std::shared_ptr<PlayerData> model;

    // The base SetUp comes first so that the model is created in a prepared environment. A failed
    // ASSERT here makes googletest skip the test body, so tests may use the model without a null
    // check.
    void SetUp() override {
        StoreFixture::SetUp();
        model = PlayerData::Create(child);
        ASSERT_NE(model, nullptr);
    }
};

// --- identity -----------------------------------------------------------------------------------------------

TEST_F(PlayerDataModelTest, CreateGivesNothingForNoPlayerAndOneModelPerChildId) {
    // No player means no model, reported as a null pointer and not as an exception.
    EXPECT_EQ(PlayerData::Create(nullptr), nullptr);

    // A second load of the account gives a new IPlayer object for the same child.
    auto again = std::dynamic_pointer_cast<ScriptedPlayer>(Reloaded(child->PlayerId()));
    // Were both pointers the same object, the checks below could not tell re-binding from simply
    // reading the old player.
    ASSERT_NE(again, child);
    // These three values are set on the new object only and are not saved, so the model can show
    // them only by reading through that object.
    again->Preference().Name("はなこ");
    again->Preference().Title(3);
    again->Preference().Avatar(5);
    const auto rebound = PlayerData::Create(again);
    EXPECT_EQ(rebound, model) << "the same object";
    EXPECT_EQ(model->Name(), "はなこ") << "reads through the new player";
    EXPECT_EQ(model->TitleMaster()->TitleId(), 3);
    EXPECT_EQ(model->IconMaster()->PlayerIconId(), 5);
    EXPECT_EQ(model->GetDisplayName(false).Value(), "はなこ  ちゃん") << "names are refreshed on re-binding";

    // The first player is still alive and now holds a different name, so a model that kept its old
    // binding would return ほかの here.
    child->Preference().Name("ほかの");
    EXPECT_EQ(model->Name(), "はなこ") << "the former player is no longer read";

    const auto other = PlayerData::Create(AddChild("たろう"));
    EXPECT_NE(other, model);
    // Asking again with the first player still finds the model by child id, even after a model for
    // another child was made.
    EXPECT_EQ(PlayerData::Create(child), model);
}

// Equality rests on the child's id and not on object identity, so it must hold across two models
// that came from different registries.
TEST_F(PlayerDataModelTest, ModelsCompareByChildId) {
    std::shared_ptr<PlayerData> sameId;
    {
        // The engine lives only inside this block. The shared pointer declared outside keeps the
        // second model alive after the engine is gone, and the next Create call runs without that
        // engine.
        Platform::Engine next;  // a new engine keeps a registry of its own
        sameId = PlayerData::Create(Reloaded(child->PlayerId()));
    }
    ASSERT_NE(sameId, model) << "a new registry gives a new object";
    const auto other = PlayerData::Create(AddChild("たろう"));

    // Raw pointers let the table hold null on either side, which a comparison through references
    // could not express.
    struct Case {
        const char* what;
        const PlayerData* a;
        const PlayerData* b;
        bool equal;
    };
    for (const Case& c : {Case{"same id, two objects", model.get(), sameId.get(), true}, Case{"two ids", model.get(), other.get(), false},
                          Case{"model and none", model.get(), nullptr, false}, Case{"none and model", nullptr, model.get(), false},
                          Case{"none and none", nullptr, nullptr, true}}) {
        EXPECT_EQ(PlayerData::Equals(c.a, c.b), c.equal) << c.what;
        // The member form needs an object to be called on, so rows with no left side go through
        // the static form alone. Two nulls count as equal there.
        if (c.a) {
            EXPECT_EQ(c.a->Equals(c.b), c.equal) << c.what;
        }
    }
    EXPECT_TRUE(*model == *sameId);
    EXPECT_FALSE(*model == *other);
    // Equal models must hash alike, or hashed lookups would miss them. Nothing is claimed about
    // the hashes of different children, because collisions are allowed.
    EXPECT_EQ(model->GetHashCode(), sameId->GetHashCode());
}

// --- display names and master rows ----------------------------------------------------------------------------

TEST_F(PlayerDataModelTest, DisplayNamesAreFixedAtRefreshAndUnknownTitlesShowTheBareName) {
    // The flag picks the separator between name and title: true gives a line break, false gives
    // two spaces.
    EXPECT_EQ(model->GetDisplayName(true).Value(), "はな\nくん");
    EXPECT_EQ(model->GetDisplayName(false).Value(), "はな  くん");
    EXPECT_EQ(model->DisplayNameWithoutNewLine().Value(), "はな  くん");

    // The display names are built strings that are kept, so changing the name behind the model's
    // back leaves them as they were until the next refresh.
    child->Preference().Name("かえた");
    EXPECT_EQ(model->GetDisplayName(false).Value(), "はな  くん") << "a direct preference change does not refresh";

    // Title 99 has no master row. Create on the same child serves as the refresh here, and it
    // picks up the name set above together with the unknown title. Both forms then drop the
    // separator as well as the title.
    child->Preference().Title(99);
    PlayerData::Create(child);
    EXPECT_EQ(model->TitleMaster(), nullptr);
    EXPECT_EQ(model->GetDisplayName(true).Value(), "かえた");
    EXPECT_EQ(model->GetDisplayName(false).Value(), "かえた");
}

// The row getters look up the stored number each time they are called, so a direct preference
// change shows at once, unlike the display names.
TEST_F(PlayerDataModelTest, SettingRowsFollowTheStoredMinutes) {
    // Zero is a stored value with a row of its own, and that row means no limit. It must not be
    // confused with a value that has no row.
    child->Preference().TimeLimitOnce(0);
    child->Preference().RestTime(5);
    child->Preference().PlayCountLimit(20);
    ASSERT_NE(model->TimeLimitOnceMaster(), nullptr);
    EXPECT_TRUE(model->IsTimeLimitOnceUnlimited());
    EXPECT_EQ(model->RestTimeMaster()->Value(), 5);
    EXPECT_EQ(model->PlayCountLimitMaster()->Value(), 20);

    child->Preference().TimeLimitOnce(7);  // no such row
    child->Preference().RestTime(2);
    child->Preference().PlayCountLimit(11);
    EXPECT_EQ(model->TimeLimitOnceMaster(), nullptr);
    // A missing row counts as limited, so an unknown number of minutes never turns the limit off.
    EXPECT_FALSE(model->IsTimeLimitOnceUnlimited());
    EXPECT_EQ(model->RestTimeMaster(), nullptr);
    EXPECT_EQ(model->PlayCountLimitMaster(), nullptr);

    child->Preference().TimeLimitOnce(15);
    EXPECT_FALSE(model->IsTimeLimitOnceUnlimited());
    EXPECT_EQ(model->TimeLimitOnceMinutes(), 15);
}

// --- SaveAsync ------------------------------------------------------------------------------------------------

TEST_F(PlayerDataModelTest, SaveAsyncWithNothingChangedWritesNothing) {
    NetworkWatch watch;
    const int commits = flaky->commits;
    // All three arguments equal what the child already holds: the row at index 1 is title 2, and
    // the avatar is 3. Changing the order of the title table would turn this into a real save.
    const auto& rows = PlayerTitleMasterTable::All();
    auto task = model->SaveAsync(owner, "はな", rows[1], PlayerIconMaster(3));
    // An unchanged save still answers true, so callers can treat it as a success. The checks below
    // show that it got there without a commit, a SavePreference call or a network entry.
    EXPECT_TRUE(Done(std::move(task)));
    EXPECT_EQ(flaky->commits, commits);
    EXPECT_EQ(child->savePreferenceCalls, 0);
    EXPECT_TRUE(watch.taken.empty());
}

// Name, title and avatar travel in one write, so a single commit is expected for three changed
// fields.
TEST_F(PlayerDataModelTest, SaveAsyncWritesAndRefreshesTheDisplayName) {
    const int commits = flaky->commits;
    EXPECT_TRUE(Done(model->SaveAsync(owner, "はなこ", *PlayerTitleMasterTable::FindByTitleId(4), PlayerIconMaster(9))));
    EXPECT_EQ(flaky->commits, commits + 1);
    EXPECT_EQ(model->GetDisplayName(false).Value(), "はなこ  さん");
    EXPECT_EQ(model->GetDisplayName(true).Value(), "はなこ\nさん");
    EXPECT_EQ(model->IconMaster()->PlayerIconId(), 9);

    // The model would show the new values even if nothing had been written. A reloaded player
    // proves that they were stored.
    const auto stored = Reloaded(child->PlayerId());
    EXPECT_EQ(stored->Preference().Name(), "はなこ");
    EXPECT_EQ(stored->Preference().Title(), 4);
    EXPECT_EQ(stored->Preference().Avatar(), 9);
}

// The model changes its values before the save is answered, so a false answer has to undo all
// three fields and rebuild the display name from the old ones.
TEST_F(PlayerDataModelTest, SaveAsyncThatReportsFalsePutsTheOldNameTitleAndAvatarBack) {
    // A set value makes the scripted child answer with it. The reset further down lets saves go
    // through to storage again.
    child->savePreferenceResult = false;
    EXPECT_FALSE(Done(model->SaveAsync(owner, "はなこ", *PlayerTitleMasterTable::FindByTitleId(3), PlayerIconMaster(9))));
    EXPECT_EQ(model->Name(), "はな");
    EXPECT_EQ(child->Preference().Title(), 2);
    EXPECT_EQ(child->Preference().Avatar(), 3);
    EXPECT_EQ(model->TitleMaster()->TitleId(), 2);
    EXPECT_EQ(model->IconMaster()->PlayerIconId(), 3);
    EXPECT_EQ(model->GetDisplayName(false).Value(), "はな  くん");

    // SaveAsync skips the write when nothing differs from memory. If the refused values had stayed
    // in memory, this retry would answer true without storing anything, which is why the stored
    // name is checked as well.
    child->savePreferenceResult.reset();
    EXPECT_TRUE(Done(model->SaveAsync(owner, "はなこ", *PlayerTitleMasterTable::FindByTitleId(3), PlayerIconMaster(9))))
        << "the retry is not taken for an unchanged save";
    EXPECT_EQ(Reloaded(child->PlayerId())->Preference().Name(), "はなこ");
}

// The value is set before the missing owner cancels the task. A cancelled save is therefore not
// rolled back, in contrast to one that is answered with false.
TEST_F(PlayerDataModelTest, AMissingOwnerCancelsTheSaveButTheValueStaysInMemory) {
    NetworkWatch watch;
    auto task = model->SaveIsLeftHandedAsync(nullptr, true);
    // Cancellation happens within the call itself, so the task is already complete and its status
    // can be read without waiting.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Status(), Platform::TaskStatus::Canceled);
    EXPECT_TRUE(model->IsLeftHanded());
    EXPECT_EQ(child->savePreferenceCalls, 0);
    EXPECT_TRUE(watch.taken.empty());
}

// --- preference saves -----------------------------------------------------------------------------------------

TEST_F(PlayerDataModelTest, EachPreferenceSaveSetsItsFieldsAndStoresThem) {
    using Save = std::function<Platform::Task<bool>(PlayerData&, const Platform::Component*)>;
    using Check = std::function<void(IPlayerPreference&)>;
    // The save runs on the model, and the check then runs twice, on the live preference and on a
    // reloaded one, so it must depend on nothing but its argument.
    struct Case {
        const char* what;
        Save save;
        Check check;
    };
    // The spans passed in the cases below point into these two vectors, which therefore have to
    // outlive the loop. The type list is stored as numbers, MOJI as 1 and CHIE as 3.
    const std::vector<ThemeWorkType> themeTypes{ThemeWorkType::MOJI, ThemeWorkType::CHIE};
    const IntList themeLevels{2, 4};
    const std::vector<Case> cases{
        {"time limit row", [](PlayerData& p, auto o) { return p.SaveTimeLimitOnceMinutesAsync(o, PlayerTimeLimitOnceMaster(45, false)); },
         [](IPlayerPreference& s) { EXPECT_EQ(s.TimeLimitOnce(), 45); }},
        {"time limit minutes", [](PlayerData& p, auto o) { return p.SaveTimeLimitOnceMinutesAsync(o, 0); },
         [](IPlayerPreference& s) { EXPECT_EQ(s.TimeLimitOnce(), 0); }},
        {"rest row", [](PlayerData& p, auto o) { return p.SaveRestTimeMinutesAsync(o, PlayerRestTimeMaster(10, "")); },
         [](IPlayerPreference& s) { EXPECT_EQ(s.RestTime(), 10); }},
        {"rest minutes", [](PlayerData& p, auto o) { return p.SaveRestTimeMinutesAsync(o, 3); },
         [](IPlayerPreference& s) { EXPECT_EQ(s.RestTime(), 3); }},
        {"left-handed", [](PlayerData& p, auto o) { return p.SaveIsLeftHandedAsync(o, true); },
         [](IPlayerPreference& s) { EXPECT_TRUE(s.IsLeftHanded()); }},
        {"play count limit", [](PlayerData& p, auto o) { return p.SavePlayCountLimitAsync(o, 25); },
         [](IPlayerPreference& s) { EXPECT_EQ(s.PlayCountLimit(), 25); }},
        {"work levels", [](PlayerData& p, auto o) { return p.SaveCanPlayWorkLevelsAsync(o, {1, 3}); },
         [](IPlayerPreference& s) { EXPECT_EQ(s.CanPlayWorkLevels(), IntList({1, 3})); }},
        {"work types", [](PlayerData& p, auto o) { return p.SaveCanPlayWorkTypesAsync(o, {2}); },
         [](IPlayerPreference& s) { EXPECT_EQ(s.CanPlayWorkTypes(), IntList({2})); }},
        {"theme levels and types", [](PlayerData& p, auto o) { return p.SaveCanPlayThemeWorkLevelsAndThemeWorkTypesAsync(o, {5}, {0, 3}); },
         [](IPlayerPreference& s) {
             // Both lists belong to one save. Checking them together with the single commit shows
             // that neither is written separately.
             EXPECT_EQ(s.CanPlayThemeWorkLevels(), IntList({5}));
             EXPECT_EQ(s.CanPlayThemeWorkTypes(), IntList({0, 3}));
         }},
        {"theme levels from a read-only list",
         [&](PlayerData& p, auto o) { return p.SaveCanPlayThemeWorkLevelsAsync(o, std::span<const int32_t>(themeLevels)); },
         [](IPlayerPreference& s) { EXPECT_EQ(s.CanPlayThemeWorkLevels(), IntList({2, 4})); }},
        {"theme types from the enumeration",
         [&](PlayerData& p, auto o) { return p.SaveCanPlayThemeWorkTypesAsync(o, std::span<const ThemeWorkType>(themeTypes)); },
         [](IPlayerPreference& s) { EXPECT_EQ(s.CanPlayThemeWorkTypes(), IntList({1, 3})); }},
        {"work backgrounds", [](PlayerData& p, auto o) { return p.SaveWorkBackgroundIdsAsync(o, {7, 8}); },
         [](IPlayerPreference& s) { EXPECT_EQ(s.WorkBackgroundIds(), IntList({7, 8})); }},
        {"seals", [](PlayerData& p, auto o) { return p.SaveSealIdsAsync(o, {11, 12, 13}); },
         [](IPlayerPreference& s) { EXPECT_EQ(s.SealIds(), IntList({11, 12, 13})); }},
    };
    // The cases share one child and are not reset in between. Where two cases touch the same field
    // they use different values, for example 45 and then 0 minutes, so a check cannot pass on what
    // an earlier case left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop so that it holds the entries of this one save only.
        NetworkWatch watch;
        const int commits = flaky->commits;
        EXPECT_TRUE(Done(c.save(*model, owner)));
        EXPECT_EQ(flaky->commits, commits + 1);
        EXPECT_EQ(watch.taken, std::vector<std::string>{"SavePreference"});
        c.check(child->Preference());
        c.check(Reloaded(child->PlayerId())->Preference());
    }
}

// Runs each setting save twice, first refused and then accepted. After the refusal all fields are
// compared, not just the one being saved, because some saves also clear other fields.
TEST_F(PlayerDataModelTest, ARefusedSettingSavePutsTheOldValuesBack) {
    using Save = std::function<Platform::Task<bool>(PlayerData&, const Platform::Component*)>;
    // No check is needed per case, since a refused save must always lead back to the same set of
    // old values.
    struct Case {
        const char* what;
        Save save;
    };
    const std::vector<ThemeWorkType> themeTypes{ThemeWorkType::KAZU};
    const IntList themeLevels{3};
    const std::vector<Case> cases{
        {"time limit row", [](PlayerData& p, auto o) { return p.SaveTimeLimitOnceMinutesAsync(o, PlayerTimeLimitOnceMaster(45, false)); }},
        {"time limit minutes", [](PlayerData& p, auto o) { return p.SaveTimeLimitOnceMinutesAsync(o, 0); }},
        {"rest row", [](PlayerData& p, auto o) { return p.SaveRestTimeMinutesAsync(o, PlayerRestTimeMaster(10, "")); }},
        {"rest minutes", [](PlayerData& p, auto o) { return p.SaveRestTimeMinutesAsync(o, 1); }},
        {"left-handed", [](PlayerData& p, auto o) { return p.SaveIsLeftHandedAsync(o, true); }},
        {"play count limit", [](PlayerData& p, auto o) { return p.SavePlayCountLimitAsync(o, 25); }},
        {"work levels", [](PlayerData& p, auto o) { return p.SaveCanPlayWorkLevelsAsync(o, {1, 3}); }},
        {"work types", [](PlayerData& p, auto o) { return p.SaveCanPlayWorkTypesAsync(o, {2}); }},
        {"work levels and types", [](PlayerData& p, auto o) { return p.SaveCanPlayWorkLevelsAndWorkTypesAsync(o, {2}, {0}); }},
        {"theme levels and types", [](PlayerData& p, auto o) { return p.SaveCanPlayThemeWorkLevelsAndThemeWorkTypesAsync(o, {5}, {0, 3}); }},
        {"theme levels", [&](PlayerData& p, auto o) { return p.SaveCanPlayThemeWorkLevelsAsync(o, std::span<const int32_t>(themeLevels)); }},
        {"theme types", [&](PlayerData& p, auto o) { return p.SaveCanPlayThemeWorkTypesAsync(o, std::span<const ThemeWorkType>(themeTypes)); }},
        {"work backgrounds", [](PlayerData& p, auto o) { return p.SaveWorkBackgroundIdsAsync(o, {7, 8}); }},
        {"seals", [](PlayerData& p, auto o) { return p.SaveSealIdsAsync(o, {11, 12, 13}); }},
        {"hidden works", [](PlayerData& p, auto o) { return p.SaveHideWorkIdsAsync(o, {"w9"}); }},
    };
    // Every field holds a value that each save above would change.
    auto storeOldValues = [&] {
        // Runs before each case because the accepted retry of the previous case has changed both
        // memory and storage.
        IPlayerPreference& s = child->Preference();
        s.TimeLimitOnce(15);
        s.RestTime(5);
        s.IsLeftHanded(false);
        s.PlayCountLimit(10);
        s.CanPlayWorkLevels(IntList{4});
        s.CanPlayWorkTypes(IntList{1});
        // A save of hidden works clears the levels and types, and a save of levels and types
        // clears the hidden works. Having all of them filled at once shows that a refusal brings
        // back the cleared fields too.
        s.HideWorkIds(std::vector<std::string>{"w1", "w2"});
        // An absent list means something other than an empty one, so two fields start absent to
        // show that rollback restores the absence itself.
        s.CanPlayThemeWorkLevels(std::nullopt);
        s.CanPlayThemeWorkTypes(IntList{2});
        s.WorkBackgroundIds(IntList{1});
        s.SealIds(std::nullopt);
        child->savePreferenceResult.reset();
        ASSERT_TRUE(Done(child->SavePreference()));
    };
    // Takes the preference as an argument so that the same comparison serves the live child and
    // the reloaded one.
    auto expectOldValues = [](const IPlayerPreference& s) {
        EXPECT_EQ(s.TimeLimitOnce(), 15);
        EXPECT_EQ(s.RestTime(), 5);
        EXPECT_FALSE(s.IsLeftHanded());
        EXPECT_EQ(s.PlayCountLimit(), 10);
        EXPECT_EQ(s.CanPlayWorkLevels(), IntList({4}));
        EXPECT_EQ(s.CanPlayWorkTypes(), IntList({1}));
        EXPECT_EQ(s.HideWorkIds(), (std::vector<std::string>{"w1", "w2"}));
        EXPECT_FALSE(s.CanPlayThemeWorkLevels().has_value());
        EXPECT_EQ(s.CanPlayThemeWorkTypes(), IntList({2}));
        EXPECT_EQ(s.WorkBackgroundIds(), IntList({1}));
        EXPECT_FALSE(s.SealIds().has_value());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storeOldValues();
        child->savePreferenceResult = false;
        EXPECT_FALSE(Done(c.save(*model, owner)));
        expectOldValues(child->Preference());
        // Storage must still hold the old values as well, otherwise the refused setting would
        // return with the next load.
        expectOldValues(Reloaded(child->PlayerId())->Preference());

        child->savePreferenceResult.reset();
        EXPECT_TRUE(Done(c.save(*model, owner))) << "the parent can try again";
    }
}

// Rollback applies only while the field still holds what the refused save put there. The count
// goes 10, 20, 30 here, and putting back 10 on the late refusal would throw away the newer choice
// of 30.
TEST_F(PlayerDataModelTest, ARefusedSaveLeavesALaterChangeOfTheSameFieldAlone) {
    child->Preference().PlayCountLimit(10);
    // Keeps the save open until a result is set by hand, which gives the test time to change the
    // field in between.
    child->pendingSavePreference = std::make_shared<Platform::TaskCompletionSource<bool>>();
    auto first = model->SavePlayCountLimitAsync(owner, 20);
    EXPECT_EQ(model->PlayCountLimit(), 20) << "in memory while the save runs";
    // The refusal arrives after the parent already chose again.
    child->Preference().PlayCountLimit(30);
    // Answers the save of 20 only now, when the field already holds 30.
    child->pendingSavePreference->TrySetResult(false);
    EXPECT_FALSE(Done(std::move(first)));
    EXPECT_EQ(model->PlayCountLimit(), 30);
}

// Only one of the two kinds of restriction can be stored at a time. Each save clears the other
// kind, and the test goes through the switch in both directions.
TEST_F(PlayerDataModelTest, HiddenWorksAndLevelTypeRestrictionsExcludeEachOther) {
    // With no stored levels the model falls back to 1 up to this maximum, which is what makes the
    // later expectation {1, 2, 3}.
    child->Preference().MaxWorkLevel(3);
    ASSERT_TRUE(Done(model->SaveCanPlayWorkLevelsAndWorkTypesAsync(owner, {1}, {0})));
    ASSERT_TRUE(Done(model->SaveHideWorkIdsAsync(owner, {"w2", "w1"})));
    EXPECT_TRUE(model->IsWorkShowDetailSetting());
    EXPECT_FALSE(child->Preference().CanPlayWorkLevels().has_value());
    EXPECT_FALSE(child->Preference().CanPlayWorkTypes().has_value());
    EXPECT_EQ(model->GetCanPlayWorkLevels(), IntList({1, 2, 3})) << "back to the maximum level";
    EXPECT_EQ(model->GetCanPlayWorkTypes(), WorkTypeExtensionMethods::IntAll());

    // Now the other direction: storing levels and types removes the hidden list, so the detail
    // setting is no longer reported.
    ASSERT_TRUE(Done(model->SaveCanPlayWorkLevelsAndWorkTypesAsync(owner, {2}, {1})));
    EXPECT_FALSE(child->Preference().HideWorkIds().has_value());
    EXPECT_FALSE(model->IsWorkShowDetailSetting());
    EXPECT_EQ(model->GetCanPlayWorkLevels(), IntList({2}));

    // The clearing has to reach storage too, or both kinds would be present after the next load.
    const auto stored = Reloaded(child->PlayerId());
    EXPECT_FALSE(stored->HideWorkIds().has_value());
    EXPECT_EQ(stored->CanPlayWorkTypes(), IntList({1}));
}

// The call returns no task to wait for, so the number of SavePreference calls is what shows that a
// save was started.
TEST_F(PlayerDataModelTest, ResetWorkSettingClearsEveryRestrictionAndStartsTheSave) {
    child->Preference().CanPlayWorkLevels(IntList{1});
    child->Preference().CanPlayWorkTypes(IntList{1});
    child->Preference().HideWorkIds(std::vector<std::string>{"w1"});
    child->Preference().CanPlayThemeWorkLevels(IntList{1});
    child->Preference().CanPlayThemeWorkTypes(IntList{1});
    model->ResetWorkSetting(owner);
    EXPECT_EQ(child->savePreferenceCalls, 1);
    // The same five checks run on the live child and on one read back from storage.
    for (const auto& player : {std::shared_ptr<IPlayer>(child), Reloaded(child->PlayerId())}) {
        EXPECT_FALSE(player->CanPlayWorkLevels().has_value());
        EXPECT_FALSE(player->CanPlayWorkTypes().has_value());
        EXPECT_FALSE(player->HideWorkIds().has_value());
        EXPECT_FALSE(player->CanPlayThemeWorkLevels().has_value());
        EXPECT_FALSE(player->CanPlayThemeWorkTypes().has_value());
    }
}

// --- restrictions ---------------------------------------------------------------------------------------------

TEST_F(PlayerDataModelTest, PlayableLevelsAndTypesFallBackOnlyWhenNothingIsStored) {
    // An absent list and an empty list are different inputs: the first triggers the fallback, the
    // second means that nothing may be played.
    struct Case {
        const char* what;
        IPlayerPreference::IntList stored;
        int32_t maxWorkLevel;
        IntList expected;
    };
    // The maximum matters only when no list is stored. Then 3 gives {1, 2, 3} and 0 means no
    // maximum, which gives all five levels. A stored {2, 5} stays whole although 5 is above the
    // maximum of 3.
    for (const Case& c : {Case{"maximum level 3", std::nullopt, 3, {1, 2, 3}}, Case{"no maximum", std::nullopt, 0, {1, 2, 3, 4, 5}},
                          Case{"stored list wins", IntList{2, 5}, 3, {2, 5}}, Case{"stored empty list", IntList{}, 3, {}}}) {
        child->Preference().CanPlayWorkLevels(c.stored);
        child->Preference().MaxWorkLevel(c.maxWorkLevel);
        EXPECT_EQ(model->GetCanPlayWorkLevels(), c.expected) << c.what;
    }

    EXPECT_EQ(model->GetCanPlayWorkTypes(), WorkTypeExtensionMethods::IntAll());
    EXPECT_EQ(model->GetCanPlayThemeWorkLevels(), IntList({1, 2, 3, 4, 5}));
    EXPECT_EQ(model->GetCanPlayThemeWorkTypes(), ThemeWorkTypeExtensionMethods::IntAll());
    // An empty type list is also taken as it is and does not fall back to all types.
    child->Preference().CanPlayWorkTypes(IntList{});
    child->Preference().CanPlayThemeWorkLevels(IntList{4});
    child->Preference().CanPlayThemeWorkTypes(IntList{2});
    EXPECT_EQ(model->GetCanPlayWorkTypes(), IntList{});
    EXPECT_EQ(model->GetCanPlayThemeWorkLevels(), IntList({4}));
    EXPECT_EQ(model->GetCanPlayThemeWorkTypes(), IntList({2}));
}

TEST_F(PlayerDataModelTest, HiddenWorksAreTheStoredListOrComputedFromLevelsAndTypes) {
    // The works are deliberately out of order and one id starts with a capital letter, so both the
    // sorting and its kind show in the results.
    const std::vector<WorkMaster> works{Work("k2", WorkType::KAZU, 2), Work("m1", WorkType::MOJI, 1), Work("c4", WorkType::CHIE, 4),
                                        Work("B1", WorkType::MOJI, 1), Work("m3", WorkType::MOJI, 3)};
    // Pointers to the same works for the overload that takes a span of pointers. They stay valid
    // because the vector is const and never reallocates.
    std::vector<const WorkMaster*> rows;
    for (const WorkMaster& w : works) rows.push_back(&w);
    using Ids = std::vector<std::string>;
    struct Case {
        const char* what;
        IPlayerPreference::TextList hidden;
        IPlayerPreference::IntList levels;
        IPlayerPreference::IntList types;
        Ids expected;
    };
    const int moji = static_cast<int>(WorkType::MOJI);
    // Without a stored list, a work is hidden when its level or its type is not allowed. For
    // levels {1, 2} and MOJI, k2 fails on type, c4 on both and m3 on level, while m1 and B1 remain
    // playable. Ordinal sorting puts B1 before c4, since capitals come before small letters.
    for (const Case& c : {
             // A stored list is returned without sorting and without a look at the works: "z" and
             // "a" keep their order although no such works exist.
             Case{"stored empty list hides nothing", Ids{}, IntList{1}, IntList{moji}, {}},
             Case{"stored list as it is", Ids{"z", "a"}, std::nullopt, std::nullopt, {"z", "a"}},
             Case{"levels and types, sorted ordinally", std::nullopt, IntList{1, 2}, IntList{moji}, {"c4", "k2", "m3"}},
             Case{"stored empty levels hide every work", std::nullopt, IntList{}, std::nullopt, {"B1", "c4", "k2", "m1", "m3"}},
             Case{"nothing stored, all levels and types", std::nullopt, std::nullopt, std::nullopt, {}},
         }) {
        child->Preference().HideWorkIds(c.hidden);
        child->Preference().CanPlayWorkLevels(c.levels);
        child->Preference().CanPlayWorkTypes(c.types);
        // Removes the level maximum, so that a case with no stored levels allows all five.
        child->Preference().MaxWorkLevel(0);
        EXPECT_EQ(model->GetHideWorkIds(std::span<const WorkMaster* const>(rows)), c.expected) << c.what;
        EXPECT_EQ(model->GetHideWorkIds(std::span<const WorkMaster>(works)), c.expected) << c.what;
        // True only for a stored list with something in it. A stored empty list hides nothing and
        // does not count as a detail setting.
        EXPECT_EQ(model->IsWorkShowDetailSetting(), c.hidden.has_value() && !c.hidden->empty()) << c.what;
    }
}

// --- play time ------------------------------------------------------------------------------------------------

TEST_F(PlayerDataModelTest, RestTimeNeedsALimitWhateverTheClockSays) {
    // Limits are stored in minutes while the clock reports seconds: 4 of 10 minutes played leave
    // 360 seconds.
    child->Preference().TimeLimitOnce(10);
    child->Preference().RestTime(5);
    model->StartPlay(false);
    playTime.Advance(std::chrono::minutes(4));
    model->UpdatePlayTime();
    EXPECT_FALSE(model->IsRestTime());
    EXPECT_NEAR(model->LeftPlayTimeSeconds(), 360.0, 0.01);

    // The total is now 11 minutes, past the limit of 10, so the clock has moved into its rest and
    // the remaining play time stops at zero instead of going negative.
    playTime.Advance(std::chrono::minutes(7));
    model->UpdatePlayTime();
    ASSERT_TRUE(model->IsRestTime());
    EXPECT_EQ(model->LeftPlayTimeSeconds(), 0.0);
    EXPECT_GT(model->LeftRestTime(), 0.0);

    // The clock is still resting, but with the limit removed the model must not report a rest.
    child->Preference().TimeLimitOnce(0);
    EXPECT_FALSE(model->IsRestTime()) << "a resting clock under no limit";

    // The limit is put back first, so the false answer below comes from the idle clock and not
    // from the missing limit.
    child->Preference().TimeLimitOnce(10);
    model->ForceIdle();
    EXPECT_FALSE(model->IsRestTime());
}

// The caller gives the seconds that should remain, while the player expects the seconds already
// passed. With 10 minutes of play, 600 - 60 gives 540, and with 3 minutes of rest, 180 - 30 gives
// 150.
TEST_F(PlayerDataModelTest, DebugClockAidsLeaveTheAskedSecondsOnTheClock) {
    child->Preference().TimeLimitOnce(10);
    child->Preference().RestTime(3);
    model->ForceStarting_Debug(60);
    model->ForceRest_Debug(30);
    EXPECT_EQ(child->forceStartingArgs, IntList({540}));
    EXPECT_EQ(child->forceRestArgs, IntList({150}));
}

TEST_F(PlayerDataModelTest, PlayTimeJsonShowsTheClockInOrder) {
    child->Preference().TimeLimitOnce(10);
    child->Preference().RestTime(5);
    model->StartPlay(false);
    playTime.Advance(std::chrono::seconds(90));
    model->UpdatePlayTime();
    // The ordered variant keeps keys as they appear in the text. The plain json type would sort
    // them and hide a change of order.
    const auto json = nlohmann::ordered_json::parse(model->ToPlayTimeJson());
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "time_limit_once", "rest_time", "play_time_state", "play_time_seconds",
                                              "left_play_time_seconds", "stop_time_seconds", "rest_time_seconds", "left_rest_time_seconds",
                                              "is_rest_time"}));
    EXPECT_EQ(json["name"], "はな");
    EXPECT_EQ(json["time_limit_once"], 10);
    EXPECT_EQ(json["play_time_state"], "STARTING");
    // Seconds are written as text with one decimal, not as JSON numbers: 90 seconds played of 600
    // leave 510.
    EXPECT_EQ(json["play_time_seconds"], "90.0");
    EXPECT_EQ(json["left_play_time_seconds"], "510.0");
    EXPECT_EQ(json["is_rest_time"], false);
    EXPECT_NE(model->ToPlayTimeJson().find("\n    \"name\""), std::string::npos) << "indented";

    // A midpoint rounds away from zero, as the "0.0" format does: 90.25 played, 509.75 left.
    playTime.Advance(std::chrono::milliseconds(250));
    model->UpdatePlayTime();
    const auto midpoint = nlohmann::ordered_json::parse(model->ToPlayTimeJson());
    // This value tells the rounding modes apart, since rounding half to even would give 90.2. Both
    // 90.25 and 509.75 are exact in binary, so they are true midpoints.
    EXPECT_EQ(midpoint["play_time_seconds"], "90.3");
    EXPECT_EQ(midpoint["left_play_time_seconds"], "509.8");
}

// --- play logs and seals --------------------------------------------------------------------------------------

TEST_F(PlayerDataModelTest, AFirstPlayMarksTheSealPendingAndOthersKeepTheirSeal) {
    // Mission 4 gets a seal before any play. SetSeal counts missions from 1 while Seals() is
    // indexed from 0, so the seal sits at index 3.
    auto record = Done(child->LoadSelectionWorkRecord("w1"));
    record->SetSeal(4, 5);
    NetworkWatch watch;
    // Mission 3 has no seal yet, so this play puts the pending marker into the caller's own record
    // at index 2 and reports it through setSeal.
    AddPlayLogResult first = Done(model->AddSelectionWorkPlayLogAsync(owner, WorkId("w1"), MissionNumber(3), WorkResult::AllCorrect, record));
    EXPECT_EQ(record->Seals()[2], MyProjectConst::NOT_YET_AFFIX_SEAL_ID);
    EXPECT_EQ(first.progress, 1);
    ASSERT_TRUE(first.setSeal);
    // Mission 4 already carries seal 5, which the play log must not overwrite with the pending
    // marker. Progress still goes up to 2.
    Done(model->AddSelectionWorkPlayLogAsync(owner, WorkId("w1"), MissionNumber(4), WorkResult::FewMistakes, record));
    EXPECT_EQ(record->Seals()[3], 5);
    EXPECT_EQ(watch.taken, (std::vector<std::string>{"AddSelectionWorkPlayLog", "AddSelectionWorkPlayLog"}));
    EXPECT_EQ(model->GetSelectionWorkProgress(WorkId("w1")), 2);

    // Choosing a seal afterwards replaces the pending marker, and the reloaded record shows that
    // the choice was stored.
    EXPECT_TRUE(Done(model->UpdateSelectionWorkMissionSealAsync(owner, WorkId("w1"), MissionNumber(3), 8, record)));
    EXPECT_EQ(Done(Reloaded(child->PlayerId())->LoadSelectionWorkRecord("w1"))->Seals()[2], 8);
}

// The record is marked before the missing owner cancels the task, so a caller sees a changed
// record even though the log was not completed.
TEST_F(PlayerDataModelTest, ACancelledPlayLogHasAlreadyMarkedTheSeal) {
    auto record = Done(child->LoadSelectionWorkRecord("w1"));
    auto task = model->AddSelectionWorkPlayLogAsync(nullptr, WorkId("w1"), MissionNumber(1), WorkResult::AllCorrect, record);
    EXPECT_EQ(task.Status(), Platform::TaskStatus::Canceled);
    EXPECT_EQ(record->Seals()[0], MyProjectConst::NOT_YET_AFFIX_SEAL_ID);
}

// Bad arguments throw from the call itself and not through the returned task, which is why no Done
// is needed around these calls.
TEST_F(PlayerDataModelTest, APlayLogNeedsARecordAndAMissionOfIt) {
    auto record = Done(child->LoadSelectionWorkRecord("w1"));
    EXPECT_THROW(model->AddSelectionWorkPlayLogAsync(owner, WorkId("w1"), MissionNumber(1), WorkResult::AllCorrect, nullptr),
                 Platform::ArgumentNullException);
    // The nearest numbers below and above the missions of a record.
    for (int mission : {0, 11}) {
        EXPECT_THROW(model->AddSelectionWorkPlayLogAsync(owner, WorkId("w1"), MissionNumber(mission), WorkResult::AllCorrect, record),
                     Platform::ArgumentOutOfRangeException)
            << mission;
    }
}

TEST_F(PlayerDataModelTest, ThemeStagePlayLogsFollowTheSameSealRule) {
    auto record = Done(model->LoadThemeWorkRecordWithLog(owner, "t1"));
    ASSERT_NE(record, nullptr);
    // Stages count from 1 as missions do, so stage 2 is index 1. It keeps seal 6 after its play,
    // while stage 1 receives the pending marker.
    record->SetSeal(2, 6);
    AddPlayLogResult result = Done(model->AddThemeWorkPlayLogAsync(owner, "t1", 1, "w1", 1, WorkResult::AllCorrect, record));
    EXPECT_EQ(result.progress, 1);
    EXPECT_EQ(record->Seals()[0], MyProjectConst::NOT_YET_AFFIX_SEAL_ID);
    Done(model->AddThemeWorkPlayLogAsync(owner, "t1", 2, "w2", 1, WorkResult::AllCorrect, record));
    EXPECT_EQ(record->Seals()[1], 6);
    EXPECT_EQ(model->GetThemeWorkProgress("t1"), 2);
    // Stage 41 is past the last stage of the record and is rejected by the call itself.
    EXPECT_THROW(model->AddThemeWorkPlayLogAsync(owner, "t1", 41, "w", 1, WorkResult::AllCorrect, record), Platform::ArgumentOutOfRangeException);

    EXPECT_TRUE(Done(model->UpdateThemeWorkStageSealAsync(owner, "t1", 1, 9, record)));
    EXPECT_EQ(Done(Reloaded(child->PlayerId())->LoadThemeWorkRecord("t1"))->Seals()[0], 9);
}

// The latest ids belong to the player's state and not to the preference, so each call is expected
// to make a SaveState entry of its own.
TEST_F(PlayerDataModelTest, LatestWorksAreSetAndStored) {
    NetworkWatch watch;
    Done(model->SaveLatestWorkIdAsync(owner, WorkId("w7")));
    Done(model->SaveLatestThemeWorkIdAsync(owner, "t3"));
    EXPECT_EQ(model->LatestWorkId(), "w7");
    EXPECT_EQ(model->LatestThemeWorkId(), "t3");
    EXPECT_EQ(watch.taken, (std::vector<std::string>{"SaveState", "SaveState"}));
    const auto stored = Reloaded(child->PlayerId());
    EXPECT_EQ(stored->State().LatestSelectionWorkId(), "w7");
    EXPECT_EQ(stored->State().LatestThemeWorkId(), "t3");
}

// --- achievement marks ----------------------------------------------------------------------------------------

TEST_F(PlayerDataModelTest, EmptyAchievementListsAndBlankIdsAnswerTrueWithoutAStorageCall) {
    NetworkWatch watch;
    const int commits = flaky->commits;
    using Write = std::function<Platform::Task<bool>()>;
    // The calls are wrapped in lambdas so that none runs before the watch and the commit count are
    // in place. List and single-id forms are both covered, because an empty list and a blank id
    // are separate ways of having nothing to do.
    const std::vector<Write> writes{
        [&] { return model->AddUnlockEffectViewedAchievementIdsAsync(owner, std::vector<std::string>{}); },
        [&] { return model->RemoveUnlockEffectViewedAchievementIdsAsync(owner, std::vector<std::string>{}); },
        [&] { return model->AddCollectionViewedAchievementIdsAsync(owner, std::vector<std::string>{}); },
        [&] { return model->RemoveCollectionViewedAchievementIdsAsync(owner, std::vector<std::string>{}); },
        [&] { return model->AddUnlockEffectViewedAchievementIdsAsync(owner, ""); },
        [&] { return model->RemoveUnlockEffectViewedAchievementIdsAsync(owner, " \t"); },
        [&] { return model->AddCollectionViewedAchievementIdsAsync(owner, "  "); },
        [&] { return model->RemoveCollectionViewedAchievementIdsAsync(owner, std::string_view()); },
        // White space beyond ASCII: the full-width space of Japanese input and a no-break space.
        [&] { return model->AddUnlockEffectViewedAchievementIdsAsync(owner, "\u3000"); },
        [&] { return model->AddCollectionViewedAchievementIdsAsync(owner, " \u00A0\u3000"); },
    };
    for (size_t i = 0; i < writes.size(); ++i) EXPECT_TRUE(Done(writes[i]())) << i;
    // The true answers alone would not show that storage was left alone, so entries and commits
    // are checked after all the calls.
    EXPECT_TRUE(watch.taken.empty());
    EXPECT_EQ(flaky->commits, commits);
}

// The two kinds of mark are independent sets. Marking a1 and a2 in one and only a2 in the other
// lets the checks notice a write that lands in the wrong set.
TEST_F(PlayerDataModelTest, AchievementMarksAreWrittenAndReadBack) {
    EXPECT_TRUE(model->IsUnlockEffectNotViewedAchievement("a1"));
    EXPECT_FALSE(model->GetAchievementUnlockDateTime("a1").has_value());
    NetworkWatch watch;
    EXPECT_TRUE(Done(model->AddUnlockEffectViewedAchievementIdsAsync(owner, std::vector<std::string>{"a1", "a2"})));
    EXPECT_TRUE(Done(model->AddCollectionViewedAchievementIdsAsync(owner, "a2")));
    EXPECT_EQ(watch.taken, (std::vector<std::string>{"AddUnlockEffectViewedAchievementIdsAsync", "AddCollectionViewedAchievementIdsAsync"}));
    EXPECT_FALSE(model->IsUnlockEffectNotViewedAchievement("a1"));
    // The unlock time was absent before and is present once the unlock effect mark has been
    // written.
    EXPECT_TRUE(model->GetAchievementUnlockDateTime("a1").has_value());
    EXPECT_TRUE(model->IsCollectionNotViewedAchievement("a1"));
    EXPECT_FALSE(model->IsCollectionNotViewedAchievement("a2"));

    // Adding used a list for the unlock effect and a single id for the collection. Removing swaps
    // the forms, so all four are used with real ids.
    EXPECT_TRUE(Done(model->RemoveUnlockEffectViewedAchievementIdsAsync(owner, "a1")));
    EXPECT_TRUE(Done(model->RemoveCollectionViewedAchievementIdsAsync(owner, std::vector<std::string>{"a2"})));
    EXPECT_TRUE(model->IsUnlockEffectNotViewedAchievement("a1"));
    EXPECT_FALSE(model->IsUnlockEffectNotViewedAchievement("a2"));
    EXPECT_TRUE(model->IsCollectionNotViewedAchievement("a2"));
    const auto stored = Reloaded(child->PlayerId());
    // Only a2 is left in the first set, and the second is empty again, in storage as well as in
    // memory.
    EXPECT_EQ(stored->Achievement().UnlockEffectViewedAchievementIds(), IPlayerAchievement::IdSet({"a2"}));
    EXPECT_TRUE(stored->Achievement().CollectionViewedAchievementIds().empty());
}

// --- debug completes ------------------------------------------------------------------------------------------

TEST_F(PlayerDataModelTest, DebugCompletesSetTheProgressOfEachWork) {
    // Ids and progress values are paired by position, so w1 gets 10 and w2 gets 3.
    Done(model->CompleteSelectionWorkForDebugAsync(owner, {"w1", "w2"}, {10, 3}));
    Done(model->CompleteThemeWorkForDebugAsync(owner, {"t1"}, {40}));
    EXPECT_EQ(model->GetSelectionWorkProgress(WorkId("w1")), 10);
    EXPECT_EQ(model->GetSelectionWorkProgress(WorkId("w2")), 3);
    EXPECT_EQ(model->GetThemeWorkProgress("t1"), 40);
    // This form gives the test nothing to wait for, yet the new progress can be read directly
    // after the call.
    model->CompleteSelectionWorkForDebug(owner, {"w3"}, {5});
    EXPECT_EQ(model->GetSelectionWorkProgress(WorkId("w3")), 5);
}

}  // namespace
