/*
 * Runs the shipped fruit-select rows through loading, question drawing, review, level screens,
 * result cells and dialogs. PoolOf turns a level row into the pictures a question may draw from,
 * and most checks compare the creator's or the validator's result with that pool. Pictures are
 * compared by pointer, so two of them match when they are the same catalogue entry. The review and
 * screen tests hand their work to PictureChoiceTesting, while the others make a Board first and
 * read the tables themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "ComprehensionTest/Common/PictureChoice/PictureChoiceResult.h"
#include "ComprehensionTest/Pattern/3.Chie/FruitSelect/Scripts/SetupDataCreator/FruitSelectSetupDataCreator.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/Text.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Tests/ComprehensionTest/PictureChoice/PictureChoiceTesting.h"
#include "Tests/ComprehensionTest/Support/ChoiceLevelTesting.h"

namespace MyProject {
namespace {

using namespace FruitSelect;
using L = ComprehensionTestLevelChoiceCountMaster;
using ComprehensionTestSupport::Board;
using ComprehensionTestSupport::CellScreen;
using ComprehensionTestSupport::IsSpoken;
using ComprehensionTestSupport::LevelWithTemplate;

constexpr const char* kLevels = "Master/comprehension_test_fruit_select_level";
// Levels are named here by question template; LevelWithTemplate turns a name into the level's id
// wherever a row is needed.
const std::vector<std::string> kTemplates{"FruitSelectController1", "FruitSelectController2", "FruitSelectController5"};

// Counts characters, not bytes: a kana takes three bytes in UTF-8, so name.size() would make a
// three-character name look nine long.
size_t Length(const std::string& name) { return Sorvel::StringExtensionMethods::SplitByOneCharacter(name).size(); }

// Expects a template that has a level and a level that has a row. The result refers into levels,
// so the table must outlive it.
const L& LevelRow(const LevelTable& levels, const std::string& templateName) {
    const std::string id = LevelWithTemplate(templateName)->ComprehensionTestId();
    return *std::find_if(levels.begin(), levels.end(), [&](const L& row) { return row.ComprehensionTestId() == id; });
}

// A catalogue picture whose name is as long as asked or longer (or shorter, with shorter).
const CommonSpriteMaster* Named(bool longName) {
    // Comparing the two bools serves both cases: a name of exactly kNameLimit characters already
    // counts as long, one of kNameLimit - 1 as short. Pictures without a voice file are passed
    // over, so the long and the short pick differ in length and not in having a voice.
    for (const CommonSpriteMaster* item : CommonSpriteMasterTable::DistinctAll())
        if ((Length(item->Name()) >= kNameLimit) == longName && !item->VoiceFileName().empty()) return item;
    // Null when the catalogue holds no such picture; callers assert before using it.
    return nullptr;
}

// --- rows -------------------------------------------------------------------------------------------------

TEST(FruitSelectRows, TheShippedRowsPassTheLoadCheckAndEveryThingATestCanAskIsSpoken) {
    Board board;
    std::shared_ptr<const LevelTable> levels;
    // Assigned inside the macro, so a load that throws ends the test here while the table stays in
    // scope for the loop below.
    ASSERT_NO_THROW(levels = LoadLevels(kLevels));
    std::vector<std::string> levelIds;
    for (const std::string& name : kTemplates) {
        SCOPED_TRACE(name);
        const ComprehensionTestMaster* level = LevelWithTemplate(name);
        // Has to come before LevelRow, which looks up the same level and dereferences it.
        ASSERT_NE(level, nullptr);
        levelIds.push_back(level->ComprehensionTestId());
        const Items pool = PoolOf(LevelRow(*levels, name));
        // Five questions ask five different things.
        EXPECT_GE(pool.size(), 5u);
        // A pool member can become the asked thing, so one missing recording is enough to fail,
        // with the picture's name in the message.
        for (const CommonSpriteMaster* item : pool) {
            EXPECT_TRUE(IsSpoken(item->VoiceFileName())) << item->Name();
        }
        EXPECT_TRUE(PictureChoiceTesting::IsLevelRow(name)) << "every level is a row (its title voices: ShippedLevelRows)";
    }
    // Called after the loop because the check is about the levels together and needs the full list
    // of ids.
    ChoiceLevelTesting::ExpectOneFolderHolds(levelIds);
}

TEST(FruitSelectRows, ThePoolLeavesOutNamesTooLongForAButtonAndTheLoadCheckRefusesABrokenRow) {
    Board board;
    const CommonSpriteMaster* longer = Named(true);
    const CommonSpriteMaster* shorter = Named(false);
    ASSERT_NE(longer, nullptr);
    ASSERT_NE(shorter, nullptr);
    const std::string level = LevelWithTemplate("FruitSelectController1")->ComprehensionTestId();
    // One name at or over the limit and one under it: the pool must shrink from two ids to the
    // short one.
    const Items pool = PoolOf(L(level, 2, {longer->CommonSpriteId(), shorter->CommonSpriteId()}));
    EXPECT_EQ(pool, Items{shorter}) << longer->Name() << " has " << Length(longer->Name()) << " characters";
    // Six characters still fit.
    for (const CommonSpriteMaster* item : CommonSpriteMasterTable::DistinctAll())
        if (Length(item->Name()) == kNameLimit - 1) {
            // The boundary from the other side: a name one character under the limit keeps its
            // place. The first such picture is enough.
            EXPECT_EQ(PoolOf(L(level, 2, {item->CommonSpriteId()})).size(), 1u) << item->Name();
            break;
        }

    // The loaded table is held only by a temporary here, so the ids are stored in a vector of
    // their own before the statement ends.
    const std::vector<std::string> shipped = LevelRow(*LoadLevels(kLevels), "FruitSelectController1").PatternIdsString();
    // An expected refusal: the message must open with row_name and contain fault somewhere after
    // it.
    struct Case {
        const char* what;
        L row;
        std::string row_name, fault;
    };
    // Each row breaks one rule. The last two both end with a single usable thing, once because the
    // long name drops out and once because a repeated id counts once; two choices would then have
    // no wrong one.
    const Case cases[] = {
        {"no choice", L(level, 0, shipped), level, "is no choice"},
        {"a level the catalogue lacks", L("fruit_select_9", 2, shipped), "fruit_select_9", "no catalogue row"},
        {"an id that names no picture", L(level, 2, {shipped[0], "no_such_picture"}), level, "picture no_such_picture is not in"},
        {"only long names beside one", L(level, 2, {longer->CommonSpriteId(), shorter->CommonSpriteId()}), level, "1 things with names that fit leave no wrong choice"},
        {"one thing twice", L(level, 2, {shorter->CommonSpriteId(), shorter->CommonSpriteId()}), level, "1 things with names that fit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // The second argument is the table's name as the message gives it, hence the prefix
            // "levels row " below.
            Validate(LevelTable(std::vector<L>{c.row}), "levels");
            // Reached only if Validate returns. An exception of another type passes the handler
            // below and fails the test too.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // rfind with position 0 can match at the start alone, so a result of 0 means the
            // message begins with this text.
            EXPECT_EQ(message.rfind("levels row " + c.row_name + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    // More choices than things to show is no fault: the question shows fewer choices.
    EXPECT_NO_THROW(Validate(LevelTable(std::vector<L>{L(level, static_cast<int>(shipped.size()) + 1, shipped)}), "levels"));
    EXPECT_NO_THROW(Validate(LevelTable(std::vector<L>{L(level, 1, shipped)}), "levels")) << "one choice: the asked thing alone";
}

// --- question picker --------------------------------------------------------------------------------------

TEST(FruitSelectCreator, ChoicesAreDifferentThingsTheRightOneAnywhereAndOnlyItCarriesItsOwnNameAtLevel5) {
    Board board;
    const auto levels = LoadLevels(kLevels);
    // The creator is a component and needs a node to live on. One creator serves all the
    // templates, so whatever it remembers carries over from level to level.
    Platform::Node* node = Platform::Node::Create("Creator");
    auto* creator = node->AddComponent<SetupDataCreator1>();
    for (const std::string& name : kTemplates) {
        SCOPED_TRACE(name);
        const L& row = LevelRow(*levels, name);
        const Items pool = PoolOf(row);
        // One counter per button place, raised whenever the right choice stands there.
        std::vector<int> rightAt(static_cast<size_t>(row.ChoiceCount()), 0);
        std::set<const CommonSpriteMaster*> asked;
        // The question number runs 1 to 5 twelve times over: k = 4 gives 5 and k = 5 gives 1
        // again.
        for (int k = 0; k < 60; ++k) {
            const SetupData1 q = creator->Create1(board.Question(row.ComprehensionTestId(), k % 5 + 1));
            // A row may ask for more choices than its pool holds and then shows fewer, so this
            // also holds the shipped rows to having enough things.
            ASSERT_EQ(static_cast<int>(q.m_choicePatternMasters.size()), row.ChoiceCount());
            // Choices and labels are parallel lists; the loop below indexes both with i.
            ASSERT_EQ(q.m_pairPatternMasters.size(), q.m_choicePatternMasters.size());
            // at() throws on an index outside the choices, including a negative one, which turns
            // into a huge size_t.
            EXPECT_EQ(q.m_choicePatternMasters.at(static_cast<size_t>(q.m_correctIndex)), q.m_correctPatternMaster);
            // Two catalogue entries may share a group, so distinct pointers would not prove
            // distinct things. The number of groups must equal the number of choices.
            std::set<std::string> groups;
            for (size_t i = 0; i < q.m_choicePatternMasters.size(); ++i) {
                const CommonSpriteMaster* choice = q.m_choicePatternMasters[i];
                EXPECT_NE(std::find(pool.begin(), pool.end(), choice), pool.end()) << choice->Name() << " is not in the level's pool";
                groups.insert(choice->CommonSpriteGroupId());
                const CommonSpriteMaster* label = q.m_pairPatternMasters[i];
                EXPECT_NE(std::find(pool.begin(), pool.end(), label), pool.end());
                // Checks both directions: the right button must carry its own name and a wrong one
                // must not. With the right choice at 0 and choices A and B, the labels A and C
                // pass, while A and B fail.
                EXPECT_EQ(label == choice, static_cast<int>(i) == q.m_correctIndex) << "only the right button carries its own name";
            }
            EXPECT_EQ(groups.size(), q.m_choicePatternMasters.size()) << "one thing twice";
            ++rightAt[static_cast<size_t>(q.m_correctIndex)];
            asked.insert(q.m_correctPatternMaster);
        }
        // Sixty draws make a miss by chance unlikely: with four evenly used places, a given one
        // would stay empty about 3 times in 100 million.
        for (size_t i = 0; i < rightAt.size(); ++i) EXPECT_GT(rightAt[i], 0) << "the right choice never stands at " << i;
        // Needs at least fifteen different pictures among the sixty draws, so the pool itself must
        // be that large.
        EXPECT_GE(asked.size(), 15u) << "the level asks across its pool";
    }
}

// One template stands for the family, since the same creator class draws the questions of the
// other levels too.
TEST(FruitSelectCreator, AReviewRebuildsTheVeryQuestion) {
    PictureChoiceTesting::ExpectReviewRebuildsTheVeryQuestion<SetupDataCreator1>("FruitSelectController5");
}

// --- level screens ----------------------------------------------------------------------------------------

TEST(FruitSelectLevels, OneTapAnswersAfterItsWaitOnlyTheRightChoiceIsRightAndTheTitleIsTheRows) {
    PictureChoiceTesting::ExpectOneTapAnswersEachLevel(kTemplates);
}

// --- result cells and dialog ------------------------------------------------------------------------------

TEST(FruitSelectResultCells, EachCellShowsItsPictureAndNameAndItsDialogEveryThingWithItsOwnName) {
    Board board;
    const Items pool = PoolOf(LevelRow(*LoadLevels(kLevels), "FruitSelectController1"));
    // Three different things, so that a cell showing the name from the wrong field of the record
    // shows a different name and fails.
    ASSERT_GE(pool.size(), 3u);
    const CommonSpriteMaster* right = pool[0];
    const CommonSpriteMaster* tapped = pool[1];
    const CommonSpriteMaster* label = pool[2];
    const ComprehensionTestWorkPatternStatus status("fruit_select_1", WorkType::CHIE, 2, false);
    // The right thing at 0; the child tapped 1, labelled with a third thing's name.
    const SetupData1 record(0, {right, tapped}, {right, label});
    // The right thing stands at 0, so index == 0 is also the correctness flag: result(1) is a
    // wrong answer and result(0) a right one.
    auto result = [&](int index) { return ChoiceIndexResultDataCreator::Create(status, index == 0, record, index); };
    PictureChoiceTesting::ExpectCellsAndTheirDialog({{"1: the tapped picture with the asked name", "FruitSelectResultCell1", result(1), 1, right->Name()},
                                                     {"2: the asked picture with the tapped name", "FruitSelectResultCell2", result(1), 1, tapped->Name()},
                                                     {"5: the tapped picture with its label", "FruitSelectResultCell5", result(1), 1, label->Name()},
                                                     {"5 right: its own picture and name", "FruitSelectResultCell5", result(0), 1, right->Name()}},
                                                    {right->Name(), tapped->Name()}, {1, 1});
}

}  // namespace
}  // namespace MyProject
