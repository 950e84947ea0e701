/*
 * Checks the ordinal-position questions from level table to result dialog. Row tests feed
 * LoadTable the shipped table and small ones written through Fixture. Creator tests draw questions
 * from a LevelRow or such a table, and pass answered questions back in as stored records. The
 * tapping screen tests redirect the creator's table before setup, run the engine until setup
 * completes, then click what NumberWhatFinders picks. Places count from 1 and slots from 0 at the
 * left, so among five pictures place p is slot p - 1 from the left and slot 5 - p from the right.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberWhat/Scripts/Controller/NumberWhatControllers.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberWhat/Scripts/ResultCell/NumberWhatResultCells.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberWhat/Scripts/ResultDialog/NumberWhatResultDialog1.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UITestInput.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Tests/ComprehensionTest/Common/LevelRowTitle.h"
#include "Tests/ComprehensionTest/Common/TableFixture.h"
#include "Tests/ComprehensionTest/NumberWhat/NumberWhatFinder.h"

namespace MyProject {
namespace {

using namespace NumberWhat;
using R = ComprehensionTestAnswerResultType;
using ComprehensionTestSupport::IsSpoken;
using ComprehensionTestSupport::ReadJson;
using ComprehensionTestSupport::Shipped;

constexpr const char* kLevels = "Master/comprehension_test_number_what_1";

// A place as the template words it: its format's "{side}" (the template's word for the side, when given) and
// "{number}" marked red.
// A place as the level row words it: its title case `format` with "{side}" the case `side` (none: no side) and
// "{number}" the number, both in red.
std::string ShownPlace(const std::string& levelId, const char* format, const char* side, int number) {
    std::string text = ComprehensionTestSupport::ShippedLevelTitle(levelId, format).text;
    // Replaces the first occurrence of a mark and leaves the text alone when the mark is absent,
    // so one helper serves formats with and without a side.
    auto put = [&](const std::string& mark, const std::string& value) {
        if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), ColorTagExtensionMethods::MarkAsRed(value));
    };
    if (side) put("{side}", ComprehensionTestSupport::ShippedLevelTitle(levelId, side).text);
    put("{number}", std::to_string(number));
    // A brace still standing means a placeholder went unfilled, for example a format that wants a
    // side when none was passed. Without this check the expected text itself would be wrong.
    EXPECT_EQ(text.find('{'), std::string::npos) << levelId << ": " << text;
    return text;
}

// Gives this family its own table fixture: Write turns row text into a table LoadTable can read,
// and board asks the questions.
struct Fixture : ComprehensionTestSupport::TableFixture {
    Fixture() : TableFixture("myproject-number-what") {}
};

// Builds one row object without the surrounding brackets, so callers can join several rows into
// one array. Level("number_what_1", 3, 5, false) yields a = number_what_1, b = 3, c = 5, d =
// false, with e and f fixed at 1.0. The id is pasted in unescaped, so it must not contain quotes.
std::string Level(const std::string& id, int choices, int count, bool right) {
    return R"({"a": ")" + id + R"(", "b": )" + std::to_string(choices) + R"(, "c": )" + std::to_string(count) + R"(, "d": )" + (right ? "true" : "false") +
           R"(, "e": 1.0, "f": 1.0})";
}

// Takes the first pictures of the eligible list. The count must lie between 0 and the size of that
// list: resize would fill a longer result with null pointers.
std::vector<const CommonSpriteMaster*> Pictures(int count) {
    std::vector<const CommonSpriteMaster*> all = EligiblePictures();
    all.resize(static_cast<size_t>(count));
    return all;
}

// --- rows -------------------------------------------------------------------------------------------------

TEST(NumberWhatRows, TheShippedLevelsPassTheLoadCheckAndEveryPictureNumberAndTitleTheyCanShowSpeaks) {
    ComprehensionTestSupport::Board board;
    std::shared_ptr<const LevelTable> table;
    ASSERT_NO_THROW(table = LoadTable(kLevels));
    // Counts the levels that matched, because the loop would otherwise pass without checking
    // anything if no id carried the prefix.
    int levels = 0;
    for (const ComprehensionTestMaster& level : ComprehensionTestMasterTable::All()) {
        // Comparing rfind from position 0 with 0 is a starts-with test, so levels of other
        // families are skipped.
        if (level.ComprehensionTestId().rfind("number_what_", 0) != 0) continue;
        ++levels;
        SCOPED_TRACE(level.ComprehensionTestId());
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level.TemplatePath()), nullptr);
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level.ResultCellTemplatePath()), nullptr);
        const auto* row = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const LevelRow>(table->All()), level.ComprehensionTestId());
        // An assertion rather than an expectation, since the row is dereferenced just below.
        ASSERT_NE(row, nullptr);
        // The drawn places do not repeat within a test only when the row is as long as the test.
        EXPECT_GE(row->Count(), level.QuestionCount());
        // Places run from 1 to the row's count, and a place can be read aloud, so the voice of
        // each number in that range must exist.
        for (int n = 1; n <= row->Count(); ++n) EXPECT_TRUE(IsSpoken(VoiceUtils::GetVoiceFileName(n))) << n;
        // The titles and the cells' words are its level row's (ShippedLevelRows holds their voices to recordings).
        EXPECT_NE(WorkRows::Shipped(WorkRows::Set::Levels).Find(level.ComprehensionTestId()), nullptr) << "a level that is no level row";
    }
    EXPECT_GE(levels, 1);
    // A question may draw any eligible picture, so the whole pool is checked and not just the
    // pictures of one draw.
    for (const CommonSpriteMaster* picture : EligiblePictures()) EXPECT_TRUE(IsSpoken(picture->VoiceFileName())) << picture->CommonSpriteId();
}

TEST(NumberWhatRows, TheLoadCheckRefusesALevelItCouldNotShowNamingTableRowAndFault) {
    Fixture fixture;
    // Read at run time so that the case with too many pictures stays exactly one above the limit
    // when the picture list grows or shrinks.
    const int eligible = static_cast<int>(EligiblePictures().size());
    struct Case {
        const char* name;
        std::string rows;
        const char* fault;
    };
    // The first two cases sit just outside both ends of the allowed count, 0 and eligible + 1. In
    // the repeated level the two rows differ in choices and side, so the shared id alone must
    // cause the refusal. The fault texts are fragments, matched anywhere in the message.
    const Case cases[]{
        {"no pictures", "[" + Level("number_what_1", 3, 0, false) + "]", "Count 0 is outside 1"},
        {"more than the pictures", "[" + Level("number_what_1", 3, eligible + 1, false) + "]", "is outside 1 to the"},
        {"no choice", "[" + Level("number_what_1", 0, 5, false) + "]", "no choice"},
        {"level twice", "[" + Level("number_what_1", 3, 5, false) + ", " + Level("number_what_1", 2, 5, true) + "]", "given twice"},
        {"no catalogue row", "[" + Level("nw_nowhere", 3, 5, false) + "]", "no catalogue row"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The running number gives each case its own table name, and that name is looked for in
        // the message below.
        const std::string table = fixture.Write("nw_levels_" + std::to_string(n++), c.rows);
        try {
            LoadTable(table);
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            // The message has to name the table directly followed by the word row, as well as the
            // fault, so that a bad entry can be traced to its table.
            const std::string message = e.what();
            EXPECT_NE(message.find(table + " row"), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }    EXPECT_NO_THROW(LoadTable(fixture.Write("nw_one_choice", "[" + Level("number_what_1", 1, 5, false) + "]"))) << "one choice: the right place alone";
}

// --- drawing ----------------------------------------------------------------------------------------------

TEST(NumberWhatCreator, TheChoicesStandNearTheDrawnPlaceAndTheMarkedPictureIsCountedFromTheLevelsSide) {
    // The pool is wider than the three choices drawn from it in some cases, so the test checks
    // membership and not an exact list.
    struct Case {
        int number;
        bool right;
        std::set<int> pool;  // the numbers the choices may take
        int asked;           // index from the left of the marked picture
    };
    // The pool holds the numbers within two of the drawn place, cut off at 1 and 5: place 1 allows
    // 1 to 3, place 3 allows 1 to 5. The marked slot is number - 1 from the left and 5 - number
    // from the right, so 2 from the right is slot 3 and 5 from the right is slot 0.
    const Case cases[]{{1, false, {1, 2, 3}, 0}, {3, false, {1, 2, 3, 4, 5}, 2}, {2, true, {1, 2, 3, 4}, 3}, {5, true, {3, 4, 5}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + (c.right ? " from the right" : " from the left"));
        const LevelRow row("number_what_1", 3, 5, c.right, 1.0f, 1.0f);
        // The choices vary from draw to draw, so a single draw could meet the pool by luck.
        // Repeating it makes a stray or doubled number likely to show.
        for (int draw = 0; draw < 30; ++draw) {
            const SetupData1 q = SetupDataCreator1::Create(row, c.number, Pictures(5));
            ASSERT_EQ(q.m_choiceNumbers.size(), 3u);
            EXPECT_EQ(std::set<int>(q.m_choiceNumbers.begin(), q.m_choiceNumbers.end()).size(), 3u) << "no number twice";
            for (const int n : q.m_choiceNumbers) EXPECT_TRUE(c.pool.contains(n)) << n;
            EXPECT_EQ(q.m_correctNumber, c.number);
            EXPECT_EQ(q.m_commonSpriteIndex, c.asked);
        }
    }
}

TEST(NumberWhatCreator, AQuestionDrawsDistinctPicturesAndAReviewKeepsTheWholeRow) {
    Fixture fixture;
    SetupDataCreator1 creator;
    // The table has to be set before Create, which looks the level up in it.
    creator.m_masterTable = fixture.Write("nw_review", "[" + Level("number_what_1", 3, 5, true) + "]");
    const SetupData1 asked = creator.Create(fixture.board.Question("number_what_1", 1));
    ASSERT_EQ(asked.m_commonSpriteMasters.size(), 5u);
    std::set<std::string> groups;
    for (const CommonSpriteMaster* p : asked.m_commonSpriteMasters) groups.insert(p->CommonSpriteGroupId());
    // Five pictures must give five group ids. Comparing groups is stricter than comparing
    // pictures, because two different pictures can share a group.
    EXPECT_EQ(groups.size(), 5u) << "no picture group twice in a row";
    // Packs the question as it would be stored after a correct answer. Choosing the question's own
    // correct index keeps the record consistent with its right flag.
    const auto stored =
        ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus("number_what_1", WorkType::KAZU, 1, false), true, asked, asked.m_correctIndex);
    // With a stored record the creator must hand back the old question instead of drawing a new
    // one. The pictures are compared as pointers, so the same master rows must return in the same
    // order, along with the choices and the mark.
    const SetupData1 again = creator.Create(fixture.board.Question("number_what_1", 1, stored));
    EXPECT_EQ(again.m_commonSpriteMasters, asked.m_commonSpriteMasters);
    EXPECT_EQ(again.m_choiceNumbers, asked.m_choiceNumbers);
    EXPECT_EQ(again.m_commonSpriteIndex, asked.m_commonSpriteIndex);
}

TEST(NumberWhatCreator, ThePictureAndWrittenLevelsOfferEveryPlaceAndAskTheDrawnOneCountedFromTheLevelsSide) {
    // Drawn number and asked number are separate fields because the two levels treat a draw
    // differently: level 5 asks the drawn number itself, while level 2 may ask another.
    struct Case {
        int level;
        int number;  // drawn
        bool right;
        int correctIndex;
        int correctNumber;
        int asked;  // picture index: in counting order for level 2, from the left for level 5
    };
    // Level 2 counts its buttons from the side: a drawn 2 from the right asks the 4th.
    const Case cases[]{{2, 2, true, 3, 4, 3}, {2, 2, false, 1, 2, 1}, {5, 3, false, 2, 3, 2}, {5, 2, true, 1, 2, 3}, {5, 5, true, 4, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", drawn " + std::to_string(c.number) + (c.right ? " from the right" : " from the left"));
        const LevelRow row("number_what_" + std::to_string(c.level), 5, 5, c.right, 1.0f, 1.0f);
        // In level 2 the draw fixes a picture from the left and the question counts it from the
        // level's side: a drawn 2 from the right is the 5 - 2 + 1 = 4th, index 3. In level 5 the
        // draw is the answer and the side moves the mark: a drawn 2 from the right stays 2 and
        // marks slot 5 - 2 = 3.
        const SetupData1 q = c.level == 2 ? SetupDataCreator2::Create(row, c.number, Pictures(5)) : SetupDataCreator5::Create(row, c.number, Pictures(5));
        // With all five places offered in ascending order, the correct number is the correct index
        // plus one in both levels.
        EXPECT_EQ(q.m_choiceNumbers, (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(q.m_correctIndex, c.correctIndex);
        EXPECT_EQ(q.m_correctNumber, c.correctNumber);
        EXPECT_EQ(q.m_commonSpriteIndex, c.asked);
    }
}

TEST(NumberWhatCreator, TheWrittenLevelKeepsItsOwnReviewAndRefusesAnotherFamilysRecord) {
    Fixture fixture;
    SetupDataCreator5 creator;
    creator.m_masterTable = fixture.Write("nw_review5", "[" + Level("number_what_5", 5, 5, true) + "]");
    const SetupData1 asked = creator.Create(fixture.board.Question("number_what_5", 1));
    const ComprehensionTestWorkPatternStatus status("number_what_5", WorkType::KAZU, 1, false);
    // The review goes through the same creator and table as the first draw, so the stored record
    // is what must make the two questions agree.
    const SetupData1 again = creator.Create(fixture.board.Question("number_what_5", 1, ChoiceIndexResultDataCreator::Create(status, true, asked, asked.m_correctIndex)));
    EXPECT_EQ(again.m_commonSpriteMasters, asked.m_commonSpriteMasters);
    EXPECT_EQ(again.m_commonSpriteIndex, asked.m_commonSpriteIndex);
    EXPECT_EQ(again.m_correctNumber, asked.m_correctNumber);
    // The status is valid for this level and only the stored payload differs, a string in place of
    // a SetupData1. The refusal must therefore come from the payload's type.
    const auto foreign = ChoiceIndexResultDataCreator::Create(status, true, std::string("x"), 0);
    EXPECT_THROW(creator.Create(fixture.board.Question("number_what_5", 1, foreign)), Platform::InvalidCastException);
}

// --- screen -----------------------------------------------------------------------------------------------

TEST(NumberWhatLevels, TheMarkedPictureCarriesTheRingAndArrowAndATapReportsThePlace) {
    // The right and the wrong answer each get a fresh fixture and screen, because a question takes
    // one answer.
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "right" : "wrong");
        Fixture fixture;
        auto asset = Platform::Resources::Load<Platform::TemplateAsset>("ComprehensionTest/Controller/NumberWhatController1");
        ASSERT_NE(asset, nullptr);
        Platform::Node* root = Platform::Instantiate(asset->Get());
        auto* controller = root->GetComponent<NumberWhatMarkedRowController>();
        ASSERT_NE(controller, nullptr);
        // The creator sits inside the instantiated template and reads its table during setup, so
        // the table must be swapped before SetupAsync. The two runs use different table names.
        root->GetComponentInChildren<SetupDataCreator1>(true)->m_masterTable =
            fixture.Write(std::string("nw_screen_") + (right ? "r" : "w"), "[" + Level("number_what_1", 3, 5, false) + "]");
        auto& board = fixture.board;
        auto setup = controller->SetupAsync(ComprehensionTestSupport::WithShippedRow(board.Question("number_what_1", 1)));
        // Setup advances only while the engine runs. The bound turns a setup that hangs into a
        // failed assertion instead of an endless test.
        ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
        setup.GetResult();
        const SetupData1& q = *controller->Question();
        // Inactive slots are left out, so positions in this list line up with m_commonSpriteIndex
        // and its size is the number of pictures shown.
        std::vector<Platform::SpriteRenderer*> slots;
        Platform::Node* row = root->Find("Scale/Slots");
        for (int i = 0; i < row->ChildCount(); ++i)
            if (row->GetChild(i)->ActiveSelf()) slots.push_back(row->GetChild(i)->GetComponent<Platform::SpriteRenderer>());
        ASSERT_EQ(slots.size(), 5u);
        for (size_t i = 0; i < slots.size(); ++i) {
            // The ring node is present in each shown slot, and its alpha tells the marked slot
            // from the rest: 1 for the asked picture, 0 elsewhere.
            const float alpha = slots[i]->GetNode()->Find("Ring")->GetComponent<Platform::SpriteRenderer>()->color().a;
            EXPECT_FLOAT_EQ(alpha, static_cast<int>(i) == q.m_commonSpriteIndex ? 1.0f : 0.0f) << "slot " << i;
            EXPECT_NE(slots[i]->sprite(), nullptr) << "slot " << i;
        }
        // The target marker is compared by x alone, since it has to line up with the marked slot
        // but need not share its height.
        EXPECT_FLOAT_EQ(root->Find("Scale/Target")->Position().x, slots[static_cast<size_t>(q.m_commonSpriteIndex)]->GetNode()->Position().x);
        const CommonSpriteMaster* marked = q.m_commonSpriteMasters[static_cast<size_t>(q.m_commonSpriteIndex)];
        // Finding the text at position 0 means the title must begin with the marked picture's name
        // followed by the particle.
        EXPECT_EQ(board.host.titleText.rfind(marked->Name() + "は", 0), 0u) << board.host.titleText;
        ASSERT_EQ(board.host.titleVoices.size(), 2u);
        EXPECT_EQ(board.host.titleVoices[0], marked->VoiceFileName()) << "the picture's name speaks first";

        // Both buttons are looked up before the first click, so that the second click can follow
        // at once with no engine step between them.
        Platform::Node* target = NumberWhatFinders::Choice(root, right);
        Platform::Node* other = NumberWhatFinders::Choice(root, !right);
        ASSERT_TRUE(target && other);
        target->GetComponent<ButtonEvent>()->Click();
        other->GetComponent<ButtonEvent>()->Click();  // while the first is judged
        ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000));
        // The extra steps give a second answer time to arrive. Checking straight after the first
        // one could miss a late duplicate.
        board.engine.Step(120);
        ASSERT_EQ(board.host.answers.size(), 1u) << "one answer per question";
        EXPECT_EQ(board.host.answers[0].type, right ? R::CORRECT : R::INCORRECT);
        // The reported index is turned back into a button through the finder, which proves that it
        // refers to the button clicked and not merely that the verdict was right.
        EXPECT_EQ(NumberWhatFinders::Choices(root).at(static_cast<size_t>(board.host.answers[0].result->ChoiceIndex())), target);
        // Input must be open again once the answer has been handled; a block left behind would
        // also carry over into later screens.
        EXPECT_FALSE(TapBlocker::IsBlock());
        // The screen is destroyed while its fixture still exists, and before the next round of the
        // loop instantiates another.
        Platform::DestroyImmediate(root);
    }
}

TEST(NumberWhatLevels, ThePictureButtonsStandInCountingOrderAndATapReportsTheTappedPlace) {
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "right" : "wrong");
        Fixture fixture;
        auto asset = Platform::Resources::Load<Platform::TemplateAsset>("ComprehensionTest/Controller/NumberWhatController2");
        ASSERT_NE(asset, nullptr);
        Platform::Node* root = Platform::Instantiate(asset->Get());
        auto* controller = root->GetComponent<NumberWhatController2>();
        ASSERT_NE(controller, nullptr);
        // The level counts from the right, so counting order and left-to-right order differ and
        // mixing them up would be noticed.
        root->GetComponentInChildren<SetupDataCreator2>(true)->m_masterTable =
            fixture.Write(std::string("nw_named_") + (right ? "r" : "w"), "[" + Level("number_what_2", 5, 5, true) + "]");
        auto& board = fixture.board;
        auto setup = controller->SetupAsync(ComprehensionTestSupport::WithShippedRow(board.Question("number_what_2", 1)));
        ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
        setup.GetResult();
        const SetupData1& q = *controller->Question();
        // This is a reference into the controller, used until the last checks of the round, so the
        // root must not be destroyed earlier.
        const std::vector<ChoiceButtonComponent*>& buttons = controller->Buttons();
        ASSERT_EQ(buttons.size(), 5u);
        // Counted from the right: the first button is the rightmost, each next one stands left of it.
        for (size_t i = 1; i < buttons.size(); ++i) EXPECT_LT(buttons[i]->GetNode()->Position().x, buttons[i - 1]->GetNode()->Position().x) << i;
        for (size_t i = 0; i < buttons.size(); ++i) EXPECT_NE(buttons[i]->GetNode()->Find("Picture")->GetComponent<Platform::SpriteRenderer>()->sprite(), nullptr) << i;
        // All five places are offered in order, so index 3 must ask for place 4.
        EXPECT_EQ(q.m_correctNumber, q.m_correctIndex + 1);
        // The emphasis spans the number and "ばんめ" as one.
        EXPECT_EQ(board.host.titleText, "<style=em>みぎ</style>から  <style=em>" + std::to_string(q.m_correctNumber) + " ばんめ</style>の  ものを  えらんでね");
        // The size is asserted before indexing; the spoken number is the middle one of the three
        // voices.
        ASSERT_EQ(board.host.titleVoices.size(), 3u);
        EXPECT_EQ(board.host.titleVoices[1], VoiceUtils::GetVoiceFileName(q.m_correctNumber)) << "the asked place is read between the header voices";

        // For the wrong round the finder returns the neighbour of the asked button in counting
        // order, which catches an index that is off by one.
        Platform::Node* target = NumberWhatFinders::Choice(root, right);
        ASSERT_NE(target, nullptr);
        target->GetComponent<ButtonEvent>()->Click();
        ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000));
        board.engine.Step(120);
        ASSERT_EQ(board.host.answers.size(), 1u);
        EXPECT_EQ(board.host.answers[0].type, right ? R::CORRECT : R::INCORRECT);
        // The reported index follows the counting order of the buttons: on this level index 0 is
        // the rightmost picture.
        EXPECT_EQ(buttons.at(static_cast<size_t>(board.host.answers[0].result->ChoiceIndex()))->GetNode(), target);
        EXPECT_FALSE(TapBlocker::IsBlock());
        Platform::DestroyImmediate(root);
    }
}

TEST(NumberWhatLevels, TheWrittenLevelMarksTheAskedPictureAndNamesItFirstInItsTitle) {
    ComprehensionTestSupport::LevelScreen screen("NumberWhatController5");
    ASSERT_TRUE(screen.ready);
    // The question is held by reference inside the controller, so it stays valid only as long as
    // the screen object does.
    const SetupData1& q = *screen.root->GetComponent<NumberWhatMarkedRowController>()->Question();
    std::vector<Platform::Node*> slots;
    Platform::Node* row = screen.root->Find("Row/Slots");
    for (int i = 0; i < row->ChildCount(); ++i)
        if (row->GetChild(i)->ActiveSelf()) slots.push_back(row->GetChild(i));
    // The shown slots must match the question's pictures one for one before either list is indexed
    // by the other's positions.
    ASSERT_EQ(slots.size(), q.m_commonSpriteMasters.size());
    for (size_t i = 0; i < slots.size(); ++i)
        EXPECT_FLOAT_EQ(slots[i]->Find("Ring")->GetComponent<Platform::SpriteRenderer>()->color().a, static_cast<int>(i) == q.m_commonSpriteIndex ? 1.0f : 0.0f);
    // As on the tapped level, the marker has to stand at the x of the asked slot, here under the
    // Row node.
    EXPECT_FLOAT_EQ(screen.root->Find("Row/Target")->Position().x, slots[static_cast<size_t>(q.m_commonSpriteIndex)]->Position().x);
    const CommonSpriteMaster* marked = q.m_commonSpriteMasters[static_cast<size_t>(q.m_commonSpriteIndex)];
    EXPECT_EQ(screen.board.host.titleText.rfind(marked->Name() + "は", 0), 0u) << screen.board.host.titleText;
    ASSERT_EQ(screen.board.host.titleVoices.size(), 2u);
    EXPECT_EQ(screen.board.host.titleVoices[0], marked->VoiceFileName());
}

// --- result cell and dialog -------------------------------------------------------------------------------

TEST(NumberWhatResultCells, TheCellNamesTheAnsweredPlaceAndItsDialogReadsATappedPictureFromTheLevelsSide) {
    ComprehensionTestSupport::Board board;
    // Counting from the right makes a place and its slot differ, so a cell or dialog that ignored
    // the side would show a wrong number.
    const LevelRow row("number_what_1", 3, 5, true, 1.0f, 1.0f);
    // The marked picture is 2nd from the right; the child answered 3.
    const SetupData1 question(2, {4, 2, 3}, Pictures(5), 3, &row);
    ComprehensionTestSupport::CellScreen screen;
    // The last argument is an index into the choices, not a place: index 2 of 4, 2, 3 is the
    // answered number 3. The correct number is 2, so answer and solution can be told apart.
    const auto result = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus("number_what_1", WorkType::KAZU, 1, false), false, question, 2);
    Platform::Node* cell = screen.Cell("NumberWhatResultCell1", result);
    ASSERT_NE(cell, nullptr);
    const auto* one = cell->GetComponent<ResultCell1>();
    ASSERT_EQ(one->Pictures().size(), 5u);
    EXPECT_EQ(cell->Find("Order")->GetComponent<Platform::Text>()->text(), ShownPlace("number_what_1", "order", "rightSide", 3)) << "the number the child chose";
    // The cursor stands on slot 5 - 2 = 3, the asked picture, although the text above it gives the
    // child's number.
    EXPECT_EQ(cell->Find("Pictures/Cursor")->LocalPosition().x, one->Pictures()[3]->GetNode()->LocalPosition().x) << "the cursor on the asked picture";

    Platform::UITestInput::Tap(cell);
    // The tap only starts the dialog, and the engine has to run before it can be found under the
    // dialog parent.
    screen.screen.engine->Step(90);
    auto dialogs = screen.screen.dialogParent->GetNode()->GetComponentsInChildren<ResultDialog1>(true);
    ASSERT_EQ(dialogs.size(), 1u) << "a tap opens the dialog";
    ASSERT_EQ(dialogs[0]->Pictures().size(), 5u);
    const Platform::Text* order = dialogs[0]->GetNode()->Find("Window/Order")->GetComponent<Platform::Text>();
    // The dialog opens without naming a place; the text is filled when a picture is clicked.
    EXPECT_EQ(order->text(), "");
    // The front picture is slot 0, so its place from the right is 5 - 0 = 5. The later click on
    // slot 3 gives 5 - 3 = 2 and must replace the first text.
    dialogs[0]->Pictures().front()->GetNode()->GetComponent<ButtonEvent>()->Click();
    EXPECT_EQ(order->text(), ShownPlace("number_what_1", "place", nullptr, 5))
        << "the leftmost is 5th from the right";
    dialogs[0]->Pictures()[3]->GetNode()->GetComponent<ButtonEvent>()->Click();
    EXPECT_EQ(order->text(), ShownPlace("number_what_1", "place", nullptr, 2));
}

TEST(NumberWhatResultCells, ACellGivenAnotherFamilysRecordFailsWithTheCastError) {
    ComprehensionTestSupport::Board board;
    ComprehensionTestSupport::CellScreen screen;
    // The status names a real level and the cell template is the usual one, so the string payload
    // is the one thing that does not fit.
    const auto foreign = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus("number_what_1", WorkType::KAZU, 1, false), true, std::string("x"), 0);
    EXPECT_THROW(screen.Cell("NumberWhatResultCell1", foreign), Platform::InvalidCastException);
}

TEST(NumberWhatResultCells, ThePictureLevelsCellPutsTheCursorOnThePickedPictureAndNamesTheAskedPlace) {
    ComprehensionTestSupport::Board board;
    const LevelRow row("number_what_2", 5, 5, true, 1.0f, 1.0f);
    // Asked: 4th from the right; the child tapped the 2nd from the right, the 4th picture from the left.
    const SetupData1 question = SetupDataCreator2::Create(row, 2, Pictures(5));
    ComprehensionTestSupport::CellScreen screen;
    // Answer index 1 in counting order is the 2nd picture from the right, which is slot 5 - 2 = 3
    // from the left.
    const auto result = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus("number_what_2", WorkType::KAZU, 1, false), false, question, 1);
    Platform::Node* cell = screen.Cell("NumberWhatResultCell2", result);
    ASSERT_NE(cell, nullptr);
    const auto* two = cell->GetComponent<ResultCell2>();
    ASSERT_EQ(two->Pictures().size(), 5u);
    // This cell names the asked place, 4, whereas the marked row's cell names the place the child
    // chose.
    EXPECT_EQ(cell->Find("Order")->GetComponent<Platform::Text>()->text(), ShownPlace("number_what_2", "order", "rightSide", 4)) << "the asked place";
    // The asked picture is slot 5 - 4 = 1 and the tapped one slot 3, so a cursor placed on the
    // wrong one of the two fails here.
    EXPECT_EQ(cell->Find("Pictures/Cursor")->LocalPosition().x, two->Pictures()[3]->GetNode()->LocalPosition().x) << "the cursor on the tapped picture";

    Platform::UITestInput::Tap(cell);
    screen.screen.engine->Step(90);
    auto dialogs = screen.screen.dialogParent->GetNode()->GetComponentsInChildren<ResultDialog1>(true);
    ASSERT_EQ(dialogs.size(), 1u);
    ASSERT_EQ(dialogs[0]->Pictures().size(), 5u);
    // The dialog must carry over the tapped picture from the cell, so its cursor is expected at
    // slot 3 as well.
    EXPECT_EQ(dialogs[0]->GetNode()->Find("Window/Scale/Cursor")->LocalPosition().x, dialogs[0]->Pictures()[3]->GetNode()->LocalPosition().x);
}

TEST(NumberWhatResultCells, AWrittenAnswerThatWasNoneOfTheNumbersLeavesThePlaceEmpty) {
    ComprehensionTestSupport::Board board;
    const LevelRow row("number_what_5", 5, 5, false, 1.0f, 1.0f);
    const SetupData1 question = SetupDataCreator5::Create(row, 3, Pictures(5));
    ComprehensionTestSupport::CellScreen screen;
    // A choice index of -1 records an answer that matched none of the offered numbers. It must not
    // be used to look up a choice.
    const auto none = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus("number_what_5", WorkType::KAZU, 1, false), false, question, -1);
    Platform::Node* cell = screen.Cell("NumberWhatResultCell1", none);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Find("Order")->GetComponent<Platform::Text>()->text(), "");
    // The cursor does not depend on the answer: place 3 from the left is slot 2, and it stays
    // marked even when the place text is empty.
    EXPECT_EQ(cell->Find("Pictures/Cursor")->LocalPosition().x, cell->GetComponent<ResultCell1>()->Pictures()[2]->GetNode()->LocalPosition().x);
}

}  // namespace
}  // namespace MyProject
