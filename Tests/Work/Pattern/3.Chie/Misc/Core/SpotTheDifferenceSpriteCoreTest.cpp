// The spot-the-difference core on its shipped template, driven as a work drives it: the tables it
// takes its scale and spacing from, both sides at the same places, the taps on either side.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/SoundLog.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSearch.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SpotTheDifferenceSpriteCore/SpotTheDifferenceSpriteCoreController.h"

namespace MyProject {
namespace {

using AudioSeam::SeType;
using KanaCoreTest::KanaCoreBoard;

constexpr const char* kTemplate = "Work/Common/SpotTheDifference/SpotTheDifferenceSpriteCore";

// The first `count` catalogue pictures on the left, the same with another picture at `correctIndex` on the right.
struct Pictures {
    // Takes count + 1 pictures from the table, so a shorter table makes at() throw. The extra one,
    // at index count, stands nowhere on the left and replaces one picture on the right. With count
    // 3 and correctIndex 1 the left shows pictures 0, 1, 2 and the right 0, 3, 2.
    Pictures(int count, int correctIndex) {
        const auto& all = CommonSpriteMasterTable::All();
        for (int i = 0; i < count; ++i) left.push_back(&all.at(static_cast<size_t>(i)));
        right = left;
        right.at(static_cast<size_t>(correctIndex)) = &all.at(static_cast<size_t>(count));
    }
    std::vector<const ILoadableSprite*> left, right;
};

// Places the shipped template on the kana board and sets it up with generated pictures. Start
// hands back the running setup for tests that expect it to fail; Setup waits for it to end. The
// core stays null until one of them has run, so Button may only be called afterwards.
struct Board : KanaCoreBoard {
    // extra: pictures beyond the count on each side.
    Platform::Task<> Start(int count, int correctIndex, float scaleRate = 1.0f, float spacingRate = 1.0f, int extra = 0) {
        core = Place<SpotTheDifferenceSpriteCoreController>(kTemplate);
        // The clamp is for the pictures only. Off-board indices such as -1 or 4 of 4 would already
        // throw in the at() of Pictures; here they become 0 and 3, while the unclamped index goes
        // on to SetupAsync, whose own check is under test.
        Pictures pictures(count + extra, std::clamp(correctIndex, 0, count - 1));
        return core->SetupAsync(SetupData(), count, correctIndex, pictures.left, pictures.right, scaleRate, spacingRate);
    }
    void Setup(int count, int correctIndex, float scaleRate = 1.0f, float spacingRate = 1.0f) {
        Await(Start(count, correctIndex, scaleRate, spacingRate));
    }
    SpriteButtonWithCheckmark* Button(bool isLeft, int i) const { return (isLeft ? core->LeftPanel() : core->RightPanel())->GetSpriteButton(i); }
    // Reads the checkmark node's own active flag, so the mark counts as shown whatever the state
    // of its parents.
    static bool Checked(SpriteButtonWithCheckmark* button) { return TweenSearch::First<TweenCheckmark>(button, true)->GetNode()->ActiveSelf(); }
    SpotTheDifferenceSpriteCoreController* core = nullptr;
};

// Sets up a fresh board for each case and compares scale, checkmark place, positions and sprites
// on both sides, then looks for a table layout that explains the positions.
TEST(SpotTheDifferenceSpriteCore, TheCountChoosesTheTableEntryAndTheRatesScaleItAndBothSidesShareThePlaces) {
    struct Case { int count; float scaleRate, spacingRate; float scale; float spacing; glm::vec2 checkmark; int columns; };
    // Three and four places share one entry and five to nine the next. The scale rate multiplies
    // the entry's scale (0.625 * 0.9 = 0.5625, 0.5 * 0.9 = 0.45) and the spacing rate its spacing.
    // The checkmark's place depends on the entry alone and stays the same under both rates.
    const Case cases[] = {
        {3, 1.0f, 1.0f, 0.625f, 1.289063f, {1.0f, -1.0f}, 2},
        {4, 1.0f, 1.0f, 0.625f, 1.289063f, {1.0f, -1.0f}, 2},
        {5, 1.0f, 1.0f, 0.5f, 1.03125f, {0.75f, -0.75f}, 3},
        {9, 1.0f, 1.0f, 0.5f, 1.03125f, {0.75f, -0.75f}, 3},
        {3, 0.9f, 0.95f, 0.5625f, 1.289063f * 0.95f, {1.0f, -1.0f}, 2},
        {6, 0.9f, 0.95f, 0.45f, 1.03125f * 0.95f, {0.75f, -0.75f}, 3},
    };
    for (const Case& c : cases) {
        Board board;
        // The difference stands at the last place, so every earlier place must show the same
        // picture on both sides.
        const int correctIndex = c.count - 1;
        board.Setup(c.count, correctIndex, c.scaleRate, c.spacingRate);
        const std::string at = "count " + std::to_string(c.count) + ", rates " + std::to_string(c.scaleRate) + "/" + std::to_string(c.spacingRate);
        // Asserted rather than expected, since the loops below index the buttons up to the count.
        ASSERT_EQ(board.core->LeftPanel()->SpriteButtons().size(), static_cast<size_t>(c.count)) << at;
        ASSERT_EQ(board.core->RightPanel()->SpriteButtons().size(), static_cast<size_t>(c.count)) << at;
        for (int i = 0; i < c.count; ++i) {
            for (bool isLeft : {true, false}) {
                SpriteButtonWithCheckmark* button = board.Button(isLeft, i);
                // The scale sits on the button's ScaleBase child, so the positions read from the
                // button's own node are compared without it.
                const glm::vec3 scale = button->GetNode()->Find("ScaleBase")->LocalScale();
                EXPECT_NEAR(scale.x, c.scale, 1e-5f) << at;
                EXPECT_NEAR(scale.y, c.scale, 1e-5f) << at;
                const glm::vec3 mark = TweenSearch::First<TweenCheckmark>(button, true)->GetNode()->LocalPosition();
                EXPECT_NEAR(mark.x, c.checkmark.x, 1e-5f) << at;
                EXPECT_NEAR(mark.y, c.checkmark.y, 1e-5f) << at;
            }
            // Compared without a tolerance: two different layouts of the same count, one for each
            // side, would fail here.
            EXPECT_EQ(board.Button(true, i)->GetNode()->LocalPosition(), board.Button(false, i)->GetNode()->LocalPosition())
                << at << ": place " << i << " stands at the same place on both sides";
            const bool same = board.Button(true, i)->SpriteRenderer()->sprite() == board.Button(false, i)->SpriteRenderer()->sprite();
            EXPECT_EQ(same, i != correctIndex) << at << ": place " << i;
        }
        // The places are one allowed layout of the table times the spacing.
        std::vector<glm::vec2> shown;
        for (SpriteButtonWithCheckmark* button : board.core->LeftPanel()->SpriteButtons()) shown.push_back(glm::vec2(button->GetNode()->LocalPosition()));
        const CommonLayoutMaster* drawn = nullptr;
        // More than one layout may have this count, so no fixed one is expected. Each is spread by
        // the expected spacing and compared place by place, in order, with the shown positions.
        // Skipping other counts first also keeps shown[i] within its size.
        for (const CommonLayoutMaster& layout : CommonLayoutMasterTable::All()) {
            if (layout.Number() != c.count) continue;
            const std::vector<glm::vec2> places = layout.GetLocalPositions(glm::vec2(c.spacing));
            bool equal = true;
            for (size_t i = 0; i < places.size(); ++i) equal = equal && glm::length(places[i] - shown[i]) < 1e-4f;
            if (equal) drawn = &layout;
        }
        ASSERT_NE(drawn, nullptr) << at << ": no layout times the spacing gives these places";
        // One limit serves both directions, as the areas are square: 2 x 2 up to four places, 3 x
        // 3 above. Three places in a single row of three would fit the count but fail here.
        EXPECT_LE(drawn->Column(), c.columns) << at << " " << drawn->FileName();
        EXPECT_LE(drawn->Row(), c.columns) << at << " " << drawn->FileName();
        const auto& excluded = MyProjectConst::ExcludeNames();
        EXPECT_EQ(std::find(excluded.begin(), excluded.end(), drawn->FileName()), excluded.end()) << at << " " << drawn->FileName();
    }
}

// Taps the difference (place 2 of four) and a wrong place, each once on the left and once on the
// right, with a fresh board each time. The button at the same index on the other side is watched
// along with the tapped one.
TEST(SpotTheDifferenceSpriteCore, TheDifferenceOnEitherSideEndsTheTaskOnBothAndAnyOtherPlaceIsOneMissOnBoth) {
    struct Case { bool isLeft; int index; bool isCorrect; };
    for (const Case c : {Case{true, 2, true}, Case{false, 2, true}, Case{true, 0, false}, Case{false, 3, false}}) {
        Board board;
        board.Setup(4, 2);
        TestSupport::SoundLog sounds;
        SpriteButtonWithCheckmark* tapped = board.Button(c.isLeft, c.index);
        SpriteButtonWithCheckmark* other = board.Button(!c.isLeft, c.index);
        const std::string at = std::string(c.isLeft ? "left " : "right ") + std::to_string(c.index);
        // Taken before the tap and compared with greater-than, so stops made during the setup
        // don't count as the tap's.
        const int stops = board.host->title.speechStops;
        board.TapNode(tapped->GetNode());
        EXPECT_GT(board.host->title.speechStops, stops) << at << ": the title voice stops";
        EXPECT_EQ(sounds.Count(c.isCorrect ? SeType::CORRECT : SeType::IN_CORRECT), 1) << at;
        EXPECT_EQ(sounds.Count(c.isCorrect ? SeType::IN_CORRECT : SeType::CORRECT), 0) << at;
        if (!c.isCorrect) {
            // A miss blocks input for a while; the answers are read once it is free again, and
            // exactly one false must be there.
            ASSERT_TRUE(board.UntilFree()) << at;
            EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << at << ": one miss, the task stays";
            EXPECT_FALSE(Board::Checked(tapped) || Board::Checked(other)) << at;
            continue;
        }
        EXPECT_TRUE(Board::Checked(tapped)) << at;
        EXPECT_TRUE(Board::Checked(other)) << at << ": its counterpart is marked too";
        // Twenty frames after a right tap the marks and the sound are there but the answer is not,
        // and taps stay blocked until it comes.
        board.engine.Step(20);
        EXPECT_TRUE(board.host->answers.empty()) << at << ": the answer waits for the right-answer pause";
        EXPECT_TRUE(TapBlocker::IsBlock()) << at << ": no second tap meanwhile";
        ASSERT_TRUE(board.UntilAnswers(1)) << at;
        EXPECT_EQ(board.host->answers, std::vector<bool>{true}) << at;
    }
}

TEST(SpotTheDifferenceSpriteCore, MissesLeaveTheTaskOpenUntilTheDifferenceIsFound) {
    Board board;
    board.Setup(5, 4);
    // Place 0 is tapped on the left and place 1 on the right, one miss on each side. Waiting until
    // input is free keeps the next tap from being swallowed by the blocker.
    for (int i : {0, 1}) {
        board.TapNode(board.Button(i == 0, i)->GetNode());
        ASSERT_TRUE(board.UntilFree());
    }
    board.TapNode(board.Button(false, 4)->GetNode());
    // Waits for three answers in all: the two misses are recorded first and stay in the list.
    ASSERT_TRUE(board.UntilAnswers(3));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, true}));
}

TEST(SpotTheDifferenceSpriteCore, OnlyTheLeftSideSoundsItsEntranceAndTheTitleIsTheCoresOwn) {
    // Made before the board, because the entrance sounds are played during the setup.
    TestSupport::SoundLog sounds;
    Board board;
    board.Setup(6, 0);
    // One sound per run of the entrance (three runs), from the left side alone.
    EXPECT_EQ(sounds.Count(SeType::FRUIT_APPEAR), 3);
    const WorkTitle title = WorkKindTitle::Of("SpotTheDifferenceSpriteCore");
    EXPECT_FALSE(title.text.empty());
    // The host must have received the text and voices that the title table holds under the core's
    // name.
    EXPECT_EQ(board.host->title.text, title.text);
    EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
}

TEST(SpotTheDifferenceSpriteCore, ADifferenceOffTheBoardMorePicturesThanPlacesOrNoLayoutFailTheSetup) {
    // Ten places fit no layout of the largest area, 3 x 3.
    struct Case { int count; int correctIndex; int extra; };
    // In turn: an index one past the last place, a negative index, four pictures a side for three
    // places, and a count without a layout. Each case has a single thing wrong.
    for (const Case c : {Case{4, 4, 0}, Case{4, -1, 0}, Case{3, 1, 1}, Case{10, 2, 0}}) {
        Board board;
        // Start instead of Setup keeps the task in hand: it is first driven to its end, and only
        // then must GetResult throw. A setup that hangs fails the assertion instead.
        Platform::Task<> setup = board.Start(c.count, c.correctIndex, 1.0f, 1.0f, c.extra);
        ASSERT_TRUE(board.Finish(setup));
        EXPECT_ANY_THROW(setup.GetResult()) << "count " << c.count << ", difference at " << c.correctIndex << ", " << c.extra << " extra";
    }
}

}  // namespace
}  // namespace MyProject
