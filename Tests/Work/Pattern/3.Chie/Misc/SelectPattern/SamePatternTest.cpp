// The same-pattern works: the load check of their task rows, how a pattern splits a thing's pictures,
// and the screens on their shipped templates and rows: the board holds the drawn counts of one thing,
// and the title names the pattern and the thing, in its form for several when there are.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SelectPattern/PatternWorkTest.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Master/Generated/Scripts/Runtime/WorkSelectPattern3Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern6/SelectPattern6Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern10/SelectPattern10Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern7/SelectPattern7Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern8/SelectPattern8Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern9/SelectPattern9Controller.h"
#include "Platform/Render/Sprite.h"
#include "Platform/UI/UITestInput.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"

namespace MyProject::SamePattern {
namespace {

using PatternWorkTest::SetUpTask;

// The fewest pictures with and without the pattern over its groups.
std::pair<size_t, size_t> Fewest(const std::string& id) {
    // The lookup result is dereferenced at once, so id must be a pattern the table holds; an
    // unknown id has no guard here.
    const PatternSpritePatternMaster& pattern = *PatternSpritePatternMasterTable::FindByPatternSpritePatternId(id);
    // The two minima are taken apart and may come from different groups. Groups with 5 right and 2
    // wrong, and 3 right and 4 wrong, give {3, 2}. A pattern without groups would leave both at
    // SIZE_MAX.
    size_t right = SIZE_MAX, wrong = SIZE_MAX;
    for (int group : pattern.PatternSpriteGroupIds()) {
        const Pick pick = Split(pattern, group);
        right = std::min(right, pick.right.size());
        wrong = std::min(wrong, pick.wrong.size());
    }
    return {right, wrong};
}

// The limits in the cases come from the shipped tables through Fewest, so the rows stay at the
// edge of what the groups hold when pictures are added or removed. Each refusal is a fragment of
// the expected message, and nullptr marks a row the check must take.
TEST(SamePatternRows, ARowIsRefusedWhenItsCountsOrPatternsCannotMakeABoard) {
    const Needs tap = SelectPattern6::SelectPattern6Controller::Needs();
    // With the default needs a row may leave its right counts empty, and a shortage of wrong
    // pictures does not refuse it. The cases run both on rows that the tap needs would refuse.
    const Needs shows = {};
    // Two samples stand beside one right card, so a group must hold three pictures with the
    // pattern. That is where the "fewer than 3" in the samples case comes from.
    const Needs samples = {.samples = 2, .inFull = true};
    const std::string id = PatternSpritePatternMasterTable::All().front().PatternSpritePatternId();
    const auto [right, wrong] = Fewest(id);
    // The first case asks for one right picture and must be taken; with a group that has none it
    // would be refused for a reason the case does not mean.
    ASSERT_GE(right, 1u);
    // The largest board with one right card: the right one plus the fewest wrong pictures of the
    // groups. With 4 wrong pictures fits is 5, and a board of 6 would need 5 wrong ones, one more
    // than there are.
    const int fits = static_cast<int>(wrong + 1);
    struct Case {
        const char* what;
        Needs needs;
        WorkSelectPattern3Master row;
        const char* refusal;  // nullptr: taken
    };
    // In a row the right counts come before the picture counts. The greatest right count is held
    // against the smallest picture count, since a draw may pair them: {1, 3} with {2, 4} fails on
    // 3 of 2. The case with too many right pictures is short of wrong ones as well, because one
    // right of wrong + 2 needs wrong + 1 others, so its text also fixes which shortage is
    // reported.
    const std::vector<Case> cases{
        {"a board the groups fill", tap, {4, {1}, {fits}, {id}}, nullptr},
        {"more wrong pictures than a group has", tap, {4, {1}, {2, fits + 1}, {id}}, "pictures without it, fewer than"},
        {"more wrong pictures where the board shows fewer", shows, {4, {}, {fits + 1}, {id}}, nullptr},
        {"more right pictures than a group has", tap, {4, {1, static_cast<int>(right) + 1}, {fits + 1}, {id}}, "pictures with the pattern, fewer than"},
        {"samples beside the right card", samples, {4, {}, {2}, {id}}, right >= 3 ? nullptr : "pictures with the pattern, fewer than 3"},
        {"right counts above the fewest pictures", tap, {4, {1, 3}, {2, 4}, {id}}, "right counts 1 to 3 do not fit 2 pictures"},
        {"no right count where the work reads them", tap, {4, {}, {3}, {id}}, "no count of right pictures"},
        {"no right count where the work does not read them", shows, {4, {}, {3}, {id}}, nullptr},
        {"no picture count", shows, {4, {}, {}, {id}}, "no picture count"},
        {"no picture", shows, {4, {}, {0}, {id}}, "a count of 0 pictures"},
        {"no pattern", shows, {4, {}, {3}, {}}, "no pattern"},
        {"a pattern the table lacks", shows, {4, {}, {3}, {id, "plaid"}}, "no pattern plaid"},
    };
    PatternWorkTest::ExpectRefusals(cases, &Check);
}

// Split sorts the candidates of a group three ways: pictures of the pattern are right, pictures of
// a pattern it excludes are on neither side, and the rest are wrong. The test works out the side
// of each candidate from its pattern id and compares it with the lists.
TEST(SamePatternRows, APatternSplitsAThingsPicturesAndLeavesWhatItExcludesOnNeitherSide) {
    for (const PatternSpritePatternMaster& pattern : PatternSpritePatternMasterTable::All()) {
        const auto& excluded = pattern.ExcludePatternSpritePatternIds();
        for (int group : pattern.PatternSpriteGroupIds()) {
            SCOPED_TRACE(pattern.PatternSpritePatternId() + " on group " + std::to_string(group));
            const Pick pick = Split(pattern, group);
            // A null group would mean that the pattern names a group without a row; the screens
            // read the thing's name through this pointer.
            ASSERT_NE(pick.group, nullptr);
            // A pattern listed for a group must have a picture there, or no board could show a
            // right answer. No such demand is made on the wrong side here.
            EXPECT_FALSE(pick.right.empty());
            for (const PatternSpriteMaster* p : pick.candidates) {
                EXPECT_EQ(p->GroupId(), group);
                EXPECT_FALSE(p->IsIgnore());
                // Counting to exactly one, instead of only finding, also catches a picture listed
                // twice: its count of 2 makes isRight false and the comparison below fails.
                const bool isRight = std::count(pick.right.begin(), pick.right.end(), p) == 1;
                const bool isWrong = std::count(pick.wrong.begin(), pick.wrong.end(), p) == 1;
                const bool isExcluded = std::find(excluded.begin(), excluded.end(), p->PatternId()) != excluded.end();
                EXPECT_EQ(isRight, p->PatternId() == pattern.PatternSpritePatternId()) << p->SpriteFileName();
                // If the pattern excludes "check", a "dot" picture must be wrong, while a "check"
                // picture must be in neither list. Were it among the wrong ones, a child could be
                // marked down for a picture too close to call.
                EXPECT_EQ(isWrong, !isRight && !isExcluded) << p->SpriteFileName();
            }
            // The sum falls below the candidates by the number of excluded pictures, so equality
            // holds only for a group without them.
            EXPECT_LE(pick.right.size() + pick.wrong.size(), pick.candidates.size());
        }
    }
}

// The shipped task row (a copy: the tables it came from go with the call).
WorkSelectPattern3Master Row(const TestSupport::ShippedWorkRow& shipped, int taskId) {
    WorkRowTables tables(shipped.Row());
    // rows refers into tables, which lives only as long as this call. The function therefore
    // returns the row by value; a pointer or reference would dangle.
    const auto& rows = tables.Get<WorkSelectPattern3Master>("tasks").All();
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const WorkSelectPattern3Master& r) { return r.TaskId() == taskId; });
    // An unknown task id throws, so a mistyped id in a test fails with its number instead of
    // comparing against some other row.
    if (row == rows.end()) throw Platform::KeyNotFoundException("no task " + std::to_string(taskId));
    return *row;
}

// The board: total pictures of the drawn thing, right count of them with the drawn pattern, none twice,
// the rest of other patterns the drawn one does not exclude; the title in its form for the count.
void ExpectBoard(const TestSupport::ShippedWorkRow& shipped, const AdditionCoreTest::Board& b, const Pick& pick,
                 const std::vector<const PatternSpriteMaster*>& shown, size_t toFind) {
    // The excluded ids are checked apart from IsRight, because a picture that is not right may
    // still be one that has no place on the board.
    const auto& ids = pick.pattern->ExcludePatternSpritePatternIds();
    // The set compares addresses, which works because the pictures are pointers to master rows:
    // the same row twice collapses to one entry and the sizes differ.
    EXPECT_EQ(std::set<const PatternSpriteMaster*>(shown.begin(), shown.end()).size(), shown.size()) << "no picture twice";
    size_t rights = 0;
    for (const PatternSpriteMaster* p : shown) {
        EXPECT_EQ(p->GroupId(), pick.group->PatternSpriteGroupId()) << "one thing on the board";
        // A right picture is counted and skips the exclusion check, which concerns only the
        // pictures standing beside it.
        if (pick.IsRight(*p)) {
            ++rights;
            continue;
        }
        EXPECT_EQ(std::find(ids.begin(), ids.end(), p->PatternId()), ids.end()) << p->SpriteFileName() << " is excluded from " << pick.pattern->PatternSpritePatternId();
    }
    // rights is counted from the pictures themselves and toFind comes from the controller, so this
    // ties the controller's list of answers to what is on the board.
    EXPECT_EQ(rights, toFind);
    // The form follows the number of right pictures, not the size of the board: 1 right of 6 takes
    // "one", 2 right of 3 takes "many".
    const WorkTitle expected = shipped.Title(TitleValues(pick), rights > 1 ? "many" : "one");
    EXPECT_EQ(b.host.title.text, expected.text);
    EXPECT_EQ(b.host.title.voiceFileNames, expected.voices);
    // The expected title is built from the same TitleValues helper, so a name missing there could
    // pass the comparison above. These two searches look for the names in the text directly.
    EXPECT_NE(b.host.title.text.find(pick.pattern->NameWithParticle()), std::string::npos) << b.host.title.text;
    // The thing's name must stand directly before the object particle を, so the bare name
    // elsewhere in the title is not enough.
    EXPECT_NE(b.host.title.text.find(pick.group->Name() + "を"), std::string::npos) << b.host.title.text;
}

// Each task gets a fresh board, and its row is read from the shipped tables apart from the work.
// The controller's counts are thus compared with the data and not with its own reading of it.
TEST(SamePatternScreen, TheTapBoardHoldsTheDrawnCountsOfOneThingAndTheTitleNamesThePatternAndTheThing) {
    const TestSupport::ShippedWorkRow shipped("select_pattern_6");
    for (const int taskId : {1, 26, 50}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board b;
        auto* work = SetUpTask<SelectPattern6::SelectPattern6Controller>(b, shipped, taskId);
        ASSERT_NE(work, nullptr);
        const WorkSelectPattern3Master row = Row(shipped, taskId);
        const auto& shown = work->Shown();
        // A row may list several picture counts, of which a draw uses one, so the test asks for
        // membership and not for one fixed number. The right counts below are treated alike.
        EXPECT_NE(std::find(row.TotalCounts().begin(), row.TotalCounts().end(), static_cast<int>(shown.size())), row.TotalCounts().end());
        EXPECT_EQ(work->SpriteButtons().size(), shown.size());
        const size_t toFind = work->ToFind().size();
        EXPECT_NE(std::find(row.CorrectCounts().begin(), row.CorrectCounts().end(), static_cast<int>(toFind)), row.CorrectCounts().end());
        ExpectBoard(shipped, b, work->Drawn(), shown, toFind);
    }
}

// The name of a button's pattern under its picture, as the pop shows it.
std::string Label(const SpriteButtonWithCheckmark* button) { return button->GetNode()->Find("Label")->GetComponent<Platform::TextMesh>()->text(); }

// One board is played from a miss to the answer: the wrong tap must leave the task open, and the
// later right tap must add a single true after the false.
TEST(SamePatternScreen, AWrongTapIsOneMissTheRightPictureAnswersOnceAndATapPopsThePatternsName) {
    const TestSupport::ShippedWorkRow shipped("select_pattern_6");
    AdditionCoreTest::Board b;
    auto* work = SetUpTask<SelectPattern6::SelectPattern6Controller>(b, shipped, 11);
    ASSERT_NE(work, nullptr);
    const auto& shown = work->Shown();
    const auto wrong = std::find_if(shown.begin(), shown.end(), [&](const PatternSpriteMaster* p) { return !work->Drawn().IsRight(*p); });
    // The iterator is dereferenced and turned into an index below, so a board with right pictures
    // only has to stop the test here.
    ASSERT_NE(wrong, shown.end());
    // Buttons and pictures share their order: the picture at Shown()[2] is drawn by
    // SpriteButtons()[2]. ToFind holds indices of the same order.
    const SpriteButtonWithCheckmark* wrongButton = work->SpriteButtons().at(static_cast<size_t>(wrong - shown.begin()));
    b.Tap(wrongButton->GetNode());
    EXPECT_EQ(b.host.answers, std::vector<bool>{false});
    // A picture may have a pattern id without a row in the pattern table. Its label is then
    // expected to be empty.
    const PatternSpritePatternMaster* wrongPattern = PatternSpritePatternMasterTable::FindByPatternSpritePatternId((*wrong)->PatternId());
    EXPECT_EQ(Label(wrongButton), wrongPattern ? wrongPattern->NameWithParticle() : "") << (*wrong)->SpriteFileName();
    // The rest of the test needs a task with a single right picture, where one tap completes the
    // answer.
    ASSERT_EQ(work->ToFind().size(), 1u);
    const SpriteButtonWithCheckmark* rightButton = work->SpriteButtons().at(static_cast<size_t>(work->ToFind().front()));
    b.Tap(rightButton->GetNode());
    EXPECT_EQ(Label(rightButton), work->Drawn().pattern->NameWithParticle());
    // The miss is expected right after its tap, but the right answer is looked for only after two
    // seconds of play.
    b.Seconds(2.0f);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
}

TEST(SamePatternScreen, TheDragBoardHasAPlacePerRightCardAndTheHandOnlyOnTheSixthTaskOfEachFifty) {
    const TestSupport::ShippedWorkRow shipped("select_pattern_7");
    struct Case {
        int taskId;
        bool isHinted;
    };
    // Task 46 is the sixth of its ten but not of its fifty, since 46 % 10 is 6 and 46 % 50 is 46.
    // It tells a hint per fifty tasks from one per ten. Tasks 1 and 7 cover a first task and the
    // neighbour of the hinted one.
    for (const Case c : {Case{6, true}, Case{1, false}, Case{7, false}, Case{46, false}}) {
        SCOPED_TRACE("task " + std::to_string(c.taskId));
        AdditionCoreTest::Board b;
        auto* work = SetUpTask<SelectPattern7::SelectPattern7Controller>(b, shipped, c.taskId);
        ASSERT_NE(work, nullptr);
        const WorkSelectPattern3Master row = Row(shipped, c.taskId);
        const auto& shown = work->Shown();
        EXPECT_EQ(work->Cards().size(), shown.size());
        EXPECT_NE(std::find(row.TotalCounts().begin(), row.TotalCounts().end(), static_cast<int>(shown.size())), row.TotalCounts().end());
        EXPECT_EQ(work->DropComponents().size(), work->ToFind().size()) << "one place for each right card";
        ExpectBoard(shipped, b, work->Drawn(), shown, work->ToFind().size());
        // The hand is asked about after 60 frames, and for the unhinted tasks too, so a hand that
        // starts a little after the set-up is also caught.
        b.engine.Step(60);
        EXPECT_EQ(b.root->Find("DragTutorial")->GetComponent<DragTutorial>()->IsPlaying(), c.isHinted);
    }
}

// An empty list counts as carrying the pattern, because all_of is true on nothing. Callers that
// need pictures check the size as well.
bool Carries(const Pick& pick, const std::vector<const PatternSpriteMaster*>& pictures) {
    return std::all_of(pictures.begin(), pictures.end(), [&](const PatternSpriteMaster* p) { return pick.IsRight(*p); });
}

// Compares rows by address, so two different pictures of one pattern are not a repeat. An empty
// list passes.
bool NoneTwice(const std::vector<const PatternSpriteMaster*>& pictures) {
    return std::set<const PatternSpriteMaster*>(pictures.begin(), pictures.end()).size() == pictures.size();
}

// Each draw of works 8 to 10 on every pattern and thing the shipped tables hold, several times over, and
// on a thing drawn short: what the child is asked about holds whatever the random draw.
TEST(SamePatternDraws, TheAllOrOneThePanelsAndTheSamplesHoldWhatTheirWorksAsk) {
    for (const PatternSpritePatternMaster& pattern : PatternSpritePatternMasterTable::All()) {
        const auto& excluded = pattern.ExcludePatternSpritePatternIds();
        for (int group : pattern.PatternSpriteGroupIds()) {
            SCOPED_TRACE(pattern.PatternSpritePatternId() + " on group " + std::to_string(group));
            const Pick pick = Split(pattern, group);
            // Stops before the sample draw on a group that cannot supply it: two samples and a
            // right card that is neither of them.
            ASSERT_GE(pick.right.size(), 3u) << "two samples and the right card";
            for (int round = 0; round < 8; ++round) {
                // The rounds run through totals of 2, 3, 4, 2, 3, 4, 2, 3, so each size is drawn
                // at least twice for each pattern and group.
                const int total = 2 + round % 3;
                const AllOrOne same = DrawAllOrOne(pick, total, true);
                // Together with the two checks below this asks for total different right pictures.
                // At a total of 4 a shipped group therefore needs four of them, one more than the
                // assertion above demands.
                EXPECT_EQ(same.shown.size(), static_cast<size_t>(total));
                EXPECT_TRUE(Carries(pick, same.shown));
                EXPECT_TRUE(NoneTwice(same.shown));
                EXPECT_FALSE(same.odd);
                const AllOrOne other = DrawAllOrOne(pick, total, false);
                // odd is an optional that is dereferenced below, so its absence must end the test
                // first.
                ASSERT_TRUE(other.odd);
                EXPECT_EQ(other.shown.size(), static_cast<size_t>(total));
                EXPECT_TRUE(NoneTwice(other.shown));
                // With three pictures and odd at 1, pictures 0 and 2 must carry the pattern and
                // picture 1 must not. One comparison covers both the index and the rest.
                for (size_t i = 0; i < other.shown.size(); ++i) EXPECT_EQ(pick.IsRight(*other.shown[i]), i != *other.odd);
                // Not being right is too weak, since an excluded pattern is not right either. The
                // odd picture has to come from the wrong list, where excluded ones are left out.
                EXPECT_EQ(std::count(pick.wrong.begin(), pick.wrong.end(), other.shown[*other.odd]), 1) << "the odd one is an admissible wrong picture";

                const TwoSets sets = DrawTwoSets(pick, total);
                EXPECT_EQ(sets.gathered.size(), static_cast<size_t>(total));
                EXPECT_TRUE(Carries(pick, sets.gathered));
                EXPECT_TRUE(NoneTwice(sets.gathered));
                std::set<std::string> mixedPatterns;
                for (const PatternSpriteMaster* p : sets.mixed) {
                    // insert reports false for a pattern id already seen, so this finds two
                    // different pictures that share a pattern, which a check for repeated rows
                    // would miss.
                    EXPECT_TRUE(mixedPatterns.insert(p->PatternId()).second) << "pattern " << p->PatternId() << " twice in the mixed panel";
                    EXPECT_EQ(std::find(excluded.begin(), excluded.end(), p->PatternId()), excluded.end()) << p->SpriteFileName();
                    EXPECT_EQ(p->GroupId(), group);
                }
                EXPECT_EQ(sets.mixed.size(), static_cast<size_t>(total));
                // A picture of the asked pattern may stand in the mixed panel. As its patterns all
                // differ and it holds at least two pictures, at most one can be of that pattern
                // and the panel cannot be a second right answer.
                EXPECT_FALSE(Carries(pick, sets.mixed)) << "the mixed panel never gathers the pattern";

                const SamplesAndCards board = DrawSamplesAndCards(pick, total);
                ASSERT_EQ(board.samples.size(), 2u);
                EXPECT_TRUE(Carries(pick, board.samples));
                EXPECT_NE(board.samples[0], board.samples[1]);
                ASSERT_NE(board.right, nullptr);
                EXPECT_TRUE(pick.IsRight(*board.right));
                // If the right card were also a sample, the child could match the picture itself
                // instead of its pattern.
                EXPECT_EQ(std::count(board.samples.begin(), board.samples.end(), board.right), 0) << "the right card is not a sample";
                EXPECT_EQ(board.cards.size(), static_cast<size_t>(total));
                EXPECT_TRUE(NoneTwice(board.cards));
                // A card with the pattern that is not board.right fails here, so a sample that
                // slipped in among the cards is caught too.
                for (const PatternSpriteMaster* card : board.cards)
                    EXPECT_EQ(pick.IsRight(*card), card == board.right) << "one card with the pattern";
            }
        }
    }
    // A thing with fewer pictures than drawn: the shorter board, not an error.
    Pick few = Split(PatternSpritePatternMasterTable::All().front(), PatternSpritePatternMasterTable::All().front().PatternSpriteGroupIds().front());
    // Only the right pictures are cut to one; the wrong ones stay as split. The shortage is thus
    // on the side of the pattern.
    few.right.resize(1);
    EXPECT_EQ(DrawAllOrOne(few, 4, true).shown.size(), 1u);
    // Four pictures would be three right and one odd. With a single right picture the draw gives
    // that one and the odd one, hence 2.
    EXPECT_EQ(DrawAllOrOne(few, 4, false).shown.size(), 2u);
    EXPECT_EQ(DrawTwoSets(few, 4).gathered.size(), 1u);
}

// Where each picture node stands now, to tell which of them hop or shake.
std::vector<std::pair<glm::vec3, glm::vec3>> Poses(const std::vector<SpriteButtonWithCheckmark*>& pictures) {
    std::vector<std::pair<glm::vec3, glm::vec3>> out;
    // The poses keep the order of the pictures, so entry i before and after a press belongs to the
    // same picture. Position shows a hop and rotation a shake.
    for (SpriteButtonWithCheckmark* p : pictures) out.emplace_back(p->GetNode()->LocalPosition(), p->GetNode()->LocalEulerAngles());
    return out;
}

// Which pictures move in the first frames after a press of node.
std::vector<bool> MovedAfterPress(AdditionCoreTest::Board& b, Platform::Node* node, const std::vector<SpriteButtonWithCheckmark*>& pictures) {
    // The resting poses must be taken before the tap; taken after it they could already hold part
    // of the movement.
    const auto rest = Poses(pictures);
    Platform::UITestInput::Tap(node);
    b.engine.Step(8);
    const auto now = Poses(pictures);
    std::vector<bool> moved;
    // The comparison is exact: the smallest change of position or angle counts as movement, so the
    // pictures must be at rest when the helper is called.
    for (size_t i = 0; i < now.size(); ++i) moved.push_back(now[i] != rest[i]);
    // Runs on until taps are no longer blocked, so that a caller's next tap does not fall into the
    // block left by this press.
    b.engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 3'000);
    return moved;
}

TEST(SamePatternScreen, AllWithThePatternOnTheFirstTaskTheDifferentButtonShakesEveryPictureAndTheSameButtonAnswers) {
    const TestSupport::ShippedWorkRow shipped("select_pattern_8");
    AdditionCoreTest::Board b;
    auto* work = SetUpTask<SelectPattern8::SelectPattern8Controller>(b, shipped, 1);
    ASSERT_NE(work, nullptr);
    // The first task must be one where all pictures carry the pattern, which makes the different
    // button the wrong one in this test.
    EXPECT_FALSE(work->Shown().odd);
    EXPECT_TRUE(Carries(work->Drawn(), work->Shown().shown));
    ASSERT_EQ(work->Pictures().size(), work->Shown().shown.size());
    const WorkTitle expected = shipped.Title(TitleValues(work->Drawn()));
    EXPECT_EQ(b.host.title.text, expected.text);
    EXPECT_EQ(b.host.title.voiceFileNames, expected.voices);

    const std::vector<bool> shaken = MovedAfterPress(b, b.root->Find("Answers/Different"), work->Pictures());
    // With no odd picture to point at, the miss is shown on all of them, so the expected list is
    // true throughout.
    EXPECT_EQ(shaken, std::vector<bool>(work->Pictures().size(), true));
    EXPECT_EQ(b.host.answers, std::vector<bool>{false});
    b.Tap(b.root->Find("Answers/Same"));
    b.Seconds(1.2f);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    EXPECT_FALSE(b.root->Find("Answers/Same/Checkmark")->ActiveInHierarchy()) << "no checkmark on this work";
}

TEST(SamePatternScreen, OnePictureWithoutThePatternTheDifferentButtonHopsThatPictureAlone) {
    const TestSupport::ShippedWorkRow shipped("select_pattern_8");
    // Tasks other than the first draw alike or not at random: play until one shows an odd picture.
    for (int attempt = 0; attempt < 40; ++attempt) {
        // Board and work are new in each attempt, since the draw happens in the set-up and a
        // finished or skipped task cannot be drawn again in place.
        AdditionCoreTest::Board b;
        auto* work = SetUpTask<SelectPattern8::SelectPattern8Controller>(b, shipped, 7);
        ASSERT_NE(work, nullptr);
        if (!work->Shown().odd) continue;
        const size_t odd = *work->Shown().odd;
        std::vector<bool> expected(work->Pictures().size(), false);
        // For four pictures with the odd one at 2 the expected movement is {false, false, true,
        // false}. A hop of the neighbours would give the list a second true.
        expected[odd] = true;
        EXPECT_EQ(MovedAfterPress(b, b.root->Find("Answers/Different"), work->Pictures()), expected);
        b.Seconds(1.2f);
        EXPECT_EQ(b.host.answers, std::vector<bool>{true});
        // The first attempt with an odd picture decides the test. The failure after the loop is
        // reached only when none of the attempts drew one.
        return;
    }
    FAIL() << "forty tasks without an odd picture";
}

TEST(SamePatternScreen, OfTheTwoPanelsOneGathersThePatternAndOnlyItAnswers) {
    const TestSupport::ShippedWorkRow shipped("select_pattern_9");
    for (const int taskId : {1, 33, 50}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board b;
        auto* work = SetUpTask<SelectPattern9::SelectPattern9Controller>(b, shipped, taskId);
        ASSERT_NE(work, nullptr);
        ASSERT_EQ(work->Panels().size(), 2u);
        const SelectPattern9::SpritePanel* gathered = work->GatheredPanel();
        ASSERT_NE(gathered, nullptr);
        EXPECT_TRUE(Carries(work->Drawn(), work->Shown().gathered));
        EXPECT_EQ(gathered->SpriteButtons().size(), work->Shown().gathered.size());
        // There are two panels, asserted above, so the one that is not gathered sits at the other
        // index.
        SelectPattern9::SpritePanel* mixed = work->Panels()[work->Panels()[0] == gathered ? 1 : 0];
        EXPECT_EQ(mixed->SpriteButtons().size(), work->Shown().mixed.size());
        const WorkTitle expected = shipped.Title(TitleValues(work->Drawn()));
        EXPECT_EQ(b.host.title.text, expected.text);
        EXPECT_EQ(b.host.title.voiceFileNames, expected.voices);

        // The mixed panel is tapped first on purpose: the miss must be recorded and still leave
        // the gathered panel able to answer.
        b.Tap(mixed->GetNode());
        EXPECT_EQ(b.host.answers, std::vector<bool>{false});
        b.Tap(gathered->GetNode());
        b.Seconds(1.2f);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    }
}

TEST(SamePatternScreen, TheTwoSamplesShowThePatternOfTheOneRightCardAndTheHandOnlyOnTheSixthTaskOfEachFifty) {
    const TestSupport::ShippedWorkRow shipped("select_pattern_10");
    for (const int taskId : {1, 6, 46}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board b;
        auto* work = SetUpTask<SelectPattern10::SelectPattern10Controller>(b, shipped, taskId);
        ASSERT_NE(work, nullptr);
        const SamplesAndCards& shown = work->Shown();
        ASSERT_EQ(work->Samples().size(), 2u);
        // Samples are compared by the name of the sprite on the node, so the check reaches what is
        // drawn and not only the controller's draw.
        for (size_t i = 0; i < 2; ++i)
            EXPECT_EQ(work->Samples()[i]->sprite()->Name(), shown.samples[i]->SpriteFileName()) << "sample " << i;
        EXPECT_EQ(work->Cards().size(), shown.cards.size());
        // Counts over all cards, so none and two right ones both fail.
        EXPECT_EQ(std::count_if(shown.cards.begin(), shown.cards.end(), [&](const PatternSpriteMaster* p) { return work->Drawn().IsRight(*p); }), 1);
        // This title is filled with a single value, NameValue, where the other works pass
        // TitleValues.
        const WorkTitle expected = shipped.Title({NameValue(work->Drawn())});
        EXPECT_EQ(b.host.title.text, expected.text);
        EXPECT_EQ(b.host.title.voiceFileNames, expected.voices);
        EXPECT_NE(b.host.title.text.find(work->Drawn().group->Name() + "を"), std::string::npos) << b.host.title.text;
        b.engine.Step(60);
        // Tasks 1 and 46 must stay without the hand; 46 rules out a hint on the sixth task of each
        // ten.
        EXPECT_EQ(work->m_dragTutorial->IsPlaying(), taskId == 6);
    }
}

}  // namespace
}  // namespace MyProject::SamePattern
