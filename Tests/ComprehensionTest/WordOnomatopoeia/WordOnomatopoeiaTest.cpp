/*
 * Checks the onomatopoeia levels 1, 2, 4 and 5 in the order their data travels: table rows, load
 * checks, question records, played screens, then result cells and their dialog. Tables come from
 * LoadTables, and the records hold pointers to word rows, so several checks compare addresses and
 * the tables must outlive the records. Levels 1, 2 and 4 share the record SetupData1, while level
 * 5, where a kana is filled in, uses SetupData5. Board supplies the engine and a host that
 * collects titles and answers; the result cell tests use a ResultCellScreen instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "ComprehensionTest/Common/Misc/GetAllHideIndexesExtensionMethods.h"
#include "ComprehensionTest/Common/WordChoice/WordChoiceControllers.h"
#include "ComprehensionTest/Common/WriteWord/WriteWordController.h"
#include "ComprehensionTest/Pattern/1.Moji/WordOnomatopoeia/Scripts/SetupDataCreator/WordOnomatopoeiaSetupDataCreators.h"
#include "ComprehensionTest/Pattern/1.Moji/WordOnomatopoeia/Scripts/ResultCell/WordOnomatopoeiaResultCells.h"
#include "ComprehensionTest/Pattern/1.Moji/WordOnomatopoeia/Scripts/ResultDialog/WordOnomatopoeiaResultDialog1.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/Image.h"
#include "Tests/ComprehensionTest/Common/LevelDialogShots.h"
#include "Tests/ComprehensionTest/Common/LevelRowTitle.h"
#include "Tests/ComprehensionTest/Common/QuestionBundles.h"
#include "Tests/ComprehensionTest/Common/ResultCellScreen.h"
#include "Tests/ComprehensionTest/Common/ShippedFiles.h"
#include "Tests/ComprehensionTest/Pattern/1.Moji/CharacterFill/CharacterFillHost.h"
#include "Tests/ComprehensionTest/WordOnomatopoeia/WordOnomatopoeiaFinder.h"

namespace MyProject {
namespace {

using namespace WordOnomatopoeia;
using R = ComprehensionTestAnswerResultType;
using ShippedFiles::IsSpoken;

// These paths are handed both to the loaders and to the look-alike check, which takes a table name
// beside each table it may complain about.
constexpr const char* kLevels = "Master/comprehension_test_word_onomatopoeia_level";
constexpr const char* kPatterns = "Master/comprehension_test_word_onomatopoeia_1_pattern";
constexpr const char* kWords = "Master/work_onomatopoeia_1_pattern";
constexpr const char* kSimilar = "Master/comprehension_test_character_similar";

// LevelOf(4) gives "word_onomatopoeia_4". The same number ends the names of the controller and
// result cell templates, so tests derive those names from it too.
std::string LevelOf(int number) { return "word_onomatopoeia_" + std::to_string(number); }

// One engine with its host. The constructor body runs after the members below it are initialised,
// so engine and owner are ready when the bundles start. Members are destroyed in reverse order, so
// the host goes before the engine.
struct Board {
    Board() { ComprehensionTestSupport::StartQuestionBundles(engine, owner); }
    // Builds the input of a setup creator or controller. The task number counts from 1. A null
    // review asks for a new question; a record from an earlier answer makes the creator rebuild
    // that question. The result is given the address of this board's host, so it must not be used
    // after the board is gone.
    ComprehensionTestWorkPatternSetupData Question(const std::string& levelId, int task, ComprehensionTestResultPtr review = nullptr) {
        return ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus(levelId, WorkType::MOJI, task, false), &host, std::move(review));
    }
    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    // Collects what a level reports: the title text, the title voices and the answers. A new Board
    // therefore starts with an empty answer list, which the screen test relies on when it counts
    // answers.
    CharacterFillTests::Host host;
};

// Returns a reference into the table, so the Tables object must stay alive while it is used. An
// unknown id throws, which fails the test with the id in the message instead of passing a null on.
const ComprehensionTestLevelChoiceCountMaster& LevelRow(const Tables& tables, const std::string& id) {
    for (const auto& row : *tables.levels)
        if (row.ComprehensionTestId() == id) return row;
    throw std::runtime_error("no level row " + id);
}

// Finds a word by its text; the first match wins. Callers take the address of the result to build
// records, so it has to be the row inside the table and not a copy.
const WordRow& Word(const Tables& tables, const std::string& onomatopoeia) {
    for (const auto& row : *tables.words)
        if (row.Onomatopoeia() == onomatopoeia) return row;
    throw std::runtime_error("no word " + onomatopoeia);
}

// --- rows -------------------------------------------------------------------------------------------------

TEST(WordOnomatopoeiaRows, TheShippedRowsPassTheLoadChecksAndNothingALevelPlaysIsSilent) {
    // Built before anything is loaded, so the question bundles have been started by then.
    Board board;
    Tables tables;
    // Declared outside the macro so the tables remain after it. The assert is fatal because
    // everything below dereferences them.
    ASSERT_NO_THROW(tables = LoadTables(kLevels, kPatterns, kWords));
    const auto similar = ComprehensionTestCharacterSimilarMaster::LoadTableObject(kSimilar);
    ASSERT_NE(similar, nullptr);
    for (const int number : {1, 2, 4, 5}) {
        const std::string id = LevelOf(number);
        SCOPED_TRACE(id);
        const ComprehensionTestMaster* level = ComprehensionTestMasterTable::FindByComprehensionTestId(id);
        ASSERT_NE(level, nullptr);
        // The catalogue's template name must end in the level's own number: word_onomatopoeia_4
        // goes with WordOnomatopoeiaController4.
        EXPECT_EQ(level->TemplateName(), "WordOnomatopoeiaController" + std::to_string(number));
        // Loading the asset shows that the path in the catalogue row leads to a template. It is
        // not instantiated here; the level test further down does that for levels 1, 2 and 4.
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath()), nullptr);
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->ResultCellTemplatePath()), nullptr);
        const ComprehensionTestLevelChoiceCountMaster& row = LevelRow(tables, id);
        // Each pattern stands for one asked word. With five questions and four patterns, one word
        // would have to come twice.
        EXPECT_GE(static_cast<int>(row.PatternIds().size()), level->QuestionCount()) << "a test asks no word twice";
        if (number == 4) {
            EXPECT_EQ(row.ChoiceCount(), 2) << "its title asks which of two";
        }
        // Level 5 hides a kana and offers a look-alike beside it, so its row is checked against
        // the similar table. The continue skips the title checks, which are for the levels with a
        // title per kind of word.
        if (number == 5) {
            EXPECT_NO_THROW(ValidateLookAlikes(row, kLevels, *tables.patterns, *tables.words, similar->All(), kSimilar));
            continue;
        }
        // The screen picks its title by whether the asked word is an animal's cry, so a level
        // needs a filled title for both kinds.
        for (const char* kind : {"animal", "other"}) {
            const WorkRowTitle& title = ComprehensionTestSupport::ShippedLevelTitle(id, kind);
            EXPECT_FALSE(title.text.empty()) << kind;
            for (const std::string& voice : title.voices) {
                // "{word}" is a mark for the asked word's own voice, not a voice file, so it is
                // passed over here. The loop over the words table below checks those voices.
                if (voice != "{word}") {
                    EXPECT_TRUE(IsSpoken(voice)) << voice;
                }
            }
        }
    }
    // Covers the whole words table, including words that no pattern may use yet.
    for (const WordRow& word : *tables.words) EXPECT_TRUE(IsSpoken(word.ShortVoiceFileName())) << word.Onomatopoeia();
}

TEST(WordOnomatopoeiaRows, TheLoadCheckRefusesABrokenRowNamingItsTableRowAndFault) {
    Board board;
    using P = ComprehensionTestWordOnomatopoeia1PatternMaster;
    using L = ComprehensionTestLevelChoiceCountMaster;
    // The broken rows are checked against the shipped words, so the fixtures depend on ids 1 to 4
    // having a row there and 999 having none.
    const Tables shipped = LoadTables(kLevels, kPatterns, kWords);
    const WordTable& words = *shipped.words;
    const std::string one = LevelOf(1), printed = LevelOf(4);
    // Pattern id 1, right word 1, wrong words 2, 3 and 4. It meets the rules for every level row
    // it is paired with below, except where the level row itself is the broken part.
    const std::vector<P> good{P(1, 1, {2, 3, 4})};
    // One broken fixture and the message it must cause: table and row form the start of the
    // message, fault is a piece found anywhere in it.
    struct Case {
        const char* what;
        std::vector<L> levels;
        std::vector<P> patterns;
        std::string table, row, fault;
    };
    // A level row holds the id, the number of choices and the pattern ids. Four choices need three
    // wrong words, so {2, 3} is one short. For level 4 with two choices, {2} is enough to fill the
    // buttons, but the wrong picture must print a wrong word other than its own, so a second one
    // is needed.
    const Case cases[] = {
        {"a wrong word without row", {L(one, 2, {"1"})}, {P(1, 1, {2, 999})}, "patterns", "1", "the wrong word 999 has no row"},
        {"a right word without row", {L(one, 2, {"1"})}, {P(1, 999, {2})}, "patterns", "1", "the right word 999 has no row"},
        {"the right word among the wrong", {L(one, 2, {"1"})}, {P(1, 1, {2, 1})}, "patterns", "1", "list the right word 1"},
        {"a pattern id twice", {L(one, 2, {"1"})}, {good[0], good[0]}, "patterns", "1", "used twice"},
        {"a level the catalogue lacks", {L("word_onomatopoeia_9", 2, {"1"})}, good, "levels", "word_onomatopoeia_9", "no catalogue row"},
        {"no choice", {L(one, 0, {"1"})}, good, "levels", one, "no choice"},
        {"too few wrong words for the choices", {L(one, 4, {"1"})}, {P(1, 1, {2, 3})}, "levels", one, "has 2 wrong words for 4 choices"},
        {"three choices where the title says which of two", {L(printed, 3, {"1"})}, good, "levels", printed, "offers two choices, not 3"},
        {"one wrong word where a wrong picture prints another", {L(printed, 2, {"1"})}, {P(1, 1, {2})}, "levels", printed,
         "fewer than two wrong words to print"},
        {"an empty pattern list", {L(one, 2, {})}, good, "levels", one, "the pattern list is empty"},
        {"an id without row", {L(one, 2, {"1", "7"})}, good, "levels", one, "pattern id 7 has no row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // The short table names are what the messages repeat, as in "patterns row 1: ...".
            Validate(LevelTable(c.levels), "levels", PatternTable(c.patterns), "patterns", words, "words");
            // Reached only when Validate returns without throwing. The failure is not fatal, so
            // the remaining cases still run. An exception of another type passes the catch below
            // and fails the test.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // rfind with position 0 can match only at the very start, so this is a "starts with"
            // test, for example for "levels row word_onomatopoeia_1: ".
            EXPECT_EQ(message.rfind(c.table + " row " + c.row + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    // Shows that the refusals above come from the broken part and not from the fixture: two
    // choices need one wrong word, the printed word needs a second, and the pattern has three.
    EXPECT_NO_THROW(Validate(LevelTable({L(printed, 2, {"1"})}), "levels", PatternTable(good), "patterns", words, "words")) << "the unbroken fixture passes";

    // The written level: a kana it may hide without a look-alike row is refused before it is asked.
    const std::vector<ComprehensionTestCharacterSimilarMaster> similar{ComprehensionTestCharacterSimilarMaster("わ", "ね")};
    // The similar table knows only わ. Pattern 1 asks わんわん, so its わ passes and its ん has nothing
    // to stand beside it.
    try {
        ValidateLookAlikes(L(LevelOf(5), 2, {"1"}), "levels", PatternTable(good), words, similar, "similar");
        ADD_FAILURE() << "accepted ん of わんわん without a look-alike row";
    } catch (const Platform::InvalidOperationException& e) {
        // The message must name the level row, the kana, the word, the pattern and the table to
        // mend, so that whoever edits the data can find the gap.
        EXPECT_NE(std::string(e.what()).find("levels row word_onomatopoeia_5: the kana ん of わんわん (pattern 1) has no look-alike row in similar"),
                  std::string::npos)
            << e.what();
    }
}

// --- question pickers -------------------------------------------------------------------------------------

TEST(WordOnomatopoeiaCreators, ChoicesComeFromTheRowAndEachWrongPictureCarriesAnotherWrongWord) {
    Board board;
    const Tables tables = LoadTables(kLevels, kPatterns, kWords);
    // The creators are components, so they need a node to live on.
    Platform::Node* node = Platform::Node::Create("Creators");
    auto* one = node->AddComponent<SetupDataCreator1>();
    auto* five = node->AddComponent<SetupDataCreator5>();
    // Gather the places where the right answer stood, to show after the loop that it moves about.
    std::set<int> places1, places5;
    // The place of the right answer varies, so many rounds are needed. If three places are drawn
    // evenly, the chance that one is missing after 60 rounds is about 3 × (2/3)^60, below one in a
    // billion. The task number runs from 1 to 5 over and over.
    for (int k = 0; k < 60; ++k) {
        SCOPED_TRACE(k);
        // Both levels go through the same creator; only the level id, and with it the row,
        // differs.
        for (const int number : {1, 4}) {
            const SetupData1 a = one->Create(board.Question(LevelOf(number), k % 5 + 1));
            ASSERT_EQ(static_cast<int>(a.m_choicePatternMasters.size()), LevelRow(tables, LevelOf(number)).ChoiceCount());
            // The two lists run in parallel: entry i of the pair list is the word carried by the
            // picture of choice i.
            ASSERT_EQ(a.m_pairPatternMasters.size(), a.m_choicePatternMasters.size());
            // Compares pointers, so both must lead to the same row of the words table, not merely
            // to equal text.
            EXPECT_EQ(a.m_correctPatternMaster, a.m_choicePatternMasters[static_cast<size_t>(a.m_correctIndex)]);
            // Finds the pattern by its right word, to learn which wrong words the row allows.
            const auto& question =
                *std::find_if(tables.patterns->All().begin(), tables.patterns->All().end(), [&](const auto& p) { return p.OnomatopoeiaPatternId() == a.m_correctPatternMaster->PatternId(); });
            const auto& wrongIds = question.IncorrectOnomatopoeiaPatternIds();
            // For a right dog and a wrong cat, the pairs may be dog with わんわん and cat with もうもう. A
            // cat carrying its own にゃあにゃあ would be a true pair and so a second right answer, which
            // is why a wrong picture needs another wrong word.
            for (size_t i = 0; i < a.m_choicePatternMasters.size(); ++i) {
                if (static_cast<int>(i) == a.m_correctIndex) {
                    EXPECT_EQ(a.m_pairPatternMasters[i], a.m_choicePatternMasters[i]) << "the right picture carries its own word";
                    continue;
                }
                EXPECT_EQ(a.m_choicePatternMasters[i]->IsAnimal(), a.m_correctPatternMaster->IsAnimal()) << "cries beside cries";
                EXPECT_NE(std::find(wrongIds.begin(), wrongIds.end(), a.m_choicePatternMasters[i]->PatternId()), wrongIds.end());
                EXPECT_NE(a.m_pairPatternMasters[i], a.m_choicePatternMasters[i]) << "a wrong picture never carries its own word";
                EXPECT_NE(a.m_pairPatternMasters[i], a.m_correctPatternMaster) << "nor the right one";
                EXPECT_NE(std::find(wrongIds.begin(), wrongIds.end(), a.m_pairPatternMasters[i]->PatternId()), wrongIds.end());
            }
            // Only level 1 is gathered, since the check after the loop expects three places and
            // level 4 has two choices.
            if (number == 1) places1.insert(a.m_correctIndex);
        }
        const SetupData5 b = five->Create(board.Question(LevelOf(5), k % 5 + 1));
        // The gap must be one of the indexes the game itself allows. In にゃあにゃあ, neither small ゃ
        // may be hidden.
        const auto hideable = GetAllHideIndexesExtensionMethods::GetAllHideIndexes(b.m_patternMaster->OnomatopoeiaCharacters());
        EXPECT_NE(std::find(hideable.begin(), hideable.end(), b.m_hideIndex), hideable.end()) << "no small kana nor ー is hidden";
        // Ties the record together: the hide index leads to the kana in the word, and the correct
        // index leads to that same kana among the choices.
        EXPECT_EQ(b.m_correctCharacter, b.m_patternMaster->OnomatopoeiaCharacters().at(static_cast<size_t>(b.m_hideIndex)));
        EXPECT_EQ(b.m_choiceCharacters.at(static_cast<size_t>(b.m_correctIndex)), b.m_correctCharacter);
        EXPECT_EQ(b.m_choiceCharacters.size(), 2u);
        places5.insert(b.m_correctIndex);
    }
    // Rests on level 1 offering three choices in the shipped table; another choice count there
    // needs another number here.
    EXPECT_EQ(places1.size(), 3u) << "the right word stands on every button";
    EXPECT_EQ(places5, (std::set<int>{0, 1}));

    // A re-taken question comes back whole.
    const SetupData1 a = one->Create(board.Question(LevelOf(4), 1));
    // Answers the question with choice 0 and marks it wrong. Whether that fits the right index
    // does not matter, as only the question is compared.
    const auto review = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus(LevelOf(4), WorkType::MOJI, 1, false), false, a, 0);
    // A new question would be drawn afresh, so equal choices, pairs and index over the same task
    // number show that the record was read back.
    const SetupData1 again = one->Create(board.Question(LevelOf(4), 1, review));
    EXPECT_EQ(again.m_choicePatternMasters, a.m_choicePatternMasters);
    EXPECT_EQ(again.m_pairPatternMasters, a.m_pairPatternMasters);
    EXPECT_EQ(again.m_correctIndex, a.m_correctIndex);
    // The record holds a SetupData1 and level 5 needs a SetupData5. The type of the exception is
    // left open.
    EXPECT_THROW(five->Create(board.Question(LevelOf(5), 1, review)), std::exception) << "a review of another record type is refused";
}

// --- level screens ----------------------------------------------------------------------------------------

TEST(WordOnomatopoeiaLevels, TheTitleFollowsTheKindOfWordAndOnlyTheRightChoiceIsRight) {
    for (const int number : {1, 2, 4}) {
        for (const bool right : {true, false}) {
            SCOPED_TRACE(std::to_string(number) + (right ? " right" : " wrong"));
            // Each pass has its own engine and host, so no answer or title carries over from the
            // pass before.
            Board board;
            const std::string name = "WordOnomatopoeiaController" + std::to_string(number);
            auto asset = Platform::Resources::Load<Platform::TemplateAsset>("ComprehensionTest/Controller/" + name);
            ASSERT_NE(asset, nullptr);
            Platform::Node* root = Platform::Instantiate(asset->Get());
            // The controller class differs per level, so the component is fetched by its base type
            // and cast to the shared interface. This needs the controller to be the component that
            // the root returns; the assert below catches a template where it is not.
            auto* controller = dynamic_cast<IComprehensionTestWorkPatternController*>(root->GetComponent<Platform::Component>());
            ASSERT_NE(controller, nullptr);
            auto setup = controller->SetupAsync(ComprehensionTestSupport::WithShippedRow(board.Question(LevelOf(number), 1)));
            // Set-up is asynchronous and moves on only while the engine runs. The choices and the
            // right index can be read only after it is done.
            ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
            setup.GetResult();
            const int correct = WordOnomatopoeiaFinders::CorrectIndex(root);
            ASSERT_GE(correct, 0);
            const std::vector<Platform::Node*> choices = WordOnomatopoeiaFinders::Choices(root);
            // Each level has its own controller class, but all three keep the same record type.
            // The record tells what was asked, so the screen can be compared with it.
            const SetupData1* record = number == 1 ? root->GetComponent<WordForPictureController>()->Record<SetupData1>()
                                     : number == 2 ? root->GetComponent<PictureForWordController>()->Record<SetupData1>()
                                                   : root->GetComponent<CaptionedPictureController>()->Record<SetupData1>();
            ASSERT_NE(record, nullptr) << "the family's record goes with the question";
            const SetupData1& asked = *record;
            // Fatal, because the loops below use one index for both lists.
            ASSERT_EQ(choices.size(), asked.m_choicePatternMasters.size());
            const WorkRowTitle& title = ComprehensionTestSupport::ShippedLevelTitle(LevelOf(number), asked.m_correctPatternMaster->IsAnimal() ? "animal" : "other");
            // The mark in the shipped title is replaced by the asked word in the em style, so with
            // わんわん asked the title shows わんわん where "{word}" stood.
            EXPECT_EQ(board.host.titleText,
                      ComprehensionTestSupport::FillTitleMark(title.text, "{word}", "<style=em>" + asked.m_correctPatternMaster->Onomatopoeia() + "</style>"));
            if (number == 2) {
                EXPECT_EQ(board.host.titleVoices.front(), asked.m_correctPatternMaster->ShortVoiceFileName()) << "the word speaks first";
            }
            if (number != 2) {
                // Level 1 shows the choices' words, level 4 the word each picture carries.
                for (size_t i = 0; i < choices.size(); ++i) {
                    const WordRow* shown = number == 1 ? asked.m_choicePatternMasters[i] : asked.m_pairPatternMasters[i];
                    EXPECT_EQ(choices[i]->GetComponentInChildren<Platform::TextMesh>()->text(), shown->Onomatopoeia());
                }
            }
            // Any wrong button will do, so the first that is not the right one is taken: with the
            // right one at 2 it is 0, with the right one at 0 it is 1.
            Platform::Node* target = right ? choices[static_cast<size_t>(correct)] : choices[correct == 0 ? 1 : 0];
            Platform::Node* other = right ? choices[correct == 0 ? 1 : 0] : choices[static_cast<size_t>(correct)];
            target->GetComponent<ButtonEvent>()->Click();
            // Checked before the engine steps again, so the block must be set within the click
            // itself.
            EXPECT_TRUE(TapBlocker::IsBlock());
            // The second click goes to the button with the opposite result. Were it accepted, it
            // would add an answer or change the result, and the checks below would see it.
            other->GetComponent<ButtonEvent>()->Click();  // while the first is judged
            ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000));
            // Gives a late second answer time to arrive before the answers are counted, and the
            // tap block time to be lifted.
            board.engine.Step(120);
            ASSERT_EQ(board.host.answers.size(), 1u) << "one answer per question";
            EXPECT_EQ(board.host.answers[0].first, right ? R::CORRECT : R::INCORRECT);
            // The block is reached through static calls and does not belong to the board, so one
            // left on would reach into the next pass.
            EXPECT_FALSE(TapBlocker::IsBlock());
            // Removed while the board's engine and host still exist.
            Platform::DestroyImmediate(root);
        }
    }
}

// --- result cells and dialog ------------------------------------------------------------------------------

TEST(WordOnomatopoeiaResultCells, EachCellShowsThePictureAndWordAsAnsweredAndItsDialogEveryPictureWithItsOwnWord) {
    ComprehensionTestSupport::ResultCellScreen screen;
    // The records below point to rows of these tables, so the tables must live until the last cell
    // and dialog are gone.
    const Tables tables = LoadTables(kLevels, kPatterns, kWords);
    const WordRow& dog = Word(tables, "わんわん");
    const WordRow& cat = Word(tables, "にゃあにゃあ");
    const WordRow& cow = Word(tables, "もうもう");
    const ComprehensionTestWorkPatternStatus status(LevelOf(1), WorkType::MOJI, 2, false);
    // The dog is right; the cat's picture carries the cow's word.
    const SetupData1 one(0, {&dog, &cat}, {&dog, &cow});
    // Right choice 0, わ, with ね beside it; the gap is index 2, the second わ of わんわん. Choosing ね
    // therefore gives わんねん.
    const SetupData5 five(0, {"わ", "ね"}, &dog, 2);
    // The result is a function, so each pass builds its own record for its cell. The text is what
    // the cell's name must show, and dialogPictures is how many pictures the dialog must hold.
    struct Case {
        const char* what;
        const char* cell;
        std::function<ComprehensionTestResultPtr()> result;
        const WordRow* picture;
        std::string text;
        size_t dialogPictures;
    };
    // The three wrong answers of levels 1, 2 and 4 use the same record and choice 1, but read it
    // differently: level 1 shows the word of the choice, にゃあにゃあ; level 2 the asked word, わんわん;
    // level 4 the word the picture carried, もうもう.
    const Case cases[] = {
        {"level 1 wrong: the question's picture, the word chosen", "WordOnomatopoeiaResultCell1",
         [&] { return ChoiceIndexResultDataCreator::Create(status, false, one, 1); }, &dog, "にゃあにゃあ", 2},
        {"level 2 wrong: the picture chosen, the word asked", "WordOnomatopoeiaResultCell2",
         [&] { return ChoiceIndexResultDataCreator::Create(status, false, one, 1); }, &cat, "わんわん", 2},
        {"level 4 wrong: the picture chosen, the word it carried", "WordOnomatopoeiaResultCell4",
         [&] { return ChoiceIndexResultDataCreator::Create(status, false, one, 1); }, &cat, "もうもう", 2},
        {"level 4 right", "WordOnomatopoeiaResultCell4", [&] { return ChoiceIndexResultDataCreator::Create(status, true, one, 0); }, &dog, "わんわん", 2},
        {"level 5 wrong: only the written kana red", "WordOnomatopoeiaResultCell5",
         [&] { return ChoiceIndexResultDataCreator::Create(status, R::INCORRECT, five, 1); }, &dog, "わん" + ColorTagExtensionMethods::MarkAsRed("ね") + "ん", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Platform::Node* cell = screen.Cell<ResultCell1, ResultCell2, ResultCell4, ResultCell5>(c.cell, c.result());
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Find("Name")->GetComponent<Platform::Text>()->text(), c.text);
        EXPECT_NE(cell->Find("Picture")->GetComponent<Platform::UI::Image>()->sprite(), nullptr);
        screen.screen.Step(10);
        screen.screen.Tap(cell->Find("Button"));
        screen.screen.Settle();
        Platform::Node* parent = screen.screen.dialogParent->GetNode();
        // Counts on the dialog of the case before having been removed; otherwise there would be
        // two.
        ASSERT_EQ(parent->ChildCount(), 1) << "a tap opens the dialog";
        auto* dialog = parent->GetChild(0)->GetComponent<ResultDialog1>();
        ASSERT_NE(dialog, nullptr);
        const PictureWordsDialogShown& shown = dialog->Shown();
        // Fatal, since the texts are indexed next. A record with two choices gives two pictures,
        // the written level just its one word.
        ASSERT_EQ(shown.texts.size(), c.dialogPictures);
        // The dog is the first choice in the one record and the only word in the other, so it
        // comes first in every case.
        EXPECT_EQ(shown.texts[0]->text(), "わんわん");
        if (c.dialogPictures == 2) {
            EXPECT_EQ(shown.texts[1]->text(), "にゃあにゃあ") << "each picture with its own word, whatever it carried";
        }
        for (auto* image : shown.images) EXPECT_NE(image->GetNode()->Find("Sprite")->GetComponent<Platform::UI::Image>()->sprite(), nullptr);
        // Removed at once, so the next case starts with an empty dialog parent.
        Platform::DestroyImmediate(parent->GetChild(0));
        Platform::DestroyImmediate(cell);
    }
}

// A landscape picture stands in the dialog's picture slot as the template sizes it (the slot keeps the
// picture's aspect), not in a slot widened to the picture.
TEST(WordOnomatopoeiaResultCells, TheDialogKeepsItsPictureSlotsForALandscapePicture) {
    ComprehensionTestSupport::ResultCellScreen screen;
    const Tables tables = LoadTables(kLevels, kPatterns, kWords);
    const WordRow& dog = Word(tables, "わんわん");
    const auto dialogTemplate = Platform::Resources::Load<Platform::TemplateAsset>("ComprehensionTest/ResultDialog/WordOnomatopoeiaResultDialog1");
    ASSERT_NE(dialogTemplate, nullptr);
    // The dialog is opened without a cell, so the test can hand it a sprite of its own shape.
    Platform::Node* node = Platform::Instantiate(dialogTemplate->Get(), screen.screen.dialogParent->GetNode());
    auto* dialog = node->GetComponent<ResultDialog1>();
    ASSERT_NE(dialog, nullptr);
    const Platform::RectTransform* slot = nullptr;
    // Inactive nodes are included, so the slot is found even if the template waits switched off.
    // With several, the last one counts.
    for (auto* setter : node->GetComponentsInChildren<SetSpriteComponent>(true)) slot = setter->GetNode()->GetComponent<Platform::RectTransform>();
    ASSERT_NE(slot, nullptr) << "the picture template";
    // Copied before the dialog opens, so nothing done while opening can change the size compared
    // against.
    const glm::vec2 templateSize = slot->sizeDelta();
    // A blank 40 by 30 picture, so wider than high, with a single word. One picture is expected.
    dialog->Open(Platform::Sprite::Create(Platform::Texture2D::Create(40, 30)), dog);
    screen.screen.Settle();
    const PictureWordsDialogShown& shown = dialog->Shown();
    ASSERT_EQ(shown.images.size(), 1u);
    Platform::Node* sprite = shown.images[0]->GetNode()->Find("Sprite");
    ASSERT_NE(sprite, nullptr);
    EXPECT_NE(sprite->GetComponent<Platform::UI::Image>()->sprite(), nullptr);
    // A slot fitted to the 4:3 picture would differ in width or height. The sizes are compared
    // exactly, as the size should be carried over untouched.
    EXPECT_EQ(sprite->GetComponent<Platform::RectTransform>()->sizeDelta(), templateSize);
    Platform::DestroyImmediate(node);
}

// The dialog of each level after a played run, written to $MYPROJECT_WORK_SHOTS to be looked at.
TEST(WordOnomatopoeiaShots, TheResultDialogOfEachLevel) {
    // All four levels open the same dialog class from the same template, so one call covers them.
    ComprehensionTestSupport::ShootResultDialogs<ResultDialog1>({LevelOf(1), LevelOf(2), LevelOf(4), LevelOf(5)}, "WordOnomatopoeiaResultDialog1");
}

}  // namespace
}  // namespace MyProject
