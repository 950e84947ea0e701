/*
 * Checks the five shadow choice levels: the load check over hand-written and shipped rows, the
 * screens, the random draws and level 2's result cell. The screen cases set up a level, tap a
 * choice, step the engine, and then read the pictures' colours and what the host was told. A
 * picture's colour is read through its marker component, so the small colour helpers decide what
 * counts as hidden or revealed. The shadows must be read before the tap, because the tap starts
 * the reveal that turns them white. The draw cases need no screen: they ask for many questions
 * over one fixed pair and look at how the results are spread.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <set>
#include <string>
#include <vector>

#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Master/Partial/Interface/IHasComprehensionTestId.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "ComprehensionTest/Pattern/3.Chie/ShadowSelect/Scripts/Common/ShadowSelectRows.h"
#include "ComprehensionTest/Pattern/3.Chie/ShadowSelect/Scripts/SetupData/ShadowSelectSetupData.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/Image.h"
#include "Tests/ComprehensionTest/SameOrDifferent/SameOrDifferentDraws.h"
#include "Tests/ComprehensionTest/SameOrDifferent/SameOrDifferentFinder.h"
#include "Tests/ComprehensionTest/SameOrDifferent/SameOrDifferentScreen.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"

namespace MyProject {
namespace {

using namespace ShadowSelect;
using R = ComprehensionTestAnswerResultType;
using SameOrDifferent::Picture;
using SameOrDifferentTest::Screen;

constexpr const char* kLevels = "Master/comprehension_test_shadow_select_level";
constexpr const char* kPairs = "Master/comprehension_test_shadow_select_1_pattern";

// Returns a reference, so the fallback has to be static. A null picture, or one that is no
// catalogue row, gets the empty id.
const std::string& IdOf(Picture picture) {
    static const std::string none;
    const auto* row = dynamic_cast<const CommonSpriteMaster*>(picture);
    return row ? row->CommonSpriteId() : none;
}

TEST(ShadowSelectRows, TheLoadCheckRefusesARowAQuestionCouldNotShow) {
    ComprehensionTestSupport::Board board;
    // The cases need two different ids that really are in the catalogue; otherwise the accepted
    // case would be refused for its pictures.
    ASSERT_GE(CommonSpriteMasterTable::All().size(), 2u);
    const std::string a = CommonSpriteMasterTable::All()[0].CommonSpriteId();
    const std::string b = CommonSpriteMasterTable::All()[1].CommonSpriteId();
    struct Case {
        // The pair ids the level row lists. The only pair row built below has id 1, so "4" points
        // at nothing.
        std::vector<std::string> levelPairs;
        std::string first, second;
        std::string fault;  // empty: accepted
    };
    // Each refused case departs from the accepted first one in a single respect, so its message
    // can only come from that.
    const Case cases[] = {
        {{"1"}, a, b, ""},
        {{}, a, b, "levels row shadow_select_1: lists no pair"},
        {{"1", "4"}, a, b, "levels row shadow_select_1: pair 4 has no row in pairs"},
        {{"1"}, a, a, "pairs row 1: one picture twice"},
        {{"1"}, a, "no such picture", "pairs row 1: picture no such picture is not in the catalogue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const std::vector<ComprehensionTestLevelMaster> levels{{"shadow_select_1", c.levelPairs}};
        const std::vector<WorkShadowSame1PatternMaster> pairs{{1, c.first, c.second, 1.0f, 1.0f, 2, 1.0f, 2}};
        if (c.fault.empty()) {
            // The names passed beside the tables come back at the head of the message: "levels"
            // leads to "levels row shadow_select_1: lists no pair".
            EXPECT_NO_THROW(Validate(levels, "levels", pairs, "pairs"));
            continue;
        }
        // Caught by hand because the exact message matters, not just the exception's type.
        try {
            Validate(levels, "levels", pairs, "pairs");
            // Reached only when Validate returns normally. The failure is recorded and the loop
            // goes on to the remaining cases.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_EQ(std::string(e.what()), c.fault);
        }
    }
}

TEST(ShadowSelectRows, TheShippedRowsPassTheLoadCheckAndEveryVoiceALevelPlaysIsSpoken) {
    ComprehensionTestSupport::Board board;
    const auto levels = ComprehensionTestLevelMaster::LoadTableObject(kLevels);
    const auto pairs = WorkShadowSame1PatternMaster::LoadTableObject(kPairs);
    ASSERT_TRUE(levels && pairs);
    ASSERT_NO_THROW(Validate(levels->All(), kLevels, pairs->All(), kPairs));
    for (int n = 1; n <= 5; ++n) {
        const auto* row = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelMaster>(levels->All()),
                                                                                            "shadow_select_" + std::to_string(n));
        ASSERT_NE(row, nullptr) << n;
        // Counted through a set, so a pair listed twice counts once: 1, 1, 2, 3, 4 makes only four
        // and fails.
        EXPECT_GE(std::set<int>(row->PatternIds().begin(), row->PatternIds().end()).size(), 5u) << n;
    }
    SameOrDifferentTest::ExpectShippedLevels("shadow_select", "ShadowSelect", {71, 69, 70, 72, 89});
}

// The colour the reveal tweens: every shown picture's marker.
Platform::Color ColourOf(const Platform::Component* shown) {
    // Looks only at active nodes, starting from the component's own node, so a picture and a
    // button can both be passed in.
    const auto* marker = shown->GetNode()->GetComponentInChildren<SetColorComponent>(false);
    // Without a marker the result is -1 in every channel, which neither IsShadow nor IsWhite
    // accepts, so a missing marker fails the check instead of slipping through.
    return marker ? const_cast<SetColorComponent*>(marker)->GetColor() : Platform::Color{-1, -1, -1, -1};
}
// Any opaque, nearly black colour counts: 0.1 in each channel passes, while 0.2 in any one fails.
bool IsShadow(const Platform::Color& c) { return c.a == 1 && c.r < 0.2f && c.g < 0.2f && c.b < 0.2f; }
// The comparison is exact on purpose of the checks after a reveal: a tween still at 0.99 is not
// white, so passing means it has finished.
bool IsWhite(const Platform::Color& c) { return c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1; }

std::vector<const Platform::Component*> ShownPictures(const Screen& screen) {
    std::vector<const Platform::Component*> out;
    // A level may hold other sprites; only active renderers with a colour marker on their own node
    // count as question pictures.
    for (const auto* picture : screen.root->GetComponentsInChildren<Platform::SpriteRenderer>(false))
        if (picture->GetNode()->GetComponent<SetColorComponent>()) out.push_back(picture);
    return out;
}

// Every level: the pictures are the two of one pair, drawn as shadows until the answer; the tap is reported
// as right or wrong, and the reveal shows what the level says: every picture, or (level 2) the sample and the
// tapped button only. The reveal runs in unscaled time: with time stopped it still ends within its 0.5 s.
TEST(ShadowSelectLevels, EachLevelShowsShadowsOfOnePairAndRevealsThemAfterTheAnswer) {
    const auto pairs = WorkShadowSame1PatternMaster::LoadTableObject(kPairs);
    ASSERT_NE(pairs, nullptr);
    // Repeated pictures collapse to their ids, and one pair row must then name every id left, in
    // either order. Shown a, a, b passes if some row pairs a with b; a, b, c fails on the count
    // alone.
    auto ofOnePair = [&](const std::vector<Picture>& shown) {
        std::set<std::string> ids;
        for (Picture p : shown) ids.insert(IdOf(p));
        return ids.size() <= 2 && std::any_of(pairs->All().begin(), pairs->All().end(), [&](const auto& row) {
                   return std::all_of(ids.begin(), ids.end(), [&](const std::string& id) { return id == row.CommonSpriteId1() || id == row.CommonSpriteId2(); });
               });
    };
    for (int n = 1; n <= 5; ++n) {
        for (const bool right : {true, false}) {
            SCOPED_TRACE("level " + std::to_string(n) + (right ? " right" : " wrong"));
            // Each answer gets a new screen, since a tap uses up the question; five levels with
            // two answers make ten screens.
            Screen screen("ShadowSelectController" + std::to_string(n));
            ASSERT_TRUE(screen.ready);
            int correct = -1;
            if (n == 5) {
                const SameOrDifferent::SetupData5* q = screen.Question5();
                ASSERT_NE(q, nullptr);
                std::vector<Picture> all;
                // Level 5 keeps a group of pictures for each choice, so the groups are joined
                // before the pair test. Two groups that each fit some pair, but not the same one,
                // would fail.
                for (const auto& group : q->m_choiceSpriteMastersArray) all.insert(all.end(), group.begin(), group.end());
                EXPECT_TRUE(ofOnePair(all));
                correct = q->m_correctIndex;
            } else {
                const SameOrDifferent::SetupData1* q = screen.Question1();
                ASSERT_NE(q, nullptr);
                EXPECT_TRUE(ofOnePair(q->m_choiceSpriteMasters));
                if (n == 2) {
                    // Both are pointers, so the right button must hold the very picture the sample
                    // holds.
                    EXPECT_EQ(q->m_sampleSpriteMaster, q->m_choiceSpriteMasters.at(static_cast<size_t>(q->m_correctIndex)));
                }
                correct = q->m_correctIndex;
            }
            // Collected before the tap and used again after it, so the pictures found white later
            // are the same ones that were shadows here.
            const std::vector<const Platform::Component*> pictures = ShownPictures(screen);
            // Indexed by level less one. Level 2's three are the sample and its two buttons.
            const size_t pictureCounts[] = {2, 3, 3, 4, 6};
            ASSERT_EQ(pictures.size(), pictureCounts[n - 1]);
            for (const auto* picture : pictures) EXPECT_TRUE(IsShadow(ColourOf(picture))) << picture->GetNode()->Name();

            const std::vector<Platform::Node*> choices = SameOrDifferentFinders::Choices(screen.root);
            SameOrDifferentTest::ExpectForcedResults(screen, correct, choices.size());
            const int tapped = SameOrDifferentTest::ChoiceToTap(correct, right);
            Platform::Time::SetTimeScale(0);
            SameOrDifferentTest::Tap(choices.at(static_cast<size_t>(tapped)));
            // The steps must carry the reveal to its end, since IsWhite refuses a colour still on
            // its way.
            screen.board.engine.Step(40);
            // The time scale is shared by the whole run, so it goes back to 1 before the checks;
            // left at 0, it would stop time for the screens that follow.
            Platform::Time::SetTimeScale(1);
            if (n == 2) {
                // The sample and the tapped button come up; the other button stays a shadow.
                const auto* sample = screen.root->Find("Sample/Picture")->GetComponent<Platform::SpriteRenderer>();
                EXPECT_TRUE(IsWhite(ColourOf(sample)));
                EXPECT_TRUE(IsWhite(ColourOf(choices[static_cast<size_t>(tapped)]->GetComponent<ButtonEvent>())));
                // Level 2 has two buttons, so 1 - tapped is the other one: tapping 0 leaves 1
                // dark.
                EXPECT_TRUE(IsShadow(ColourOf(choices[static_cast<size_t>(1 - tapped)]->GetComponent<ButtonEvent>())));
            } else {
                for (const auto* picture : pictures) EXPECT_TRUE(IsWhite(ColourOf(picture))) << picture->GetNode()->Name();
            }
            SameOrDifferentTest::ExpectReported(screen, tapped, right);
        }
    }
}

// A controller taken away while its answer waits for the reveal ends there: no answer reaches the scene and
// taps are free again.
TEST(ShadowSelectLevels, AControllerGoneDuringTheRevealReportsNothing) {
    // Level 3 asks through the question type levels 1 to 4 share and level 5 through its own, so a
    // controller of each kind is taken away.
    for (const int n : {3, 5}) {
        SCOPED_TRACE(n);
        Screen screen("ShadowSelectController" + std::to_string(n));
        ASSERT_TRUE(screen.ready);
        SameOrDifferentTest::Tap(SameOrDifferentFinders::Choices(screen.root).at(0));
        screen.board.engine.Step(5);
        // Shows that the answer really is pending after five steps. Had the reveal already ended,
        // or the tap not registered, the checks below would prove nothing.
        ASSERT_TRUE(TapBlocker::IsBlock());
        Platform::Destroy(screen.root);
        // The tree is gone, so the screen must not keep a pointer to it.
        screen.root = nullptr;
        // Far more steps than the 40 a whole reveal is given above, so a late answer would have
        // arrived by now.
        screen.board.engine.Step(300);
        EXPECT_TRUE(screen.board.host.answers.empty());
        EXPECT_FALSE(TapBlocker::IsBlock());
    }
}

// The sample's cell image is drawn as a shadow beside the chosen picture in its own colours.
// Two catalogue pictures of different groups, as a pair row names them.
std::vector<const CommonSpriteMaster*> PairOfTwoGroups() {
    // Takes the first picture and the first later one from another group: groups x, x, y give the
    // first and third. If all share one group the list is empty, and the callers' size check stops
    // the test.
    const auto& all = CommonSpriteMasterTable::All();
    for (const CommonSpriteMaster& second : all)
        if (second.CommonSpriteGroupId() != all.at(0).CommonSpriteGroupId()) return {&all[0], &second};
    return {};
}

// Every level over a pair: levels 1 to 3 pick plainly at random (level 1: same one time in two), levels 4
// and 5 repeat the picker's picture against the pair's other one.
TEST(ShadowSelectDraws, EachLevelDrawsFromThePairByItsOwnRule) {
    ComprehensionTestSupport::Board board;
    const std::vector<const CommonSpriteMaster*> pair = PairOfTwoGroups();
    ASSERT_EQ(pair.size(), 2u);
    for (int level = 1; level <= 5; ++level) {
        const std::string name = "ShadowSelectDraws level " + std::to_string(level);
        SCOPED_TRACE(name);
        const auto draws = SameOrDifferentTest::DrawMany(level, [&] { return PictureListOf(pair); }, 2000, name);
        SameOrDifferentTest::ExpectLevelRules(level, draws, {pair[0], pair[1]});
        // Only level 2 gets this extra check. A pair left in its own order would give a share of 1
        // instead of about 0.5; over 2000 fair draws the share strays by about 0.011 as one
        // standard deviation.
        if (level == 2) {
            // The buttons are the pair shuffled, so either picture stands first.
            SameOrDifferentTest::ExpectShare(draws, [&](const SameOrDifferentTest::Drawn& d) { return d.shown[0] == pair[0]; }, 0.5, "pair order kept");
        }
    }
}

// The repeated picture of levels 4 and 5 comes from the run's picker by catalogue group, not a coin: over
// one pair it takes the two pictures in turn.
TEST(ShadowSelectDraws, TheRepeatedPictureOfLevelsFourAndFiveComesFromTheRunsPicker) {
    ComprehensionTestSupport::Board board;
    const std::vector<const CommonSpriteMaster*> pair = PairOfTwoGroups();
    ASSERT_EQ(pair.size(), 2u);
    for (const int level : {4, 5}) {
        SCOPED_TRACE(level);
        const auto draws = SameOrDifferentTest::DrawMany(level, [&] { return PictureListOf(pair); }, 200, "ShadowSelectDraws picker " + std::to_string(level));
        // Starts at 1 because each draw is compared with the one before it. With only two
        // pictures, never repeating the last one means strict turns: a, b, a, b. A fair coin would
        // pass all 199 comparisons with a chance of 1 in 2^199.
        for (size_t i = 1; i < draws.size(); ++i) {
            ASSERT_EQ(draws[i].mains.size(), 1u);
            EXPECT_NE(draws[i].mains[0], draws[i - 1].mains[0]) << "question " << i;
        }
    }
}

TEST(ShadowSelectResultCells, TheSampleCellShowsTheShadowAndThePictureChosen) {
    ComprehensionTestSupport::Board board;
    const auto& all = CommonSpriteMasterTable::All();
    ASSERT_GE(all.size(), 2u);
    const Picture a = &all[0];
    const Picture b = &all[1];
    const ComprehensionTestWorkPatternStatus status("shadow_select_2", WorkType::CHIE, 1, false);
    ComprehensionTestSupport::CellScreen screen;
    // The question has a as sample and as right choice 0, and b as choice 1. The record says
    // choice 1 was taken and was wrong, so the chosen picture differs from the sample.
    Platform::Node* cell = screen.Cell("ShadowSelectResultCell2", ChoiceIndexResultDataCreator::Create(status, false, SetupData1(0, a, {a, b}, nullptr), 1));
    ASSERT_NE(cell, nullptr);
    const auto* sample = cell->Find("Sample")->GetComponent<Platform::UI::Image>();
    const auto* chosen = cell->Find("Chosen")->GetComponent<Platform::UI::Image>();
    // The sprites are checked as well as the colours, because an image with no picture could still
    // carry the right tint.
    EXPECT_NE(sample->sprite(), nullptr);
    EXPECT_NE(chosen->sprite(), nullptr);
    EXPECT_TRUE(IsShadow(sample->color()));
    EXPECT_TRUE(IsWhite(chosen->color()));
}

}  // namespace
}  // namespace MyProject
