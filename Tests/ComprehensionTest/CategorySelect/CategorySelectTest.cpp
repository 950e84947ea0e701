/*
 * Checks the category question from its data tables through to its result dialog. The row tests
 * load the shipped tables and hand Validate broken copies; the creator tests draw questions and
 * compare choices, pictures and reviews; the last two drive screens and result cells through
 * shared helpers. The pickers behind the creators remember what they have asked, and
 * InitializeWorkSceneSignal starts them afresh, so the order of signals and Create calls decides
 * what a test may expect. Tests that load tables or draw questions themselves create a Board
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "ComprehensionTest/Common/PictureChoice/PictureChoiceControllers.h"
#include "ComprehensionTest/Common/PictureChoice/PictureChoiceResult.h"
#include "ComprehensionTest/Pattern/3.Chie/CategorySelect/Scripts/SetupDataCreator/CategorySelectSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Tests/ComprehensionTest/PictureChoice/PictureChoiceFinder.h"
#include "Tests/ComprehensionTest/PictureChoice/PictureChoiceTesting.h"
#include "Tests/ComprehensionTest/Support/ChoiceLevelTesting.h"

namespace MyProject {
namespace {

using namespace CategorySelect;
using R = ComprehensionTestAnswerResultType;
using L = ComprehensionTestLevelChoiceCountMaster;
using C = CommonSpriteSubCategoryMaster;
using ComprehensionTestSupport::Board;
using ComprehensionTestSupport::CellScreen;
using ComprehensionTestSupport::IsSpoken;
using ComprehensionTestSupport::LevelWithTemplate;
using ComprehensionTestSupport::ReadJson;
using ComprehensionTestSupport::Shipped;

constexpr const char* kLevels = "Master/comprehension_test_category_select_level";
constexpr const char* kCategories = "Master/common_sprite_sub_category";
// The creator test tells its two kinds of question apart by the last character of such a name, so
// a template's name must keep its digit at the end.
const char* const kTemplates[] = {"CategorySelectController1", "CategorySelectController2", "CategorySelectController5"};

// Gives 0 for a level without a row. The shipped-rows test asks for more than 1, so a missing row
// and a level of one choice both fail there.
int ChoiceCountOf(const Tables& tables, const std::string& levelId) {
    for (const L& row : tables.levels->All())
        if (row.ComprehensionTestId() == levelId) return row.ChoiceCount();
    return 0;
}

// Copies a category with another list of wrong ones, which is what IncorrectPatternIds2 returns.
// An id of 0 keeps the base's own id; any other value makes a new category with the same texts and
// voices, as the case with id 88 does.
C Category(const C& base, std::vector<int> wrong, int id = 0) {
    return C(id ? id : base.PatternId(), base.Name(), base.NameWithGroup(), base.NameWithGroupAndColorTag(), base.NameWithNewLine(), base.NameWithNewLineAndGroup(),
             base.NameWithNewLineAndGroupAndColorTag(), base.VoiceFileName(), base.VoiceFileNameWithGroup(), base.IncorrectPatternIds(), std::move(wrong));
}

// --- rows -------------------------------------------------------------------------------------------------

TEST(CategorySelectRows, TheShippedRowsPassTheLoadCheckAndEveryTitleAndCategoryIsSpoken) {
    Board board;
    Tables tables;
    ASSERT_NO_THROW(tables = LoadTables(kLevels, kCategories));
    std::vector<std::string> levelIds;
    for (const char* name : kTemplates) {
        SCOPED_TRACE(name);
        const ComprehensionTestMaster* level = LevelWithTemplate(name);
        ASSERT_NE(level, nullptr);
        // Collected for the folder check after the loop, which looks at all the levels together.
        levelIds.push_back(level->ComprehensionTestId());
        EXPECT_TRUE(level->CanAging());
        EXPECT_GT(ChoiceCountOf(tables, level->ComprehensionTestId()), 1) << "a level without a level row";
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->ResultCellTemplatePath()), nullptr);
        EXPECT_TRUE(PictureChoiceTesting::IsLevelRow(name)) << "every level is a row (its title voices: ShippedLevelRows)";
    }
    ChoiceLevelTesting::ExpectOneFolderHolds(levelIds);
    // Every category a question can name, as a title, a choice or a caption, is read aloud.
    std::set<int> named;
    // Gathers each level's categories and, one step further, the wrong ones they list. If a level
    // names 3 and category 3 lists 5 and 8, then 3, 5 and 8 are gathered, but not what 5 lists in
    // turn.
    for (const L& level : tables.levels->All())
        for (int id : level.PatternIds()) {
            named.insert(id);
            for (const C& row : tables.categories->All())
                if (row.PatternId() == id) named.insert(row.IncorrectPatternIds2().begin(), row.IncorrectPatternIds2().end());
        }
    for (const C& row : tables.categories->All())
        if (named.count(row.PatternId())) { EXPECT_TRUE(IsSpoken(row.VoiceFileNameWithGroup())) << row.Name(); }
    // Comparing sizes is enough because loading has already refused ids without a row and ids used
    // twice. A smaller set means a category that no question can reach.
    EXPECT_EQ(named.size(), tables.categories->All().size()) << "every category is asked or stands beside one";
}

TEST(CategorySelectRows, TheLoadCheckRefusesABrokenRowNamingItsTableRowAndFault) {
    Board board;
    const Tables shipped = LoadTables(kLevels, kCategories);
    const std::string level = LevelWithTemplate("CategorySelectController1")->ComprehensionTestId();
    // A reference into the shipped tables; the rows picked below are references into it as well,
    // so the tables must stay alive for the whole test.
    const auto& all = shipped.categories->All();
    const C& animals = all.at(0);  // a living kind
    // The first category in table order that stands in the first row's wrong list. The search
    // after it takes another one from the same list, so the shipped first row must list at least
    // two.
    const C& vehicles = *std::find_if(all.begin(), all.end(), [&](const C& c) {
        return std::find(animals.IncorrectPatternIds2().begin(), animals.IncorrectPatternIds2().end(), c.PatternId()) != animals.IncorrectPatternIds2().end();
    });
    const C& third = *std::find_if(all.begin(), all.end(), [&](const C& c) { return &c != &vehicles && c.PatternId() != animals.PatternId() &&
                                                                                     std::count(animals.IncorrectPatternIds2().begin(), animals.IncorrectPatternIds2().end(), c.PatternId()); });
    const int a = animals.PatternId(), v = vehicles.PatternId(), t = third.PatternId();
    // Three categories that each list the other two form a closed, valid set. Each case below
    // spoils one thing in it, so the fault reported can have just that cause.
    const std::vector<C> good{Category(animals, {v, t}), Category(vehicles, {a, t}), Category(third, {a, v})};
    // Level rows hold their category ids as text while category rows hold numbers, hence the
    // conversion.
    auto ids = [](std::vector<int> list) {
        std::vector<std::string> out;
        for (int id : list) out.push_back(std::to_string(id));
        return out;
    };
    // A catalogue of one extra picture that is both an animal and a vehicle.
    nlohmann::json picture = ReadJson(Shipped() / "Master/common_sprite.json").at("m_all").at(0);
    // The copied row needs an identity of its own, and this is the name the fault message has to
    // contain.
    picture["a"] = picture["b"] = "shared";
    picture["i"] = {a, v};
    const std::vector<CommonSpriteMaster> extra = CommonSpriteMaster::ParseTable(nlohmann::json{{"m_all", {picture}}}.dump(), "fixture");
    // This list holds pointers, the last of them into extra, so extra must outlive it and must not
    // grow after this point.
    std::vector<const CommonSpriteMaster*> withShared(CommonSpriteMasterTable::DistinctAll());
    withShared.push_back(&extra.at(0));
    struct Case {
        const char* what;
        std::vector<L> levels;
        std::vector<C> categories;
        bool shared;
        std::string table, row, fault;
    };
    const std::string la = std::to_string(a);
    // The table is the label handed to Validate and not a path. The row is the level's id for a
    // fault in a level and the category's number for a fault in a category. The case with three
    // choices and two categories, for example, must be reported under the level.
    const Case cases[] = {
        {"no choice", {L(level, 0, ids({a, v}))}, good, false, "levels", level, "is no choice"},
        {"a level the catalogue lacks", {L("category_select_9", 2, ids({a, v}))}, good, false, "levels", "category_select_9", "no catalogue row"},
        {"fewer categories than choices", {L(level, 3, ids({a, v}))}, good, false, "levels", level, "2 categories are fewer than the 3 choices"},
        {"an id without row", {L(level, 2, ids({a, 77}))}, good, false, "levels", level, "\"77\" has no row"},
        {"a category id twice", {L(level, 2, ids({a, v}))}, {good[0], good[0], good[1]}, false, "categories", la, "used twice"},
        // The empty lists shipped before gave a question of one choice.
        {"no wrong categories", {L(level, 2, ids({a, v}))}, {Category(animals, {}), good[1], good[2]}, false, "categories", la, "lists no wrong category"},
        {"itself among its wrong ones", {L(level, 2, ids({a, v}))}, {Category(animals, {v, a}), good[1], good[2]}, false, "categories", la, "lists itself"},
        {"an unknown wrong category", {L(level, 2, ids({a, v}))}, {Category(animals, {v, 77}), good[1], good[2]}, false, "categories", la, "77 has no row"},
        {"a category without pictures", {L(level, 2, ids({a, v, 88}))}, {good[0], good[1], good[2], Category(third, {a}, 88)}, false, "categories", "88",
         "has no picture"},
        {"a picture in the category and a wrong one", {L(level, 2, ids({a, v}))}, good, true, "categories", la, "picture shared is both"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Validate(LevelTable(c.levels), "levels", CategoryTable(c.categories), "categories",
                     c.shared ? std::span<const CommonSpriteMaster* const>(withShared) : std::span<const CommonSpriteMaster* const>(CommonSpriteMasterTable::DistinctAll()));
            // Reached just when Validate let the broken rows through. The failure is recorded
            // without stopping, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // The message has to start with table and row, as in "levels row category_select_9: ",
            // while the fault may stand anywhere after that. This way the wording can grow without
            // breaking the test.
            EXPECT_EQ(message.rfind(c.table + " row " + c.row + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    // The limit case: three choices from exactly three categories is enough. It also proves that
    // the base set is valid, without which the refusals above would say little.
    EXPECT_NO_THROW(Validate(LevelTable({L(level, 3, ids({a, v, t}))}), "levels", CategoryTable(good), "categories", CommonSpriteMasterTable::DistinctAll()));
    EXPECT_NO_THROW(Validate(LevelTable({L(level, 1, ids({a, v}))}), "levels", CategoryTable(good), "categories", CommonSpriteMasterTable::DistinctAll()))
        << "one choice: the asked category alone";
    // Fewer wrong categories than the level's choices are allowed: that question shows fewer choices.
    EXPECT_NO_THROW(Validate(LevelTable({L(level, 3, ids({a, v, t}))}), "levels", CategoryTable({Category(animals, {v}), good[1], good[2]}), "categories",
                             CommonSpriteMasterTable::DistinctAll()));
}

// --- question pickers -------------------------------------------------------------------------------------

bool InCategory(const CommonSpriteMaster* picture, const C* category) {
    // A picture can belong to several categories, so its whole list is searched and not just the
    // first entry.
    return std::count(picture->SpriteSubCategoryIds().begin(), picture->SpriteSubCategoryIds().end(), category->PatternId()) > 0;
}

// The two lists run in parallel: pictures[i] is the group shown for categories[i]. A group has one
// to four pictures, each belonging to its own category and to none of the others on the screen,
// since a picture fitting two choices would make two answers right.
void ExpectPicturesOfTheirCategory(const Categories& categories, const std::vector<Pictures>& pictures) {
    // Guards the indexing below. A failed ASSERT leaves just this helper, so the calling test
    // carries on with its next check.
    ASSERT_EQ(pictures.size(), categories.size());
    for (size_t i = 0; i < categories.size(); ++i) {
        EXPECT_FALSE(pictures[i].empty());
        EXPECT_LE(pictures[i].size(), 4u);
        std::set<std::string> groups;
        for (const CommonSpriteMaster* picture : pictures[i]) {
            EXPECT_TRUE(InCategory(picture, categories[i])) << picture->Name() << " is not " << categories[i]->Name();
            for (size_t k = 0; k < categories.size(); ++k)
                if (k != i) { EXPECT_FALSE(InCategory(picture, categories[k])) << picture->Name() << " is also " << categories[k]->Name(); }
            groups.insert(picture->CommonSpriteGroupId());
        }
        // A set drops repeats, so four pictures with three group ids between them give 3 against 4
        // and fail.
        EXPECT_EQ(groups.size(), pictures[i].size()) << "two variants of one thing";
    }
}

// Draws twelve runs of five questions, sixty for each template. Properties that must hold for
// every question are checked as it is drawn; the spread of the right position is judged once at
// the end.
TEST(CategorySelectCreators, ChoicesHoldTheAskedCategoryOnceBesideItsOwnWrongOnesAndNoRightOneRepeatsInARun) {
    const char* const levelTemplates[] = {"CategorySelectController1", "CategorySelectController5"};
    for (const char* templateName : levelTemplates) {
        SCOPED_TRACE(templateName);
        Board board;
        const Tables tables = LoadTables(kLevels, kCategories);
        const std::string levelId = LevelWithTemplate(templateName)->ComprehensionTestId();
        const int count = ChoiceCountOf(tables, levelId);
        Platform::Node* node = Platform::Node::Create("Creators");
        auto* one = node->AddComponent<SetupDataCreator1>();
        auto* five = node->AddComponent<SetupDataCreator5>();
        const bool isFive = std::string(templateName).back() == '5';
        // Counts how often the right choice stood at each position. With three positions and sixty
        // even draws, each comes up about twenty times, so a zero at the end points to a position
        // that is never used and not to bad luck.
        std::vector<int> rightAt(static_cast<size_t>(count), 0);
        for (int run = 0; run < 12; ++run) {
            // A new run starts the pickers afresh, as the test scene does.
            Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
            // Started anew with each run, because a category may come back in the next run but not
            // within the same one.
            std::set<const C*> asked;
            for (int task = 1; task <= 5; ++task) {
                SCOPED_TRACE(task);
                if (!isFive) {
                    const SetupData1 q = one->Create1(board.Question(levelId, task));
                    ASSERT_EQ(static_cast<int>(q.m_choicePatternMasters.size()), count);
                    EXPECT_EQ(q.m_choicePatternMasters.at(static_cast<size_t>(q.m_correctIndex)), q.m_correctPatternMaster);
                    // The wrong choices must come from the asked category's own list. A category
                    // from outside that list might share a picture with the asked one, since the
                    // load check compares a category with its own wrong ones.
                    const auto& wrong = q.m_correctPatternMaster->IncorrectPatternIds2();
                    for (const C* choice : q.m_choicePatternMasters)
                        if (choice != q.m_correctPatternMaster) { EXPECT_TRUE(std::count(wrong.begin(), wrong.end(), choice->PatternId())) << choice->Name(); }
                    EXPECT_EQ(std::set<const C*>(q.m_choicePatternMasters.begin(), q.m_choicePatternMasters.end()).size(), q.m_choicePatternMasters.size());
                    ExpectPicturesOfTheirCategory(q.m_choicePatternMasters, q.m_commonSpriteMastersArray);
                    // The second part of the result is false when the category was already in the
                    // set, so the insertion and the test for a repeat are one step.
                    EXPECT_TRUE(asked.insert(q.m_correctPatternMaster).second) << "the right category repeats in a run";
                    ++rightAt[static_cast<size_t>(q.m_correctIndex)];
                } else {
                    const SetupData5 q = five->Create5(board.Question(levelId, task));
                    ASSERT_EQ(static_cast<int>(q.m_choicePatternMasters.size()), count);
                    ASSERT_EQ(q.m_pairPatternMasters.size(), q.m_choicePatternMasters.size());
                    ExpectPicturesOfTheirCategory(q.m_choicePatternMasters, q.m_commonSpriteMastersArray);
                    // Each button has a category whose pictures it shows and a paired category
                    // that it names. On the right button the two are the same; on the others the
                    // name must come from the wrong list of the pictures' category, so the button
                    // is plainly false.
                    for (size_t i = 0; i < q.m_choicePatternMasters.size(); ++i) {
                        const C* own = q.m_choicePatternMasters[i];
                        // All the buttons' categories count as used and not just the right one.
                        // Three buttons over four questions use 12 of the 14, which fits; a fifth
                        // question would need 15.
                        EXPECT_TRUE(asked.insert(own).second) << "a button category repeats in a run";
                        if (static_cast<int>(i) == q.m_correctIndex) {
                            EXPECT_EQ(q.m_pairPatternMasters[i], own) << "the right button names its own pictures";
                        } else {
                            EXPECT_NE(q.m_pairPatternMasters[i], own) << "a wrong button never names its own pictures";
                            EXPECT_TRUE(std::count(own->IncorrectPatternIds2().begin(), own->IncorrectPatternIds2().end(), q.m_pairPatternMasters[i]->PatternId()));
                        }
                    }
                    ++rightAt[static_cast<size_t>(q.m_correctIndex)];
                    // Fourteen categories and three buttons: the fifth question may start over.
                    if (task == 4) asked.clear();
                }
            }
        }
        for (size_t i = 0; i < rightAt.size(); ++i) EXPECT_GT(rightAt[i], 0) << "the right choice never stands at " << i;
    }
}

// Draws one question of each kind, resets the pickers, rebuilds both questions twenty times from
// their records, and then counts how many different categories a fresh run still gives.
TEST(CategorySelectCreators, AReviewRebuildsTheVeryQuestionWithoutMovingThePickers) {
    Board board;
    const std::string levelId = LevelWithTemplate("CategorySelectController1")->ComprehensionTestId();
    const std::string levelId5 = LevelWithTemplate("CategorySelectController5")->ComprehensionTestId();
    Platform::Node* node = Platform::Node::Create("Creators");
    auto* one = node->AddComponent<SetupDataCreator1>();
    auto* five = node->AddComponent<SetupDataCreator5>();
    const auto status = ComprehensionTestWorkPatternStatus(levelId, WorkType::CHIE, 1, false);
    const SetupData1 a = one->Create1(board.Question(levelId, 1));
    const SetupData5 e = five->Create5(board.Question(levelId5, 1));
    // Discards the two draws above so that the pickers are full again. The count of fourteen at
    // the end depends on nothing but reviews happening between here and there.
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    for (int k = 0; k < 20; ++k) {
        // The stored result goes in as the question's last argument and makes this a review. This
        // record holds a wrong answer and the one for the other creator a right one, so the
        // rebuild is seen for both outcomes.
        const SetupData1 again = one->Create1(board.Question(levelId, 1, ChoiceIndexResultDataCreator::Create(status, false, a, 0)));
        // Vectors compare element by element, so the order of the choices has to come back too;
        // the same categories in another order would fail.
        EXPECT_EQ(again.m_choicePatternMasters, a.m_choicePatternMasters);
        EXPECT_EQ(again.m_commonSpriteMastersArray, a.m_commonSpriteMastersArray);
        EXPECT_EQ(again.m_correctIndex, a.m_correctIndex);
        const SetupData5 again5 = five->Create5(board.Question(levelId5, 1, ChoiceIndexResultDataCreator::Create(status, true, e, e.m_correctIndex)));
        EXPECT_EQ(again5.m_pairPatternMasters, e.m_pairPatternMasters);
        EXPECT_EQ(again5.m_commonSpriteMastersArray, e.m_commonSpriteMastersArray);
    }
    // Twenty reviews drew nothing: a run of fourteen new questions still asks fourteen categories.
    std::set<const C*> asked;
    // Goes past the five questions of a normal run to use up the picker. Had a review taken even
    // one category, thirteen would be left, and the picker would have to start over before the
    // fourteenth question.
    for (int task = 1; task <= 14; ++task) asked.insert(one->Create1(board.Question(levelId, task)).m_correctPatternMaster);
    EXPECT_EQ(asked.size(), 14u);
    // The record of a SetupData5 question cannot be turned back into a SetupData1 one. It must
    // throw instead of quietly drawing a new question, which would show something that was never
    // asked.
    EXPECT_THROW(one->Create1(board.Question(levelId, 1, ChoiceIndexResultDataCreator::Create(status, false, e, 0))), std::exception)
        << "a review of another level's record";
}

// --- level screens ----------------------------------------------------------------------------------------

TEST(CategorySelectLevels, OneTapAnswersAfterItsWaitOnlyTheRightChoiceIsRightAndTheTitleIsTheRows) {
    // The shared helper does the whole check for the three templates, so a template added to the
    // list is covered here without further code.
    PictureChoiceTesting::ExpectOneTapAnswersEachLevel({std::begin(kTemplates), std::end(kTemplates)});
}

// --- result cells and dialog ------------------------------------------------------------------------------

TEST(CategorySelectResultCells, EachCellShowsItsGroupAndNameAndItsDialogEveryCategoryWithItsOwnPictures) {
    Board board;
    const auto& all = LoadTables(kLevels, kCategories).categories->All();
    // Three different categories, so a cell that mixes up the asked one, the tapped one and the
    // caption shows a name that does not match.
    const C* right = &all.at(0);
    const C* tapped = &all.at(9);
    const C* caption = &all.at(10);
    const auto& pictures = CommonSpriteMasterTable::DistinctAll();
    const Pictures rightPictures = PicturesOf(pictures, *right);
    const Pictures tappedPictures = PicturesOf(pictures, *tapped);
    // Groups of different sizes show which group a cell drew.
    const std::vector<Pictures> groups{{rightPictures[0]}, {tappedPictures[0], tappedPictures[1], tappedPictures[2]}};
    const ComprehensionTestWorkPatternStatus status("category_select_1", WorkType::CHIE, 2, false);
    // The first argument is the index of the right choice, so an answer of 1 is the wrong tap and
    // an answer of 0 the right one.
    const SetupData1 record(0, {right, tapped}, groups);
    // The second button carries the tapped category's pictures under the caption's name, as a
    // wrong button does in play. Its cell has to repeat that false name, while the dialog gives
    // the true one.
    const SetupData5 record5(0, {right, tapped}, {right, caption}, groups);
    const std::string rightName = right->NameWithNewLineAndGroupAndColorTag();
    // Each entry gives a title, a cell template, the stored answer, the expected number of
    // pictures and the expected name. For answer 1, the first cell shows 3 pictures with the asked
    // name and the second shows 1 picture with the tapped name. The last two arguments are the
    // dialog's names and group sizes in the order of the choices.
    PictureChoiceTesting::ExpectCellsAndTheirDialog(
        {{"1: the tapped group with the asked name", "CategorySelectResultCell1", ChoiceIndexResultDataCreator::Create(status, false, record, 1), 3, rightName},
         {"2: the asked group with the tapped sentence", "CategorySelectResultCell2", ChoiceIndexResultDataCreator::Create(status, false, record, 1), 1,
          tapped->NameWithNewLineAndGroupAndColorTag()},
         {"5: the tapped button as it stood", "CategorySelectResultCell5", ChoiceIndexResultDataCreator::Create(status, false, record5, 1), 3,
          caption->NameWithNewLineAndGroupAndColorTag()},
         {"5 right: its own pictures and name", "CategorySelectResultCell5", ChoiceIndexResultDataCreator::Create(status, true, record5, 0), 1, rightName}},
        // The dialog names every group by its own category, never by a caption.
        {rightName, tapped->NameWithNewLineAndGroupAndColorTag()}, {1, 3});
}

}  // namespace
}  // namespace MyProject
