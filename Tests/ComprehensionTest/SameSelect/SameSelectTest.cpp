/*
 * Checks the same-object choice family from its rows up to its result cells. The row tests feed
 * Validate hand-made and shipped tables; the level tests build each shipped template as a Screen,
 * read the question its controller holds and tap a choice through the helpers shared with the
 * other same-or-different tests. The draw tests leave the screens out and sample many questions
 * from small made-up patterns. Sameness is judged by picture pointer, while belonging to a pattern
 * is judged by picture id.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <span>
#include <set>
#include <string>
#include <vector>

#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Master/Partial/Interface/IHasComprehensionTestId.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "ComprehensionTest/Pattern/3.Chie/SameSelect/Scripts/Common/SameSelectRows.h"
#include "ComprehensionTest/Pattern/3.Chie/SameSelect/Scripts/SetupData/SameSelectSetupData.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"
#include "Tests/ComprehensionTest/SameOrDifferent/SameOrDifferentDraws.h"
#include "Tests/ComprehensionTest/SameOrDifferent/SameOrDifferentFinder.h"
#include "Tests/ComprehensionTest/SameOrDifferent/SameOrDifferentScreen.h"

namespace MyProject {
namespace {

using namespace SameSelect;
using R = ComprehensionTestAnswerResultType;
using SameOrDifferent::Picture;
using SameOrDifferentTest::Screen;

constexpr const char* kLevels = "Master/comprehension_test_same_select_level";
constexpr const char* kPatterns = "Master/comprehension_test_same_select_1_pattern";

// A null picture or one that is no PatternSpriteMaster gives -1, so ofOnePattern below fails for
// it unless a pattern row lists -1.
int IdOf(Picture picture) {
    const auto* row = dynamic_cast<const PatternSpriteMaster*>(picture);
    return row ? row->PatternSpriteId() : -1;
}

TEST(SameSelectRows, TheLoadCheckRefusesARowAQuestionCouldNotShow) {
    std::vector<PatternSpriteMaster> pictures;
    // Only picture ids 1 to 4 have a row, which makes 7 in the last case and 8 in the PicturesOf
    // call unknown ids.
    for (int i = 1; i <= 4; ++i) pictures.emplace_back(i, 1, "stripe", false, "s", "");
    struct Case {
        std::vector<int> levelPatterns;
        std::vector<int> pictureIds;  // of pattern 1
        std::string fault;            // empty: accepted
    };
    // Each refused case breaks a single rule, so the message can be compared in full and does not
    // depend on the order in which Validate makes its checks.
    const Case cases[] = {
        {{1}, {1, 2, 3}, ""},
        {{}, {1, 2}, "levels row same_select_1: lists no pattern"},
        {{1, 9}, {1, 2}, "levels row same_select_1: pattern 9 has no row in patterns"},
        {{1}, {1}, "patterns row 1: fewer than two pictures"},
        {{1}, {1, 2, 1}, "patterns row 1: picture 1 listed twice"},
        {{1}, {1, 7}, "patterns row 1: picture 7 has no picture row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        std::vector<std::string> ids;
        // A level row takes its pattern ids as strings, whereas a pattern row takes its picture
        // ids as numbers.
        for (const int id : c.levelPatterns) ids.push_back(std::to_string(id));
        const std::vector<ComprehensionTestLevelMaster> levels{{"same_select_1", ids}};
        const std::vector<ComprehensionTestSameSelect1PatternMaster> patterns{{1, c.pictureIds}};
        if (c.fault.empty()) {
            EXPECT_NO_THROW(Validate(levels, "levels", patterns, "patterns", pictures));
            continue;
        }
        // The catch is written out because the message matters as well as the type. An exception
        // of another type is not caught here and fails the test through the framework.
        try {
            Validate(levels, "levels", patterns, "patterns", pictures);
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_EQ(std::string(e.what()), c.fault);
        }
    }
    // A pattern's pictures keep the listed order; an id without a row stays a hole for the check to name.
    const std::vector<const PatternSpriteMaster*> found = PicturesOf({1, {3, 1, 8}}, pictures);
    // The size must hold before the elements are read. Picture id i lies at pictures[i - 1], so
    // the ids 3, 1, 8 give element 2, element 0 and a null.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], &pictures[2]);
    EXPECT_EQ(found[1], &pictures[0]);
    EXPECT_EQ(found[2], nullptr);
}

TEST(SameSelectRows, TheShippedRowsPassTheLoadCheckAndEveryVoiceALevelPlaysIsSpoken) {
    ComprehensionTestSupport::Board board;
    const auto levels = ComprehensionTestLevelMaster::LoadTableObject(kLevels);
    const auto patterns = ComprehensionTestSameSelect1PatternMaster::LoadTableObject(kPatterns);
    ASSERT_TRUE(levels && patterns);
    // The table paths are also the names Validate puts in front of a fault, so a refusal here
    // tells which shipped table holds the bad row.
    ASSERT_NO_THROW(Validate(levels->All(), kLevels, patterns->All(), kPatterns, PatternSpriteMasterTable::All()));
    // The set counts distinct ids: a level that lists one pattern five times would count as one
    // and fail.
    for (int n = 1; n <= 5; ++n) {
        const auto* row = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelMaster>(levels->All()),
                                                                                            "same_select_" + std::to_string(n));
        ASSERT_NE(row, nullptr) << n;
        // Five questions a level, none showing a pattern seen before in the test.
        EXPECT_GE(std::set<int>(row->PatternIds().begin(), row->PatternIds().end()).size(), 5u) << n;
    }
    // Title voice numbers of levels 1 to 5 in level order; 74 is looked for as 074 in the file
    // name. The length of the list also sets how many levels are checked.
    SameOrDifferentTest::ExpectShippedLevels("same_select", "SameSelect", {74, 73, 75, 76, 87});
}

// Every level on its shipped template: its pictures come from one pattern row, and "same" means the very
// same picture; a right and a wrong tap are reported as such.
TEST(SameSelectLevels, EachLevelSetsPicturesOfOnePatternAgainstEachOtherAndReportsTheTap) {
    const auto patterns = ComprehensionTestSameSelect1PatternMaster::LoadTableObject(kPatterns);
    ASSERT_NE(patterns, nullptr);
    // Repeated pictures are first reduced to their ids, then one single row must list each id
    // exactly once. Shown ids 3, 3, 5 need a row with both 3 and 5; finding 3 in one row and 5 in
    // another is not enough.
    auto ofOnePattern = [&](const std::vector<Picture>& shown) {
        std::set<int> ids;
        for (Picture p : shown) ids.insert(IdOf(p));
        return std::any_of(patterns->All().begin(), patterns->All().end(), [&](const auto& row) {
            return std::all_of(ids.begin(), ids.end(), [&](int id) { return std::count(row.PatternSpriteIds().begin(), row.PatternSpriteIds().end(), id) == 1; });
        });
    };
    auto distinct = [](const std::vector<Picture>& shown) { return std::set<Picture>(shown.begin(), shown.end()).size(); };
    // Buttons expected on levels 1 to 5, read at n - 1; the third level is the one with three.
    const size_t choiceCounts[] = {2, 2, 3, 2, 2};
    for (int n = 1; n <= 5; ++n) {
        // Draws 0, 2 and 4 tap the right choice and 1, 3 and 5 a wrong one. Each draw builds its
        // own screen, so exactly one answer is expected per screen.
        for (int draw = 0; draw < 6; ++draw) {
            const bool right = draw % 2 == 0;
            SCOPED_TRACE("level " + std::to_string(n) + " draw " + std::to_string(draw));
            Screen screen("SameSelectController" + std::to_string(n));
            ASSERT_TRUE(screen.ready);
            EXPECT_FALSE(screen.board.host.titleText.empty());
            int correct = -1;
            if (n == 5) {
                const SameOrDifferent::SetupData5* q = screen.Question5();
                ASSERT_NE(q, nullptr);
                const auto& one = q->m_choiceSpriteMastersArray.at(static_cast<size_t>(q->m_correctIndex));
                // There are two groups, so 1 - index is the other one: right index 0 makes group 1
                // the mixed one.
                const auto& mixed = q->m_choiceSpriteMastersArray.at(static_cast<size_t>(1 - q->m_correctIndex));
                EXPECT_EQ(distinct(one), 1u);
                EXPECT_EQ(distinct(mixed), 2u);
                // With two distinct pictures in the mixed group, this asks that the uniform
                // group's picture fills two of its places, as in a a a against a b a.
                EXPECT_EQ(std::count(mixed.begin(), mixed.end(), one[0]), 2);
                std::vector<Picture> all(one.begin(), one.end());
                all.insert(all.end(), mixed.begin(), mixed.end());
                // Both groups go into one list because they must come from the same pattern, not
                // merely each from some pattern.
                EXPECT_TRUE(ofOnePattern(all));
                correct = q->m_correctIndex;
            } else {
                const SameOrDifferent::SetupData1* q = screen.Question1();
                ASSERT_NE(q, nullptr);
                const auto& shown = q->m_choiceSpriteMasters;
                EXPECT_TRUE(ofOnePattern(shown));
                if (n == 1 || n == 4) {
                    // On these levels index 0 answers "same". Comparing the two truth values
                    // checks both directions: equal pictures with index 1 fail just as different
                    // ones with index 0 do.
                    EXPECT_EQ(distinct(shown) == 1, q->m_correctIndex == 0);
                }
                if (n == 4 && q->m_correctIndex == 1) {
                    // The largest count is taken as the main picture's: a a b a gives 3, while a a
                    // b b would give 2 and fail.
                    long most = 0;
                    for (Picture p : shown) most = std::max<long>(most, std::count(shown.begin(), shown.end(), p));
                    EXPECT_EQ(most, 3) << "three of the main picture and one other";
                }
                if (n == 2) {
                    EXPECT_EQ(q->m_sampleSpriteMaster, shown.at(static_cast<size_t>(q->m_correctIndex))) << "the sample is the right button's very picture";
                    EXPECT_NE(q->m_sampleSpriteMaster, shown.at(static_cast<size_t>(1 - q->m_correctIndex)));
                }
                if (n == 3) {
                    EXPECT_EQ(distinct(shown), 2u);
                    // The right button is the odd one out: among a a b it is b, counted once. An
                    // index that pointed at an a would count 2.
                    EXPECT_EQ(std::count(shown.begin(), shown.end(), shown.at(static_cast<size_t>(q->m_correctIndex))), 1);
                }
                correct = q->m_correctIndex;
            }
            const std::vector<Platform::Node*> choices = SameOrDifferentFinders::Choices(screen.root);
            // The count must hold before a button is picked by index below, and it ends the whole
            // test when it does not.
            ASSERT_EQ(choices.size(), choiceCounts[n - 1]);
            // A fatal check inside a helper returns only from that helper, so the lines after this
            // call still run.
            SameOrDifferentTest::ExpectForcedResults(screen, correct, choices.size());
            // The wrong tap is choice 0, or choice 1 when 0 is the right one, which works because
            // each level shows at least two.
            const int tapped = SameOrDifferentTest::ChoiceToTap(correct, right);
            SameOrDifferentTest::Tap(choices[static_cast<size_t>(tapped)]);
            SameOrDifferentTest::ExpectReported(screen, tapped, right);
        }
    }
}

// Levels 1 to 3 pick plainly at random from the pattern's pictures (level 1: two independent draws, so
// "same" one time in n); levels 4 and 5 repeat the picker's main picture against the list's first other.
TEST(SameSelectDraws, EachLevelDrawsFromThePatternsPicturesByItsOwnRule) {
    ComprehensionTestSupport::Board board;
    std::vector<PatternSpriteMaster> rows;
    rows.reserve(4);
    for (int i = 1; i <= 4; ++i) rows.emplace_back(100 + i, 1, "stripe", false, "s", "");
    // Two pictures are the fewest the load check accepts, so every level is drawn once from that
    // smallest pattern and once from a larger one.
    const struct {
        int level;
        size_t pictures;
    } cases[] = {{1, 2}, {1, 4}, {2, 2}, {2, 4}, {3, 2}, {3, 4}, {4, 2}, {4, 4}, {5, 2}, {5, 3}};
    for (const auto& c : cases) {
        const std::string name = "SameSelectDraws level " + std::to_string(c.level) + " of " + std::to_string(c.pictures);
        SCOPED_TRACE(name);
        std::vector<const PatternSpriteMaster*> pattern;
        // The pattern keeps pointers into rows, so rows must not grow or go away while questions
        // are drawn from it.
        for (size_t i = 0; i < c.pictures; ++i) pattern.push_back(&rows[i]);
        const auto draws = SameOrDifferentTest::DrawMany(c.level, [&] { return PictureListOf(pattern); }, 2000, name);
        SameOrDifferentTest::ExpectLevelRules(c.level, draws, std::vector<Picture>(pattern.begin(), pattern.end()));
    }
}

// The main picture comes from the run's picker: it never repeats from one question to the next, and every
// picture of the pattern gets its turn (plain random picks would repeat one question in four here).
TEST(SameSelectDraws, TheMainPictureOfLevelsFourAndFiveComesFromTheRunsPicker) {
    ComprehensionTestSupport::Board board;
    std::vector<PatternSpriteMaster> rows;
    rows.reserve(4);
    for (int i = 1; i <= 4; ++i) rows.emplace_back(200 + i, 1, "dot", false, "d", "");
    const std::vector<const PatternSpriteMaster*> pattern{&rows[0], &rows[1], &rows[2], &rows[3]};
    for (const int level : {4, 5}) {
        SCOPED_TRACE(level);
        const auto draws = SameOrDifferentTest::DrawMany(level, [&] { return PictureListOf(pattern); }, 400, "SameSelectDraws picker " + std::to_string(level));
        // Counts how often each picture was the main one. The 400 questions over 4 pictures
        // average 100 turns each, which leaves the floor of 50 well below an even share.
        std::map<Picture, int> turns;
        for (size_t i = 0; i < draws.size(); ++i) {
            ASSERT_EQ(draws[i].mains.size(), 1u);
            ++turns[draws[i].mains[0]];
            // The first question has no predecessor to compare with.
            if (i > 0) {
                EXPECT_NE(draws[i].mains[0], draws[i - 1].mains[0]) << "question " << i;
            }
        }
        EXPECT_EQ(turns.size(), 4u);
        for (const auto& [picture, times] : turns) EXPECT_GE(times, 50);
    }
}

// The cells show the question's pictures and the answer as the child gave it; a cell given a result of the
// other record type is the cast error.
TEST(SameSelectResultCells, TheCellsShowThePicturesAndTheAnswerGiven) {
    ComprehensionTestSupport::Board board;
    const auto& all = PatternSpriteMasterTable::All();
    ASSERT_GE(all.size(), 3u);
    const Picture a = &all[0];
    const Picture b = &all[1];
    const ComprehensionTestWorkPatternStatus status("same_select_1", WorkType::CHIE, 1, false);
    // The right index here is 1 but the result given to the cell is choice 0, so the text expected
    // below can only pass if the cell shows the given answer and not the right one.
    const SetupData1 two(1, nullptr, {a, b}, nullptr);
    const SetupData1 sample(0, a, {a, b}, nullptr);
    ComprehensionTestSupport::CellScreen screen;
    Platform::Node* cell1 = screen.Cell("SameSelectResultCell1", ChoiceIndexResultDataCreator::Create(status, false, two, 0));
    ASSERT_NE(cell1, nullptr);
    EXPECT_EQ(cell1->Find("Choice")->GetComponent<Platform::Text>()->text(), "おなじ");
    // Level 2 shows the sample and the picture chosen, here the wrong one.
    Platform::Node* cell2 = screen.Cell("SameSelectResultCell2", ChoiceIndexResultDataCreator::Create(status, false, sample, 1));
    ASSERT_NE(cell2, nullptr);
    EXPECT_NE(cell2->Find("Sample")->GetComponent<Platform::UI::Image>()->sprite(), nullptr);
    EXPECT_NE(cell2->Find("Chosen")->GetComponent<Platform::UI::Image>()->sprite(), nullptr);
    // Both sprites are checked for null first. The sample is a and the chosen index 1 is b, so the
    // two images must differ.
    EXPECT_NE(cell2->Find("Sample")->GetComponent<Platform::UI::Image>()->sprite(), cell2->Find("Chosen")->GetComponent<Platform::UI::Image>()->sprite());
    // A group question, while the cell of level 1 reads the record type of the other levels.
    const SetupData5 five(0, {{a, a, a}, {a, b, a}}, {nullptr, nullptr});
    EXPECT_THROW(screen.Cell("SameSelectResultCell1", ChoiceIndexResultDataCreator::Create(status, true, five, 0)), std::exception);
}

}  // namespace
}  // namespace MyProject
