// The same-picture pattern works: the load check of their task rows, and both screens on their shipped
// templates and rows: the board holds the drawn number of copies among other pictures of one thing, and
// the title names the thing, in its form for several copies when there are.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Platform/UI/UITestInput.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SelectPattern/PatternWorkTest.h"
#include "Tests/Support/SoundLog.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Master/Generated/Scripts/Runtime/WorkSelectPattern1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern2/SelectPattern2Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern3/SelectPattern3Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern1/SelectPattern1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern5/SelectPattern5Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern11/SelectPattern11Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern12/SelectPattern12Controller.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject::SelectPattern {
namespace {

using PatternWorkTest::SetUpTask;

// The cases mix the needs of two real works with hand-made ones, so that each limit is met alone.
// A row that one work refuses for an empty list is taken by another that does not read that list.
TEST(SelectPatternRows, ARowIsRefusedWhenItsCountsOrGroupsCannotMakeABoard) {
    const Needs tap = SelectPattern2::SelectPattern2Controller::Needs();
    const Needs drag = SelectPattern3::SelectPattern3Controller::Needs();
    const int group = PatternSpriteGroupMasterTable::All().front().PatternSpriteGroupId();
    // The number of pictures left once those the tap work leaves out are gone. Asking for one more
    // than this makes the group too small whatever the tables hold.
    const int shown = static_cast<int>(Candidates(group, tap.leaves).size());
    struct Case {
        const char* what;
        Needs needs;
        WorkSelectPattern1Master row;
        const char* refusal;  // nullptr: taken
    };
    // Limits are tested on both sides. Right counts up to 4 fail against a smallest board of 3,
    // while 3 of 3 is allowed; with 6 places a count of 6 is taken and 7 refused. One unknown
    // group refuses a row even beside a known one. The "has " text stays short because the numbers
    // after it depend on the shipped tables.
    const std::vector<Case> cases{
        {"a tap board", tap, {4, {1, 2}, {5}, {group}}, nullptr},
        {"right counts above the fewest pictures", tap, {4, {1, 4}, {3, 5}, {group}}, "right counts 1 to 4 do not fit 3 pictures"},
        {"right counts that fit the fewest", tap, {4, {1, 3}, {3, 5}, {group}}, nullptr},
        {"no right count where the work reads them", tap, {4, {}, {3}, {group}}, "no count of right pictures"},
        {"no right count where the work does not read them", drag, {4, {}, {3}, {group}}, nullptr},
        {"no picture count", drag, {4, {}, {}, {group}}, "no picture count"},
        {"no picture", drag, {4, {}, {0}, {group}}, "a count of 0 pictures"},
        {"no group", drag, {4, {}, {3}, {}}, "no picture group"},
        {"a group the table lacks", drag, {4, {}, {3}, {group, 999}}, "no picture group 999"},
        {"a group with too few pictures", {tap.leaves, shown + 1, true}, {4, {1}, {3}, {group}}, "has "},
        {"more pictures than the screen has places", {{}, 1, false, true, 6}, {4, {}, {2, 7}, {group}}, "a count of 7 pictures, more than the 6 places"},
        {"as many pictures as places", {{}, 1, false, true, 6}, {4, {}, {2, 6}, {group}}, nullptr},
        {"no picture count where the work does not read them", SelectPattern1::SelectPattern1Controller::Needs(), {4, {}, {}, {group}}, nullptr},
    };
    PatternWorkTest::ExpectRefusals(cases, &Check);
}

// The full list of a group is the measure: leaving out the plain pictures must shorten it by
// exactly their number and disturb nothing else.
TEST(SelectPatternRows, ThePlainPictureOfAGroupIsLeftOutAndTheRestKeepTableOrder) {
    for (const PatternSpriteGroupMaster& group : PatternSpriteGroupMasterTable::All()) {
        const auto all = Candidates(group.PatternSpriteGroupId(), {});
        const auto shown = Candidates(group.PatternSpriteGroupId(), {.plain = true});
        size_t plain = 0;
        // IsPlain is added as 0 or 1, so a group with no plain picture gives 0 and both lists must
        // be equally long.
        for (const PatternSpriteMaster* p : all) plain += p->IsPlain();
        EXPECT_EQ(shown.size(), all.size() - plain) << group.Name();
        // Strictly rising ids prove the order and rule out a repeat at once. Starting at 1 keeps i
        // - 1 in range and lets lists of no or one picture pass.
        for (size_t i = 1; i < shown.size(); ++i) EXPECT_LT(shown[i - 1]->PatternSpriteId(), shown[i]->PatternSpriteId());
        for (const PatternSpriteMaster* p : shown) EXPECT_FALSE(p->IsPlain());
    }
}

// The group whose name the title shows.
const PatternSpriteGroupMaster* Named(const std::string& title) {
    // The name has to be followed directly by the particle を to count. The first match in table
    // order is returned, and nullptr when the title names none, so callers assert before they use
    // it.
    for (const PatternSpriteGroupMaster& group : PatternSpriteGroupMasterTable::All())
        if (title.find(group.Name() + "を") != std::string::npos) return &group;
    return nullptr;
}

TEST(SelectPatternScreen, TheTapBoardHoldsTheDrawnCopiesOfOneThingAndTheTitleSaysAllWhenThereAreSeveral) {
    const TestSupport::ShippedWorkRow shipped("select_pattern_2");
    // Task 1: one right picture of three; task 26: three of six.
    for (const int taskId : {1, 26}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board b;
        auto* work = SetUpTask<SelectPattern2::SelectPattern2Controller>(b, shipped, taskId);
        ASSERT_NE(work, nullptr);
        // The core keeps its pictures as ILoadableSprite pointers, with a copy standing as the
        // same pointer again. Counting distinct pointers below therefore counts different
        // pictures.
        const auto& rows = work->m_coreController->SpriteMasters();
        const size_t copies = work->m_coreController->ToFind().size();
        EXPECT_EQ(copies, taskId == 1 ? 1u : 3u);
        EXPECT_EQ(rows.size(), taskId == 1 ? 3u : 6u);
        // The thing is read back from the title on screen and the pictures are then held against
        // it, so a title naming another thing than the board shows fails.
        const PatternSpriteGroupMaster* group = Named(b.host.title.text);
        ASSERT_NE(group, nullptr) << b.host.title.text;
        std::set<const ILoadableSprite*> distinct(rows.begin(), rows.end());
        // All copies count as one picture and the others as one each. Task 26 has 6 pictures with
        // 3 copies, so 6 - 3 + 1 = 4 distinct; task 1 has 3 with 1 copy, so 3.
        EXPECT_EQ(distinct.size(), rows.size() - copies + 1) << "the others stand once each";
        for (const ILoadableSprite* row : rows) {
            // The group and the plain mark belong to PatternSpriteMaster, not to the interface the
            // core works with, hence the cast and the null check.
            const auto* picture = dynamic_cast<const PatternSpriteMaster*>(row);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->GroupId(), group->PatternSpriteGroupId()) << "one thing on the board";
            EXPECT_FALSE(picture->IsPlain());
        }
        const WorkTitle expected = shipped.Title({NameValue(*group)}, copies > 1 ? "many" : "one");
        EXPECT_EQ(b.host.title.text, expected.text);
        EXPECT_EQ(b.host.title.voiceFileNames, expected.voices);
        // すべて means "all" and belongs only in the form for several copies. Looking for it directly
        // also catches the two forms being swapped in the row, which the comparison with the
        // expected title would not.
        EXPECT_EQ(b.host.title.text.find("すべて") != std::string::npos, copies > 1);
    }
}

TEST(SelectPatternScreen, TheTapBoardRefusesAtLoadARowAskingMorePicturesThanItsPlaces) {
    const TestSupport::ShippedWorkRow shipped("select_pattern_2");
    AdditionCoreTest::Board b;
    // The work is set up only to reach the board of its template; the refusals below are tested on
    // rows made by hand.
    auto* work = SetUpTask<SelectPattern2::SelectPattern2Controller>(b, shipped, 1);
    ASSERT_NE(work, nullptr);
    // The places the template's board lays out bound the rows, as they bound the screen.
    const int places = work->m_coreController->m_maxColumnRowData.Data().Count();
    // The same needs as in the row test, but now with the number of places read from the template,
    // which adds the upper limit on picture counts.
    const Needs needs = SelectPattern2::SelectPattern2Controller::Needs(places);
    const int group = PatternSpriteGroupMasterTable::All().front().PatternSpriteGroupId();
    struct Case {
        const char* what;
        Needs needs;
        WorkSelectPattern1Master row;
        const char* refusal;
    };
    // The second case keeps a pointer into this string, so it must be a named variable that
    // outlives the list of cases; a temporary would leave the pointer dangling.
    const std::string more = "a count of " + std::to_string(places + 1) + " pictures, more than the " + std::to_string(places) + " places";
    // The limit is inclusive. On a board of 6 places the counts {3, 6} pass and {3, 7} are refused
    // for the 7, although the 3 would fit.
    const std::vector<Case> cases{
        {"a full board", needs, {4, {1}, {3, places}, {group}}, nullptr},
        {"one picture more than the board", needs, {4, {1}, {3, places + 1}, {group}}, more.c_str()},
    };
    PatternWorkTest::ExpectRefusals(cases, &Check);
}

TEST(SelectPatternScreen, TheDragRowHoldsTheSamplesCardOnceAmongOtherPicturesOfTheThing) {
    const TestSupport::ShippedWorkRow shipped("select_pattern_3");
    AdditionCoreTest::Board b;
    // Task 46: four cards.
    auto* work = SetUpTask<SelectPattern3::SelectPattern3Controller>(b, shipped, 46);
    ASSERT_NE(work, nullptr);
    const auto& rows = work->m_coreController->SpriteMasters();
    EXPECT_EQ(rows.size(), 4u);
    // Four cards and four distinct rows mean that the sample's picture is there once only, so a
    // single card is right.
    EXPECT_EQ(std::set<const ILoadableSprite*>(rows.begin(), rows.end()).size(), 4u) << "no card twice";
    const PatternSpriteGroupMaster* group = Named(b.host.title.text);
    ASSERT_NE(group, nullptr) << b.host.title.text;
    // No form is passed, unlike for the tap board, because this row has one right card and no
    // wording for several.
    const WorkTitle expected = shipped.Title({NameValue(*group)});
    EXPECT_EQ(b.host.title.text, expected.text);
    EXPECT_EQ(b.host.title.voiceFileNames, expected.voices);
}

// Every task row of the work through its load check and its draw on the shipped template, and the title
// each sets is spoken in full: no silent voice, none that says other words than the screen.
template <class Work>
void EveryTaskSetsUpAndIsHeardAsShown(const char* workId) {
    // The traces name the work and the task, without which a failure in this shared body would not
    // tell which of them it came from.
    SCOPED_TRACE(workId);
    const TestSupport::ShippedWorkRow shipped(workId);
    // Each task gets a new board, so nothing set up by one task carries over to the next.
    for (int taskId = 1; taskId <= 50; ++taskId) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board b;
        Work* work = nullptr;
        // The assignment stands inside the macro so that a refused row is reported with its task.
        // A fatal assertion ends only this function, so the calling test still goes on to the next
        // work.
        ASSERT_NO_THROW(work = SetUpTask<Work>(b, shipped, taskId));
        ASSERT_NE(work, nullptr);
        // Without voices the heard text would be empty; this reports the missing voice by itself
        // and not as a difference of words.
        ASSERT_FALSE(b.host.title.voiceFileNames.empty());
        std::string heard;
        for (const std::string& voice : b.host.title.voiceFileNames) {
            // The particle は after the name is spoken as it sounds, わ.
            std::string piece = TestSupport::HeardVoice(voice);
            // Only the start of a piece is changed and the rest kept: "わどれ" becomes "はどれ". The
            // length is taken from the string because the character fills several bytes in UTF-8.
            if (piece.starts_with("わ")) piece = "は" + piece.substr(std::string("わ").size());
            // The voices are joined in the order in which they are played, so a right set of
            // voices in the wrong order still differs from the title.
            heard += piece;
        }
        // Both sides are brought to one spoken form before they are compared, since the text on
        // screen may be written differently from how the voice reads it.
        EXPECT_EQ(heard, TestSupport::ShownAsHeard(b.host.title.text));
    }
}

TEST(SelectPatternContent, EveryTaskOfEachWorkSetsUpOnItsTemplateAndItsTitleIsHeardAsShown) {
    EveryTaskSetsUpAndIsHeardAsShown<SelectPattern2::SelectPattern2Controller>("select_pattern_2");
    EveryTaskSetsUpAndIsHeardAsShown<SelectPattern3::SelectPattern3Controller>("select_pattern_3");
    // SelectPattern12Controller lives in the SelectPattern9 namespace, next to the SpritePanel
    // type that its panels use.
    EveryTaskSetsUpAndIsHeardAsShown<SelectPattern9::SelectPattern12Controller>("select_pattern_12");
    EveryTaskSetsUpAndIsHeardAsShown<SelectPattern1::SelectPattern1Controller>("select_pattern_1");
    EveryTaskSetsUpAndIsHeardAsShown<SelectPattern5::SelectPattern5Controller>("select_pattern_5");
    EveryTaskSetsUpAndIsHeardAsShown<SelectPattern11::SelectPattern11Controller>("select_pattern_11");
}

// A core on its shipped template set up with the board, then check(core). One board at a time: each
// loads the picture bundles.
template <class Core, class Check>
void OnCore(const std::string& templatePath, const Board& board, Check check) {
    // Two types named Board meet here: this one is the test screen, while the parameter is the
    // drawn set of pictures from LayBoard.
    AdditionCoreTest::Board b;
    auto* core = b.Make<Core>(templatePath);
    // When the template has no such core the function ends here and check is not called, so the
    // failure shows as this assertion.
    ASSERT_NE(core, nullptr);
    auto setup = core->SetupAsync(b.Setup(), board.right, board.shown);
    // The set-up is asynchronous. The core is complete only once the wait is over, so check must
    // not run earlier, and the drawn board has to stay alive until then.
    b.Await(setup);
    check(*core);
}

// A group with fewer pictures than the row asks for: a shorter board, every other picture once beside
// the copies, which the tap core (and with one copy the drag core) lays out and plays as any other.
TEST(SelectPatternDraw, AGroupWithFewerPicturesThanTheRowAsksGivesAShorterBoardTheCoresTake) {
    const PatternSpriteGroupMaster& group = PatternSpriteGroupMasterTable::All().front();
    // Uses the same exclusions as the tap work, so the small groups are made of pictures that work
    // could really show.
    const auto pictures = Candidates(group.PatternSpriteGroupId(), SelectPattern2::SelectPattern2Controller::Needs().leaves);
    struct Case {
        size_t pictures;  // the first pictures of the group make the small group
        int total;
        int rightCount;
        size_t shown;
    };
    // The shown number is the copies plus each other picture once, when that stays below the
    // total. 3 pictures with 2 copies give 2 + 2 = 4 instead of 7; 3 with 1 copy give 3 instead of
    // 5; 1 with 3 copies gives 3 instead of 4; 1 with 1 copy gives 1.
    for (const Case& c : {Case{3, 7, 2, 4}, Case{3, 5, 1, 3}, Case{1, 4, 3, 3}, Case{1, 3, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.rightCount) + " of " + std::to_string(c.total) + " from " + std::to_string(c.pictures));
        // The range below is cut with iterator arithmetic, which would run past the end if the
        // shipped group were smaller than the case asks.
        ASSERT_GE(pictures.size(), c.pictures);
        const Draw small{&group, {pictures.begin(), pictures.begin() + static_cast<long>(c.pictures)}};
        const Board board = LayBoard(small, c.total, c.rightCount);
        ASSERT_EQ(board.shown.size(), c.shown);
        EXPECT_EQ(std::count(board.shown.begin(), board.shown.end(), board.right), c.rightCount);
        // Multisets keep repeats, so another picture laid down twice makes the two sides differ;
        // plain sets would hide it.
        std::multiset<const ILoadableSprite*> others(board.shown.begin(), board.shown.end()), expected(small.candidates.begin(), small.candidates.end());
        // Erasing by value removes every copy. A board of R, R, A, B leaves A, B, and the group R,
        // A, B leaves the same.
        others.erase(board.right);
        expected.erase(board.right);
        EXPECT_EQ(others, expected) << "every other picture of the group once";

        OnCore<SelectPattern2Core::SelectPattern2CoreController>("Work/Common/SelectPatternCore/SelectPattern2Core", board, [&](const auto& core) {
            EXPECT_EQ(core.SpriteButtons().size(), c.shown);
            EXPECT_EQ(core.ToFind().size(), static_cast<size_t>(c.rightCount));
        });
        // The drag core is tried only on boards with one right copy; the boards with 2 and 3
        // copies go through the tap core alone.
        if (c.rightCount == 1)
            OnCore<SelectPattern3Core::SelectPattern3CoreController>("Work/Common/SelectPatternCore/SelectPattern3Core", board,
                                                                     [&](const auto& core) { EXPECT_EQ(core.Cards().size(), c.shown); });
    }
}

// What each first picture may be paired with, over many draws.
TEST(SelectPatternDraw, TheDifferentPairTakesAnotherPatternUnlessTheFirstShowsNone) {
    // Two stripe pictures with different ids are needed to tell "another picture" from "another
    // pattern": for a stripe, the other stripe must not come up.
    const PatternSpriteMaster none(1, 1, "none", false, "a", ""), stripe(2, 1, "stripe", false, "b", ""), stripe2(3, 1, "stripe", false, "c", ""),
        dot(4, 1, "dot", false, "d", "");
    const std::vector<const PatternSpriteMaster*> group{&none, &stripe, &stripe2, &dot};
    struct Case {
        const PatternSpriteMaster* first;
        std::set<const PatternSpriteMaster*> seconds;
    };
    for (const Case& c : {Case{&none, {&stripe, &stripe2, &dot}}, Case{&stripe, {&none, &dot}}, Case{&dot, {&none, &stripe, &stripe2}}}) {
        SCOPED_TRACE(c.first->PatternId() + std::to_string(c.first->PatternSpriteId()));
        std::set<const PatternSpriteMaster*> seen;
        // Second draws at random, so the results are gathered over many draws. Were the choice
        // among three even, missing one of them in 300 draws would be practically impossible.
        for (int i = 0; i < 300; ++i) seen.insert(SelectPattern1::SelectPattern1Controller::Second(group, c.first));
        // Equality works both ways: a forbidden second picture makes the set too large, and an
        // allowed one that never comes up makes it too small.
        EXPECT_EQ(seen, c.seconds);
    }
    const std::vector<const PatternSpriteMaster*> onePattern{&stripe, &stripe2};
    // When all pictures share the first one's pattern there is nothing to pair it with, and
    // nullptr is the answer a caller has to handle.
    EXPECT_EQ(SelectPattern1::SelectPattern1Controller::Second(onePattern, &stripe), nullptr) << "no picture of another pattern";
}

TEST(SelectPatternDraw, AllTheSamePicturesHoldTheOtherPictureOnceWhereTheyDiffer) {
    const PatternSpriteMaster a(1, 1, "none", true, "a", ""), b(2, 1, "stripe", false, "b", "");
    const std::vector<const PatternSpriteMaster*> group{&a, &b};
    // The totals include 1, the smallest board, in both forms, because there the odd picture has
    // no others around it.
    for (const auto& [total, isSame] : {std::pair{1, false}, std::pair{1, true}, std::pair{5, false}, std::pair{8, true}}) {
        SCOPED_TRACE(std::to_string(total) + (isSame ? " same" : " different"));
        for (int i = 0; i < 20; ++i) {
            const auto draw = SelectPattern11::SelectPattern11Controller::DrawPictures(group, total, isSame);
            ASSERT_EQ(draw.shown.size(), static_cast<size_t>(total));
            // odd is set exactly when the pictures differ. It is dereferenced further down, after
            // the alike draws have left the loop body.
            ASSERT_EQ(draw.odd.has_value(), !isSame);
            std::map<const PatternSpriteMaster*, int> counts;
            for (const PatternSpriteMaster* p : draw.shown) ++counts[p];
            if (isSame) {
                EXPECT_EQ(counts.size(), 1u);
                continue;
            }
            // at() throws on an index past the end, so a wrong odd index fails the test instead of
            // reading beyond the list.
            const PatternSpriteMaster* other = draw.shown.at(*draw.odd);
            EXPECT_EQ(counts[other], 1) << "the other picture stands once, where odd says";
            // Five different pictures are four of one and one of the other, two entries in the
            // map. With a total of 1 only the odd picture is left, so one entry.
            EXPECT_EQ(counts.size(), total == 1 ? 1u : 2u) << "with one picture it is the other";
        }
    }
}

TEST(SelectPatternScreen, TheLeftAndRightPairIsOneThingAndAWrongPressIsOneMissTheRightOneAnswers) {
    const TestSupport::ShippedWorkRow shipped("select_pattern_1");
    for (int taskId : {1, 2, 3, 4}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board b;
        auto* work = SetUpTask<SelectPattern1::SelectPattern1Controller>(b, shipped, taskId);
        ASSERT_NE(work, nullptr);
        const PatternSpriteMaster* left = work->Shown(0);
        const PatternSpriteMaster* right = work->Shown(1);
        // Sameness is identity of the row: a pair counts as the same only when both sides show the
        // very same picture.
        EXPECT_EQ(left == right, work->IsSame());
        EXPECT_EQ(left->GroupId(), right->GroupId());
        EXPECT_FALSE(left->IsPlain() || right->IsPlain());
        // A different pair must differ in pattern as well. Two pictures of one pattern would be
        // different rows and yet look alike to a child.
        if (!work->IsSame()) {
            EXPECT_NE(left->PatternId(), right->PatternId());
        }
        for (const char* side : {"Left/Picture", "Right/Picture"})
            EXPECT_NE(b.root->Find(side)->GetComponent<Platform::SpriteRenderer>()->sprite(), nullptr) << side << " shows its picture";
        // The right button depends on the draw, so both nodes are chosen from IsSame and the steps
        // below hold for either kind of pair.
        Platform::Node* rightButton = b.root->Find(work->IsSame() ? "Answers/Same" : "Answers/Different");
        Platform::Node* wrongButton = b.root->Find(work->IsSame() ? "Answers/Different" : "Answers/Same");
        b.Tap(wrongButton);
        EXPECT_EQ(b.host.answers, std::vector<bool>{false});
        // Checked before the right button is pressed, so a checkmark that appears on the pressed
        // button whatever the answer is caught.
        EXPECT_FALSE(wrongButton->Find("Checkmark")->ActiveInHierarchy());
        b.Tap(rightButton);
        b.Seconds(1.2f);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
        EXPECT_TRUE(rightButton->Find("Checkmark")->ActiveInHierarchy());
    }
}

TEST(SelectPatternScreen, TheLineJoinsOnlyThePictureOnBothSidesAndTheHandShowsItOnTheSixthTask) {
    const TestSupport::ShippedWorkRow shipped("select_pattern_5");
    // Task 6: one picture at the left and the hint; task 26: two at the left.
    for (const auto& [taskId, lefts] : {std::pair{6, 1}, std::pair{26, 2}}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board b;
        auto* work = SetUpTask<SelectPattern5::SelectPattern5Controller>(b, shipped, taskId);
        ASSERT_NE(work, nullptr);
        // joins adds up CanConnect over every pair of a shown left and a right picture, so 1 means
        // that a single line on the whole board is accepted.
        int shownLeft = 0, joins = 0;
        std::set<const PatternSpriteMaster*> rows;
        for (const auto& from : work->m_leftSpritePanels) {
            // With one picture at the left the second left panel is hidden. It is passed over, or
            // its content would be counted as part of the board.
            if (!from->GetNode()->ActiveSelf()) continue;
            ++shownLeft;
            rows.insert(from->GetSpritePanelData().PatternSpriteMaster());
            for (const auto& to : work->m_rightSpritePanels) joins += from->CanConnect(to.Get());
            // A left picture must not connect to the other left one either; the expression picks
            // whichever of the first two panels is not the current one.
            EXPECT_FALSE(from->CanConnect(work->m_leftSpritePanels[0].Get() == from.Get() ? work->m_leftSpritePanels[1].Get()
                                                                                           : work->m_leftSpritePanels[0].Get()));
        }
        for (const auto& to : work->m_rightSpritePanels) rows.insert(to->GetSpritePanelData().PatternSpriteMaster());
        EXPECT_EQ(shownLeft, lefts);
        EXPECT_EQ(joins, 1) << "one right line";
        // The shared picture is counted once. One left and two right give 1 + 2 - 1 = 2 different
        // pictures, two left and two right give 3.
        EXPECT_EQ(rows.size(), lefts == 1 ? 2u : 3u) << "the others stand once";
        for (const PatternSpriteMaster* row : rows) EXPECT_FALSE(row->IsPlain());
        // The hand is asked about after a second of play, on the unhinted task too, so that a late
        // start would show there as well.
        b.Seconds(1.0f);
        EXPECT_EQ(work->m_dragTutorial->IsPlaying(), taskId == 6);
    }
}

TEST(SelectPatternScreen, OnTheFirstTaskAllPicturesAreTheSameAndTheDifferentButtonIsOneMiss) {
    const TestSupport::ShippedWorkRow shipped("select_pattern_11");
    AdditionCoreTest::Board b;
    auto* work = SetUpTask<SelectPattern11::SelectPattern11Controller>(b, shipped, 1);
    ASSERT_NE(work, nullptr);
    // The first task is expected to be alike, which is what makes the different button the miss
    // below.
    EXPECT_FALSE(work->Drawn().odd.has_value());
    EXPECT_EQ(std::set<const PatternSpriteMaster*>(work->Drawn().shown.begin(), work->Drawn().shown.end()).size(), 1u);
    EXPECT_EQ(work->Pictures().size(), work->Drawn().shown.size());
    b.Tap(b.root->Find("Answers/Different"));
    EXPECT_EQ(b.host.answers, std::vector<bool>{false});
    b.Tap(b.root->Find("Answers/Same"));
    b.Seconds(1.2f);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
}

// The sprite names a panel's pictures show, in order.
std::vector<std::string> PanelPictures(const SelectPattern9::SpritePanel& panel) {
    std::vector<std::string> out;
    // The names come from the sprites on the renderers, so these checks see what a panel really
    // draws and not what was drawn for it.
    for (const SpriteButtonWithCheckmark* button : panel.SpriteButtons()) out.push_back(button->SpriteRenderer()->sprite()->Name());
    return out;
}

TEST(SelectPatternScreen, OfTheTwoPanelsOneIsAllTheSameAndTheOtherHasOneOddPictureOfTheSameThing) {
    const TestSupport::ShippedWorkRow shipped("select_pattern_12");
    // Task 1: two pictures a panel; task 50: six.
    for (const auto& [taskId, number] : {std::pair{1, 2u}, std::pair{50, 6u}}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board b;
        auto* work = SetUpTask<SelectPattern9::SelectPattern12Controller>(b, shipped, taskId);
        ASSERT_NE(work, nullptr);
        ASSERT_EQ(work->Panels().size(), 2u);
        ASSERT_NE(work->SamePanel(), nullptr);
        for (const SelectPattern9::SpritePanel* panel : work->Panels()) {
            const std::vector<std::string> shown = PanelPictures(*panel);
            ASSERT_EQ(shown.size(), number);
            std::map<std::string, size_t> counts;
            for (const std::string& name : shown) ++counts[name];
            // In the panel that is the right answer all names are equal, so the map has one entry
            // and the checks for the odd picture are skipped.
            if (panel == work->SamePanel()) {
                EXPECT_EQ(counts.size(), 1u);
                continue;
            }
            ASSERT_EQ(counts.size(), 2u) << "one picture differs";
            // Finds the name that occurs least. For six pictures the counts are 5 and 1; for two
            // they are 1 and 1, where either entry serves because only the count is checked.
            const auto odd = std::min_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
            EXPECT_EQ(odd->second, 1u);
            // Both panels must share their repeated picture. Otherwise a child could choose by the
            // picture itself and not by whether the panel is alike.
            EXPECT_EQ(counts.count(PanelPictures(*work->SamePanel()).front()), 1u) << "the mixed panel repeats the same panel's picture";
        }
        // The search uses the bare name here, without the を that Named requires after it.
        const PatternSpriteGroupMaster* group = nullptr;
        for (const PatternSpriteGroupMaster& g : PatternSpriteGroupMasterTable::All())
            if (b.host.title.text.find(g.Name()) != std::string::npos) group = &g;
        ASSERT_NE(group, nullptr) << b.host.title.text;
        for (const std::string& name : PanelPictures(*work->Panels()[0])) {
            bool inGroup = false;
            // Leaves out only the ignored pictures, so plain ones stay allowed in this work. The
            // sprite's name need only contain the file name, not equal it.
            for (const PatternSpriteMaster* p : Candidates(group->PatternSpriteGroupId(), {.ignored = true}))
                inGroup |= name.find(p->SpriteFileName()) != std::string::npos;
            EXPECT_TRUE(inGroup) << name << " is no picture of " << group->Name();
        }
        const WorkTitle expected = shipped.Title({NameValue(*group)});
        EXPECT_EQ(b.host.title.text, expected.text);
        EXPECT_EQ(b.host.title.voiceFileNames, expected.voices);
    }
}

TEST(SelectPatternScreen, TheMixedPanelIsOneMissAndTheSamePanelAnswersWithItsOwnCheckmark) {
    const TestSupport::ShippedWorkRow shipped("select_pattern_12");
    AdditionCoreTest::Board b;
    auto* work = SetUpTask<SelectPattern9::SelectPattern12Controller>(b, shipped, 12);
    ASSERT_NE(work, nullptr);
    const SelectPattern9::SpritePanel* same = work->SamePanel();
    ASSERT_NE(same, nullptr);
    SelectPattern9::SpritePanel* mixed = work->Panels()[work->Panels()[0] == same ? 1 : 0];
    // The checkmark is still hidden at this point, so the search has to include inactive nodes.
    Platform::Node* checkmark = same->GetNode()->GetComponentInChildren<TweenCheckmark>(true)->GetNode();
    // Guards the search itself: if it had found a checkmark deeper down, the later checks would
    // watch the wrong node.
    ASSERT_EQ(checkmark->Parent(), same->GetNode()) << "the panel's own checkmark is the first under it";

    b.Tap(mixed->GetNode());
    b.Seconds(0.5f);
    EXPECT_EQ(b.host.answers, std::vector<bool>{false});
    // The second tap on the same panel must count again, so a wrong panel may not go dead after
    // its first miss.
    b.Tap(mixed->GetNode());
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, false})) << "each wrong tap is one miss";
    // After two misses the right panel must not have given itself away.
    EXPECT_FALSE(checkmark->ActiveInHierarchy());

    b.Tap(same->GetNode());
    b.Seconds(1.2f);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(b.host.blockedAtRightAnswer);
    EXPECT_TRUE(checkmark->ActiveInHierarchy());
    // Checked on hidden nodes too, since a checkmark that merely does not show yet would also be
    // one too many.
    for (const SpriteButtonWithCheckmark* picture : same->SpriteButtons())
        EXPECT_EQ(picture->GetNode()->GetComponentInChildren<TweenCheckmark>(true), nullptr) << "the pictures carry no checkmark of their own";
}

// Which of the components have left their place or turned a few frames after a tap: the ones that hop
// (a move) or shake (a swing).
template <class T>
std::vector<bool> MovedAfterTap(AdditionCoreTest::Board& b, const std::vector<T*>& components, Platform::Node* tapped) {
    // Positions and angles are stored before the tap and compared by index afterwards, so the list
    // must not change in between.
    std::vector<std::pair<glm::vec3, glm::vec3>> before;
    for (T* c : components) before.emplace_back(c->GetNode()->LocalPosition(), c->GetNode()->LocalEulerAngles());
    Platform::UITestInput::Tap(tapped);
    b.engine.Step(6);
    std::vector<bool> moved;
    for (size_t i = 0; i < components.size(); ++i) {
        Platform::Node* node = components[i]->GetNode();
        // Any difference counts, without tolerance, so a picture still coming in at the time of
        // the tap would be taken for one that moved.
        moved.push_back(node->LocalPosition() != before[i].first || node->LocalEulerAngles() != before[i].second);
    }
    // Waits for the end of the tap block, so the caller goes on with a board that takes taps
    // again.
    b.engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 3'000);
    return moved;
}

TEST(SelectPatternScreen, AWrongPressOnTheAllSameScreenShakesEveryPictureWhenAlikeElseTheOddOneAlone) {
    const TestSupport::ShippedWorkRow shipped("select_pattern_11");
    // Task 1 is alike; the first later task of three or more pictures that is not.
    bool sawOdd = false;
    for (int taskId = 1; taskId <= 50 && !sawOdd; ++taskId) {
        // Tasks 2 to 10 are passed over before a board is built, which saves their set-up.
        if (taskId > 1 && taskId < 11) continue;
        AdditionCoreTest::Board b;
        auto* work = SetUpTask<SelectPattern11::SelectPattern11Controller>(b, shipped, taskId);
        ASSERT_NE(work, nullptr);
        const auto& odd = work->Drawn().odd;
        // Later tasks drawn alike would only repeat the first one, so the loop goes on to the next
        // until one has an odd picture.
        if (taskId > 1 && !odd) continue;
        SCOPED_TRACE("task " + std::to_string(taskId));
        // Ends the loop after this round; on task 1 it stays false and the search for an odd
        // picture begins.
        sawOdd = odd.has_value();
        // Lets a second pass first, because movement that does not come from the tap would be
        // counted as a shake.
        b.Seconds(1.0f);
        // The wrong button is the opposite of the draw: "same" when there is an odd picture,
        // "different" when there is none.
        const std::vector<bool> moved = MovedAfterTap(b, work->Pictures(), b.root->Find(odd ? "Answers/Same" : "Answers/Different"));
        // Without an odd picture every entry must be true. With one at 2 only entry 2 may be; the
        // first half of the condition also keeps an empty odd from being dereferenced.
        for (size_t i = 0; i < moved.size(); ++i) EXPECT_EQ(moved[i], !odd || *odd == i) << "picture " << i;
        EXPECT_EQ(b.host.answers, std::vector<bool>{false});
    }
    // Without this the test would pass on the alike task alone if no later task had an odd
    // picture.
    EXPECT_TRUE(sawOdd);
}

TEST(SelectPatternScreen, OnlyTheFirstPanelSoundsAsItsPicturesComeInAndAWrongPanelShakesAllItsPictures) {
    const TestSupport::ShippedWorkRow shipped("select_pattern_12");
    // Task 1: two pictures a panel (two runs of the sequence-in); task 46: six (three runs).
    for (const auto& [taskId, runs] : {std::pair{1, 2}, std::pair{46, 3}}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        // The log is made before the board, so sounds played during the set-up are counted as
        // well.
        TestSupport::SoundLog sounds;
        AdditionCoreTest::Board b;
        auto* work = SetUpTask<SelectPattern9::SelectPattern12Controller>(b, shipped, taskId);
        ASSERT_NE(work, nullptr);
        b.Seconds(1.5f);
        // If both panels sounded, the counts would be 4 and 6 instead of 2 and 3.
        EXPECT_EQ(sounds.Count(AudioSeam::SeType::FRUIT_APPEAR), runs) << "one panel's runs, not both";
        SelectPattern9::SpritePanel* mixed = work->Panels()[work->Panels()[0] == work->SamePanel() ? 1 : 0];
        // The tap goes to the panel's node while the pictures under it are watched, so this covers
        // the whole panel reacting and not one touched picture.
        const std::vector<bool> moved = MovedAfterTap(b, mixed->SpriteButtons(), mixed->GetNode());
        EXPECT_EQ(moved, std::vector<bool>(mixed->SpriteButtons().size(), true));
        EXPECT_EQ(b.host.answers, std::vector<bool>{false});
    }
}

}  // namespace
}  // namespace MyProject::SelectPattern
