/*
 * Checks the sound-word sentence levels from table row to result dialog. Fixture rows with a
 * single broken rule go through the load check, and shipped rows go through the question drawers,
 * the played screens and the result cells. A drawn question becomes a setup record, an answer
 * wraps that record with the tapped index, and a review or a result cell must read the same record
 * back. Expected sentences are put together here from the row's word, wrong words and three parts,
 * so a change of spacing, line break or red tag shows up as a text mismatch. Right and wrong
 * answers each get a fresh screen, because a tap changes texts, colours and the tap block.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "ComprehensionTest/Common/WriteWord/WriteWordController.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceChoiceScreens.h"
#include "ComprehensionTest/Common/SentenceWord/SentenceWordLevels.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceOnomatopoeia/Scripts/SetupData/SentenceOnomatopoeiaSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/Image.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Tests/ComprehensionTest/SentenceWord/SentenceWordFinder.h"
#include "Tests/ComprehensionTest/SentenceWord/SentenceWordTesting.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject {
namespace {

using namespace SentenceOnomatopoeia;
using SentenceWord::Row;
using SentenceWord::RowPtr;
using R = ComprehensionTestAnswerResultType;
using L = ComprehensionTestLevelChoiceCountMaster;
using ComprehensionTestSupport::Board;
using ComprehensionTestSupport::CellScreen;
using ComprehensionTestSupport::IsSpoken;
using ComprehensionTestSupport::ReadJson;
using ComprehensionTestSupport::Shipped;

// Key under which the family's source is looked up; it must match a registered source, since both
// the fixtures and the table loading go through it.
constexpr const char* kSource = "onomatopoeia";
// Level table path, passed as the second argument of LoadTables; the pattern path below is the
// third. Both are plain strings, so swapping them would still compile.
constexpr const char* kLevels = "Master/comprehension_test_sentence_onomatopoeia_level";
constexpr const char* kPatterns = "Master/work_sentence_onomatopoeia_1_pattern";

// Builds the level id from its number, so LevelOf(4) gives "sentence_onomatopoeia_4".
std::string LevelOf(int number) { return "sentence_onomatopoeia_" + std::to_string(number); }
// Expected red words go through the shared tag helper, so these tests do not depend on how the tag
// is spelled.
std::string Red(const std::string& text) { return ColorTagExtensionMethods::MarkAsRed(text); }


// A fixture row with the family's rules: "<opening>" + word + particle, then the verb.
Row Fixture(int id, std::string word, std::vector<std::string> wrongs, std::vector<std::string> parts = {"いぬが", "と", "なく"}) {
    // Unless a test passes its own parts, the row reads いぬが, と, なく: m_parts[0] stands before the
    // word, m_parts[1] is the particle right after it and m_parts[2] the verb.
    Row row;
    row.m_patternId = id;
    row.m_spritePath = "Sprites/sentence_onomatopoeia/008.png";
    row.m_voiceFileName = "sentence_onomatopoeia/008_sentence_onomatopoeia.ogg";
    row.m_word = std::move(word);
    row.m_wrongs = std::move(wrongs);
    row.m_parts = std::move(parts);
    // The row holds just a pointer to the source, so the source has to outlive the row.
    row.m_source = &SentenceWord::FindSource(kSource);
    return row;
}

// --- rows -------------------------------------------------------------------------------------------------

TEST(SentenceOnomatopoeiaRows, TheShippedRowsPassTheLoadCheckAndEveryVoiceALevelPlaysIsSpoken) {
    Board board;
    SentenceWordTesting::ExpectShipped({kSource, kLevels, kPatterns, "sentence_onomatopoeia", "SentenceOnomatopoeia", {133, 134, 134}});
    // Loading must drop nothing: the number of rows offered to the levels equals the number of
    // rows in the pattern table itself.
    EXPECT_EQ(SentenceWord::LoadTables(kSource, kLevels, kPatterns).rows->size(), WorkSentenceOnomatopoeia1PatternMaster::LoadTableObject(kPatterns)->All().size())
        << "every shipped sentence is asked";
}

TEST(SentenceOnomatopoeiaRows, TheLoadCheckRefusesABrokenRowNamingItsTableRowAndFault) {
    Board board;
    // Two rows that keep the rules: distinct ids, a word, wrong words that differ from it, and a
    // character that can be written. The cases below break one rule at a time, so the expected
    // fault cannot be hidden by another one.
    const std::vector<Row> good{Fixture(1, "わんわん", {"にゃあにゃあ", "ころころ"}), Fixture(2, "ころころ", {"ふわふわ", "わんわん"})};
    // The last three strings are what the message must name: the table, the row within it, and a
    // piece of the fault text. Faults in the level list are reported under the level id "t",
    // faults in a row under its pattern id.
    struct Case {
        const char* what;
        std::vector<L> levels;
        std::vector<Row> rows;
        std::string table, row, fault;
    };
    // L takes the level id, the choice count and the pattern ids as strings. The last case asks
    // for 3 choices with ids 1 and 2, which both have rows, so the shortage itself must be
    // reported and not a missing row.
    const Case cases[] = {
        {"a pattern id twice", {L("t", 2, {"1"})}, {good[0], good[0]}, "rows", "1", "used twice"},
        {"no word", {L("t", 2, {"1"})}, {Fixture(1, "", {"ころころ"})}, "rows", "1", "the asked word is empty"},
        {"no wrong word", {L("t", 2, {"1"})}, {Fixture(1, "わんわん", {})}, "rows", "1", "no wrong word"},
        {"the word among the wrong ones", {L("t", 2, {"1"})}, {Fixture(1, "わんわん", {"わんわん", "ころころ"})}, "rows", "1", "is the asked word"},
        // ぴょん against ぴゃん: the only difference is a small kana.
        {"no character to write", {L("t", 2, {"1"})}, {Fixture(1, "ぴょん", {"ぴゃん", "ころころ"})}, "rows", "1", "can be written against ぴゃん"},
        {"no choice", {L("t", 0, {"1"})}, good, "levels", "t", "no choice"},
        {"an empty pattern list", {L("t", 2, {})}, good, "levels", "t", "the pattern list is empty"},
        {"an id without row", {L("t", 2, {"1", "7"})}, good, "levels", "t", "pattern id 7 has no row in rows"},
        {"fewer ids than cards", {L("t", 3, {"1", "2"})}, good, "levels", "t", "2 pattern ids for 3 choices"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reaching the line after Validate means the broken table was accepted, which is recorded
        // as a failure. An exception of another type is not caught here and fails the test as
        // well.
        try {
            SentenceWord::Validate(SentenceWord::LevelTable(c.levels), "levels", c.rows, "rows");
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // rfind with start position 0 can match at the very beginning alone, so this is a
            // prefix test. For the first case the message has to begin with "rows row 1: ".
            EXPECT_EQ(message.rfind(c.table + " row " + c.row + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    // Guards the cases above: if the good rows were refused themselves, those cases would prove
    // nothing about the rule they break.
    EXPECT_NO_THROW(SentenceWord::Validate(SentenceWord::LevelTable({L("t", 2, {"1", "2"})}), "levels", good, "rows")) << "the unbroken fixture passes";
    EXPECT_NO_THROW(SentenceWord::Validate(SentenceWord::LevelTable({L("t", 1, {"1"})}), "levels", good, "rows")) << "one choice: the right word alone";
}

TEST(SentenceOnomatopoeiaRows, TheWrittenCharacterIsTheFirstDifferenceWithoutASmallKana) {
    // Positions count characters from 0, not bytes. An empty list means the pair offers nothing to
    // write.
    struct Case {
        const char* word;
        const char* wrong;
        std::vector<int> positions;
    };
    // しゃしん against しゅくだい: し is equal at 0, ゃ and ゅ differ at 1 but are small, し/く differ at 2 and
    // ん/だ at 3, giving {2, 3}; い has no partner and is not counted. ぽかぽか against ぽか gives nothing,
    // as a mere difference in length is no position to write.
    const Case cases[] = {
        {"わんわん", "ころころ", {0, 1, 2, 3}},
        {"ぴょんぴょん", "ぴゅんぴゅん", {}},
        {"しゃしん", "しゅくだい", {2, 3}},
        {"にゃあにゃあ", "にこにこ", {2, 3}},
        {"ぽかぽか", "ぽか", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " / " + c.wrong);
        EXPECT_EQ(SentenceWord::HidePositions(c.word, c.wrong), c.positions);
    }
}

// --- question drawers -------------------------------------------------------------------------------------

TEST(SentenceOnomatopoeiaCreators, EachLevelDrawsFromItsRowAndAReviewComesBackAsItWasAsked) {
    Board board;
    // The drawer reads its source and tables by name, as its template gives them.
    Platform::Node* level = Platform::Instantiate(Platform::Resources::Load<Platform::TemplateAsset>("ComprehensionTest/Controller/SentenceOnomatopoeiaController1")->Get());
    // The same creator component serves Create1, Create4 and Create5 below, although the template
    // it comes from belongs to level 1.
    auto* creator = level->Find("SetupDataCreator")->GetComponent<SentenceWord::SetupDataCreator>();
    ASSERT_NE(creator, nullptr);
    // Needed just to build the review records further down; the level 4 and 5 records carry this
    // level 1 status too, and must still come back unchanged.
    const ComprehensionTestWorkPatternStatus status(LevelOf(1), WorkType::MOJI, 1, false);
    std::set<int> seen;
    // The set drops repeated pattern ids, so five tasks leave five entries only if no sentence
    // came up twice.
    for (int task = 1; task <= 5; ++task) seen.insert(creator->Create1(board.Question(LevelOf(1), task)).m_patternMaster->m_patternId);
    EXPECT_EQ(seen.size(), 5u) << "a test asks no sentence twice";
    for (int task = 1; task <= 5; ++task) {
        SCOPED_TRACE(task);
        const SetupData1 one = creator->Create1(board.Question(LevelOf(1), task));
        const Row& row = *one.m_patternMaster;
        // The order of the choices is left open, so both lists are sorted before they are
        // compared. Equal sorted lists also rule out a repeated or foreign word.
        std::vector<std::string> expected = row.m_wrongs;
        expected.push_back(row.m_word);
        std::vector<std::string> choices = one.m_choiceWords;
        std::sort(expected.begin(), expected.end());
        std::sort(choices.begin(), choices.end());
        EXPECT_EQ(choices, expected) << "three choices: the word and both wrong words";
        EXPECT_EQ(one.m_correctWord, row.m_word);

        const SetupData4 four = creator->Create4(board.Question(LevelOf(4), task));
        ASSERT_EQ(four.m_patternMasters.size(), 3u);
        std::set<int> cards;
        for (size_t i = 0; i < four.m_patternMasters.size(); ++i) {
            const Row& card = *four.m_patternMasters[i];
            cards.insert(card.m_patternId);
            // The card at the correct index carries its own word; the other cards carry the first
            // wrong word of their own row, so each of those sentences misfits its own picture.
            const std::string& word = static_cast<int>(i) == four.m_correctIndex ? card.m_word : card.m_wrongs.at(0);
            // The card layout is opening, two spaces, red word, particle, line break, verb. For
            // the fixture row that would be いぬが, two spaces, わんわん in red and と on the first line,
            // and なく on the second.
            EXPECT_EQ(four.m_choiceSentences[i], card.m_parts[0] + "  " + Red(word) + card.m_parts[1] + "\n" + card.m_parts[2]);
        }
        EXPECT_EQ(cards.size(), 3u) << "three different pictures";

        const SetupData5 five = creator->Create5(board.Question(LevelOf(5), task));
        const Row& written = *five.m_patternMaster;
        // Of the possible positions the first one is hidden, measured against the first wrong
        // word. Calling front() relies on the load check, which refuses a row without a position
        // to write.
        EXPECT_EQ(five.m_hideIndex, SentenceWord::HidePositions(written.m_word, written.m_wrongs[0]).front());
        std::vector<std::string> pair = five.m_choiceCharacters;
        std::sort(pair.begin(), pair.end());
        // The two choices are the characters that the word and its first wrong word have at the
        // same hidden position. Splitting by character is needed because a kana takes several
        // bytes in UTF-8, so indexing the string directly would cut one apart.
        std::vector<std::string> wanted{Sorvel::StringExtensionMethods::SplitByOneCharacter(written.m_word).at(static_cast<size_t>(five.m_hideIndex)),
                                        Sorvel::StringExtensionMethods::SplitByOneCharacter(written.m_wrongs[0]).at(static_cast<size_t>(five.m_hideIndex))};
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(pair, wanted);

        // Reviewed, each record comes back unchanged; a record of another type is the cast error, no new question.
        const auto again1 = creator->Create1(board.Question(LevelOf(1), task, ChoiceIndexResultDataCreator::Create(status, true, one, 0)));
        EXPECT_EQ(again1.m_choiceWords, one.m_choiceWords);
        // A review must refer to the same row again, not merely offer the same words.
        EXPECT_EQ(again1.m_patternMaster, one.m_patternMaster);
        const auto again4 = creator->Create4(board.Question(LevelOf(4), task, ChoiceIndexResultDataCreator::Create(status, true, four, 0)));
        EXPECT_EQ(again4.m_choiceSentences, four.m_choiceSentences);
        EXPECT_EQ(again4.m_correctIndex, four.m_correctIndex);
        const auto again5 = creator->Create5(board.Question(LevelOf(5), task, ChoiceIndexResultDataCreator::Create(status, true, five, 0)));
        EXPECT_EQ(again5.m_choiceCharacters, five.m_choiceCharacters);
        EXPECT_EQ(again5.m_hideIndex, five.m_hideIndex);
        EXPECT_THROW(creator->Create5(board.Question(LevelOf(5), task, ChoiceIndexResultDataCreator::Create(status, true, one, 0))), Platform::InvalidCastException);
        EXPECT_THROW(creator->Create1(board.Question(LevelOf(1), task, ChoiceIndexResultDataCreator::Create(status, true, five, 0))), Platform::InvalidCastException);
    }
    // The level was instantiated by hand and not through a screen helper, so the test removes it
    // itself.
    Platform::DestroyImmediate(level);
}

TEST(SentenceOnomatopoeiaCreators, TheChoiceCountTakesAsManyWrongWordsAsTheRowHas) {
    const Row row = Fixture(1, "わんわん", {"にゃあにゃあ", "ころころ"});
    const SentenceWord::Source& source = SentenceWord::FindSource(kSource);
    // The row has one word and two wrong words, so 2 gives two choices, 3 gives three, and 4 is
    // capped at three instead of failing or repeating a word.
    for (const int count : {2, 3, 4}) {
        SCOPED_TRACE(count);
        std::set<std::string> offered;
        // The draw is random, so it is repeated to see both wrong words. With two choices one
        // wrong word is taken per draw; if both are equally likely, the chance of missing one in
        // 40 draws is 2 × 0.5^40, about 2 in a million million.
        for (int k = 0; k < 40; ++k) {
            const std::vector<std::string> choices = source.choices(row, count);
            EXPECT_EQ(choices.size(), std::min<size_t>(static_cast<size_t>(count), 3u));
            // The right word must be present exactly once, however few choices are asked for.
            EXPECT_EQ(std::count(choices.begin(), choices.end(), "わんわん"), 1);
            offered.insert(choices.begin(), choices.end());
        }
        EXPECT_EQ(offered.size(), 3u) << "either wrong word may be drawn";
    }
}

// --- screens ----------------------------------------------------------------------------------------------

using SentenceWordTesting::Screen;

TEST(SentenceOnomatopoeiaLevels, OnlyTheRightChoiceIsRightTheTitleIsTheRowsAndASecondTapDoesNothing) {
    for (const char* templateName : {"SentenceOnomatopoeiaController1", "SentenceOnomatopoeiaController2", "SentenceOnomatopoeiaController4"}) {
        // The expected title is read from the table row of the level that uses this template, so
        // the screen is compared with the data and not with a fixed text.
        const WorkRowTitle title = SentenceWordTesting::RowTitle(ComprehensionTestSupport::LevelWithTemplate(templateName)->ComprehensionTestId());
        for (const bool right : {true, false}) {
            SCOPED_TRACE(std::string(templateName) + (right ? " right" : " wrong"));
            Screen screen(templateName);
            ASSERT_TRUE(screen.ready);
            EXPECT_FALSE(title.text.empty());
            EXPECT_EQ(screen.board.host.titleText, title.text);
            EXPECT_EQ(screen.board.host.titleVoices, title.voices);
            Platform::Node* target = SentenceWordFinders::Choice(screen.root, right);
            // The opposite kind of choice, used for the second tap: after a right tap a wrong
            // choice is tapped, and the other way round. If that tap got through, it would carry a
            // different verdict.
            Platform::Node* other = SentenceWordFinders::Choice(screen.root, !right);
            ASSERT_NE(target, nullptr);
            ASSERT_NE(other, nullptr);
            const std::vector<Platform::Node*> choices = SentenceWordFinders::Choices(screen.root);
            // The place in the choice list is what the answer must report as its index, so a
            // screen that judged the tap correctly but recorded another choice would still fail.
            const int tapped = static_cast<int>(std::find(choices.begin(), choices.end(), target) - choices.begin());
            target->GetComponent<ButtonEvent>()->Click();
            // The block must stand as soon as Click returns, before the engine runs again;
            // otherwise the second tap that follows could be taken as an answer.
            EXPECT_TRUE(TapBlocker::IsBlock());
            other->GetComponent<ButtonEvent>()->Click();
            ASSERT_TRUE(screen.board.engine.RunUntil([&] { return !screen.board.host.answers.empty(); }, 200'000));
            // Runs on after the first answer so that a late one from the second tap would have
            // arrived before the answers are counted.
            screen.board.engine.Step(120);
            ASSERT_EQ(screen.board.host.answers.size(), 1u);
            EXPECT_EQ(screen.board.host.answers[0].type, right ? R::CORRECT : R::INCORRECT);
            EXPECT_EQ(screen.board.host.answers[0].result->ChoiceIndex(), tapped);
            // The block must also be lifted once the answer is finished, or the next question
            // could not be tapped.
            EXPECT_FALSE(TapBlocker::IsBlock());
        }
    }
}

TEST(SentenceOnomatopoeiaLevels, TheFramedGapShowsAnAquaMarkUntilTheRightWordFillsItInRed) {
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "right" : "wrong");
        Screen screen("SentenceOnomatopoeiaController1");
        ASSERT_TRUE(screen.ready);
        auto* controller = screen.root->GetComponent<SentenceBlankController>();
        Platform::TextMesh* word = controller->BlankText();
        ASSERT_NE(word, nullptr);
        EXPECT_EQ(word->text(), "？");
        // Copied before the tap, because the same text object is recoloured in place and is
        // compared with this earlier colour below.
        const Platform::Color aqua = word->color();
        ASSERT_NE(controller->Record<SentenceWord::SetupData1>(), nullptr);
        const Row& row = *controller->Record<SentenceWord::SetupData1>()->m_patternMaster;
        EXPECT_EQ(screen.root->Find("Sentence/Subject")->GetComponent<Platform::TextMesh>()->text(), row.m_parts[0]);
        // Particle and verb share one text, joined by two spaces, while the word sits in its own
        // text between them. That is why the gap can be filled and coloured without touching the
        // rest.
        EXPECT_EQ(screen.root->Find("Sentence/Rest")->GetComponent<Platform::TextMesh>()->text(), row.m_parts[1] + "  " + row.m_parts[2]);
        SentenceWordFinders::Choice(screen.root, right)->GetComponent<ButtonEvent>()->Click();
        ASSERT_TRUE(screen.board.engine.RunUntil([&] { return !screen.board.host.answers.empty(); }, 200'000));
        EXPECT_EQ(word->text(), right ? row.m_word : "？");
        // Covers both outcomes in one line: after a right tap the colour must differ from the
        // first one, after a wrong tap it must be the same.
        EXPECT_EQ(word->color() == aqua, !right) << "the right word turns red; after a wrong tap the mark stays";
    }
}

TEST(SentenceOnomatopoeiaLevels, ARightSentenceTurnsWhollyRedAndTheOthersLoseTheirRedWords) {
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "right" : "wrong");
        Screen screen("SentenceOnomatopoeiaController2");
        ASSERT_TRUE(screen.ready);
        Platform::Node* tapped = SentenceWordFinders::Choice(screen.root, right);
        ASSERT_NE(tapped, nullptr);
        tapped->GetComponent<ButtonEvent>()->Click();
        ASSERT_TRUE(screen.board.engine.RunUntil([&] { return !screen.board.host.answers.empty(); }, 200'000));
        const Platform::TextMesh* chosen = tapped->Find("Text")->GetComponent<Platform::TextMesh>();
        for (Platform::Node* choice : SentenceWordFinders::Choices(screen.root)) {
            const Platform::TextMesh* text = choice->Find("Text")->GetComponent<Platform::TextMesh>();
            // A colour tag inside the text marks a single red word. A wholly red sentence is
            // coloured through the text object instead, so after a right tap the tag must be gone
            // from the chosen sentence as well as from the others.
            const bool tagged = text->text().find("<color") != std::string::npos;
            EXPECT_EQ(tagged, !right) << text->text() << (right ? ": a right tap strips the red words" : ": after a wrong tap the red words stay");
            if (right && text != chosen) {
                // Compared with the chosen text's colour and not with a fixed red, so the check
                // holds whatever shade is used.
                EXPECT_FALSE(text->color() == chosen->color()) << "only the chosen sentence is red";
            }
        }
    }
}

TEST(SentenceOnomatopoeiaLevels, TheWrittenLevelPutsTheCircleOnTheHiddenCharacterAfterTheOpeningLine) {
    // An opening of three characters and hide index 1: the line break counts, so the circle is character 5.
    const Row row = Fixture(1, "わんわん", {"ころころ"});
    // Counting from 0, いぬが takes 0 to 2, the line break 3, わ 4 and the hidden ん 5: three opening
    // characters, plus one for the break, plus the hide index 1.
    EXPECT_EQ(SentenceWord::CircleIndex(row, 1), 5);
    // The mark replaces the hidden character instead of being inserted, so わんわん with index 1
    // becomes わXわん. The break stands after the opening here, unlike on the level 4 cards, where it
    // stands before the verb.
    EXPECT_EQ(SentenceWord::WrittenSentence(row, 1, "X"), "いぬが\nわXわんと  なく");

    Screen screen("SentenceOnomatopoeiaController5");
    ASSERT_TRUE(screen.ready);
    const auto* controller = screen.root->GetComponent<WriteWordController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->Record<SentenceWord::SetupData5>(), nullptr) << "the family's own record goes to the core";
    const auto& asked = *controller->Record<SentenceWord::SetupData5>();
    const std::string shown = screen.root->Find("Core/Sentence")->GetComponent<Platform::TextMesh>()->text();
    // The expected text is rebuilt from the record the controller holds, since the row is drawn at
    // random and cannot be known beforehand.
    EXPECT_EQ(shown, SentenceWord::WrittenSentence(*asked.m_patternMaster, asked.m_hideIndex, SentenceLevel5Utils::AquaCircle()));
    EXPECT_NE(screen.board.host.titleText.find(asked.m_choiceCharacters[0]), std::string::npos) << screen.board.host.titleText;
}

// --- result cells and dialog ------------------------------------------------------------------------------

TEST(SentenceOnomatopoeiaResultCells, EachCellShowsTheAnswerAsGivenAndItsDialogTheRightSentences) {
    Board board;
    const SentenceWord::Tables tables = SentenceWord::LoadTables(kSource, kLevels, kPatterns);
    // The pointer is made from the table's own pointer together with the address of one row inside
    // it, so it refers to the loaded row and not to a copy.
    const RowPtr asked(tables.rows, &(*tables.rows)[0]);
    const RowPtr second(tables.rows, &(*tables.rows)[1]);
    const ComprehensionTestWorkPatternStatus status(LevelOf(1), WorkType::MOJI, 2, false);
    const std::string& wrong = asked->m_wrongs[0];
    // The three records put the right answer first: in the cases below a chosen index of 0 is
    // right, 1 is wrong, and 2 lies outside the two choices.
    const SetupData1 one(0, {asked->m_word, wrong}, asked);
    // The card texts are deliberately unlike real sentences. A cell that shows "card 1" must have
    // taken the stored text, whereas one that rebuilt it from the row would show something else.
    const SetupData4 four(0, {"card 0", "card 1"}, {asked, second});
    const std::string wrongCharacter = Sorvel::StringExtensionMethods::SplitByOneCharacter(wrong).front();
    const SetupData5 five(0, {Sorvel::StringExtensionMethods::SplitByOneCharacter(asked->m_word).front(), wrongCharacter}, asked, 0);
    const std::string opening = asked->m_parts[0] + "\n";
    const std::string ending = asked->m_parts[1] + "  " + asked->m_parts[2];
    // The word without its first character. Cutting at that character's byte length keeps the
    // following kana whole, and the result stands behind the written character, as the hide index
    // is 0.
    const std::string rest = asked->m_word.substr(Sorvel::StringExtensionMethods::SplitByOneCharacter(asked->m_word).front().size());
    // dialogPictures follows the number of rows in the record: one for the level 1 and level 5
    // records, two for the level 4 record.
    struct Case {
        const char* what;
        const char* cell;
        ComprehensionTestResultPtr result;
        std::string sentence;
        size_t dialogPictures;
    };
    const Case cases[] = {
        {"1 wrong: the chosen wrong word in red", "SentenceOnomatopoeiaResultCell1", ChoiceIndexResultDataCreator::Create(status, false, one, 1),
         opening + Red(wrong) + ending, 1},
        {"1 right: the word in red", "SentenceOnomatopoeiaResultCell1", ChoiceIndexResultDataCreator::Create(status, true, one, 0), opening + Red(asked->m_word) + ending, 1},
        {"1 outside the choices: the gap stays open", "SentenceOnomatopoeiaResultCell1", ChoiceIndexResultDataCreator::Create(status, false, one, 2),
         opening + SentenceLevel5Utils::AquaCircle() + ending, 1},
        {"4 wrong: the chosen card as it stood", "SentenceOnomatopoeiaResultCell4", ChoiceIndexResultDataCreator::Create(status, false, four, 1), "card 1", 2},
        {"5 wrong: the written character in red", "SentenceOnomatopoeiaResultCell5", ChoiceIndexResultDataCreator::Create(status, false, five, 1),
         opening + Red(wrongCharacter) + rest + ending, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new screen for each case, so no cell or dialog from the case before can be counted.
        CellScreen screen;
        Platform::Node* cell = screen.Cell(c.cell, c.result);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Find("Name")->GetComponent<Platform::Text>()->text(), c.sentence);
        EXPECT_NE(cell->Find("Picture")->GetComponent<Platform::UI::Image>()->sprite(), nullptr);
        Platform::Node* parent = screen.screen.dialogParent->GetNode();
        // The second round shows that a closed dialog can be opened again and that nothing of the
        // first one is left under the parent.
        for (int tap = 1; tap <= 2; ++tap) {
            screen.screen.Step(10);
            screen.screen.Tap(cell);
            screen.screen.Settle();
            ASSERT_EQ(parent->ChildCount(), 1) << "each tap opens one fresh dialog";
            auto* dialog = parent->GetChild(0)->GetComponent<SentenceWord::ResultDialog1>();
            ASSERT_NE(dialog, nullptr);
            ASSERT_EQ(dialog->NameTexts().size(), c.dialogPictures);
            // The dialog gives the right word even where the cell shows a wrong answer, so the two
            // texts differ in the wrong cases.
            EXPECT_EQ(dialog->NameTexts()[0]->text(), opening + Red(asked->m_word) + ending) << "the dialog shows the right sentence";
            if (c.dialogPictures == 2) {
                // The second picture gets the word of its own row, not the wrong word a card would
                // have shown under it.
                EXPECT_EQ(dialog->NameTexts()[1]->text(), second->m_parts[0] + "\n" + Red(second->m_word) + second->m_parts[1] + "  " + second->m_parts[2]);
            }
            EXPECT_NE(dialog->SpriteImages()[0]->GetNode()->Find("Sprite")->GetComponent<Platform::UI::Image>()->sprite(), nullptr);
            screen.screen.Tap(parent->GetChild(0)->Find("Window/CloseButton"));
            screen.screen.Settle();
            // The dialog must be gone once the screen has settled; otherwise the next tap would
            // find two children and the count above would fail.
            EXPECT_EQ(parent->ChildCount(), 0);
        }
    }
    // A result of another record type is the cast error.
    CellScreen screen;
    // A level 1 record handed to the level 4 cell has to be refused, because it holds one row and
    // a word list where that cell expects cards.
    EXPECT_THROW(screen.Cell("SentenceOnomatopoeiaResultCell4", ChoiceIndexResultDataCreator::Create(status, false, one, 1)), Platform::InvalidCastException);
}

}  // namespace
}  // namespace MyProject
