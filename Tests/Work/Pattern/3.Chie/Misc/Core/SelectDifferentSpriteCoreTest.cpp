// The odd-one-out core on its shipped template, driven by a test controller the way a work drives it:
// what the buttons show, how taps are judged, where the odd picture lands and the title it leaves.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectDifferentSpriteCore/SelectDifferentSpriteCoreController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using Core = SelectDifferentSpriteCoreController;

// The template that Drive places anew for each task.
const char* kCore = "Work/Common/SelectDifferentSpriteCore/SelectDifferentSpriteCore";

// A picture row without a voice, as some callers hand the core.
struct SilentPicture final : ILoadableSprite {
    // The path is stored in the row and SpritePath() returns a reference to it, so the row has to
    // outlive any use of that reference.
    explicit SilentPicture(std::string path) : path(std::move(path)) {}
    const std::string& SpritePath() const override { return path; }
    std::string path;
};

// Drives the core as a work does: the two pictures, their names and the count, then, when given, a title of its own.
struct TestController final : Sorvel::CacheableBehaviour, IWorkMixPatternBase {
    // Finds the core on its own node, so it must be added to the node that holds the core. The
    // core's setup is awaited first; a title set before it could be replaced by the core's own.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override {
        co_await GetNode()->GetComponent<Core>()->SetupAsync(setupData, common, odd, commonName, oddName, count);
        if (!ownTitle.empty()) setupData.SetTitleText(ownTitle, "work_header/135_work_header.ogg");
    }
    // Borrowed rows: the test keeps them alive. They have to be set before SetupAsync runs.
    const ILoadableSprite* common = nullptr;
    const ILoadableSprite* odd = nullptr;
    // An empty ownTitle means the core's title is left in place.
    std::string commonName, oddName, ownTitle;
    int count = 4;
};

struct OddBoard : KanaCoreBoard {
    // A fresh template per task, as the host makes one.
    TestController* Drive(const ILoadableSprite* common, const ILoadableSprite* odd, int count, std::string commonName = "いぬ",
                          std::string oddName = "ねこ") {
        // Points core at the newest board, so Label, Shown, Checked and Tap speak of the last task
        // driven, not of earlier ones.
        core = Place<Core>(kCore);
        auto* controller = core->GetNode()->AddComponent<TestController>();
        controller->common = common;
        controller->odd = odd;
        controller->commonName = std::move(commonName);
        controller->oddName = std::move(oddName);
        controller->count = count;
        // Only prepares the task. The caller can still change the controller, for example its
        // title, before running the setup.
        return controller;
    }
    // The setup data is a temporary and the coroutine takes it by reference. Waiting within the
    // same statement keeps it alive until the setup is done.
    void Setup(TestController* controller) { Await(controller->SetupAsync(SetupData())); }
    // The index is not checked here or in the helpers below; it must be less than the number of
    // buttons.
    std::string Label(int i) const { return core->Buttons()[static_cast<size_t>(i)]->GetNode()->Find("Label")->GetComponent<Platform::TextMesh>()->text(); }
    // The address serves as the picture's identity. OddShown depends on this: buttons with the
    // same picture must share one sprite.
    const Platform::Sprite* Shown(int i) const { return core->Buttons()[static_cast<size_t>(i)]->SpriteRenderer()->sprite().get(); }
    bool Checked(int i) const { return core->Buttons()[static_cast<size_t>(i)]->GetNode()->Find("Checkmark")->ActiveSelf(); }
    void Tap(int i) { TapNode(core->Buttons()[static_cast<size_t>(i)]->GetNode()); }
    // The one button whose picture no other button shows (with three or more buttons), -1 when there is none.
    int OddShown() const {
        // A button also matches itself, so a count of 1 means that no other shows its picture.
        // With pictures A, A, B the counts are 2, 2, 1 and the result is 2. Two buttons would both
        // count 1 and give -1, hence the need for three.
        const int n = static_cast<int>(core->Buttons().size());
        if (n == 1) return 0;
        std::vector<int> lone;
        for (int i = 0; i < n; ++i) {
            int same = 0;
            for (int j = 0; j < n; ++j) same += Shown(i) == Shown(j);
            if (same == 1) lone.push_back(i);
        }
        return lone.size() == 1 ? lone.front() : -1;
    }
    Core* core = nullptr;
};

TEST(SelectDifferentSpriteCore, OneButtonShowsTheOddPictureWithItsNameAndOnlyItEndsTheTask) {
    OddBoard board;
    const CommonSpriteMaster* dog = KanaCoreBoard::Picture("1");
    const CommonSpriteMaster* cat = KanaCoreBoard::Picture("2");
    // One button is the smallest board allowed. Two is left out because OddShown could not tell
    // which of the two is odd.
    for (int count : {1, 3, 4, 8}) {
        SCOPED_TRACE(count);
        // The host is shared by all rounds, so answers of the previous count would spoil the
        // totals below.
        board.host->answers.clear();
        board.Setup(board.Drive(dog, cat, count));
        ASSERT_EQ(board.core->Buttons().size(), static_cast<size_t>(count));
        int odd = -1;
        for (int i = 0; i < count; ++i) {
            if (board.Label(i) == "ねこ") {
                // Still -1 when the first odd label turns up; a second one finds an index here and
                // fails.
                EXPECT_EQ(odd, -1) << "one odd label";
                odd = i;
            } else {
                EXPECT_EQ(board.Label(i), "いぬ");
            }
        }
        // Fatal, because odd is used as a button index from here on.
        ASSERT_NE(odd, -1);
        EXPECT_EQ(board.OddShown(), odd) << "the odd name goes with the odd picture";
        // Read from the title table by the core's kind, so the test follows the table when its
        // wording changes.
        const WorkTitle title = WorkKindTitle::Of(Core::kKind);
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);

        // The button after the odd one, wrapping round: with four buttons and odd at 3 this is 0.
        // With one button it is the odd button itself, which is why the wrong taps are skipped
        // then.
        const int wrong = (odd + 1) % count;
        if (count > 1) {
            for (int k = 0; k < 2; ++k) {
                board.Tap(wrong);
                // The tap must be fully handled before the next one, or the second miss might not
                // be counted.
                ASSERT_TRUE(board.UntilFree());
            }
            EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false})) << "each tap on a common picture is one miss, again and again";
            EXPECT_FALSE(board.Checked(wrong));
        }
        // Taken after the wrong taps, so the rise checked below belongs to the right tap alone.
        const int stopsBefore = board.host->title.speechStops;
        board.Tap(odd);
        // Two misses and the right answer make 3; the single button has no misses, so 1.
        ASSERT_TRUE(board.UntilAnswers(count > 1 ? 3 : 1));
        EXPECT_TRUE(board.Checked(odd));
        EXPECT_EQ(board.host->answers.back(), true);
        EXPECT_GT(board.host->title.speechStops, stopsBefore) << "a tap stops the title";
        // Lets the end of this task run out before the next round sets up its board.
        ASSERT_TRUE(board.UntilFree());
    }
}

// The place is random, so tasks are repeated until four different values are seen, at most 40.
// With equal chances a given place stays unseen with probability 0.75^40, about 1 in 100,000.
TEST(SelectDifferentSpriteCore, TheOddPictureTakesEveryPlaceOverManyTasks) {
    OddBoard board;
    const CommonSpriteMaster* dog = KanaCoreBoard::Picture("1");
    const CommonSpriteMaster* cat = KanaCoreBoard::Picture("2");
    std::set<int> places;
    for (int task = 0; task < 40 && places.size() < 4; ++task) {
        board.Setup(board.Drive(dog, cat, 4));
        places.insert(board.OddShown());
    }
    // Compared with the exact set, not just its size: a -1 from OddShown would also count as one
    // of four values.
    EXPECT_EQ(places, (std::set<int>{0, 1, 2, 3}));
}

TEST(SelectDifferentSpriteCore, RowsWithAVoiceSpeakItAndSilentRowsGoStraightToTheAnswer) {
    OddBoard board;
    // Same image files as the catalogue rows, so the two cases below differ in the type of row and
    // not in what is drawn.
    const SilentPicture dog(KanaCoreBoard::Picture("1")->SpritePath());
    const SilentPicture cat(KanaCoreBoard::Picture("2")->SpritePath());
    struct Case {
        const ILoadableSprite* common;
        const ILoadableSprite* odd;
        bool voiced;
    };
    for (const Case& c : {Case{&dog, &cat, false}, Case{KanaCoreBoard::Picture("1"), KanaCoreBoard::Picture("2"), true}}) {
        SCOPED_TRACE(c.voiced);
        board.host->answers.clear();
        // Empty names make the labels useless for finding the odd button, so this test goes by the
        // pictures.
        board.Setup(board.Drive(c.common, c.odd, 3, "", ""));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(board.Label(i), "") << "no names, empty labels";
        const int odd = board.OddShown();
        const int stopsBefore = board.host->stops;
        board.Tap((odd + 1) % 3);
        ASSERT_TRUE(board.UntilFree());
        // Tests both directions: a voiced row must raise the count and a silent one must leave it
        // alone.
        EXPECT_EQ(board.host->stops > stopsBefore, c.voiced) << "the tapped picture's voice stops the scene's voice as it starts";
        board.Tap(odd);
        // One miss and one right answer, with or without a voice.
        ASSERT_TRUE(board.UntilAnswers(2));
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    }
}

TEST(SelectDifferentSpriteCore, ATitleTheCallerSetsAfterTheSetupStays) {
    OddBoard board;
    TestController* controller = board.Drive(KanaCoreBoard::Picture("1"), KanaCoreBoard::Picture("2"), 4);
    // Set between Drive and Setup; the controller applies it once the core's setup has finished.
    controller->ownTitle = "みつけてね";
    board.Setup(controller);
    // A wrong tap keeps the task going, and the 120 steps after it give a late title change time
    // to show.
    board.Tap((board.OddShown() + 1) % 4);
    ASSERT_TRUE(board.UntilFree());
    board.engine.Step(120);
    EXPECT_EQ(board.host->title.text, "みつけてね");
    EXPECT_EQ(board.host->title.voiceFileNames, (std::vector<std::string>{"work_header/135_work_header.ogg"}));
}

TEST(SelectDifferentSpriteCore, ACountBelowOneOrOnePictureForBothIsRefused) {
    OddBoard board;
    const CommonSpriteMaster* dog = KanaCoreBoard::Picture("1");
    // The refusal is read from the task through GetResult(), in the same statement that holds the
    // temporary setup data.
    EXPECT_THROW(board.Drive(dog, KanaCoreBoard::Picture("2"), 0)->SetupAsync(board.SetupData()).GetResult(), Platform::ArgumentOutOfRangeException);
    // The very same row is passed twice with a valid count, so only the equal pictures can be the
    // reason.
    EXPECT_THROW(board.Drive(dog, dog, 4)->SetupAsync(board.SetupData()).GetResult(), Platform::ArgumentException);
}

}  // namespace
}  // namespace MyProject
