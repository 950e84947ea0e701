// The adjective sentence test: its shipped rows through the load check, its pickers, its five screens on a
// host whose voice player ends a voice only when the test says so, and its result cells with their dialog.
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
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceChoiceScreens.h"
#include "ComprehensionTest/Common/WriteWord/WriteWordController.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceAdjective/Scripts/ResultCell/SentenceAdjectiveResultCells.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceAdjective/Scripts/ResultDialog/SentenceAdjectiveResultDialog1.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceAdjective/Scripts/SetupDataCreator/SentenceAdjectiveSetupDataCreators.h"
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
#include "Tests/ComprehensionTest/SentenceAdjective/SentenceAdjectiveFinder.h"
#include "Tests/ComprehensionTest/Support/ChoiceLevelTesting.h"
#include "Tests/ComprehensionTest/Support/HeldVoiceBoard.h"

namespace MyProject {
namespace {

using namespace SentenceAdjective;
using R = ComprehensionTestAnswerResultType;
using Row = WorkSentenceAdjective3PatternMaster;
using L = ComprehensionTestLevelChoiceCountMaster;
using ComprehensionTestSupport::CellScreen;
using ComprehensionTestSupport::IsSpoken;

constexpr const char* kLevels = "Master/comprehension_test_sentence_adjective_level";
constexpr const char* kPatterns = "Master/work_sentence_adjective_3_pattern";

using HeldVoiceBoard::Board;
using HeldVoiceBoard::LevelWithTemplate;
using HeldVoiceBoard::Screen;
using HeldVoiceBoard::RowTitle;

// Pads the number to three digits, so 7 becomes 007 and 135 stays. The number must lie between 0
// and 999, because the count of zeros is an unsigned subtraction from 3.
std::string Header(int number) {
    const std::string digits = std::to_string(number);
    return "comprehension_test_header/" + std::string(3 - digits.size(), '0') + digits + "_comprehension_test_header.ogg";
}

// Slots count from 1, and the slot must exist in the template, since the found node is used
// without a check.
std::string Word(const Screen& screen, int slot) { return screen.root->Find("Sentence/Word" + std::to_string(slot))->GetComponent<Platform::TextMesh>()->text(); }
Platform::TextMesh* WordText(const Screen& screen, int slot) {
    return screen.root->Find("Sentence/Word" + std::to_string(slot))->GetComponent<Platform::TextMesh>();
}

// Returns the first text found under the button, hidden ones included, or an empty string when the
// button has none.
std::string ButtonText(Platform::Node* button) {
    for (Platform::TextMesh* text : button->GetComponentsInChildren<Platform::TextMesh>(true)) return text->text();
    return {};
}

// --- rows -------------------------------------------------------------------------------------------------

TEST(SentenceAdjectiveRows, TheShippedRowsPassTheLoadCheckAndEveryTitleAndSentenceIsSpoken) {
    Board board;
    Tables tables;
    // The tables are declared outside the assertion because a variable declared inside the macro's
    // statement would end with it, and later checks keep pointers into these rows.
    ASSERT_NO_THROW(tables = LoadTables(kLevels, kPatterns));
    // The pinned title voices of the four choice screens.
    const std::pair<const char*, int> titles[] = {
        {"SentenceAdjectiveController1", 135}, {"SentenceAdjectiveController2", 136}, {"SentenceAdjectiveController3", 137}, {"SentenceAdjectiveController4", 136}};
    // Levels 2 and 4 share voice 136. The written level is left out here; its title voices are
    // checked with its screen further down.
    for (const auto& [name, voice] : titles) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(RowTitle(name).text.empty());
        EXPECT_EQ(RowTitle(name).voices, std::vector<std::string>{Header(voice)});
        EXPECT_TRUE(IsSpoken(Header(voice)));
    }
    // Gathers the pattern ids of all five levels, so a sentence used by several levels has its
    // voice checked once.
    std::set<int> asked;
    for (int n = 1; n <= 5; ++n) {
        const std::string name = "SentenceAdjectiveController" + std::to_string(n);
        SCOPED_TRACE(name);
        const ComprehensionTestMaster* level = LevelWithTemplate(name);
        ASSERT_NE(level, nullptr);
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->ResultCellTemplatePath()), nullptr);
        // Points into tables.levels, which outlives the loop, and stays null when no level row
        // carries the catalogue id.
        const L* row = nullptr;
        for (const L& candidate : tables.levels->All())
            if (candidate.ComprehensionTestId() == level->ComprehensionTestId()) row = &candidate;
        ASSERT_NE(row, nullptr) << "a level without a level row";
        // A test of five questions shows every sentence once at most.
        EXPECT_GE(row->PatternIds().size(), static_cast<size_t>(level->QuestionCount() * (n == 4 ? row->ChoiceCount() : 1)));
        asked.insert(row->PatternIds().begin(), row->PatternIds().end());
    }
    for (int id : asked) {
        const Row* row = IHasPatternIdMasterExtensionMethods::FindByPatternId(tables.patterns->All(), id);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(IsSpoken(row->VoiceFileName())) << id << " is silent";
    }
}

TEST(SentenceAdjectiveRows, TheLoadCheckRefusesARowAScreenCouldNotAskNamingItsTableRowAndFault) {
    Board board;
    // The ids are looked up by template name because the rules differ by screen: the same pattern
    // row can be fine for a word level and refused for a kana level. The four names stand for the
    // screens 1, 3, 5 and 4.
    const std::string words = LevelWithTemplate("SentenceAdjectiveController1")->ComprehensionTestId();
    const std::string kana = LevelWithTemplate("SentenceAdjectiveController3")->ComprehensionTestId();
    const std::string written = LevelWithTemplate("SentenceAdjectiveController5")->ComprehensionTestId();
    const std::string pictures = LevelWithTemplate("SentenceAdjectiveController4")->ComprehensionTestId();
    // The number is the place of the adjective among the three words, counted from 1, and wrong is
    // the adjective offered against it. The remaining columns are fixed, voice included, so a case
    // differs only in what it passes.
    const auto row = [](int id, std::string w1, std::string w2, std::string w3, int number, std::string wrong) {
        return Row(id, "sentence_adjective", "001", std::move(w1), std::move(w2), std::move(w3), number, std::move(wrong), "sentence_adjective/001_sentence_adjective.ogg",
                   true);
    };
    // Passes every check: the adjective is word 1, the two forms differ, and so do their last kana
    // い and く. A case built on this row alone must therefore fail for another reason.
    const Row good = row(1, "あかい", "りんごが", "ある", 1, "あかく");
    // The table and row make up the start of the expected message and fault is a fragment of the
    // rest. For a pattern fault the row is the pattern id, for a level fault it is the level id.
    struct Case {
        const char* what;
        std::vector<L> levels;
        std::vector<Row> patterns;
        std::string table, row, fault;
    };
    const Case cases[] = {
        {"two equal adjectives", {L(words, 2, {"1"})}, {row(1, "あかい", "りんごが", "ある", 1, "あかい")}, "patterns", "1", "both \"あかい\""},
        {"two adjectives with one last kana", {L(written, 2, {"1"})}, {row(1, "あかい", "りんごが", "ある", 1, "あおい")}, "patterns", "1", "end in the same kana い"},
        {"a last kana that cannot be hidden", {L(written, 2, {"1"})}, {row(1, "ちいさっ", "ありが", "いる", 1, "ちいさく")}, "patterns", "1", "cannot be hidden"},
        {"the adjective third on the kana screen", {L(kana, 2, {"1"})}, {row(1, "そらが", "とても", "あおい", 3, "あおく")}, "patterns", "1", "not word 1 or 2"},
        {"a sentence without voice", {L(words, 2, {"1"})}, {Row(1, "sentence_adjective", "001", "あかい", "りんごが", "ある", 1, "あかく", "", true)}, "patterns", "1",
         "no voice"},
        {"an id without row", {L(words, 2, {"1", "7"})}, {good}, "levels", words, "pattern id 7 has no row"},
        {"no choice", {L(words, 0, {"1"})}, {good}, "levels", words, "is no choice"},
        {"a level the catalogue lacks", {L("sentence_adjective_9", 2, {"1"})}, {good}, "levels", "sentence_adjective_9", "no catalogue row"},
        {"fewer sentences than pictured choices", {L(pictures, 3, {"1", "2"})}, {good, row(2, "ねこが", "ちいさく", "なく", 2, "ちいさい")}, "levels", pictures,
         "2 sentences for 3 pictured choices"},
        {"a pattern id twice", {L(words, 2, {"1"})}, {good, good}, "patterns", "1", "used twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // The two short names given here are the ones the messages must start with.
            Validate(LevelTable(c.levels), "levels", PatternTable(c.patterns), "patterns");
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test. For the first case the message has to begin with "patterns row 1: ".
            EXPECT_EQ(message.rfind(c.table + " row " + c.row + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    // The same last kana is only a fault where a kana is asked; the word levels take such a row.
    EXPECT_NO_THROW(Validate(LevelTable({L(words, 2, {"1"})}), "levels", PatternTable({row(1, "あかい", "りんごが", "ある", 1, "あおい")}), "patterns"));
    // Together with the refused count of 0 above, this fixes 1 as the smallest choice count a word
    // level may have.
    EXPECT_NO_THROW(Validate(LevelTable({L(words, 1, {"1"})}), "levels", PatternTable({row(1, "あかい", "りんごが", "ある", 1, "あおい")}), "patterns"))
        << "one choice: the right one alone";
}

using SentenceAdjectiveShippedRows = ChoiceLevelTesting::ShippedRows;

TEST_F(SentenceAdjectiveShippedRows, OneFolderHoldsTheFamilysLevelsInOrderWithItsThumbnailAndVoice) {
    // Collected in catalogue order, and the folder is compared with that list. A new level whose
    // id has this prefix joins the check by itself.
    std::vector<std::string> ids;
    for (const ComprehensionTestMaster& level : ChoiceLevelTesting::Catalogue())
        if (level.ComprehensionTestId().rfind("sentence_adjective_", 0) == 0) ids.push_back(level.ComprehensionTestId());
    ChoiceLevelTesting::ExpectOneFolderHolds(ids);
}

// --- question pickers -------------------------------------------------------------------------------------

TEST(SentenceAdjectiveCreators, EachRecordHoldsTheRowsRightAnswerOnceWhereItsIndexSays) {
    Board board;
    // The creators are components, so they need a node to live on. One of them is taken for each
    // of the three record types.
    Platform::Node* node = Platform::Node::Create("Creators");
    auto* one = node->AddComponent<SetupDataCreator1>();
    auto* four = node->AddComponent<SetupDataCreator4>();
    auto* five = node->AddComponent<SetupDataCreator5>();
    const std::string level1 = LevelWithTemplate("SentenceAdjectiveController1")->ComprehensionTestId();
    const std::string level4 = LevelWithTemplate("SentenceAdjectiveController4")->ComprehensionTestId();
    const std::string level5 = LevelWithTemplate("SentenceAdjectiveController5")->ComprehensionTestId();
    std::set<int> correctPlaces;
    // The question number k % 5 + 1 runs from 1 to 5 and starts over, which makes eight rounds of
    // a five-question test.
    for (int k = 0; k < 40; ++k) {
        SCOPED_TRACE(k);
        const SetupData1 a = one->Create(board.Question(level1, k % 5 + 1));
        EXPECT_EQ(a.m_choiceAdjectives.size(), 2u);
        EXPECT_EQ(a.m_correctAdjective, a.m_patternMaster->Adjective());
        EXPECT_EQ(a.m_choiceAdjectives.at(static_cast<size_t>(a.m_correctIndex)), a.m_patternMaster->Adjective());
        // Compared as sets because the order of the two buttons is free. With the size of 2
        // checked above, each adjective appears exactly once.
        EXPECT_EQ(std::set<std::string>(a.m_choiceAdjectives.begin(), a.m_choiceAdjectives.end()),
                  (std::set<std::string>{a.m_patternMaster->Adjective(), a.m_patternMaster->IncorrectAdjective()}));

        const SetupData4 d = four->Create(board.Question(level4, k % 5 + 1));
        ASSERT_EQ(d.m_choiceSentences.size(), 3u);
        ASSERT_EQ(d.m_patternMasters.size(), 3u);
        // Rows are compared by address, so the same row drawn twice for one question would leave
        // fewer than three entries.
        EXPECT_EQ(std::set<const Row*>(d.m_patternMasters.begin(), d.m_patternMasters.end()).size(), 3u) << "three different rows";
        correctPlaces.insert(d.m_correctIndex);
        // Only the sentence at the right index carries its proper adjective; the others carry
        // their wrong form. The adjective is red in all three, so the colour does not give the
        // answer away.
        for (size_t i = 0; i < 3; ++i) {
            const Row& row = *d.m_patternMasters[i];
            const std::string& adjective = static_cast<int>(i) == d.m_correctIndex ? row.Adjective() : row.IncorrectAdjective();
            std::vector<std::string> words = row.Words();
            // AdjectiveIndex counts from 0, unlike the place number a row is built with, so it can
            // index the words directly.
            words[static_cast<size_t>(row.AdjectiveIndex())] = ColorTagExtensionMethods::MarkAsRed(adjective);
            // The layout of a sentence is fixed: two spaces between the first two words and a line
            // break before the third.
            EXPECT_EQ(d.m_choiceSentences[i], words[0] + "  " + words[1] + "\n" + words[2]);
        }

        const SetupData5 e = five->Create(board.Question(level5, k % 5 + 1));
        const std::string sentence = TwoLineSentence(e.m_patternMaster->Words());
        // The hidden index counts characters, not bytes. A kana takes three bytes in UTF-8, so
        // indexing the plain string would land inside a character.
        const std::vector<std::string> characters = MasterText::Characters(sentence);
        const std::vector<std::string> adjective = MasterText::Characters(e.m_patternMaster->Adjective());
        // For あかい in front of りんごが the last kana い is character 2, and the choice at the right
        // index has to be that same い.
        EXPECT_EQ(characters.at(static_cast<size_t>(e.m_hideIndex)), adjective.back()) << sentence;
        EXPECT_EQ(e.m_correctCharacter, adjective.back());
        EXPECT_EQ(e.m_choiceCharacters.at(static_cast<size_t>(e.m_correctIndex)), adjective.back());
        EXPECT_EQ(e.m_choiceCharacters.size(), 2u);
    }
    // If the three places are equally likely, 40 rounds leave one of them unused less than once in
    // a million runs.
    EXPECT_EQ(correctPlaces.size(), 3u) << "the right sentence moves between the places";
}

TEST(SentenceAdjectiveCreators, TheHiddenKanaIsTheFirstOccurrenceOfTheAdjectiveAndAReviewRedrawsNothing) {
    Board board;
    // たかい stands first as the mountain's word; the hidden kana is that earlier い, as the sentence text reads.
    const Row twice(1, "sentence_adjective", "001", "たかい", "やまは", "たかい", 3, "たかく", "v", true);
    // The characters are た 0, か 1, い 2, so the answer is 2 although the row names word 3 as its
    // adjective.
    EXPECT_EQ(HideIndexOf(twice), 2);
    const Row second(2, "sentence_adjective", "001", "ねこが", "ちいさく", "なく", 2, "ちいさい", "v", true);
    // The sum is 8: ねこが takes 0 to 2, the spaces 3 and 4, ちいさ 5 to 7, and the hidden く follows.
    EXPECT_EQ(HideIndexOf(second), 3 + 2 + 3) << "ねこが, two spaces, then ちいさ";

    Platform::Node* node = Platform::Node::Create("Creators");
    auto* one = node->AddComponent<SetupDataCreator1>();
    const std::string level = LevelWithTemplate("SentenceAdjectiveController2")->ComprehensionTestId();
    const SetupData1 first = one->Create(board.Question(level, 1));
    const auto status = ComprehensionTestWorkPatternStatus(level, WorkType::MOJI, 1, false);
    // Passing an earlier result makes the creator take the question from it instead of drawing
    // one. The row, the order of the choices and the right index must all come back, or the stored
    // choice index 1 would point at another text.
    const SetupData1 again = one->Create(board.Question(level, 1, ChoiceIndexResultDataCreator::Create(status, false, first, 1)));
    EXPECT_EQ(again.m_patternMaster, first.m_patternMaster);
    EXPECT_EQ(again.m_choiceAdjectives, first.m_choiceAdjectives);
    EXPECT_EQ(again.m_correctIndex, first.m_correctIndex);
    // Review data of another record is refused.
    const SetupData5 other(0, {"い", "く"}, first.m_patternMaster, 2);
    EXPECT_THROW(one->Create(board.Question(level, 1, ChoiceIndexResultDataCreator::Create(status, false, other, 0))), std::exception);
}

// --- level screens ----------------------------------------------------------------------------------------

TEST(SentenceAdjectiveLevels, TheBlankLevelShowsTheSentenceWithAnAquaMarkAndAwaitsTheSentenceVoiceBeforeARightAnswer) {
    Board board;
    // The no-repeat picker hands out every sentence of the level before any twice.
    std::unique_ptr<Screen> screen;
    // The texts expected below belong to one sentence, so screens are built until its second word
    // appears. After 30 tries the loop gives up, and the assertion behind it reports that.
    for (int k = 0; k < 30 && !(screen && Word(*screen, 2) == "りんごが"); ++k) {
        screen = std::make_unique<Screen>(board, "SentenceAdjectiveController1");
        ASSERT_TRUE(screen->ready);
    }
    ASSERT_EQ(Word(*screen, 2), "りんごが");
    EXPECT_EQ(Word(*screen, 1), "？");
    EXPECT_EQ(WordText(*screen, 1)->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::AQUA));
    EXPECT_EQ(Word(*screen, 3), "ある");
    const glm::vec3 square = screen->root->Find("Sentence/Square")->LocalPosition();
    // Only the x position is compared, since the words stand next to each other and the blank may
    // be any of them.
    EXPECT_FLOAT_EQ(square.x, screen->root->Find("Sentence/Word1")->LocalPosition().x) << "the square frames the blank";
    const SentenceChoice::ShownQuestion shown = screen->root->GetComponent<SentenceBlankController>()->Shown();
    // The order of the choices is random, so the texts are compared as a set here and button by
    // button below.
    EXPECT_EQ(std::set<std::string>(shown.texts.begin(), shown.texts.end()), (std::set<std::string>{"あかい", "あかく"}));
    ASSERT_EQ(shown.choices.size(), 2u);
    // Text i must stand on button i, because an answer is reported as an index into this same
    // order.
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(ButtonText(shown.choices[i]), shown.texts[i]);
    EXPECT_EQ(board.host.titleVoices, std::vector<std::string>{Header(135)});
    EXPECT_EQ(board.host.titleText, RowTitle("SentenceAdjectiveController1").text);
    // Measured before the tap, because filling in the answer could shift the words if they were
    // laid out anew.
    const float otherWordX = screen->root->Find("Sentence/Word3")->LocalPosition().x;

    // Drops the voices played while the question was set up, so whatever is found afterwards was
    // started by the tap.
    board.host.voices.played.clear();
    SentenceAdjectiveFinders::Choice(screen->root, true)->GetComponent<ButtonEvent>()->Click();
    // The held voice does not end by itself, so however long this runs, no answer may arrive and
    // taps must stay blocked until End is called.
    board.engine.Step(600);
    EXPECT_EQ(Word(*screen, 1), "あかい");
    EXPECT_EQ(WordText(*screen, 1)->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    EXPECT_FLOAT_EQ(screen->root->Find("Sentence/Word3")->LocalPosition().x, otherWordX) << "the answer fills the blank without moving the words";
    ASSERT_FALSE(board.host.voices.played.empty());
    EXPECT_EQ(board.host.voices.played.back(), "sentence_adjective/001_sentence_adjective.ogg");
    EXPECT_TRUE(board.host.answers.empty()) << "answered while the sentence was still read";
    EXPECT_TRUE(TapBlocker::IsBlock());
    // The waiting time is measured from the end of the voice: the answer is due one second later,
    // give or take a tenth.
    const double ended = Platform::Time::time();
    board.host.voices.End();
    ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000));
    EXPECT_EQ(board.host.answers[0].type, R::CORRECT);
    EXPECT_NEAR(board.host.answers[0].at - ended, 1.0, 0.1);
    EXPECT_FALSE(TapBlocker::IsBlock());
}

TEST(SentenceAdjectiveLevels, EveryChoiceLevelJudgesByTextTakesOneTapAndReportsEvenWhenTheVoiceFails) {
    for (const char* name : {"SentenceAdjectiveController1", "SentenceAdjectiveController2", "SentenceAdjectiveController3", "SentenceAdjectiveController4"}) {
        for (const bool right : {true, false}) {
            for (const bool voiceFails : {false, true}) {
                // A wrong answer plays no voice, as checked further down, so a missing voice would
                // make no difference to it.
                if (!right && voiceFails) continue;
                SCOPED_TRACE(std::string(name) + (right ? " right" : " wrong") + (voiceFails ? ", the voice missing" : ""));
                // A new board for each case starts with an empty list of answers, on which the
                // count of one below depends.
                Board board;
                // Set before the screen is built, so that it holds for the whole question.
                board.host.voices.fail = voiceFails;
                Screen screen(board, name);
                ASSERT_TRUE(screen.ready);
                Platform::Node* target = SentenceAdjectiveFinders::Choice(screen.root, right);
                Platform::Node* other = SentenceAdjectiveFinders::Choice(screen.root, !right);
                ASSERT_NE(target, nullptr);
                ASSERT_NE(other, nullptr);
                board.host.voices.played.clear();
                const double tapped = Platform::Time::time();
                target->GetComponent<ButtonEvent>()->Click();
                // Tapped straight after the first button with no step in between. It is the
                // opposite choice, so if it won, the type and index below would both be wrong.
                other->GetComponent<ButtonEvent>()->Click();
                // A right answer waits for the sentence; the held voice ends after a while.
                board.engine.Step(120);
                board.host.voices.End();
                // The log echo is off only while the run lasts and comes back on before the
                // assertion, because a failed assertion leaves the test at once and would keep it
                // off for later tests.
                Platform::Log::SetEcho(false);
                const bool answered = board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000);
                Platform::Log::SetEcho(true);
                ASSERT_TRUE(answered);
                // Leaves time for a second answer to arrive, so the count of one means the second
                // tap was really ignored.
                board.engine.Step(120);
                ASSERT_EQ(board.host.answers.size(), 1u) << "the second tap was taken";
                EXPECT_EQ(board.host.answers[0].type, right ? R::CORRECT : R::INCORRECT);
                const int chosen = board.host.answers[0].result->ChoiceIndex();
                // The shown buttons are read from the controller of the level's screen: the column
                // on level 2, the cards on level 4, the blank on levels 1 and 3.
                const std::string level = name;
                const std::vector<Platform::Node*> choices = level == "SentenceAdjectiveController2" ? screen.root->GetComponent<SentenceColumnController>()->Shown().choices
                                                             : level == "SentenceAdjectiveController4"
                                                                 ? screen.root->GetComponent<SentenceCardsController>()->Shown().choices
                                                                 : screen.root->GetComponent<SentenceBlankController>()->Shown().choices;
                // Ties the reported index back to the tapped node, which catches an index that is
                // right in type but counted in another order.
                EXPECT_EQ(choices.at(static_cast<size_t>(chosen)), target);
                if (!right) {
                    EXPECT_TRUE(board.host.voices.played.empty()) << "a wrong answer reads nothing";
                    // Nothing is read after a wrong answer, so its delay of 1.5 seconds counts
                    // from the tap and not from the end of a voice.
                    EXPECT_NEAR(board.host.answers[0].at - tapped, 1.5, 0.1);
                }
                EXPECT_FALSE(TapBlocker::IsBlock());
            }
        }
    }
}

TEST(SentenceAdjectiveLevels, ARightSentenceTurnsWhollyRedAndAWrongOneKeepsEveryRedAdjective) {
    for (const char* name : {"SentenceAdjectiveController2", "SentenceAdjectiveController4"}) {
        for (const bool right : {true, false}) {
            SCOPED_TRACE(std::string(name) + (right ? " right" : " wrong"));
            Board board;
            Screen screen(board, name);
            ASSERT_TRUE(screen.ready);
            Platform::Node* target = SentenceAdjectiveFinders::Choice(screen.root, right);
            ASSERT_NE(target, nullptr);
            std::vector<Platform::Node*> buttons;
            // All active buttons are collected before the tap, because the check covers the
            // buttons that were not chosen too.
            for (ChoiceButtonComponent* button : screen.root->GetComponentsInChildren<ChoiceButtonComponent>(false)) buttons.push_back(button->GetNode());
            ASSERT_GE(buttons.size(), 2u);
            target->GetComponent<ButtonEvent>()->Click();
            board.engine.Step(30);
            for (Platform::Node* button : buttons) {
                const std::string text = ButtonText(button);
                const bool tagged = text.find("<color") != std::string::npos;
                // After a right tap no button may keep a colour tag, the untouched ones included;
                // after a wrong tap every button must still have one.
                EXPECT_EQ(tagged, !right) << text;
            }
            if (right) {
                // Takes the first text under the button, the same one ButtonText reads. Its own
                // colour has to be red, since the tags no longer colour a part of it.
                Platform::TextMesh* chosen = target->GetComponentsInChildren<Platform::TextMesh>(true).front();
                EXPECT_EQ(chosen->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
            }
            // A right answer waits for the sentence voice, so the voice has to end before the run
            // below can finish.
            board.host.voices.End();
            ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000));
        }
    }
}

TEST(SentenceAdjectiveLevels, TheKanaLevelsHideTheAdjectivesLastKana) {
    Board board;
    {
        // The inner block ends this screen before the written level is set up on the same board.
        Screen screen(board, "SentenceAdjectiveController3");
        ASSERT_TRUE(screen.ready);
        const SentenceChoice::ShownQuestion shown = screen.root->GetComponent<SentenceBlankController>()->Shown();
        ASSERT_GE(shown.correctIndex, 0);
        const std::string correct = shown.texts.at(static_cast<size_t>(shown.correctIndex));
        // The stem stays in its slot before the framed "？".
        int blank = 0;
        // Splitting the adjective into stem and kana turns three words into four slots. あかい りんごが
        // ある becomes あか, ？, りんごが, ある with the blank in slot 2; an adjective in second place puts
        // it in slot 3.
        for (int slot = 1; slot <= 4; ++slot)
            if (Word(screen, slot) == "？") blank = slot;
        ASSERT_TRUE(blank == 2 || blank == 3) << "the adjective is word 1 or 2";
        // The slot before the blank holds the visible part, so あか followed by the right kana い
        // reads あかい.
        const std::string stem = Word(screen, blank - 1);
        bool found = false;
        for (const Row& row : LoadTables(kLevels, kPatterns).patterns->All())
            if (row.Adjective() == stem + correct) found = true;
        EXPECT_TRUE(found) << stem << " + " << correct;
    }
    Screen written(board, "SentenceAdjectiveController5");
    ASSERT_TRUE(written.ready);
    const WriteWordController* controller = written.root->GetComponent<WriteWordController>();
    ASSERT_NE(controller, nullptr);
    // The controller is shared by writing tests, so the record is asked for by the type this
    // family puts in.
    const SetupData5* asked = controller->Record<SetupData5>();
    ASSERT_NE(asked, nullptr);
    // The title is spoken in pieces: the first voice comes at the front, one voice for each of the
    // two kana follows, and the last closes it.
    EXPECT_EQ(board.host.titleVoices.front(), Header(120));
    EXPECT_EQ(board.host.titleVoices.back(), Header(121));
    EXPECT_EQ(board.host.titleVoices.size(), 4u) << "120, the two kana, 121";
}

// Both blank levels run the sentence tests' blank screen; what the blank hides is the drawer its template
// names (levels 1 and 3 are told apart by the tests above), and a template whose drawer draws no blank is refused.
TEST(SentenceAdjectiveLevels, ABlankLevelWhoseTemplateNamesADrawerOfNoBlankIsRefused) {
    for (const char* name : {"SentenceAdjectiveController1", "SentenceAdjectiveController3"}) {
        SCOPED_TRACE(name);
        Board board;
        try {
            // Replaces the drawer named in the template by a component that exists but is no
            // drawer of blanks. The question is set up while the screen is constructed, so the
            // exception must come from this line.
            Screen screen(board, name, {{"m_drawer", {{"node", "Choices/Choice"}, {"component", "ChoiceButtonComponent"}}}});
            ADD_FAILURE() << "a question was set up without a blank";
        } catch (const Platform::NullReferenceException& e) {
            // The text is checked too, because a missing node or field could raise the same
            // exception type for another reason.
            EXPECT_NE(std::string(e.what()).find("draws no blank"), std::string::npos) << e.what();
        }
    }
}

// --- result cells and dialog ------------------------------------------------------------------------------

TEST(SentenceAdjectiveResultCells, EachCellShowsTheSentenceAsAnsweredAndItsDialogEveryPictureWithItsRightSentence) {
    Board board;
    const ComprehensionTestWorkPatternStatus status("sentence_adjective_1", WorkType::MOJI, 2, false);
    const Tables tables = LoadTables(kLevels, kPatterns);
    // The rows are taken by position, so the expected sentences below hold only while the shipped
    // table keeps its order. The records store pointers to these rows, and tables must outlive
    // them.
    const auto& rows = tables.patterns->All();
    const Row* apple = &rows[0];  // あかい  りんごが\nある
    const Row* cat = &rows[2];    // ねこが  ちいさく\nなく
    const Row* sky = &rows[3];    // そらが  とても\nあおい
    const std::string red = ColorTagExtensionMethods::MarkAsRed("あかく");
    const SetupData1 words(0, {"あかい", "あかく"}, apple);
    // The right index is 1, the sky sentence; the cat sentence at 0 carries its wrong form ちいさい.
    // Both adjectives are red, as on the level's own cards.
    const SetupData4 pictured(1, {"ねこが  " + ColorTagExtensionMethods::MarkAsRed("ちいさい") + "\nなく", "そらが  とても\n" + ColorTagExtensionMethods::MarkAsRed("あおい")},
                              {cat, sky});
    // The last number is the hidden character: index 2 of あかい, the い that the choice く would
    // replace.
    const SetupData5 kana(0, {"い", "く"}, apple, 2);
    const std::string rightApple = ColorTagExtensionMethods::MarkAsRed("あかい") + "  りんごが\nある";
    // The sentence is what the cell shows, with the answer as given; dialog lists what the opened
    // dialog shows, one corrected sentence for each picture.
    struct Case {
        const char* what;
        const char* cell;
        ComprehensionTestResultPtr result;
        std::string sentence;
        std::vector<std::string> dialog;
    };
    // In the first case choice 1 puts a red あかく in the cell, while the dialog has あかい. On level 4
    // the dialog lists both sentences, each with its proper adjective. On level 5 the cell marks
    // only the written く, but the dialog marks the whole adjective.
    const Case cases[] = {
        {"1 wrong: the wrong adjective red", "SentenceAdjectiveResultCell1", ChoiceIndexResultDataCreator::Create(status, false, words, 1), red + "  りんごが\nある",
         {rightApple}},
        {"1 right: as its dialog", "SentenceAdjectiveResultCell1", ChoiceIndexResultDataCreator::Create(status, true, words, 0), rightApple, {rightApple}},
        {"4 wrong: the chosen sentence as it stood", "SentenceAdjectiveResultCell4", ChoiceIndexResultDataCreator::Create(status, false, pictured, 0),
         pictured.m_choiceSentences[0],
         {"ねこが  " + ColorTagExtensionMethods::MarkAsRed("ちいさく") + "\nなく", "そらが  とても\n" + ColorTagExtensionMethods::MarkAsRed("あおい")}},
        {"5 wrong: only the written kana red", "SentenceAdjectiveResultCell5", ChoiceIndexResultDataCreator::Create(status, false, kana, 1),
         "あか" + ColorTagExtensionMethods::MarkAsRed("く") + "  りんごが\nある", {rightApple}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets its own screen, so the count of open dialogs starts at zero.
        CellScreen screen;
        Platform::Node* cell = screen.Cell(c.cell, c.result);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Find("Name")->GetComponent<Platform::Text>()->text(), c.sentence);
        EXPECT_NE(cell->Find("Picture")->GetComponent<Platform::UI::Image>()->sprite(), nullptr);
        Platform::Node* parent = screen.screen.dialogParent->GetNode();
        // The second round shows that closing the dialog leaves the cell usable and that the next
        // tap does not stack a dialog on an old one.
        for (int tap = 1; tap <= 2; ++tap) {
            screen.screen.Step(10);
            screen.screen.Tap(cell->Find("Button"));
            screen.screen.Settle();
            ASSERT_EQ(parent->ChildCount(), 1) << "each tap opens one fresh dialog";
            auto* dialog = parent->GetChild(0)->GetComponent<ResultDialog1>();
            ASSERT_NE(dialog, nullptr);
            // The number of texts must match before they are read by index: one on levels 1 and 5,
            // two for the pictured sentences.
            ASSERT_EQ(dialog->NameTexts().size(), c.dialog.size());
            for (size_t i = 0; i < c.dialog.size(); ++i) EXPECT_EQ(dialog->NameTexts()[i]->text(), c.dialog[i]);
            screen.screen.Tap(parent->GetChild(0)->Find("Window/CloseButton"));
            screen.screen.Settle();
            EXPECT_EQ(parent->ChildCount(), 0);
        }
    }
    // A cell given another level's record shows nothing and fails.
    CellScreen screen;
    // The record holds two words, whereas this cell reads pictured sentences, so building it must
    // throw and not show a partly filled cell.
    EXPECT_THROW(screen.Cell("SentenceAdjectiveResultCell4", ChoiceIndexResultDataCreator::Create(status, false, words, 1)), std::exception);
}

}  // namespace
}  // namespace MyProject
