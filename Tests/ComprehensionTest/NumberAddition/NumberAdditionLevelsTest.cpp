/*
 * Checks the addition and subtraction levels from their tables through played screens to the
 * result cells and replay dialogs, using shipped data as well as rows written for a single case.
 * SetUpLevel instantiates a level's template, runs its setup on the board's engine and returns a
 * Played, whose question and forced results are compared with what the screen shows. Answers run
 * the other way: a tapped button or typed digits are judged while the engine steps and arrive in
 * the host's answers. Timed work is driven by RunUntil with a bound or by a fixed number of steps.
 * Screens, cells and dialogs are destroyed by hand, and pointers taken from them end there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>
#include <nlohmann/json.hpp>

#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestFolderMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberAddition/Scripts/Controller/NumberAdditionControllers.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberAddition/Scripts/ResultCell/NumberAdditionResultCell1.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberAddition/Scripts/ResultDialog/NumberAdditionResultDialogs.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/ComprehensionTest/Common/LevelRowTitle.h"
#include "Tests/ComprehensionTest/Common/QuestionBundles.h"
#include "Tests/ComprehensionTest/Common/ResultCellScreen.h"
#include "Tests/ComprehensionTest/Common/ShippedFiles.h"
#include "Tests/Support/ScreenBoxes.h"
#include "Tests/ComprehensionTest/Common/TableFixture.h"
#include "Tests/ComprehensionTest/Pattern/1.Moji/CharacterFill/CharacterFillHost.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject {
namespace {

using namespace NumberAdditionTest;
using R = ComprehensionTestAnswerResultType;

// rfind with position 0 is a starts-with test, so number_addition_up_to_hundred_11 belongs to the
// family as much as number_addition_11 does. Ids containing "_sentence_" are left out. The
// pointers refer to the table's own rows, so they hold only while the table keeps those rows in
// place.
std::vector<const ComprehensionTestMaster*> FamilyLevels() {
    std::vector<const ComprehensionTestMaster*> out;
    for (const ComprehensionTestMaster& level : ComprehensionTestMasterTable::All())
        if ((level.ComprehensionTestId().rfind("number_addition_", 0) == 0 || level.ComprehensionTestId().rfind("number_subtract_", 0) == 0) &&
            level.ComprehensionTestId().find("_sentence_") == std::string::npos)
            out.push_back(&level);
    return out;
}

// The constructor body runs after engine, owner and host are built, so the bundles start on a
// finished engine. Members are destroyed in reverse order, which means the host goes before the
// engine.
struct Board {
    Board() { ComprehensionTestSupport::StartQuestionBundles(engine, owner); }
    // The setup data carries the address of this board's host, so the board must neither move nor
    // end while a question made here is in use. The answers the tests read are collected in that
    // host.
    ComprehensionTestWorkPatternSetupData Question(const std::string& levelId, int task, ComprehensionTestResultPtr review = nullptr) {
        return ComprehensionTestSupport::WithShippedRow(
            ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus(levelId, WorkType::KAZU, task, false), &host, std::move(review)));
    }
    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    CharacterFillTests::Host host;
};

TEST(NumberAdditionTestContent, EveryLevelRowPassesTheLoadChecksAndEveryVoiceAndTemplateResolves) {
    Board board;
    // Each level's tables as its template's drawer reads and checks them (the tens and ones screens too).
    std::map<std::string, ComprehensionTestNumberAddition1Master> all;
    // The assertion on the next line keeps the test from passing with nothing checked, should the
    // id prefixes ever stop matching.
    const auto levels = FamilyLevels();
    ASSERT_FALSE(levels.empty());
    for (const ComprehensionTestMaster* level : levels) {
        SCOPED_TRACE(level->ComprehensionTestId());
        const auto asset = Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath());
        ASSERT_NE(asset, nullptr);
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->ResultCellTemplatePath()), nullptr);
        Platform::Node* root = Platform::Instantiate(asset->Get());
        // The table name comes from the creator inside the template, not from the test, so a
        // template pointing at the wrong table is caught here.
        const auto* creator = root->GetComponentInChildren<SetupDataCreator1>(true);
        ASSERT_NE(creator, nullptr);
        Tables tables;
        // A failed load check shows up as an exception. The assignment inside the macro is then
        // skipped and tables keeps its initial value, which the null check below turns into a stop
        // before the rows are read.
        EXPECT_NO_THROW(tables = creator->GetTables()) << creator->m_masterTable;
        Platform::DestroyImmediate(root);
        ASSERT_NE(tables.levels, nullptr);
        bool hasRow = false;
        for (const auto& row : tables.levels->All()) {
            // emplace keeps the first row stored under an id, so a table read by several templates
            // adds its rows once. Rows of other levels in the same table are collected too.
            all.emplace(row.ComprehensionTestId(), row);
            hasRow = hasRow || row.ComprehensionTestId() == level->ComprehensionTestId();
        }
        EXPECT_TRUE(hasRow) << "a level without its row in the table its drawer reads";
        // Its title is its row's (ShippedLevelRows holds the row's voices to recordings).
        const WorkRow* row = WorkRows::Shipped(WorkRows::Set::Levels).Find(level->ComprehensionTestId());
        // Asserted and not merely expected, because the title is read through this pointer on the
        // next line.
        ASSERT_NE(row, nullptr) << "a level that is no level row";
        EXPECT_FALSE(row->Title().text.empty());
    }
    // The second pass runs over the rows, not the levels, and so finds a row whose id has no
    // level. The first pass covers the opposite direction.
    for (const auto& [id, row] : all) {
        SCOPED_TRACE(id);
        EXPECT_NE(ComprehensionTestMasterTable::FindByComprehensionTestId(row.ComprehensionTestId()), nullptr);
        // The set drops repeated results, so the row needs five different ones: 15, 16, 17, 18, 19
        // is enough, while 15, 15, 16, 17, 18 leaves four and fails.
        EXPECT_GE(std::set<int>(row.ResultNumbers().begin(), row.ResultNumbers().end()).size(), 5u) << "no sum twice in a test";
    }
    // Counts the family's levels over both folders, to be held against the number of levels found
    // by id prefix.
    size_t inFolders = 0;
    for (const std::string id : {"addition", "subtraction"}) {
        SCOPED_TRACE(id);
        const ComprehensionTestFolderMaster* folder = nullptr;
        for (const auto& f : ComprehensionTestFolderMasterTable::All())
            if (f.ComprehensionTestFolderId() == id) folder = &f;
        // The folder pointer is still null when the id was not found, and the checks below read
        // through it.
        ASSERT_NE(folder, nullptr);
        EXPECT_TRUE(ShippedFiles::IsSpoken(folder->VoiceFileName())) << folder->VoiceFileName();
        EXPECT_EQ(folder->ThumbnailSpriteResourcesPath(), "work_thumbnail/" + id + "_test.png");
        // The word problems share the folders; their own test checks them.
        for (const std::string& level : folder->ComprehensionTestIds()) inFolders += level.find("_sentence_") == std::string::npos;
    }
    // This compares totals: a level listed in neither folder makes the sum too small, and one
    // listed twice makes it too large.
    EXPECT_EQ(inFolders, levels.size()) << "every level in a folder";
}

// The tens and ones screens read their level file as such: one row of it without the up-to-hundred pictures
// refuses the file when the first question is set up, whichever row it asks; other screens take the row.
TEST(NumberAdditionTestContent, ATensAndOnesScreenRefusesItsLevelFileWhenARowLacksTheUpToHundredPictures) {
    ComprehensionTestSupport::TableFixture fixture("myproject-number-addition");
    const std::string asked = "number_addition_up_to_hundred_11";
    const std::string other = "number_addition_up_to_hundred_12";
    // Builds one table row as JSON in which only the id and the pictures flag "f" vary. Everything
    // else is the same for the rows of a case, so a refusal can be traced to that flag.
    const auto row = [](const std::string& id, bool pictures) {
        return R"({"a": ")" + id + R"(", "b": 3, "c": [15, 16, 17, 18, 19], "d": [12, 13, 14, 15, 16, 17, 18, 19, 20, 21], "e": 1, "f": )" +
               (pictures ? "true" : "false") + R"(, "g": false})";
    };
    struct Case {
        const char* what;
        const char* templateName;
        bool askedHasPictures, otherHasPictures;
        // Holds the id expected in the error message, which is not always the id the question asks
        // for.
        std::string refusedRow;  // empty: set up
    };
    // The first two cases swap which row lacks the pictures. In the second the asked row 11 is
    // complete and row 12 is not, yet setup must still fail and name row 12, which shows that the
    // whole file is checked. The last case has no pictures at all and must pass, because a formula
    // screen makes no such demand.
    const Case cases[] = {
        {"tens and ones, the asked row without the pictures", "NumberAdditionUpToHundredController11", false, true, asked},
        {"tens and ones, another row of the file without them", "NumberAdditionUpToHundredController11", true, false, other},
        {"tens and ones, every row with them", "NumberAdditionUpToHundredController11", true, true, ""},
        {"a formula screen over rows without them", "NumberAdditionController13", false, false, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter gives each case its own table name, from na_up_to_hundred_0 to
        // na_up_to_hundred_3, so no case reads a table written for an earlier one.
        const std::string table =
            fixture.Write("na_up_to_hundred_" + std::to_string(n++), "[" + row(asked, c.askedHasPictures) + ", " + row(other, c.otherHasPictures) + "]");
        // This level lends only its template. The question set up below still asks
        // number_addition_up_to_hundred_11, also on the formula screen of the last case.
        const ComprehensionTestMaster* level = ComprehensionTestSupport::LevelWithTemplate(c.templateName);
        ASSERT_NE(level, nullptr);
        Platform::Node* root = Platform::Instantiate(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath())->Get());
        auto* creator = root->GetComponentInChildren<SetupDataCreator1>(true);
        ASSERT_NE(creator, nullptr);
        // Both table names must be replaced before SetupAsync, which is what reads them. The
        // formula table is the same in all four cases, leaving the flags and the template as the
        // differences.
        creator->m_masterTable = table;
        creator->m_formulaMasterTable = "Master/comprehension_test_number_addition_up_to_hundred_pattern";
        auto setup = root->GetComponent<Controller>()->SetupAsync(ComprehensionTestSupport::WithShippedRow(fixture.board.Question(asked, 1)));
        // A refused setup also completes. The refusal appears only when GetResult is called, so
        // this wait must succeed in the failing cases as well.
        ASSERT_TRUE(fixture.board.engine.RunUntil([&] { return setup.IsCompleted(); }, 200'000));
        if (c.refusedRow.empty()) {
            EXPECT_NO_THROW(setup.GetResult());
        } else {
            // The exception is caught by hand because its text matters: it has to name the table
            // and the offending row. ADD_FAILURE throws nothing, so a setup that wrongly succeeds
            // is reported and the case goes on to its clean-up.
            try {
                setup.GetResult();
                ADD_FAILURE() << "set up";
            } catch (const std::exception& e) {
                EXPECT_EQ(std::string(e.what()), table + " row " + c.refusedRow + ": a tens and ones level without up-to-hundred pictures");
            }
        }
        Platform::DestroyImmediate(root);
    }
}

// --- level screens ----------------------------------------------------------------------------------------

struct Played {
    // Declared first and therefore destroyed last, after the pointers below have gone out of use.
    // The root is a plain pointer, and the tests destroy it themselves before the Played ends.
    Board board;
    Platform::Node* root = nullptr;
    // Points into the question held by the controller on the screen, so it must not be read after
    // root has been destroyed.
    const SetupData1* question = nullptr;
    // The right and wrong results that setup prepared, which the tests compare with the question
    // without tapping anything.
    ComprehensionTestWorkPatternSetupReturnData forced;
    // The order of this list matters. Tests match position i with m_choiceNumbers[i] and expect
    // the reported choice index to be the position of the tapped button.
    std::vector<Platform::Node*> Buttons() const {
        std::vector<Platform::Node*> out;
        for (auto* button : root->GetComponentsInChildren<ChoiceButtonComponent>(false)) out.push_back(button->GetNode());
        return out;
    }
    // Takes the first text mesh found under the node. A node without one gives an empty string,
    // which never equals a number, so Button(false) may return a button that has no label.
    static std::string TextOf(Platform::Node* node) {
        const auto* text = node->GetComponentInChildren<Platform::TextMesh>();
        return text ? std::string(text->text()) : std::string();
    }
    // The button showing the sum (right) or another number.
    Platform::Node* Button(bool isRight) const {
        // Comparing the match with isRight serves both directions. With 7 as the sum and buttons
        // 6, 7, 8, true returns the 7 and false returns the 6, the first that differs.
        for (Platform::Node* button : Buttons())
            if ((TextOf(button) == std::to_string(question->m_correctNumber)) == isRight) return button;
        return nullptr;
    }
    // Counts over the whole screen, so pictures of all groups add up. Tests that need the groups
    // apart use PicturesUnder instead.
    int ActivePictures() const {
        int n = 0;
        for (auto* picture : root->GetComponentsInChildren<SetSpriteComponent>(false))
            if (picture->GetNode()->ActiveInHierarchy()) ++n;
        return n;
    }
};

// The title voices the level's row gives, "{word}" played as wordVoice.
std::vector<std::string> RowVoices(const std::string& levelId, const std::string& wordVoice = {}) {
    // Works on a copy of the title's voices. Only an entry that is exactly "{word}" is replaced,
    // and the order is kept, because callers compare the entire list.
    std::vector<std::string> voices = ComprehensionTestSupport::ShippedLevelTitle(levelId).voices;
    for (std::string& voice : voices)
        if (voice == "{word}") voice = wordVoice;
    return voices;
}

// Returns null when the level, its template or its controller is missing, or when setup does not
// finish within the bound. A setup that finishes with an error throws out of GetResult instead, so
// callers see two kinds of failure.
std::unique_ptr<Played> SetUpLevel(const std::string& levelId) {
    // Kept on the heap so that the board's host stays at one address. The question handed to the
    // controller holds a pointer to it, and that pointer must survive returning the Played.
    auto played = std::make_unique<Played>();
    const ComprehensionTestMaster* level = ComprehensionTestMasterTable::FindByComprehensionTestId(levelId);
    if (!level) return nullptr;
    auto asset = Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath());
    if (!asset) return nullptr;
    played->root = Platform::Instantiate(asset->Get());
    auto* controller = played->root->GetComponent<Controller>();
    if (!controller) return nullptr;
    auto setup = controller->SetupAsync(played->board.Question(levelId, 1));
    if (!played->board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000)) return nullptr;
    // The result is taken before the question is read, so an error in setup surfaces here and the
    // dereference below is not reached without a question.
    played->forced = setup.GetResult();
    played->question = &*controller->Question();
    return played;
}

// -2 means that the result carries no choice index at all. It is kept apart from -1, which is
// itself a stored index for a writing that matches no candidate.
int ChoiceIndexOf(const ComprehensionTestResultPtr& result) {
    const auto data = std::dynamic_pointer_cast<const IChoiceIndexResultData>(result);
    return data ? data->ChoiceIndex() : -2;
}

// A tap, a second tap while it is judged, and the one answer reported.
void TapAndSettle(Played& played, Platform::Node* target, Platform::Node* other) {
    // The blocker must be up right after the click, before the engine takes a step. The second
    // click then falls inside the judging, which is the moment when a double tap could produce a
    // second answer.
    target->GetComponent<ButtonEvent>()->Click();
    EXPECT_TRUE(TapBlocker::IsBlock());
    other->GetComponent<ButtonEvent>()->Click();
    // A failed assertion leaves only this helper, not the test that called it. That is why a
    // caller reading answers[0] has to check again that there is one.
    ASSERT_TRUE(played.board.engine.RunUntil([&] { return !played.board.host.answers.empty(); }, 200'000));
    // The extra steps give a second answer time to arrive, so the count of one below means
    // something. They also let the judging end and lift the blocker.
    played.board.engine.Step(120);
    EXPECT_EQ(played.board.host.answers.size(), 1u) << "one answer per question";
    EXPECT_FALSE(TapBlocker::IsBlock());
}

TEST(NumberAdditionTestLevels, EachScreenShowsItsAddendsAndPicturesAndTheTappedButtonIsTheAnswer) {
    struct Case {
        const char* level;
        bool isRight;
    };
    // number_addition_11 is played both ways because its panel screen has checks of its own. The
    // other two levels are played once each, one right and one wrong.
    for (const Case c : {Case{"number_addition_11", true}, Case{"number_addition_11", false}, Case{"number_addition_12", true},
                         Case{"number_addition_13", false}}) {
        SCOPED_TRACE(std::string(c.level) + (c.isRight ? " right" : " wrong"));
        auto played = SetUpLevel(c.level);
        ASSERT_NE(played, nullptr);
        const SetupData1& q = *played->question;
        const std::vector<int>& addends = q.m_formulaMaster->NumbersWithoutResult();
        // Asserted, since the loop below uses the same index for the buttons and the candidates.
        ASSERT_EQ(played->Buttons().size(), q.m_choiceNumbers.size());
        for (size_t i = 0; i < q.m_choiceNumbers.size(); ++i) EXPECT_EQ(Played::TextOf(played->Buttons()[i]), std::to_string(q.m_choiceNumbers[i]));
        // Each addend is divided by the counting unit separately. 3 and 4 with a unit of 1 give 7
        // pictures, and 20 and 30 with a unit of 10 give 2 + 3 = 5. The formula screen of
        // number_addition_13 draws none.
        const int pictures = std::string(c.level) == "number_addition_13" ? 0 : addends[0] / q.m_roundNumber + addends[1] / q.m_roundNumber;
        EXPECT_EQ(played->ActivePictures(), pictures) << "one picture per unit of each addend, none for the hidden result";
        // The forced right result must carry the index of the sum, and the forced wrong one may
        // carry anything else, so the second check asks only for a difference.
        EXPECT_EQ(ChoiceIndexOf(played->forced.ForceCorrectData()), q.m_correctIndex);
        EXPECT_NE(ChoiceIndexOf(played->forced.ForceIncorrectData()), q.m_correctIndex);
        if (std::string(c.level) == "number_addition_11") {
            // Panels are recognised by the node name "Panel", because other sprite renderers can
            // sit under "Panels" as well.
            int panels = 0;
            for (auto* plate : played->root->Find("Panels")->GetComponentsInChildren<Platform::SpriteRenderer>(false))
                if (plate->GetNode()->Name() == "Panel") {
                    ++panels;
                    EXPECT_NE(Played::TextOf(plate->GetNode()), "") << "each panel shows its addend";
                }
            EXPECT_EQ(panels, 2);
            // Only the start of the title is checked here, for both voice and text. The other
            // levels compare their complete voice list with the row.
            EXPECT_EQ(played->board.host.titleVoices.front(), q.m_spriteMaster.VoiceFileName) << "the picture's name first";
            EXPECT_EQ(played->board.host.titleText.rfind(q.m_spriteMaster.Name, 0), 0u);
        } else {
            EXPECT_EQ(played->board.host.titleVoices, RowVoices(c.level));
        }
        // Both buttons are picked before the tap, while the screen is still in its unanswered
        // state.
        Platform::Node* target = played->Button(c.isRight);
        Platform::Node* other = played->Button(!c.isRight);
        ASSERT_NE(target, nullptr);
        ASSERT_NE(other, nullptr);
        TapAndSettle(*played, target, other);
        ASSERT_FALSE(played->board.host.answers.empty());
        EXPECT_EQ(played->board.host.answers[0].first, c.isRight ? R::CORRECT : R::INCORRECT);
        // The index expected is the position of the tapped node in the button list, not one worked
        // out from its label. This ties the report to the button that was really tapped.
        const auto buttons = played->Buttons();
        EXPECT_EQ(ChoiceIndexOf(played->board.host.answers[0].second), std::find(buttons.begin(), buttons.end(), target) - buttons.begin());
        Platform::DestroyImmediate(played->root);
    }
}

// The panel screen draws what its row's "pictures" asks for: a row asking for tens and ones on panels that have
// no tens holders is refused, naming the level, rather than shown without its tens.
TEST(NumberAdditionTestLevels, APanelTemplateWithoutTensHoldersRefusesARowAskingForTensAndOnes) {
    Board board;
    const ComprehensionTestMaster* level = ComprehensionTestMasterTable::FindByComprehensionTestId("number_addition_11");
    ASSERT_NE(level, nullptr);
    const WorkRow* tensAndOnes = WorkRows::Shipped(WorkRows::Set::Levels).Find("number_addition_up_to_hundred_11");
    ASSERT_NE(tensAndOnes, nullptr);
    // Guards the premise: if this row asked for other pictures, the setup below would say nothing
    // about missing tens holders.
    ASSERT_TRUE(tensAndOnes->Is("pictures", "tensAndOnes"));
    Platform::Node* root = Platform::Instantiate(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath())->Get());
    ComprehensionTestWorkPatternSetupData question = board.Question("number_addition_11", 1);
    // Puts the row of the up-to-hundred level on a question that still bears the id
    // number_addition_11. The template and the row now disagree, and the error is expected to name
    // the question's level and not the level the row came from.
    question.SetRow(tensAndOnes, nullptr);
    auto setup = root->GetComponent<Controller>()->SetupAsync(std::move(question));
    ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
    // Setup finishes even when it is refused, and the error comes out of GetResult. An exception
    // of a type not caught here would escape and fail the test too.
    try {
        setup.GetResult();
        ADD_FAILURE() << "set up";
    } catch (const Platform::NullReferenceException& e) {
        EXPECT_EQ(std::string(e.what()), "level number_addition_11 has no tens holder");
    }
    Platform::DestroyImmediate(root);
}

TEST(NumberAdditionTestLevels, TheFormulaHidesTheSumUnderTheQuestionMarkUntilARightAnswerPopsItIn) {
    for (const bool isRight : {true, false}) {
        SCOPED_TRACE(isRight ? "right" : "wrong");
        auto played = SetUpLevel("number_addition_13");
        ASSERT_NE(played, nullptr);
        const SetupData1& q = *played->question;
        Platform::Node* formula = played->root->Find("Formula");
        std::vector<Platform::TextMesh*> numbers;
        // With the question mark and the two signs left out, the three numbers remain. They are
        // collected in the order they are found, which is why the last one is taken as the sum.
        for (auto* text : formula->GetComponentsInChildren<Platform::TextMesh>(false))
            if (text->GetNode()->Name() != "Question" && text->text() != "+" && text->text() != "=") numbers.push_back(text);
        ASSERT_EQ(numbers.size(), 3u);
        Platform::TextMesh* sum = numbers.back();
        EXPECT_EQ(sum->text(), std::to_string(q.m_correctNumber));
        // The sum is hidden by a scale of 0 while its node stays active. It already bears its
        // text, and the search above can find it.
        EXPECT_EQ(sum->GetNode()->LocalScale().x, 0.0f) << "the sum waits hidden";
        Platform::Node* mark = formula->Find("Question");
        EXPECT_FLOAT_EQ(mark->LocalPosition().x, sum->GetNode()->LocalPosition().x) << "the question mark stands in its place";
        // mark and sum were looked up before the tap and are read again after it, so the same two
        // nodes are compared before and after the answer.
        TapAndSettle(*played, played->Button(isRight), played->Button(!isRight));
        EXPECT_EQ(mark->ActiveSelf(), !isRight) << "a right answer takes the question mark away";
        // Half the full size is the dividing line between hidden and shown, so the check does not
        // depend on the exact scale at which the pop ends.
        EXPECT_EQ(sum->GetNode()->LocalScale().x > 0.5f, isRight) << "and pops the sum in";
        Platform::DestroyImmediate(played->root);
    }
}

// Needs no screen: the question is put together by hand and KeypadForcedResults is called
// directly, which leaves the stored numbers as the only thing tested.
TEST(NumberAdditionTestLevels, AKeypadLevelStoresTheEnteredNumberMinusOneAndSoDoItsForcedResults) {
    Platform::Engine engine;
    const ComprehensionTestNumberAddition1Master keypad("number_addition_16", 3, {13}, {12, 14, 15}, 1, false, true);
    WorkNumberAddition1PatternMaster row(8, 5);
    // Index 1 of {12, 13, 15} makes 13 the sum, matching 8 + 5. The wrong candidates of the
    // question are therefore 12 and 15, stored as 11 and 14. The 14 in the level row is not among
    // them, and its stored form 13 would fail the check.
    const SetupData1 q(1, {12, 13, 15}, &row, SpriteMaster("", "", "", {}, "", ""), 1, &keypad);
    const ComprehensionTestWorkPatternStatus status("number_addition_16", WorkType::KAZU, 1, false);
    // Either wrong candidate is acceptable, so the results are built twenty times to give a
    // varying choice the chance to show a value outside the two.
    for (int i = 0; i < 20; ++i) {
        const auto forced = KeypadForcedResults(status, q);
        EXPECT_EQ(ChoiceIndexOf(forced.ForceCorrectData()), 12) << "13 is stored as 12";
        const int wrong = ChoiceIndexOf(forced.ForceIncorrectData());
        EXPECT_TRUE(wrong == 11 || wrong == 14) << wrong;
        // AnsweredNumber must undo the storing: a stored 11 reads as 12, and a stored 14 as 15.
        EXPECT_EQ(q.AnsweredNumber(wrong), wrong + 1);
    }
}

// Presses the keys of the number's digits on the level's keypad.
void Type(Played& played, int number) {
    // Keys are pressed from the leading digit on. Zero has a button of its own, and the others are
    // counted from 0, so the digit 7 is NumberButton(6). The number must not be negative, since a
    // minus sign has no key. The steps after each press separate it from the next.
    auto* keypad = played.root->GetComponentInChildren<NumberKeypad>(false);
    ASSERT_NE(keypad, nullptr);
    for (const char digit : std::to_string(number)) {
        Platform::Node* key = digit == '0' ? keypad->ZeroButton()->GetNode() : keypad->NumberButton(digit - '1')->GetNode();
        key->GetComponentInChildren<ButtonEvent>()->Click();
        played.board.engine.Step(2);
    }
}

TEST(NumberAdditionTestLevels, AKeypadLevelJudgesOnlyAWholeEntryAndStoresItMinusOne) {
    for (const char* level : {"number_addition_16", "number_addition_17", "number_subtract_up_to_hundred_16"}) {
        for (const bool isRight : {true, false}) {
            SCOPED_TRACE(std::string(level) + (isRight ? " right" : " wrong"));
            auto played = SetUpLevel(level);
            ASSERT_NE(played, nullptr);
            const int asked = played->question->m_correctNumber;
            // The test types the tens and the ones in two parts, with a check between them, and
            // that works only for a sum of two digits.
            ASSERT_GE(asked, 10) << "two digits";
            EXPECT_EQ(ChoiceIndexOf(played->forced.ForceCorrectData()), asked - 1);
            // The wrong entry also has to have two digits. A sum of 13 gives 14, while 19 gives 18
            // and not 20, so the tens digit stays that of the sum.
            const int typed = isRight ? asked : (asked == 19 ? 18 : asked + 1);
            Type(*played, typed / 10);
            // Waits without touching the keypad, so that a judgement made too early would have
            // time to show up in the answers.
            played->board.engine.Step(60);
            EXPECT_TRUE(played->board.host.answers.empty()) << "nothing is judged after the first digit";
            Type(*played, typed % 10);
            ASSERT_TRUE(played->board.engine.RunUntil([&] { return !played->board.host.answers.empty(); }, 200'000));
            EXPECT_EQ(played->board.host.answers[0].first, isRight ? R::CORRECT : R::INCORRECT);
            // A typed 14 is expected as 13. The same offset applies to right and wrong entries,
            // and to the forced result checked above.
            EXPECT_EQ(ChoiceIndexOf(played->board.host.answers[0].second), typed - 1) << "the entered number minus one";
            played->board.engine.Step(60);
            EXPECT_FALSE(TapBlocker::IsBlock());
            Platform::DestroyImmediate(played->root);
        }
    }
}

TEST(NumberAdditionTestLevels, TheTakeAwayGridShowsTheMinuendWithTheSubtrahendsPicturesMarked) {
    for (const char* level : {"number_subtract_12", "number_subtract_14", "number_subtract_16"}) {
        SCOPED_TRACE(level);
        auto played = SetUpLevel(level);
        ASSERT_NE(played, nullptr);
        const SetupData1& q = *played->question;
        ASSERT_TRUE(q.m_formulaMaster->IsSubtract());
        EXPECT_EQ(played->board.host.titleVoices, RowVoices(level));
        // For a subtraction Deconstruct gives the minuend, the subtrahend and the difference, in
        // that order.
        const auto [minuend, subtrahend, difference] = q.m_formulaMaster->Deconstruct();
        std::vector<Platform::SpriteRenderer*> pictures;
        for (auto* picture : played->root->Find("Pictures")->GetComponentsInChildren<SetSpriteComponent>(false))
            pictures.push_back(picture->GetNode()->GetComponent<Platform::SpriteRenderer>());
        // One picture per unit of the minuend. Asserted because the loop below indexes the list up
        // to the minuend.
        ASSERT_EQ(static_cast<int>(pictures.size()), minuend);
        // The pictures taken away are the last ones, marked by an alpha below 1. For 7 - 3 = 4,
        // pictures 0 to 3 stay opaque and 4 to 6 are faded.
        for (int i = 0; i < minuend; ++i) EXPECT_EQ(pictures[static_cast<size_t>(i)]->color().a < 1.0f, i >= difference) << "picture " << i;
        (void)subtrahend;
        Platform::DestroyImmediate(played->root);
    }
}

TEST(NumberAdditionTestLevels, TheSubtractionLevelsAskForASubtractionOrForTheMinuendsSplit) {
    // The text that follows the minuend in a split title. Spaces and style tags are part of it,
    // because the whole title is compared for equality.
    const std::string split = " は  <style=em>いくつ</style>と  <style=em>いくつ</style>に  <style=em>わけられる</style>  かな";
    for (const char* level : {"number_subtract_11", "number_subtract_12", "number_subtract_14", "number_subtract_16", "number_subtract_up_to_hundred_11",
                              "number_subtract_up_to_hundred_12", "number_subtract_up_to_hundred_16"}) {
        SCOPED_TRACE(level);
        auto played = SetUpLevel(level);
        ASSERT_NE(played, nullptr);
        const SetupData1& q = *played->question;
        ASSERT_TRUE(q.m_formulaMaster->IsSubtract());
        const int minuend = q.m_formulaMaster->Numbers().front();
        // Levels whose id ends in "_11", the up-to-hundred one included, ask for the minuend to be
        // split. The others share one fixed title that contains no number.
        if (std::string_view(level).ends_with("_11")) {
            char voice[40];
            // The number is padded to three digits, so a minuend of 7 gives
            // number_basic/007_number_basic.ogg. That is 33 characters and fits the buffer of 40
            // with its terminator.
            std::snprintf(voice, sizeof voice, "number_basic/%03d_number_basic.ogg", minuend);
            EXPECT_EQ(played->board.host.titleText, "<style=em>" + std::to_string(minuend) + "</style>" + split);
            EXPECT_EQ(played->board.host.titleVoices, (std::vector<std::string>{voice, "work_header/191_work_header.ogg"}));
        } else {
            EXPECT_EQ(played->board.host.titleText, "<style=em>ひきざん</style>を  してね");
            EXPECT_EQ(played->board.host.titleVoices, (std::vector<std::string>{"work_header_kazu_1/047_work_header_kazu_1.ogg"}));
        }
        Platform::DestroyImmediate(played->root);
    }
}

// A difference of 0 takes every picture away; a counting unit of 10 draws one picture per ten, one of 0 none;
// a split whose difference is 0 leaves the question mark without pictures.
TEST(NumberAdditionTestLevels, TheTakeAwayGridAndTheSplitAtTheirEdges) {
    ComprehensionTestSupport::TableFixture fixture("myproject-number-subtract-edges");
    struct Case {
        const char* what;
        const char* level;
        const char* templateName;
        int difference;
        int unit;
    };
    // Three cases take a difference of 0, and the third keeps 3 so that the counting unit of 0 is
    // the only unusual thing about it. The last uses a split screen, which has its own branch
    // below because it has no grid.
    const Case cases[] = {
        {"a difference of 0", "number_subtract_12", "NumberSubtractController12", 0, 1},
        {"a difference of 0, one picture per ten", "number_subtract_12", "NumberSubtractController12", 0, 10},
        {"a counting unit of 0", "number_subtract_16", "NumberSubtractController16", 3, 0},
        {"a split into the subtrahend and 0", "number_subtract_11", "NumberSubtractController11", 0, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // "c" holds a single result, so the question must have that difference whichever formula
        // is drawn for it. "e" is the counting unit. The numbered name keeps the tables of the
        // cases apart.
        const std::string table = fixture.Write("ns_edges_" + std::to_string(n++), R"([{"a": ")" + std::string(c.level) + R"(", "b": 3, "c": [)" +
                                                                                   std::to_string(c.difference) + R"(], "d": [1, 2, 4, 5], "e": )" +
                                                                                   std::to_string(c.unit) + R"(, "f": false, "g": false}])");
        const ComprehensionTestMaster* level = ComprehensionTestSupport::LevelWithTemplate(c.templateName);
        ASSERT_NE(level, nullptr);
        Platform::Node* root = Platform::Instantiate(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath())->Get());
        // Must happen before SetupAsync, which would otherwise read the table named in the
        // template.
        root->GetComponentInChildren<SetupDataCreator1>(true)->m_masterTable = table;
        auto* controller = root->GetComponent<Controller>();
        auto setup = controller->SetupAsync(ComprehensionTestSupport::WithShippedRow(fixture.board.Question(c.level, 1)));
        ASSERT_TRUE(fixture.board.engine.RunUntil([&] { return setup.IsCompleted(); }, 200'000));
        // These edge values have to be accepted by setup. A refusal would end the test here,
        // before the question is read.
        ASSERT_NO_THROW(setup.GetResult());
        const auto [minuend, subtrahend, difference] = controller->Question()->m_formulaMaster->Deconstruct();
        // Confirms that the written row was the one used, since the expectations below are built
        // on its difference.
        ASSERT_EQ(difference, c.difference);
        // A unit of 0 has to be kept out of the division and stands for no pictures. With a unit
        // of 10 the division drops the remainder, so a minuend of 10 gives one picture and a
        // minuend of 7 gives none.
        const int drawn = c.unit > 0 ? minuend / c.unit : 0;
        if (std::string_view(c.level) == "number_subtract_11") {
            int shown = 0;
            // Counts the active pictures of the whole screen. As the difference is 0, its group
            // adds nothing, and a visible minuend group would push the count above the subtrahend.
            for (auto* picture : root->GetComponentsInChildren<SetSpriteComponent>(false)) shown += picture->GetNode()->ActiveInHierarchy() ? 1 : 0;
            EXPECT_EQ(shown, subtrahend) << "only the subtrahend's group has pictures";
        } else {
            std::vector<Platform::SpriteRenderer*> pictures;
            for (auto* picture : root->Find("Pictures")->GetComponentsInChildren<SetSpriteComponent>(false))
                pictures.push_back(picture->GetNode()->GetComponent<Platform::SpriteRenderer>());
            ASSERT_EQ(static_cast<int>(pictures.size()), drawn);
            // With a difference of 0 no picture remains, so all that are drawn must be faded. In
            // the case with a unit of 0 the list is empty and the loop has nothing to check.
            for (size_t i = 0; i < pictures.size(); ++i) EXPECT_LT(pictures[i]->color().a, 1.0f) << "picture " << i << " is taken away";
        }
        Platform::DestroyImmediate(root);
    }
}

// The pictures shown under a node of the screen.
int PicturesUnder(const Platform::Node* root, const char* path) {
    // A missing node gives -1 and not 0. Several callers expect a count that may be 0, and a
    // mistyped or renamed path would pass unnoticed otherwise.
    const Platform::Node* node = root->Find(path);
    if (!node) return -1;
    int n = 0;
    for (auto* picture : node->GetComponentsInChildren<SetSpriteComponent>(false))
        if (picture->GetNode()->ActiveInHierarchy()) ++n;
    return n;
}

std::vector<Platform::TextMesh*> FormulaLabels(const Platform::Node* root) {
    // Collects numbers and signs alike but leaves out the question mark. The order is the one in
    // which the nodes are found, so callers sort the texts or search by text.
    std::vector<Platform::TextMesh*> out;
    for (auto* text : root->Find("Formula")->GetComponentsInChildren<Platform::TextMesh>(false))
        if (text->GetNode()->Name() != "Question") out.push_back(text);
    return out;
}

TEST(NumberAdditionTestLevels, ADecompositionReadsTheMinuendSplitIntoTheSubtrahendAndTheHiddenDifference) {
    for (const char* level : {"number_subtract_11", "number_subtract_up_to_hundred_11"}) {
        SCOPED_TRACE(level);
        auto played = SetUpLevel(level);
        ASSERT_NE(played, nullptr);
        const SetupData1& q = *played->question;
        const auto [minuend, subtrahend, difference] = q.m_formulaMaster->Deconstruct();
        std::vector<std::string> labels;
        for (Platform::TextMesh* text : FormulaLabels(played->root)) labels.emplace_back(text->text());
        // Both lists are sorted because only the set of texts matters here, not their order.
        // Repeats still count: a split of 8 into 4 and 4 needs two labels with a 4.
        std::sort(labels.begin(), labels.end());
        std::vector<std::string> expected{std::to_string(minuend), std::to_string(subtrahend), std::to_string(difference), "は", "と"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(labels, expected) << "no operator, no equals sign";
        EXPECT_EQ(played->board.host.titleText.rfind("<style=em>" + std::to_string(minuend) + "</style> は", 0), 0u) << played->board.host.titleText;
        // The voice number is padded to three digits by hand, so 7 becomes 007 and 45 becomes 045.
        // This fits minuends below 100.
        EXPECT_EQ(played->board.host.titleVoices,
                  RowVoices(level, "number_basic/" + std::string(minuend < 10 ? "00" : "0") + std::to_string(minuend) + "_number_basic.ogg"))
            << "the minuend's number voice where the row says {word}";
        if (std::string(level) == "number_subtract_11") {
            // The subtrahend and the difference together equal the minuend, so a minuend group
            // left visible would double the count.
            EXPECT_EQ(played->ActivePictures(), subtrahend + difference) << "the minuend's group is hidden";
        } else {
            // The subtrahend is drawn as ones alone and the difference as tens and ones. For 37 -
            // 5 = 32 that means 5, then 3 and 2, and 10 pictures on the screen.
            EXPECT_EQ(PicturesUnder(played->root, "Formula/SecondOnes"), subtrahend);
            EXPECT_EQ(PicturesUnder(played->root, "Formula/ResultTens"), difference / 10);
            EXPECT_EQ(PicturesUnder(played->root, "Formula/ResultOnes"), difference % 10);
            EXPECT_EQ(played->ActivePictures(), subtrahend + difference / 10 + difference % 10) << "the minuend has no pictures";
        }
        TapAndSettle(*played, played->Button(true), played->Button(false));
        EXPECT_EQ(played->board.host.answers[0].first, R::CORRECT);
        // On this screen the question mark loses its text and its node remains, whereas the
        // formula of number_addition_13 deactivates the node.
        EXPECT_EQ(std::string(played->root->Find("Formula/Question")->GetComponent<Platform::TextMesh>()->text()), "") << "a right answer empties the mark";
        Platform::DestroyImmediate(played->root);
    }
}

TEST(NumberAdditionTestLevels, TensAndOnesStandUnderTheirNumbersOrTheTakenOnesAreTinted) {
    for (const char* level : {"number_addition_up_to_hundred_12", "number_subtract_up_to_hundred_12", "number_subtract_up_to_hundred_16"}) {
        SCOPED_TRACE(level);
        auto played = SetUpLevel(level);
        ASSERT_NE(played, nullptr);
        const SetupData1& q = *played->question;
        // The path of the single-one picture is what tells a tens and ones question from one with
        // ordinary pictures.
        ASSERT_FALSE(q.m_spriteMaster.OneSpritePath.empty()) << "tens and ones pictures";
        const auto [first, second, result] = q.m_formulaMaster->Deconstruct();
        const std::vector<Platform::TextMesh*> labels = FormulaLabels(played->root);
        // An addition has its pictures under the formula, below the numbers. The subtractions have
        // theirs in "Tens" and "Ones" at the top of the screen, so the two kinds need different
        // checks.
        if (!q.m_formulaMaster->IsSubtract()) {
            EXPECT_EQ(played->board.host.titleVoices, RowVoices(level));
            // For 35 + 5 this expects 3 tens and 5 ones for the first number and 5 ones for the
            // second. The second number is not split into tens, so it must be a single digit.
            EXPECT_EQ(PicturesUnder(played->root, "Formula/FirstTens"), first / 10);
            EXPECT_EQ(PicturesUnder(played->root, "Formula/FirstOnes"), first % 10);
            EXPECT_EQ(PicturesUnder(played->root, "Formula/SecondOnes"), second);
            // The labels are found by their text, and the result is dereferenced directly, so both
            // addends must have a label in the formula.
            const Platform::TextMesh* firstText = *std::find_if(labels.begin(), labels.end(), [&](auto* t) { return t->text() == std::to_string(first); });
            const Platform::TextMesh* secondText = *std::find_if(labels.begin(), labels.end(), [&](auto* t) { return t->text() == std::to_string(second); });
            // The second number's ones stand right under it, the first number's tens and ones to its left.
            const float secondX = played->root->Find("Formula/SecondOnes")->LocalPosition().x;
            EXPECT_FLOAT_EQ(secondX, secondText->GetNode()->LocalPosition().x);
            EXPECT_LT(played->root->Find("Formula/FirstTens")->LocalPosition().x, played->root->Find("Formula/FirstOnes")->LocalPosition().x);
            EXPECT_LT(played->root->Find("Formula/FirstOnes")->LocalPosition().x, secondX);
            EXPECT_LT(firstText->GetNode()->LocalPosition().x, secondX);
            // The loop is left early for an addition, so the screen has to be destroyed here as
            // well as at the end of the body.
            Platform::DestroyImmediate(played->root);
            continue;
        }
        EXPECT_EQ(played->board.host.titleVoices, RowVoices(level));
        ASSERT_EQ(PicturesUnder(played->root, "Tens"), first / 10);
        for (auto* ten : played->root->Find("Tens")->GetComponentsInChildren<SetSpriteComponent>(false))
            EXPECT_EQ(ten->GetNode()->GetComponent<Platform::SpriteRenderer>()->color().a, 1.0f) << "a ten is never taken";
        std::vector<Platform::SpriteRenderer*> ones;
        for (auto* one : played->root->Find("Ones")->GetComponentsInChildren<SetSpriteComponent>(false))
            ones.push_back(one->GetNode()->GetComponent<Platform::SpriteRenderer>());
        ASSERT_EQ(static_cast<int>(ones.size()), first % 10);
        // Only the ones digits are compared, which fits subtractions that break no ten. For 37 - 5
        // = 32, ones 0 and 1 stay opaque and 2 to 6 are tinted.
        for (int i = 0; i < first % 10; ++i) EXPECT_EQ(ones[static_cast<size_t>(i)]->color().a < 1.0f, i >= result % 10) << "one " << i;
        Platform::DestroyImmediate(played->root);
    }
}

// --- result cells and the replay --------------------------------------------------------------------------

// The digits of a number stand close, but no sign runs into a digit: a clear gap stays between each
// sign's ink and its neighbours', at whatever size the formula shrinks to, and the formula stays
// inside its cell ("0+6=9" ran its signs into its digits).
TEST(NumberAdditionTestResultCells, TheSignsStandClearOfTheDigitsInsideTheCell) {
    ComprehensionTestSupport::ResultCellScreen screen;
    // The last flag is false, so the stored index is a position among the candidates and not an
    // entered number. Index 0 below therefore shows c.answered.
    const ComprehensionTestNumberAddition1Master buttons("number_addition_11", 3, {7}, {6, 7, 8}, 1, false, false);
    const SpriteMaster none("", "", "", {}, "", "");
    const ComprehensionTestWorkPatternStatus status("number_addition_11", WorkType::KAZU, 2, false);
    struct Case {
        int first, second;
        bool subtract;
        int answered;
    };
    for (const char* name : {"NumberAdditionResultCell1", "NumberAdditionSubtractResultCell1", "NumberAdditionUpToHundredResultCell1",
                             "NumberAdditionSubtractUpToHundredResultCell1"})
        // The levels' widest formulas add or take a one-digit number to or from a two-digit one.
        for (const Case c : {Case{0, 6, false, 9}, Case{1, 1, false, 2}, Case{7, 3, true, 4}, Case{9, 9, false, 18}, Case{35, 5, false, 40},
                             Case{47, 5, true, 42}, Case{91, 8, false, 99}}) {
            SCOPED_TRACE(testing::Message() << name << ": " << c.first << (c.subtract ? "-" : "+") << c.second << "=" << c.answered);
            // Both formulas are built for every case and one is used. They live in the loop body
            // because the setup data refers to them by address while the cell is made.
            WorkNumberAddition1PatternMaster sum(c.first, c.second);
            WorkNumberSubtract1PatternMaster difference(c.first, c.second, c.first - c.second);
            // The two masters are different types, so one side is cast to the shared interface to
            // give the conditional a common pointer type.
            const IWorkNumberAdditionSubtractPatternMaster* formula = c.subtract ? static_cast<const IWorkNumberAdditionSubtractPatternMaster*>(&difference) : &sum;
            Platform::Node* cell = screen.Cell<ResultCell1>(name, ChoiceIndexResultDataCreator::Create(
                                                                      status, false, SetupData1(0, {c.answered, c.answered + 1}, formula, none, 1, &buttons), 0));
            ASSERT_NE(cell, nullptr);
            auto* text = cell->Find("Formula")->GetComponent<Platform::Text>();
            // The character boxes read below come from the laid-out mesh, so the layout is forced
            // now and not left to a later frame.
            text->ForceMeshUpdate();
            const auto& chars = text->textInfo().characterInfo;
            // The gaps are measured between neighbours from left to right. A line break would put
            // the next character far to the left and make them meaningless.
            ASSERT_EQ(text->textInfo().lineCount, 1);
            std::string shown;
            for (size_t i = 0; i < chars.size(); ++i) {
                if (!chars[i].isVisible) continue;
                shown += static_cast<char>(chars[i].character);
                // The last character has no neighbour on its right. It is added to the shown text
                // first, so the comparison after the loop still sees the whole formula.
                if (i + 1 == chars.size()) break;
                // A pair counts as a sign pair when either of its characters is a sign, so the
                // space is checked both before and after each sign.
                const bool sign = std::string_view("+-=").find(static_cast<char>(chars[i].character)) != std::string_view::npos ||
                                  std::string_view("+-=").find(static_cast<char>(chars[i + 1].character)) != std::string_view::npos;
                // Distance from the right edge of one character to the left edge of the next. A
                // negative value means that they overlap.
                const float gap = chars[i + 1].bottomLeft.x - chars[i].topRight.x;
                if (sign) {
                    // The required gap grows with the font size: at a point size of 50 it is 3
                    // units. A formula shrunk to fit is held to the same proportion.
                    EXPECT_GE(gap, 0.06f * chars[i].pointSize) << "between characters " << i << " and " << i + 1 << " at size " << chars[i].pointSize;
                } else {
                    // Digits of one number may touch, since their spacing is tightened, but they
                    // may not overlap.
                    EXPECT_GE(gap, 0.0f) << "the digits " << i << " and " << i + 1 << " overlap";
                }
            }
            EXPECT_EQ(shown, std::to_string(c.first) + (c.subtract ? "-" : "+") + std::to_string(c.second) + "=" + std::to_string(c.answered));
            const TestSupport::ScreenBox glyphs = TestSupport::GlyphBox(text->GetNode()), box = TestSupport::BoxOf(cell);
            EXPECT_TRUE(box.Holds(glyphs, 4)) << glyphs << " leaves the cell " << box;
            Platform::DestroyImmediate(cell);
        }
}

TEST(NumberAdditionTestResultCells, TheCellShowsTheAnsweredFormulaAndATapReplaysTheSum) {
    ComprehensionTestSupport::ResultCellScreen screen;
    const ComprehensionTestNumberAddition1Master buttons("number_addition_11", 3, {7}, {6, 7, 8}, 1, false, false);
    const ComprehensionTestNumberAddition1Master keypad("number_addition_16", 3, {12}, {11, 12, 13}, 1, false, true);
    // The questions below keep the addresses of these formulas and of the level rows above, so
    // they are declared before the cases and last for the whole test.
    WorkNumberAddition1PatternMaster threeFour(3, 4);
    WorkNumberAddition1PatternMaster zeroFour(0, 4);
    WorkNumberSubtract1PatternMaster sevenThree(7, 3, 4);
    const SpriteMaster none("", "", "", {}, "", "");
    const ComprehensionTestWorkPatternStatus status("number_addition_11", WorkType::KAZU, 2, false);
    struct Case {
        const char* what;
        SetupData1 question;
        int index;
        bool isRight;
        std::string formula;
        // Used by the last case alone, where no candidate index exists and the cell has to show
        // the written text.
        std::string written = {};
    };
    // The index is read in three ways. For buttons it is a position, so 2 in {6, 7, 8} shows 8. On
    // a keypad level it is the entered number minus one, so 11 shows 12 although the candidates
    // are 4 and 5. With -1 the written "13" is shown.
    const Case cases[] = {
        {"a wrong button", SetupData1(1, {6, 7, 8}, &threeFour, none, 1, &buttons), 2, false, "<cspace=-8>3</cspace>+<cspace=-8>4</cspace>=<cspace=-8>8</cspace>"},
        {"a right button", SetupData1(1, {6, 7, 8}, &threeFour, none, 1, &buttons), 1, true, "<cspace=-8>3</cspace>+<cspace=-8>4</cspace>=<cspace=-8>7</cspace>"},
        {"a keypad entry of 12", SetupData1(0, {4, 5}, &zeroFour, none, 1, &keypad), 11, false, "<cspace=-8>0</cspace>+<cspace=-8>4</cspace>=<cspace=-8>12</cspace>"},
        {"a subtraction", SetupData1(0, {4, 5}, &sevenThree, none, 1, &buttons), 0, true, "<cspace=-8>7</cspace>-<cspace=-8>3</cspace>=<cspace=-8>4</cspace>"},
        {"a writing read as no candidate", SetupData1(1, {6, 7, 8}, &threeFour, none, 1, &buttons), -1, false,
         "<cspace=-8>3</cspace>+<cspace=-8>4</cspace>=<cspace=-8>13</cspace>", "13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto type = ComprehensionTestAnswerResultTypeExtensionMethods::ToAnswerResultType(c.isRight);
        Platform::Node* cell = screen.Cell<ResultCell1>("NumberAdditionResultCell1", ChoiceIndexResultDataCreator::Create(status, type, c.question, c.index, c.written));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Find("Formula")->GetComponent<Platform::Text>()->text(), c.formula);
        Platform::DestroyImmediate(cell);
    }

    // 0 + 4: no things for the 0, the four counted where they gather, the sum last.
    Platform::Node* cell = screen.Cell<ResultCell1>("NumberAdditionResultCell1",
                                                    ChoiceIndexResultDataCreator::Create(status, true, SetupData1(1, {3, 4, 5}, &zeroFour, none, 1, &buttons), 1));
    // This cell is kept until the end of the test, where it is tapped a second time.
    ASSERT_NE(cell, nullptr);
    screen.screen.Step(10);
    screen.screen.Tap(cell);
    screen.screen.Settle();
    Platform::Node* parent = screen.screen.dialogParent->GetNode();
    // Later parts expect exactly one child again, so each dialog has to be destroyed before the
    // next cell is tapped.
    ASSERT_EQ(parent->ChildCount(), 1) << "a tap opens the dialog";
    auto* dialog = parent->GetChild(0)->GetComponent<ReplayResultDialog1>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->CoreAs<AdditionResultDialogCore1>(), nullptr) << "the addition cell opens the addition replay";
    // A reference into the dialog, not a copy. It shows the progress of the replay, including
    // isReplayed, and ends when the dialog is destroyed.
    const AdditionResultDialogCore1::Built& shown = dialog->CoreAs<AdditionResultDialogCore1>()->Shown();
    ASSERT_EQ(shown.numberTexts.size(), 3u);
    EXPECT_EQ(shown.numberTexts[2]->text(), "4");
    EXPECT_EQ(shown.symbolTexts[1]->text(), "=");
    EXPECT_EQ(shown.things[0].size(), 0u);
    EXPECT_EQ(shown.things[1].size(), 4u);
    EXPECT_EQ(shown.numberTexts[2]->GetNode()->LocalScale().x, 0.0f) << "the sum waits for the replay";
    // The replay runs only as the engine advances, so the state before it could be checked above
    // without a race.
    ASSERT_TRUE(screen.screen.engine->RunUntil([&] { return shown.isReplayed; }, 200'000));
    EXPECT_FLOAT_EQ(shown.numberTexts[2]->GetNode()->LocalScale().x, 1.0f);
    Platform::DestroyImmediate(parent->GetChild(0));

    // 7 - 3: the seven counted, the first three shrink away, the four left are counted and the 4 pops in.
    {
        Platform::Node* sub = screen.Cell<ResultCell1>("NumberAdditionSubtractResultCell1",
                                                       ChoiceIndexResultDataCreator::Create(status, true, SetupData1(0, {4, 5}, &sevenThree, none, 1, &buttons), 0));
        ASSERT_NE(sub, nullptr);
        screen.screen.Tap(sub);
        screen.screen.Settle();
        ASSERT_EQ(parent->ChildCount(), 1);
        auto* subtraction = parent->GetChild(0)->GetComponent<ReplayResultDialog1>();
        ASSERT_NE(subtraction, nullptr);
        ASSERT_NE(subtraction->CoreAs<SubtractResultDialogCore1>(), nullptr) << "the subtraction cell opens the subtraction replay";
        const SubtractResultDialogCore1::Built& left = subtraction->CoreAs<SubtractResultDialogCore1>()->Shown();
        // The groups are the whole, the taken and the remaining things: 7, 3 and 4 for 7 - 3.
        ASSERT_EQ(left.groups.size(), 3u);
        EXPECT_EQ(left.groups[0].size(), 7u);
        EXPECT_EQ(left.groups[1].size(), 3u);
        EXPECT_EQ(left.groups[2].size(), 4u);
        // These compare pointers. The taken and remaining groups must refer to the same things as
        // the whole group, not to copies drawn beside it.
        EXPECT_EQ(left.groups[1].front(), left.groups[0].front()) << "taken from the front";
        EXPECT_EQ(left.groups[2].back(), left.groups[0].back()) << "the last ones stay";
        ASSERT_TRUE(screen.screen.engine->RunUntil([&] { return left.isReplayed; }, 200'000));
        // Taken things end at a scale of exactly 0, while those left need only be clearly visible.
        for (const Platform::Component* thing : left.groups[1]) EXPECT_EQ(thing->GetNode()->LocalScale().x, 0.0f);
        for (const Platform::Component* thing : left.groups[2]) EXPECT_GT(thing->GetNode()->LocalScale().x, 0.5f);
        EXPECT_FLOAT_EQ(left.numberTexts[2]->GetNode()->LocalScale().x, 1.0f);
        Platform::DestroyImmediate(parent->GetChild(0));
        Platform::DestroyImmediate(sub);
    }

    // 38 + 5 up to one hundred: ten of the thirteen ones make one more ten; 4 tens and 3 ones are counted.
    {
        // 8 and 5 make 13 ones. Ten of them turn into the carry ten, so 3 + 1 = 4 tens and 3 ones
        // remain, which is 43.
        WorkNumberAddition1PatternMaster carry(38, 5);
        const ComprehensionTestNumberAddition1Master hundred("number_addition_up_to_hundred_11", 3, {43}, {42, 44}, 1, true, false);
        Platform::Node* tens = screen.Cell<ResultCell1>("NumberAdditionUpToHundredResultCell1",
                                                        ChoiceIndexResultDataCreator::Create(status, true, SetupData1(0, {43, 44}, &carry, none, 1, &hundred), 0));
        ASSERT_NE(tens, nullptr);
        screen.screen.Tap(tens);
        screen.screen.Settle();
        ASSERT_EQ(parent->ChildCount(), 1);
        // This dialog is a component of its own, unlike the two replays above, which are cores
        // reached through ReplayResultDialog1.
        auto* replay = parent->GetChild(0)->GetComponent<AdditionUpToHundredResultDialog1>();
        ASSERT_NE(replay, nullptr);
        const AdditionUpToHundredResultDialog1::Built& shown = replay->Shown();
        EXPECT_EQ(shown.tens.size(), 3u);
        EXPECT_EQ(shown.carryTens.size(), 1u);
        EXPECT_EQ(shown.firstOnes.size(), 8u);
        EXPECT_EQ(shown.secondOnes.size(), 5u);
        // The carried ones are drawn from both groups: all ten of them cannot come from the 8 ones
        // of the first number alone.
        EXPECT_EQ(shown.carriedOnes.size(), 10u);
        EXPECT_EQ(shown.carryTens[0]->GetNode()->LocalScale().x, 0.0f) << "the ten the ones make waits";
        ASSERT_TRUE(screen.screen.engine->RunUntil([&] { return shown.isReplayed; }, 200'000));
        // The exchange is checked from both sides: the new ten has appeared, and the ten ones it
        // replaces have shrunk away.
        EXPECT_GT(shown.carryTens[0]->GetNode()->LocalScale().x, 0.5f);
        for (const Platform::Component* one : shown.carriedOnes) EXPECT_EQ(one->GetNode()->LocalScale().x, 0.0f);
        Platform::DestroyImmediate(parent->GetChild(0));
        Platform::DestroyImmediate(tens);
    }

    // Up to one hundred less a single digit: 37 - 5 takes five of the seven ones; 32 - 5 first breaks a ten into ten
    // ones, so 2 tens and 7 ones are left.
    {
        struct Case {
            int first, second;
            size_t tens, borrowed, firstOnes, resultTens, resultOnes;
        };
        // The tens include the one that will be broken. 32 - 5 starts with 3 tens and 2 ones,
        // breaks one ten, and takes 5 from the 12 ones, leaving 2 tens and 7 ones. 40 - 3 has no
        // ones of its own, so its seven come from the broken ten alone.
        for (const Case c : {Case{37, 5, 3, 0, 7, 3, 2}, Case{32, 5, 3, 1, 2, 2, 7}, Case{40, 3, 4, 1, 0, 3, 7}}) {
            SCOPED_TRACE(std::to_string(c.first) + " - " + std::to_string(c.second));
            WorkNumberSubtract1PatternMaster row(c.first, c.second, c.first - c.second);
            const ComprehensionTestNumberAddition1Master hundred("number_subtract_up_to_hundred_11", 3, {c.first - c.second}, {0}, 1, true, false);
            Platform::Node* minus = screen.Cell<ResultCell1>(
                "NumberAdditionSubtractUpToHundredResultCell1",
                ChoiceIndexResultDataCreator::Create(status, true, SetupData1(0, {c.first - c.second}, &row, none, 1, &hundred), 0));
            ASSERT_NE(minus, nullptr);
            screen.screen.Tap(minus);
            screen.screen.Settle();
            ASSERT_EQ(parent->ChildCount(), 1);
            auto* replay = parent->GetChild(0)->GetComponent<SubtractUpToHundredResultDialog1>();
            ASSERT_NE(replay, nullptr);
            const SubtractUpToHundredResultDialog1::Built& shown = replay->Shown();
            EXPECT_EQ(shown.tens.size(), c.tens);
            EXPECT_EQ(shown.borrowedTen.size(), c.borrowed);
            EXPECT_EQ(shown.firstOnes.size(), c.firstOnes);
            // Ten ones per broken ten, so 37 - 5 expects none and the loops over the borrowed
            // things have nothing to check.
            EXPECT_EQ(shown.borrowedOnes.size(), 10 * c.borrowed);
            EXPECT_EQ(shown.secondOnes.size(), static_cast<size_t>(c.second));
            EXPECT_EQ(shown.resultTens.size(), c.resultTens);
            EXPECT_EQ(shown.resultOnes.size(), c.resultOnes);
            for (const Platform::Component* one : shown.borrowedOnes) EXPECT_EQ(one->GetNode()->LocalScale().x, 0.0f) << "the ten's ones wait";
            // The checks above describe the state before the replay and those below the state
            // after it, so this wait must stay between them.
            ASSERT_TRUE(screen.screen.engine->RunUntil([&] { return shown.isReplayed; }, 200'000));
            for (const Platform::Component* ten : shown.borrowedTen) EXPECT_EQ(ten->GetNode()->LocalScale().x, 0.0f) << "the ten broken into ones";
            for (const Platform::Component* one : shown.secondOnes) EXPECT_EQ(one->GetNode()->LocalScale().x, 0.0f) << "taken away";
            for (const Platform::Component* one : shown.resultOnes) EXPECT_GT(one->GetNode()->LocalScale().x, 0.5f) << "left";
            for (const Platform::Component* ten : shown.resultTens) EXPECT_GT(ten->GetNode()->LocalScale().x, 0.5f);
            Platform::DestroyImmediate(parent->GetChild(0));
            Platform::DestroyImmediate(minus);
        }
    }

    // Closed mid-replay: the replay ends with the dialog.
    screen.screen.Tap(cell);
    // A fixed number of steps is used in place of Settle, because the dialog has to be open with
    // its replay still running.
    screen.screen.Step(30);
    ASSERT_EQ(parent->ChildCount(), 1);
    Platform::DestroyImmediate(parent->GetChild(0));
    // Steps on long after the dialog is gone, so that a replay still running would reach for its
    // destroyed things within this test.
    screen.screen.Step(600);
    EXPECT_EQ(parent->ChildCount(), 0);
    Platform::DestroyImmediate(cell);
}

}  // namespace
}  // namespace MyProject
