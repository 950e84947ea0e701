// The album's two dialogs from their templates: the card dialog opens, turns and closes, and a
// failed picture leaves nothing behind; the condition dialog answers yes or no.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scenes/AchievementScene/Scripts/UI/AchievementConditionDialog.h"
#include "Base/Scenes/AchievementScene/Scripts/UI/AchievementDetailDialog.h"
#include "Base/Scripts/Achievement/AchievementMaster/AchievementMaster.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Tests/Base/Scenes/AchievementScene/AchievementSceneTestSupport.h"

namespace MyProject {
namespace {

using Type = AchievementConditionType;

// Builds a row in code, so a test chooses the type, target and card number it needs without
// depending on what the table holds. The one target fills two neighbouring constructor arguments.
AchievementMaster Row(Type type, std::string condition, int target, int cardNumber) {
    return AchievementMaster("dialog_test", type, std::move(condition), target, target, cardNumber, false, 1, "", "achievement/001_achievement.ogg");
}

// Sets the process's time zone for one case and puts the old one back.
struct TimeZoneScope {
    explicit TimeZoneScope(const char* zone) {
        // Copied into a string because setenv may change the storage getenv points at. previous
        // stays empty when TZ was not set, which the destructor needs to tell apart from an empty
        // value.
        if (const char* old = std::getenv("TZ")) previous = old;
        setenv("TZ", zone, 1);
        // The C library keeps the zone it has read; tzset makes it take up the new TZ.
        tzset();
    }
    ~TimeZoneScope() {
        if (previous) setenv("TZ", previous->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    std::optional<std::string> previous;
};

TEST(AchievementDetailPanel, TheUnlockDayReadsInThisDevicesLocalTime) {
    // 2024-03-09 16:30 UTC, as another device may have recorded it.
    const auto recorded = std::chrono::system_clock::time_point(std::chrono::seconds(1710001800));
    struct Case {
        const char* zone;
        std::optional<std::chrono::system_clock::time_point> time;
        const char* expected;
    };
    // 16:30 UTC is 01:30 on the 10th in Tokyo (UTC+9) and 11:30 on the 9th in New York (UTC-5 on
    // that day), so the same moment reads as two different days. No recorded time gives an empty
    // text.
    for (const Case& c : {Case{"UTC", recorded, "2024 ねん 3 がつ 9 にち"}, Case{"Asia/Tokyo", recorded, "2024 ねん 3 がつ 10 にち"},
                          Case{"America/New_York", recorded, "2024 ねん 3 がつ 9 にち"}, Case{"UTC", std::nullopt, ""}}) {
        TimeZoneScope zone(c.zone);
        EXPECT_EQ(AchievementDetailPanel::FormatUnlockDateTime(c.time), c.expected) << c.zone;
    }
}

class AchievementDetailDialogTest : public AchievementSceneTest::Fixture {
protected:
    // When a fatal assertion fails here gtest skips the test body, so the bodies use dialog
    // without a null check.
    void SetUp() override {
        ASSERT_NE(child, nullptr);
        dialog = Instantiate<AchievementDetailDialog>("UI/Achievement/AchievementDetailDialog");
        ASSERT_NE(dialog, nullptr);
    }
    // The pictures come from the bundles on a worker: wait for them, not for a number of frames.
    bool WaitUntilOpen() {
        // Both conditions count: the pictures are there and the tap block has ended. The opening
        // then gets 40 more frames; the comma makes that part true, while a timeout returns false
        // without them.
        return app.StepUntil([&] { return dialog->Panel()->HasPictures() && !TapBlocker::IsBlock(); }, 100000) && (app.Step(40), true);
    }
    AchievementDetailDialog* dialog = nullptr;
};

TEST_F(AchievementDetailDialogTest, OpensOnTheFrontAndTheBackKeyClosesIt) {
    const AchievementMaster row = Row(Type::SELECTION_WORK_SEAL, "", 5, 1);
    // Other entries may already be on the Back-key list, so the tests compare with this count and
    // not with zero.
    const int keysBefore = AndroidBackKey::Count();
    auto open = dialog->OpenAsync(child, row);
    ASSERT_TRUE(WaitUntilOpen());
    // The task covers the dialog's whole life, from opening to closed, and so it is still running
    // while the dialog is open.
    ASSERT_FALSE(open.IsCompleted());
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_TRUE(dialog->Panel()->HasPictures());
    EXPECT_FALSE(dialog->Panel()->Card()->IsShowingBack());
    EXPECT_EQ(AndroidBackKey::Count(), keysBefore + 1);
    EXPECT_FALSE(TapBlocker::IsBlock()) << "the setup's block ends with it";

    // This just marks the key as pressed; the dialog reacts in the frames stepped below.
    AndroidBackKey::IsPressedVirtual() = true;
    ASSERT_TRUE(app.StepUntil([&] { return open.IsCompleted(); }, 120));
    open.GetResult();
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(AndroidBackKey::Count(), keysBefore);
    EXPECT_FALSE(dialog->Panel()->HasPictures()) << "the pictures go with the dialog";
}

TEST_F(AchievementDetailDialogTest, AFailedPictureLoadReleasesTheBackKeyAndTheTapBlock) {
    // No card picture has this number.
    const AchievementMaster row = Row(Type::SELECTION_WORK_SEAL, "", 5, 987);
    const int keysBefore = AndroidBackKey::Count();
    auto open = dialog->OpenAsync(child, row);
    // OpenAsync itself returns normally. The failure is kept in the task, which completes, and it
    // comes out at GetResult().
    ASSERT_TRUE(app.StepUntil([&] { return open.IsCompleted(); }, 120)) << "a failed load must end the dialog";
    EXPECT_ANY_THROW(open.GetResult());
    EXPECT_EQ(AndroidBackKey::Count(), keysBefore) << "no Back-key entry stays behind for a dialog that never opened";
    EXPECT_FALSE(TapBlocker::IsBlock()) << "the setup's tap block ends with the failure";
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(dialog->GetNode()->ActiveSelf()) << "the dialog never showed";
}

TEST_F(AchievementDetailDialogTest, ASecondTurnMidwayTurnsBackFromWhereTheCardStands) {
    const AchievementMaster row = Row(Type::SELECTION_WORK_SEAL, "", 5, 2);
    auto open = dialog->OpenAsync(child, row);
    ASSERT_TRUE(WaitUntilOpen());
    AchievementDetailPanel* panel = dialog->Panel();
    AchievementDetailCard* card = panel->Card();
    ASSERT_TRUE(panel->RotateButton()->Click());
    // Eight frames leave the card partway. The two asserts below hold the test to that, since a
    // finished turn would show nothing about reversing.
    app.Step(8);
    const float midway = card->YAngle();
    ASSERT_GT(midway, 0.0f);
    ASSERT_LT(midway, 180.0f);
    // IsBack() tells which side the card is heading for and changes with the click; YAngle()
    // follows over the next frames.
    EXPECT_TRUE(panel->IsBack());

    ASSERT_TRUE(panel->CardButton()->Click()) << "a tap on the card turns it too";
    EXPECT_FALSE(panel->IsBack());
    // One frame is enough to see the direction: a turn that went on to 180 first would now stand
    // above midway.
    app.Step(1);
    EXPECT_LT(card->YAngle(), midway) << "turning back, not on to 180 first";
    app.Step(60);
    EXPECT_FLOAT_EQ(card->YAngle(), 0.0f);
    EXPECT_FALSE(card->IsShowingBack());

    ASSERT_TRUE(panel->RotateButton()->Click());
    app.Step(60);
    EXPECT_FLOAT_EQ(card->YAngle(), 180.0f);
    EXPECT_TRUE(card->IsShowingBack());
    // Closed while the card stands at 180, so the front side at the next opening has to come from
    // a reset.
    dialog->Close()->Click();
    ASSERT_TRUE(app.StepUntil([&] { return open.IsCompleted(); }, 120));

    // The next opening starts on the front again.
    auto again = dialog->OpenAsync(child, row);
    ASSERT_TRUE(WaitUntilOpen());
    EXPECT_FALSE(panel->IsBack());
    EXPECT_FLOAT_EQ(card->YAngle(), 0.0f);
    dialog->Close()->Click();
    ASSERT_TRUE(app.StepUntil([&] { return again.IsCompleted(); }, 120));
}

class AchievementConditionDialogTest : public AchievementSceneTest::Fixture {
protected:
    void SetUp() override {
        ASSERT_NE(child, nullptr);
        dialog = Instantiate<AchievementConditionDialog>("UI/Achievement/AchievementConditionDialog");
        ASSERT_NE(dialog, nullptr);
    }
    AchievementConditionDialog* dialog = nullptr;
};

TEST_F(AchievementConditionDialogTest, ShowsTheProgressAndAnswersYesOrNo) {
    // The child has no progress here, so 0 of 5 gives the text "0" and an empty bar.
    const AchievementMaster seals = Row(Type::SELECTION_WORK_SEAL, "", 5, 3);
    const int keysBefore = AndroidBackKey::Count();
    auto answer = dialog->OpenAsync(child, seals);
    app.Step(40);
    AchievementEmptyPanel* panel = dialog->Panel();
    EXPECT_EQ(panel->TitleText()->text(), seals.AchievementTitle());
    EXPECT_EQ(panel->CurrentProgressText()->text(), "0");
    EXPECT_EQ(panel->TargetProgressText()->text(), "5");
    EXPECT_FLOAT_EQ(panel->ProgressBar()->fillAmount(), 0.0f);
    EXPECT_EQ(panel->WorkHeader()->alpha(), 1.0f) << "a works achievement shows the works header";
    EXPECT_EQ(panel->ThemeWorkHeader()->alpha(), 0.0f);
    EXPECT_EQ(AndroidBackKey::Count(), keysBefore + 1);

    AndroidBackKey::IsPressedVirtual() = true;
    ASSERT_TRUE(app.StepUntil([&] { return answer.IsCompleted(); }, 60));
    EXPECT_FALSE(answer.GetResult()) << "the Back key answers no";
    EXPECT_EQ(AndroidBackKey::Count(), keysBefore);
    EXPECT_TRUE(dialog->GetNode()->ActiveSelf()) << "the dialog stays open after the answer";

    // The same dialog is asked again without being closed in between, so this opening must replace
    // the title, the progress and the visible header of the first.
    const AchievementMaster stages = Row(Type::THEME_WORK_SEAL, "", 40, 4);
    auto yes = dialog->OpenAsync(child, stages);
    app.Step(40);
    EXPECT_EQ(panel->ThemeWorkHeader()->alpha(), 1.0f);
    EXPECT_EQ(panel->WorkHeader()->alpha(), 0.0f);
    ASSERT_TRUE(dialog->CollectButton()->Click());
    ASSERT_TRUE(app.StepUntil([&] { return yes.IsCompleted(); }, 60));
    EXPECT_TRUE(yes.GetResult());
    // Answering and closing are separate steps: the caller gets the answer first and then closes
    // the dialog, whose node is inactive once this task ends.
    auto close = dialog->CloseAsync();
    ASSERT_TRUE(app.StepUntil([&] { return close.IsCompleted(); }, 120));
    EXPECT_FALSE(dialog->GetNode()->ActiveSelf());
}

}  // namespace
}  // namespace MyProject
