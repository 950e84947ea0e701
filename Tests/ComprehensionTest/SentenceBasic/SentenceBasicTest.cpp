// The sentence and picture test: its shipped level rows through the load check, its pickers, its three screens
// on a host whose voice player ends a voice only when the test says so, and its result cells with their dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceBasic/Scripts/Controller/SentenceBasicControllers.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceBasic/Scripts/ResultCell/SentenceBasicResultCells.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceBasic/Scripts/ResultDialog/SentenceBasicResultDialog1.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceBasic/Scripts/SetupDataCreator/SentenceBasicSetupDataCreators.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/Image.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Tests/ComprehensionTest/SentenceBasic/SentenceBasicFinder.h"
#include "Tests/ComprehensionTest/Support/ChoiceLevelTesting.h"
#include "Tests/ComprehensionTest/Support/HeldVoiceBoard.h"

namespace MyProject {
namespace {

using namespace SentenceBasic;
using R = ComprehensionTestAnswerResultType;
using V = WorkVerbPatternMaster;
using L = ComprehensionTestLevelChoiceCountMaster;
using ComprehensionTestSupport::CellScreen;
using ComprehensionTestSupport::IsSpoken;

// Only the shipped-rows test loads this table; the refusal test builds its own rows and passes the
// plain label "levels" instead.
constexpr const char* kLevels = "Master/comprehension_test_sentence_basic_level";

using HeldVoiceBoard::Board;
using HeldVoiceBoard::LevelWithTemplate;
using HeldVoiceBoard::RowTitle;
using HeldVoiceBoard::Screen;

// Header(145) gives "comprehension_test_header/145_comprehension_test_header.ogg". The title tests
// compare whole voice lists, so folder, number and suffix must all match exactly.
std::string Header(int number) { return "comprehension_test_header/" + std::to_string(number) + "_comprehension_test_header.ogg"; }

std::string ButtonText(Platform::Node* button) {
    // The loop returns on its first pass, so only the first text mesh under the button counts,
    // inactive ones included. A button without any gives an empty string.
    for (Platform::TextMesh* text : button->GetComponentsInChildren<Platform::TextMesh>(true)) return text->text();
    return {};
}

// --- rows -------------------------------------------------------------------------------------------------

TEST(SentenceBasicRows, TheShippedLevelsPassTheLoadCheckAndEveryTitleAndSentenceIsSpoken) {
    Board board;
    std::shared_ptr<const LevelTable> levels;
    // The level search below reads through this pointer, so a load that throws has to end the test
    // here instead of leaving it null.
    ASSERT_NO_THROW(levels = LoadLevels(kLevels));
    // The first controller has two titles, told apart by the keys "two" and "many"; the other two
    // controllers have one title each and need no key.
    EXPECT_EQ(RowTitle("SentenceBasicController1", "two").voices, std::vector<std::string>{Header(145)});
    EXPECT_EQ(RowTitle("SentenceBasicController1", "many").voices, std::vector<std::string>{Header(146)});
    EXPECT_EQ(RowTitle("SentenceBasicController2").voices, std::vector<std::string>{Header(147)});
    EXPECT_EQ(RowTitle("SentenceBasicController5").voices, std::vector<std::string>{Header(132)});
    for (int number : {132, 145, 146, 147}) EXPECT_TRUE(IsSpoken(Header(number))) << number;
    for (const char* name : {"SentenceBasicController1", "SentenceBasicController2", "SentenceBasicController5"}) {
        SCOPED_TRACE(name);
        const ComprehensionTestMaster* level = LevelWithTemplate(name);
        ASSERT_NE(level, nullptr);
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->ResultCellTemplatePath()), nullptr);
        const L* row = nullptr;
        // The level row is matched by test id, since the catalogue row and the level row live in
        // separate tables. Without a match the pointer stays null and the assertion after the loop
        // stops the test.
        for (const L& candidate : levels->All())
            if (candidate.ComprehensionTestId() == level->ComprehensionTestId()) row = &candidate;
        ASSERT_NE(row, nullptr) << "a level without a level row";
        const bool pictured = std::string(name) == "SentenceBasicController5";
        // A pictured question uses up one verb for each choice, the other screens one asked verb
        // for each question. With 5 questions of 2 choices, a pictured level needs at least 10
        // pattern ids, while the others need 5.
        EXPECT_GE(row->PatternIds().size(), static_cast<size_t>(level->QuestionCount() * (pictured ? row->ChoiceCount() : 1)));
        // Every sentence a question can show, right or wrong, is read aloud.
        for (int id : row->PatternIds()) {
            const V* verb = WorkVerbPatternMasterTable::FindByVerbPatternId(id);
            ASSERT_NE(verb, nullptr);
            EXPECT_TRUE(IsSpoken(verb->LongVoiceFileName())) << id;
            for (const V* wrong : WorkVerbPatternMasterTable::FindAllByVerbPatternId(verb->IncorrectVerbPatternIds2()))
                EXPECT_TRUE(IsSpoken(wrong->LongVoiceFileName())) << wrong->VerbPatternId();
        }
    }
}

// Each case is a table with a single faulty row, so the message can only be about that fault. The
// rows that must pass come after the loop and sit right beside the refused ones.
TEST(SentenceBasicRows, TheLoadCheckRefusesALevelAQuestionCouldNotShowNamingItsTableRowAndFault) {
    Board board;
    const std::string pictures = LevelWithTemplate("SentenceBasicController1")->ComprehensionTestId();
    const std::string pairs = LevelWithTemplate("SentenceBasicController5")->ComprehensionTestId();
    // A verb whose wrong list is empty, and one whose wrong verb reads the very sentence (the shipped table holds both).
    int noWrong = 0, sameSentence = 0;
    for (const V& verb : WorkVerbPatternMasterTable::All()) {
        // Zero means nothing found yet, so the first match is kept and later ones are passed over.
        // The assertion after the loop relies on this: a table in which every verb has wrong verbs
        // would leave the zero in place.
        if (verb.IncorrectVerbPatternIds2().empty() && !noWrong) noWrong = verb.VerbPatternId();
        for (const V& other : WorkVerbPatternMasterTable::All())
            if (other.VerbPatternId() != verb.VerbPatternId() && OneLine(other) == OneLine(verb) && !sameSentence) sameSentence = verb.VerbPatternId();
    }
    ASSERT_NE(noWrong, 0);
    struct Case {
        const char* what;
        std::vector<L> levels;
        std::string table, row, fault;
    };
    // Level rows take their pattern ids as text. The same text is also the row named in the first
    // case's expected message.
    const std::string id = std::to_string(noWrong);
    // The first case expects the blame on the verb's own row in the verb table, because the fault
    // lies there. The others expect the level's row, named by its test id.
    const Case cases[] = {
        {"a pictured level's verb without wrong verbs", {L(pairs, 2, {"1", id})}, "Master/work_verb_pattern", id, "has no wrong verb"},
        {"an id not in the verb table", {L(pictures, 3, {"1", "9999"})}, "levels", pictures, "\"9999\" is not in"},
        {"no choice", {L(pictures, 0, {"1"})}, "levels", pictures, "is no choice"},
        {"an empty pattern list", {L(pictures, 2, {})}, "levels", pictures, "the pattern list is empty"},
        {"fewer verbs than pictured pairs", {L(pairs, 3, {"1", "2"})}, "levels", pairs, "2 verbs for 3 pictured choices"},
        {"a level the catalogue lacks", {L("sentence_basic_9", 2, {"1"})}, "levels", "sentence_basic_9", "no catalogue row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // The second argument is the table name that the message has to begin with, which is
            // why most cases expect "levels" as their table.
            Validate(LevelTable(c.levels), "levels");
            // Reached only when the check returned without throwing, so a row that is wrongly
            // accepted fails the case by itself.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test. For the last case the message has to begin with "levels row
            // sentence_basic_9: ".
            EXPECT_EQ(message.rfind(c.table + " row " + c.row + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    // The smallest list a pictured level may have: 2 verbs for 2 choices pass, where the same 2
    // verbs for 3 choices were refused above.
    EXPECT_NO_THROW(Validate(LevelTable({L(pairs, 2, {"1", "2"})}), "levels"));
    // One choice, or a verb without wrong verbs: the asked verb alone.
    EXPECT_NO_THROW(Validate(LevelTable({L(pictures, 1, {"1"})}), "levels"));
    // This is the very verb that was refused on the pictured level. There a wrong sentence must
    // come from the verb's own list, while here the question can do without one.
    EXPECT_NO_THROW(Validate(LevelTable({L(pictures, 3, {"1", id})}), "levels"));
}

using SentenceBasicShippedRows = ChoiceLevelTesting::ShippedRows;

TEST_F(SentenceBasicShippedRows, OneFolderHoldsTheFamilysLevelsInOrderWithItsThumbnailAndVoice) {
    std::vector<std::string> ids;
    // The ids are gathered by prefix and in catalogue order, so a new level of the family is
    // included without a change here, and the order handed on is the catalogue's own.
    for (const ComprehensionTestMaster& level : ChoiceLevelTesting::Catalogue())
        if (level.ComprehensionTestId().rfind("sentence_basic_", 0) == 0) ids.push_back(level.ComprehensionTestId());
    ChoiceLevelTesting::ExpectOneFolderHolds(ids);
}

// --- question pickers -------------------------------------------------------------------------------------

TEST(SentenceBasicCreators, TheChoicesHoldTheAskedVerbOnceAndOnlyTheRightPairShowsItsOwnSentence) {
    Board board;
    Platform::Node* node = Platform::Node::Create("Creators");
    auto* one = node->AddComponent<SetupDataCreator1>();
    auto* five = node->AddComponent<SetupDataCreator5>();
    const std::string level1 = LevelWithTemplate("SentenceBasicController1")->ComprehensionTestId();
    const std::string level5 = LevelWithTemplate("SentenceBasicController5")->ComprehensionTestId();
    std::set<int> places;
    // k % 5 + 1 runs through questions 1 to 5 eight times. The repeats give the pickers enough
    // draws for the check on the right answer's place after the loop.
    for (int k = 0; k < 40; ++k) {
        SCOPED_TRACE(k);
        const SetupData1 a = one->Create(board.Question(level1, k % 5 + 1));
        ASSERT_EQ(a.m_choicePatternMasters.size(), 3u);
        // The choices are pointers to table rows, so this compares identity and not just equal
        // text. at() throws on an index outside the list, a negative one included, since the cast
        // turns that into a huge number.
        EXPECT_EQ(a.m_choicePatternMasters.at(static_cast<size_t>(a.m_correctIndex)), a.m_correctPatternMaster);
        const auto& wrong = a.m_correctPatternMaster->IncorrectVerbPatternIds2();
        for (const V* choice : a.m_choicePatternMasters)
            if (choice != a.m_correctPatternMaster) {
                EXPECT_NE(std::find(wrong.begin(), wrong.end(), choice->VerbPatternId()), wrong.end()) << "a wrong choice from the asked verb's list";
            }
        // Gathers the different places the right picture took. All of 0, 1 and 2 must turn up in
        // the 40 rounds; if each place were equally likely, one would be missed about 3 times in
        // 10 million runs.
        places.insert(a.m_correctIndex);

        const SetupData5 e = five->Create(board.Question(level5, k % 5 + 1));
        ASSERT_EQ(e.m_patternMasters.size(), 2u);
        EXPECT_NE(e.m_patternMasters[0], e.m_patternMasters[1]);
        for (size_t i = 0; i < 2; ++i) {
            const V& shown = *e.m_patternMasters[i];
            // At the right index the picture stands with its own sentence. At the other index the
            // sentence must belong to one of the wrong verbs listed for the picture shown there,
            // not for the right pair's verb.
            if (static_cast<int>(i) == e.m_correctIndex) {
                EXPECT_EQ(e.m_choiceSentences[i], shown.Sentence() + "\n" + shown.Text());
            } else {
                bool fromItsList = false;
                for (const V* w : WorkVerbPatternMasterTable::FindAllByVerbPatternId(shown.IncorrectVerbPatternIds2()))
                    fromItsList = fromItsList || e.m_choiceSentences[i] == w->Sentence() + "\n" + w->Text();
                EXPECT_TRUE(fromItsList) << e.m_choiceSentences[i];
            }
        }
    }
    EXPECT_EQ(places.size(), 3u) << "the right picture moves";
    // A reviewed question comes back as it was.
    const auto status = ComprehensionTestWorkPatternStatus(level1, WorkType::MOJI, 1, false);
    const SetupData1 first = one->Create(board.Question(level1, 1));
    // The result recorded from the first setup goes in with the second question. The picker must
    // then rebuild the same choices in the same order with the same right index, where a fresh
    // draw could differ in either.
    const SetupData1 again = one->Create(board.Question(level1, 1, ChoiceIndexResultDataCreator::Create(status, false, first, 1)));
    EXPECT_EQ(again.m_choicePatternMasters, first.m_choicePatternMasters);
    EXPECT_EQ(again.m_correctIndex, first.m_correctIndex);
}

// --- level screens ----------------------------------------------------------------------------------------

TEST(SentenceBasicLevels, ARightAnswerReadsTheSentenceBeforeItIsReportedAndAWrongOneReadsNothing) {
    for (const char* name : {"SentenceBasicController1", "SentenceBasicController2", "SentenceBasicController5"}) {
        for (const bool right : {true, false}) {
            for (const bool voiceFails : {false, true}) {
                // A wrong answer reads no sentence, so a missing voice changes nothing for it.
                // That leaves three cases for each screen, nine in all.
                if (!right && voiceFails) continue;
                SCOPED_TRACE(std::string(name) + (right ? " right" : " wrong") + (voiceFails ? ", the voice missing" : ""));
                Board board;
                board.host.voices.fail = voiceFails;
                board.host.voices.length = 4.0f;
                Screen screen(board, name);
                ASSERT_TRUE(screen.ready);
                Platform::Node* target = SentenceBasicFinders::Choice(screen.root, right);
                Platform::Node* other = SentenceBasicFinders::Choice(screen.root, !right);
                ASSERT_NE(target, nullptr);
                ASSERT_NE(other, nullptr);
                // Voices played while the screen came up are dropped, so the list holds only what
                // the tap causes and played[0] is the sentence.
                board.host.voices.played.clear();
                const double tapped = Platform::Time::time();
                target->GetComponent<ButtonEvent>()->Click();
                // The second tap follows at once, with no step between, while the first answer is
                // still under way. It must be ignored, whichever of the two buttons was the right
                // one.
                other->GetComponent<ButtonEvent>()->Click();
                // The sentence hops for about the voice's length, 4 s here; the answer follows 1.0 s after.
                board.engine.Step(180);
                // The voice is still held at this point, so an answer already present would have
                // cut the reading short. With the voice missing there is nothing to wait for or to
                // find in the list, so that case skips these checks.
                if (right && !voiceFails) {
                    EXPECT_TRUE(board.host.answers.empty()) << "answered while the sentence was still read";
                    ASSERT_EQ(board.host.voices.played.size(), 1u);
                    EXPECT_EQ(board.host.voices.played[0].rfind("verb_long/", 0), 0u) << board.host.voices.played[0];
                }
                // Released only after the checks above, which need the voice still running. From
                // here on no held voice keeps the answer back.
                board.host.voices.End();
                Platform::Log::SetEcho(false);
                // The limit turns a screen that never answers into a failed case instead of an
                // endless wait. The log echo comes back on before the assertion, because a failed
                // one leaves the test at once and would leave the echo off.
                const bool answered = board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000);
                Platform::Log::SetEcho(true);
                ASSERT_TRUE(answered);
                // More steps run after the first answer, so that a late second one from the other
                // button would have time to arrive before the count.
                board.engine.Step(120);
                ASSERT_EQ(board.host.answers.size(), 1u) << "the second tap was taken";
                EXPECT_EQ(board.host.answers[0].type, right ? R::CORRECT : R::INCORRECT);
                if (right && !voiceFails) {
                    // The hops end a little before the voice's length; the delay then runs 1.0 s.
                    EXPECT_GT(board.host.answers[0].at - tapped, 4.0);
                    // The window runs from 4.0 to 5.2 s after the tap. Hops ending at 3.9 s plus
                    // the 1.0 s delay give 4.9 s, which passes; an answer sent straight after the
                    // hops, at 3.9 s, would fall below the lower bound.
                    EXPECT_LT(board.host.answers[0].at - tapped, 4.0 + 1.0 + 0.2);
                }
                if (!right) {
                    EXPECT_TRUE(board.host.voices.played.empty()) << "a wrong answer reads nothing";
                    // The answer carries its own time, so the steps run since then do not matter.
                    // A wrong answer must be reported between 1.4 and 1.6 s after the tap.
                    EXPECT_NEAR(board.host.answers[0].at - tapped, 1.5, 0.1);
                }
                // Taps must be free again once the answer is in, on the right, wrong and voiceless
                // paths alike.
                EXPECT_FALSE(TapBlocker::IsBlock());
            }
        }
    }
}

TEST(SentenceBasicLevels, TheTitleFollowsTheChoicesBuiltAndTheSentencesAreTheRows) {
    Board board;
    {
        // The inner scope ends this screen before the second one is built on the same board.
        Screen screen(board, "SentenceBasicController1");
        ASSERT_TRUE(screen.ready);
        const ShownQuestion shown = screen.root->GetComponent<SentenceBasicController1>()->Shown();
        // The expected title is chosen from the number of buttons the screen really built, not
        // from the level row: exactly two take the "two" title, and every other count takes
        // "many".
        const WorkRowTitle title = RowTitle("SentenceBasicController1", shown.choices.size() == 2 ? "two" : "many");
        EXPECT_FALSE(title.text.empty());
        EXPECT_EQ(board.host.titleText, title.text);
        EXPECT_EQ(board.host.titleVoices, title.voices);
        const std::string sentence = screen.root->Find("Sentence")->GetComponent<Platform::TextMesh>()->text();
        EXPECT_NE(sentence.find("  "), std::string::npos) << "its two halves two spaces apart: " << sentence;
    }
    Screen screen(board, "SentenceBasicController2");
    ASSERT_TRUE(screen.ready);
    std::set<std::string> texts;
    for (ChoiceButtonComponent* button : screen.root->GetComponentsInChildren<ChoiceButtonComponent>(false)) texts.insert(ButtonText(button->GetNode()));
    // The set drops repeated texts, so 3 means three sentences that differ. Two equal ones among
    // three buttons would leave 2.
    EXPECT_EQ(texts.size(), 3u) << "three different sentences";
}

// --- result cells and dialog ------------------------------------------------------------------------------

TEST(SentenceBasicResultCells, EachCellShowsTheAnswerAsTheChildSawItAndItsDialogEveryPictureWithItsOwnSentence) {
    Board board;
    const ComprehensionTestWorkPatternStatus status("sentence_basic_1", WorkType::MOJI, 2, false);
    const V* asked = WorkVerbPatternMasterTable::FindByVerbPatternId(1);
    // The other two verbs are the first two entries in verb 1's wrong list, so the fixed records
    // below pair it only with verbs the table lists as wrong for it.
    const V* other = WorkVerbPatternMasterTable::FindByVerbPatternId(asked->IncorrectVerbPatternIds2()[0]);
    const V* third = WorkVerbPatternMasterTable::FindByVerbPatternId(asked->IncorrectVerbPatternIds2()[1]);
    ASSERT_TRUE(asked && other && third);
    // The asked verb is the right choice at 0 and the other verb stands at 1, so a result that
    // chose 1 is a wrong answer.
    const SetupData1 record(0, {asked, other});
    // The asked verb's picture stood with its own sentence at 0; the other picture with the third verb's at 1.
    const SetupData5 pairs(0, {TwoLines(*asked), TwoLines(*third)}, {asked, other});
    struct Case {
        const char* what;
        const char* cell;
        ComprehensionTestResultPtr result;
        std::string sentence;
    };
    // The first two cases share one record and one chosen index, 1, yet expect different
    // sentences, since the two screens ask in opposite directions. In the third, choice 1 showed
    // the other verb's picture with the third verb's sentence, so the cell must repeat that
    // mismatch.
    const Case cases[] = {
        {"1 wrong: the chosen picture, the asked sentence", "SentenceBasicResultCell1", ChoiceIndexResultDataCreator::Create(status, false, record, 1), TwoLines(*asked)},
        {"2 wrong: the asked picture, the chosen sentence", "SentenceBasicResultCell2", ChoiceIndexResultDataCreator::Create(status, false, record, 1), TwoLines(*other)},
        {"5 wrong: the chosen pair as it stood", "SentenceBasicResultCell5", ChoiceIndexResultDataCreator::Create(status, false, pairs, 1), TwoLines(*third)},
        {"5 right: the asked verb with its own sentence", "SentenceBasicResultCell5", ChoiceIndexResultDataCreator::Create(status, true, pairs, 0), TwoLines(*asked)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CellScreen screen;
        Platform::Node* cell = screen.Cell(c.cell, c.result);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Find("Name")->GetComponent<Platform::Text>()->text(), c.sentence);
        EXPECT_NE(cell->Find("Picture")->GetComponent<Platform::UI::Image>()->sprite(), nullptr);
        Platform::Node* parent = screen.screen.dialogParent->GetNode();
        // The second round shows that closing the dialog leaves the cell's button working and that
        // the next tap builds a new dialog instead of adding to an old one.
        for (int tap = 1; tap <= 2; ++tap) {
            screen.screen.Step(10);
            screen.screen.Tap(cell->Find("Button"));
            screen.screen.Settle();
            ASSERT_EQ(parent->ChildCount(), 1) << "each tap opens one fresh dialog";
            auto* dialog = parent->GetChild(0)->GetComponent<ResultDialog1>();
            ASSERT_NE(dialog, nullptr);
            ASSERT_EQ(dialog->NameTexts().size(), 2u);
            // Every picture with its own sentence, in the question's order: no wrong pairing of the question.
            EXPECT_EQ(dialog->NameTexts()[0]->text(), TwoLines(*asked));
            // The pictured record had the third verb's sentence at 1, and its cell shows exactly
            // that. The dialog must put the other verb's own sentence there instead.
            EXPECT_EQ(dialog->NameTexts()[1]->text(), TwoLines(*other));
            screen.screen.Tap(parent->GetChild(0)->Find("Window/CloseButton"));
            screen.screen.Settle();
            // Closing must remove the dialog node itself and not merely hide it; otherwise the
            // next round would count two children.
            EXPECT_EQ(parent->ChildCount(), 0);
        }
    }
}

}  // namespace
}  // namespace MyProject
