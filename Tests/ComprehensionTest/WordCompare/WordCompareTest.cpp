/*
 * Checks the opposite-word family from its shipped rows to its result dialogs. Row tests load the
 * tables and run the load checks on broken copies; picker tests draw questions on a Board and hold
 * them against the rows, including questions rebuilt from a record. Level tests instantiate a
 * template, let its asynchronous setup finish and, for levels 1 and 2, tap buttons chosen by
 * WordCompareFinders, then read the answers the Board's host collected. Cell tests build records
 * by hand, show their cells and open the dialog.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestResultScene/ComprehensionTestResultScene.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/WriteWord/WriteWordController.h"
#include "ComprehensionTest/Pattern/1.Moji/WordCompare/Scripts/Controller/WordCompareControllers.h"
#include "ComprehensionTest/Pattern/1.Moji/WordCompare/Scripts/ResultCell/WordCompareResultCells.h"
#include "ComprehensionTest/Pattern/1.Moji/WordCompare/Scripts/ResultDialog/WordCompareResultDialog1.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/ComprehensionTest/Common/LevelDialogShots.h"
#include "Tests/ComprehensionTest/Common/LevelRowTitle.h"
#include "Tests/ComprehensionTest/Common/QuestionBundles.h"
#include "Tests/ComprehensionTest/Common/ResultCellScreen.h"
#include "Tests/ComprehensionTest/Common/ShippedFiles.h"
#include "Tests/ComprehensionTest/Pattern/1.Moji/CharacterFill/CharacterFillHost.h"
#include "Tests/ComprehensionTest/WordCompare/WordCompareFinder.h"
#include "Tests/Support/WorkPlayer/LevelPlayer.h"
#include "Tests/Work/PlayableLevels.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject {
namespace {

namespace fs = std::filesystem;
using namespace WordCompare;
using R = ComprehensionTestAnswerResultType;

constexpr const char* kLevels = "Master/comprehension_test_word_compare_level";
constexpr const char* kPatterns = "Master/comprehension_test_word_compare_1_pattern";
constexpr const char* kSprites = "Master/comprehension_test_word_compare_1_sprite";
constexpr const char* kSimilar = "Master/comprehension_test_character_similar";
// The closing underscore belongs to the prefix: "word_compare_1" is of the family, an id that
// merely begins with "word_compare" is not.
constexpr const char* kFamily = "word_compare_";

using ShippedFiles::IsSpoken;
using ShippedFiles::ReadJson;
fs::path Shipped() { return ShippedFiles::Resources(); }

// The pictures the build renders, by resource path without its ending.
bool IsRendered(std::string path) {
    // The manifest is read once, at the first call, by a lambda that is run on the spot; later
    // calls only look up the set.
    static const std::set<std::string> paths = [] {
        std::set<std::string> out;
        // A std::function, because the lambda calls itself by name, which a plain auto lambda
        // cannot do.
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
            if (node.is_object()) {
                // Takes the path of any object, at whatever depth, and still walks on into that
                // object, so entries nested below one with a path are found too. The type check
                // keeps a "path" that is not a string from throwing.
                if (node.contains("path") && node.at("path").is_string()) out.insert(node.at("path").get<std::string>());
                for (const auto& [key, value] : node.items()) walk(value);
            } else if (node.is_array()) {
                for (const auto& value : node) walk(value);
            }
        };
        walk(ReadJson(Shipped() / "Pictures/manifest.json"));
        return out;
    }();
    // The set holds paths without ending, so "ball.png" is looked up as "ball". The parameter is a
    // copy and may be cut.
    if (path.ends_with(".png")) path.resize(path.size() - 4);
    return paths.count(path) > 0;
}

// Returns pointers to the catalogue's own rows in catalogue order, so the list must not be kept
// beyond a change of the catalogue.
std::vector<const ComprehensionTestMaster*> FamilyLevels() {
    std::vector<const ComprehensionTestMaster*> out;
    for (const ComprehensionTestMaster& level : ComprehensionTestMasterTable::All())
        if (level.ComprehensionTestId().rfind(kFamily, 0) == 0) out.push_back(&level);
    return out;
}

// Gives the first level of the family with this template, or null. SetUpLevel passes the null on;
// the picker tests read through the pointer directly and so need the shipped levels to be there.
const ComprehensionTestMaster* LevelWithTemplate(const std::string& templateName) {
    for (const ComprehensionTestMaster* level : FamilyLevels())
        if (level->TemplateName() == templateName) return level;
    return nullptr;
}

// A running engine with a host that collects titles and answers. Engine and host are members, so
// both exist before the constructor body uses the engine, and the host is destroyed before the
// engine.
struct Board {
    Board() { ComprehensionTestSupport::StartQuestionBundles(engine, owner); }
    // Tasks count from 1. Without a review the creators draw a new question; with one they rebuild
    // the question stored in it. The returned data points to this Board's host, so it must not
    // outlive the Board.
    ComprehensionTestWorkPatternSetupData Question(const std::string& levelId, int task, ComprehensionTestResultPtr review = nullptr) {
        return ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus(levelId, WorkType::MOJI, task, false), &host, std::move(review));
    }
    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    CharacterFillTests::Host host;
};

// -2 stands for a result that carries no choice index, a value no button has. Cast to size_t and
// given to at(), it throws, so a result of the wrong kind cannot pass as some button.
int ChoiceIndexOf(const ComprehensionTestResultPtr& result) {
    const auto data = std::dynamic_pointer_cast<const IChoiceIndexResultData>(result);
    return data ? data->ChoiceIndex() : -2;
}

// Throws instead of returning null because it hands out a reference. The reference points into the
// given tables, so they must stay alive while it is used.
const ComprehensionTestLevelChoiceCountMaster& LevelRow(const Tables& tables, const std::string& id) {
    for (const auto& row : *tables.levels)
        if (row.ComprehensionTestId() == id) return row;
    throw std::runtime_error("no level row " + id);
}

// Looks a row up by its word, so tests can name rows by what they say instead of by ids; the first
// row with the word is taken.
const PatternRow& RowOfWord(const Tables& tables, const std::string& word) {
    for (const auto& row : *tables.patterns)
        if (row.Word() == word) return row;
    throw std::runtime_error("no row " + word);
}

bool Contains(const std::vector<std::string>& list, const std::string& value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// --- rows -------------------------------------------------------------------------------------------------

TEST(WordCompareRows, TheShippedRowsPassTheLoadChecksAndEveryVoiceAndPictureResolves) {
    Board board;
    Tables tables;
    ASSERT_NO_THROW(tables = LoadTables(kLevels, kPatterns, kSprites));
    const auto similar = ComprehensionTestCharacterSimilarMaster::LoadTableObject(kSimilar);
    ASSERT_NE(similar, nullptr);
    const auto levels = FamilyLevels();
    // The count is written out: a level added to or taken from the family has to be entered here
    // as well.
    ASSERT_EQ(levels.size(), 3u) << "levels 1, 2 and 5";
    for (const ComprehensionTestMaster* level : levels) {
        SCOPED_TRACE(level->ComprehensionTestId());
        // A pointer, since a reference could not be bound inside the macro and used after it.
        const ComprehensionTestLevelChoiceCountMaster* row = nullptr;
        ASSERT_NO_THROW(row = &LevelRow(tables, level->ComprehensionTestId())) << "a level of the family without a level row";
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath()), nullptr);
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->ResultCellTemplatePath()), nullptr);
        const bool isPairs = level->TemplateName() == "WordCompareController2";
        if (isPairs) {
            EXPECT_EQ(row->ChoiceCount(), 2) << "the screen has two buttons";
        }
        // A test asks no word twice: level 2 draws two a question.
        EXPECT_GE(static_cast<int>(row->PatternIds().size()), level->QuestionCount() * (isPairs ? 2 : 1));
        // Only the written level offers a look-alike kana as its wrong choice, so only its row is
        // held against the table of similar characters.
        if (level->TemplateName() == "WordCompareController5") {
            EXPECT_NO_THROW(ValidateLookAlikes(*row, kLevels, *tables.patterns, similar->All(), kSimilar));
        }
        // The written level builds its title from the two kana on offer, as the last level test
        // shows, so its row's title is not checked here.
        if (level->TemplateName() != "WordCompareController5") {
            const WorkRowTitle& title = ComprehensionTestSupport::ShippedLevelTitle(level->ComprehensionTestId());
            EXPECT_FALSE(title.text.empty());
            for (const std::string& voice : title.voices) {
                // The mark is no file: when the question is set up, the voice of the asked word
                // takes its place.
                if (voice != "{word}") {
                    EXPECT_TRUE(IsSpoken(voice)) << voice;
                }
            }
        }
    }
    for (const auto& row : *tables.patterns) {
        SCOPED_TRACE(row.Word());
        // A row has two voices, one for the opposite and one for the word itself. A level list may
        // leave a row out, but its voices are still checked.
        EXPECT_TRUE(IsSpoken(row.VoiceFileName())) << row.VoiceFileName();
        EXPECT_TRUE(IsSpoken(row.VoiceFileName2())) << row.VoiceFileName2();
    }
    // Compares with the manifest of rendered pictures, so a mistyped path shows up here without a
    // screen having to draw it.
    for (const auto& pair : *tables.sprites)
        for (const std::string& path : pair.SpritePaths()) EXPECT_TRUE(IsRendered(path)) << path;
}

TEST(WordCompareRows, TheLoadCheckRefusesABrokenRowNamingItsTableRowAndFault) {
    // The validation looks level ids up in the catalogue, so a Board stands here although no
    // question is asked.
    Board board;
    using P = ComprehensionTestWordCompare1PatternMaster;
    using S = ComprehensionTestWordCompare1SpriteMaster;
    using L = ComprehensionTestLevelChoiceCountMaster;
    // Any id from the catalogue would do; it keeps the level cases from failing on an unknown
    // level.
    const std::string level = FamilyLevels().front()->ComprehensionTestId();
    // The order is id, word, opposite, wrong words, the opposite's voice, the word's voice. The
    // three rows close on themselves: every opposite and every wrong word is the word of another
    // row, which the load check demands.
    const P big(1, "おおきい", "ちいさい", {"ながい"}, "v/chiisai.ogg", "v/ookii.ogg");
    const P small(2, "ちいさい", "おおきい", {"ながい"}, "v/ookii.ogg", "v/chiisai.ogg");
    const P longer(3, "ながい", "ちいさい", {"おおきい"}, "v/chiisai.ogg", "v/nagai.ogg");
    const std::vector<P> words{big, small, longer};
    // The first number is the pattern the pair belongs to, the second the pair's own row id; a
    // fault in a pair is reported under the second. So S(9, 2, ...) below is blamed as row 2 for
    // pattern 9.
    const std::vector<S> pairs{S(1, 1, "ball_big", "ball_small", false), S(2, 2, "ball_small", "ball_big", false), S(3, 3, "pencil_long", "ball_small", false)};
    // Two choices need one opposite and one wrong word, and pattern 1 lists just one wrong word,
    // so this is the largest count it can fill.
    const std::vector<L> oneLevel{L(level, 2, {"1"})};
    struct Case {
        const char* what;
        std::vector<L> levels;
        std::vector<P> patterns;
        std::vector<S> sprites;
        std::string table, row, fault;
    };
    // Puts the broken row in the place of the good one with the same id and keeps the others, so
    // words referred to from elsewhere still exist. The changed row moves to the front; the cases
    // do not depend on the order.
    auto with = [&](P row) {
        std::vector<P> out{row};
        for (const P& p : words)
            if (p.PatternId() != row.PatternId()) out.push_back(p);
        return out;
    };
    // Each case carries the whole tables to check and the start and a piece of the message it must
    // cause. A word without a picture pair is charged to the level that lists it, not to the
    // pattern: in the last case level 1's pattern 1 has no pair, and the levels row is named. The
    // case with id 9 keeps the pair of pattern 1, so that the stray pair is its only fault.
    const Case cases[] = {
        {"a wrong word that is no row's word", oneLevel, with(P(1, "おおきい", "ちいさい", {"ながい", "まるい"}, "a.ogg", "b.ogg")), pairs, "patterns", "1",
         "the wrong word まるい is no row's word"},
        {"an opposite that is no row's word", oneLevel, with(P(1, "おおきい", "こまかい", {"ながい"}, "a.ogg", "b.ogg")), pairs, "patterns", "1",
         "the opposite こまかい is no row's word"},
        {"the opposite among the wrong words", oneLevel, with(P(1, "おおきい", "ちいさい", {"ちいさい"}, "a.ogg", "b.ogg")), pairs, "patterns", "1",
         "list the opposite ちいさい"},
        {"the word among its wrong words", oneLevel, with(P(1, "おおきい", "ちいさい", {"おおきい"}, "a.ogg", "b.ogg")), pairs, "patterns", "1", "itself"},
        {"a word its own opposite", oneLevel, with(P(1, "おおきい", "おおきい", {"ながい"}, "a.ogg", "b.ogg")), pairs, "patterns", "1", "its own opposite"},
        {"no wrong word", oneLevel, with(P(1, "おおきい", "ちいさい", {}, "a.ogg", "b.ogg")), pairs, "patterns", "1", "no wrong word"},
        {"a silent word", oneLevel, with(P(1, "おおきい", "ちいさい", {"ながい"}, "a.ogg", "")), pairs, "patterns", "1", "a voice is missing"},
        {"a pattern id twice", oneLevel, {big, small, longer, big}, pairs, "patterns", "1", "used twice"},
        {"a picture pair of no word", oneLevel, words, {S(1, 1, "ball_big", "ball_small", false), S(9, 2, "a", "b", false)}, "sprites", "2",
         "pattern id 9 has no row"},
        {"a level the catalogue lacks", {L("word_compare_9", 2, {"1"})}, words, pairs, "levels", "word_compare_9", "no catalogue row"},
        {"no choice", {L(level, 0, {"1"})}, words, pairs, "levels", level, "no choice"},
        {"an empty pattern list", {L(level, 2, {})}, words, pairs, "levels", level, "the pattern list is empty"},
        {"an id that is no number", {L(level, 2, {"1", "x"})}, words, pairs, "levels", level, "\"x\" is not a pattern id"},
        {"an id without row", {L(level, 2, {"1", "7"})}, words, pairs, "levels", level, "pattern id 7 has no row"},
        {"a word without picture pair", oneLevel, words, {S(2, 2, "ball_small", "ball_big", false)}, "levels", level, "pattern id 1 has no picture pair"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // The tables are built anew from copies for every case, so one case cannot spoil the
            // next. The names passed beside them are the ones the message must repeat.
            Validate(LevelTable(c.levels), "levels", PatternTable(c.patterns), "patterns", SpriteTable(c.sprites), "sprites");
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // The message has to open with the table and the row, for instance "patterns row 1: ",
            // so whoever edits the tables is led to the right place.
            EXPECT_EQ(message.rfind(c.table + " row " + c.row + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    EXPECT_NO_THROW(Validate(LevelTable(oneLevel), "levels", PatternTable(words), "patterns", SpriteTable(pairs), "sprites")) << "the unbroken fixture passes";
    EXPECT_NO_THROW(Validate(LevelTable({L(level, 1, {"1"})}), "levels", PatternTable(words), "patterns", SpriteTable(pairs), "sprites")) << "one choice: the right one alone";

    // The written level: an opposite whose first kana has no look-alike row is refused before it is asked.
    const std::vector<ComprehensionTestCharacterSimilarMaster> similar{ComprehensionTestCharacterSimilarMaster("ち", "ら")};
    const L written(level, 2, {"1", "2"});
    try {
        ValidateLookAlikes(written, "levels", PatternTable(words), similar, "similar");
        ADD_FAILURE() << "accepted お without a look-alike row";
    } catch (const Platform::InvalidOperationException& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.rfind("levels row " + level + ": ", 0), 0u) << message;
        EXPECT_NE(message.find("お of おおきい (pattern 2) has no look-alike row in similar"), std::string::npos) << message;
    }
    // The same level without pattern 2 passes, which shows that only the words the level lists are
    // checked, not the whole table.
    EXPECT_NO_THROW(ValidateLookAlikes(L(level, 2, {"1"}), "levels", PatternTable(words), similar, "similar"));
}

// --- question pickers -------------------------------------------------------------------------------------

TEST(WordCompareCreators, EachPickerDrawsItsQuestionFromTheRowsAndMovesTheRightAnswer) {
    // The tables below are loaded separately from those of the creators, so rows are compared by
    // words and ids and not by address.
    Board board;
    const Tables tables = LoadTables(kLevels, kPatterns, kSprites);
    const auto similar = ComprehensionTestCharacterSimilarMaster::LoadTableObject(kSimilar);
    Platform::Node* node = Platform::Node::Create("Creators");
    auto* one = node->AddComponent<SetupDataCreator1>();
    auto* two = node->AddComponent<SetupDataCreator2>();
    auto* five = node->AddComponent<SetupDataCreator5>();
    const std::string level1 = LevelWithTemplate("WordCompareController1")->ComprehensionTestId();
    const std::string level2 = LevelWithTemplate("WordCompareController2")->ComprehensionTestId();
    const std::string level5 = LevelWithTemplate("WordCompareController5")->ComprehensionTestId();
    // These sets gather the right answer's index over all the rounds, one set for each creator.
    std::set<int> places1, sides2, places5;
    // Sixty rounds make it practically certain that every place turns up, if the places are drawn
    // evenly: two sides would leave one out with a chance of 2 * (1/2)^60.
    for (int k = 0; k < 60; ++k) {
        SCOPED_TRACE(k);
        // k % 5 + 1 runs through the tasks 1 to 5 again and again: k = 4 gives task 5, k = 5 task
        // 1.
        const SetupData1 a = one->Create(board.Question(level1, k % 5 + 1));
        ASSERT_EQ(static_cast<int>(a.m_choiceWords.size()), LevelRow(tables, level1).ChoiceCount());
        std::set<std::string> shown;
        for (size_t i = 0; i < a.m_choiceWords.size(); ++i) {
            const std::string& word = a.m_choiceWords[i]->Word();
            shown.insert(word);
            // The right index must hold the opposite and all the other buttons a word from the
            // row's own wrong list; a word that is merely different is not enough.
            if (static_cast<int>(i) == a.m_correctIndex) EXPECT_EQ(word, a.m_patternMaster->CorrectWord());
            else EXPECT_TRUE(Contains(a.m_patternMaster->IncorrectWords(), word)) << word << " is a listed wrong word";
        }
        // A set drops repeats, so a word on two buttons would make it smaller than the list.
        EXPECT_EQ(shown.size(), a.m_choiceWords.size()) << "no word twice";
        EXPECT_EQ(a.m_spriteMaster->PatternId(), a.m_patternMaster->PatternId()) << "the pictures are the word's own pair";
        places1.insert(a.m_correctIndex);

        const SetupData2 b = two->Create(board.Question(level2, k % 5 + 1));
        ASSERT_EQ(b.m_patternMasters.size(), 2u);
        // Compares row addresses: the two buttons must ask about two different rows.
        EXPECT_NE(b.m_patternMasters[0], b.m_patternMasters[1]);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(b.m_spriteMasters[i]->PatternId(), b.m_patternMasters[i]->PatternId());
            // Each button is held against its own row. With おおきい on the wrong button, its second
            // word must be one of the wrong words of おおきい, not of the other button's word.
            if (static_cast<int>(i) == b.m_correctIndex) EXPECT_EQ(b.m_pairWords[i], b.m_patternMasters[i]->CorrectWord());
            else EXPECT_TRUE(Contains(b.m_patternMasters[i]->IncorrectWords(), b.m_pairWords[i])) << "the other button carries a wrong word";
        }
        sides2.insert(b.m_correctIndex);

        const SetupData5 c = five->Create(board.Question(level5, k % 5 + 1));
        ASSERT_EQ(c.m_choiceCharacters.size(), 2u);
        // Index 0 means that the first kana is the one to be written.
        EXPECT_EQ(c.m_hideIndex, 0);
        // Kana take several bytes, so the word is split by characters; taking the first char of
        // the string would cut ち in pieces. ちいさい gives ち.
        const std::string first = Sorvel::StringExtensionMethods::SplitByOneCharacter(c.m_patternMaster->CorrectWord()).front();
        EXPECT_EQ(c.m_correctCharacter, first) << "the opposite's first kana is written";
        EXPECT_EQ(c.m_choiceCharacters[static_cast<size_t>(c.m_correctIndex)], first);
        // With exactly two characters, 1 - index is the other place: 0 gives 1 and 1 gives 0.
        const std::string other = c.m_choiceCharacters[static_cast<size_t>(1 - c.m_correctIndex)];
        const auto look = std::find_if(similar->All().begin(), similar->All().end(), [&](const auto& s) { return s.Character() == first; });
        // The end iterator must not be read, so the test stops here if the kana has no look-alike
        // row.
        ASSERT_NE(look, similar->All().end());
        EXPECT_TRUE(Contains(look->SimilarCharacters(), other)) << other << " looks like " << first;
        places5.insert(c.m_correctIndex);
    }
    // The 3 is written out, while the check above takes the count from the row. If level 1's
    // choice count changes, this number must follow.
    EXPECT_EQ(places1.size(), 3u) << "the opposite stands on every button";
    EXPECT_EQ(sides2, (std::set<int>{0, 1}));
    EXPECT_EQ(places5, (std::set<int>{0, 1}));
}

// Three promises of the creators: a test does not repeat a word, a record brings back its own
// question, and a record from another level is refused.
TEST(WordCompareCreators, AReviewRebuildsTheVeryQuestionAndATestAsksNoWordTwice) {
    Board board;
    Platform::Node* node = Platform::Node::Create("Creators");
    auto* one = node->AddComponent<SetupDataCreator1>();
    auto* two = node->AddComponent<SetupDataCreator2>();
    const std::string level1 = LevelWithTemplate("WordCompareController1")->ComprehensionTestId();
    const std::string level2 = LevelWithTemplate("WordCompareController2")->ComprehensionTestId();
    // Keeps row addresses, which works because the creator hands out pointers to the same row
    // objects from one question to the next.
    std::set<const PatternRow*> asked;
    for (int task = 1; task <= 5; ++task) {
        // Two words for each question make ten different rows over the five tasks; level 2 is used
        // because it spends its words fastest.
        const SetupData2 b = two->Create(board.Question(level2, task));
        for (const PatternRow* row : b.m_patternMasters) EXPECT_TRUE(asked.insert(row).second) << row->Word() << " asked twice in one test";
    }
    const SetupData1 a = one->Create(board.Question(level1, 1));
    // A wrong answer at index 0 here, a right one in the second record below: how the question was
    // answered must not influence its rebuilding.
    const auto reviewA = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus(level1, WorkType::MOJI, 1, false), false, a, 0);
    const SetupData1 again = one->Create(board.Question(level1, 1, reviewA));
    // Comparing pointers asks for the very same rows, stricter than comparing their words. The
    // list of choices also fixes the order of the buttons.
    EXPECT_EQ(again.m_patternMaster, a.m_patternMaster);
    EXPECT_EQ(again.m_spriteMaster, a.m_spriteMaster);
    EXPECT_EQ(again.m_choiceWords, a.m_choiceWords) << "the same buttons in the same order";
    EXPECT_EQ(again.m_correctIndex, a.m_correctIndex);
    const SetupData2 b = two->Create(board.Question(level2, 2));
    const auto reviewB = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus(level2, WorkType::MOJI, 2, false), true, b, b.m_correctIndex);
    const SetupData2 bAgain = two->Create(board.Question(level2, 2, reviewB));
    EXPECT_EQ(bAgain.m_patternMasters, b.m_patternMasters);
    EXPECT_EQ(bAgain.m_spriteMasters, b.m_spriteMasters);
    EXPECT_EQ(bAgain.m_pairWords, b.m_pairWords);
    EXPECT_EQ(bAgain.m_correctIndex, b.m_correctIndex);
    // A review of another level's record is refused, not rebuilt.
    EXPECT_THROW(one->Create(board.Question(level1, 2, reviewB)), std::exception);
}

// --- level screens ----------------------------------------------------------------------------------------

struct Played {
    // Declared first and so destroyed last. The tests that tap destroy root themselves before the
    // Board and its engine go.
    Board board;
    Platform::Node* root = nullptr;
    // What the setup handed back for forcing an answer, kept here with the screen it belongs to.
    ComprehensionTestWorkPatternSetupReturnData forced;
};

// Puts up the first question of a level as it would be played: load the template, instantiate it,
// run the setup to its end. Every failure on the way gives null, so callers must check before use.
std::unique_ptr<Played> SetUpLevel(const std::string& templateName) {
    // Kept on the heap because the question points to the host inside the Board; handing the
    // unique_ptr back leaves that address unchanged.
    auto played = std::make_unique<Played>();
    const ComprehensionTestMaster* level = LevelWithTemplate(templateName);
    if (!level) return nullptr;
    auto asset = Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath());
    if (!asset) return nullptr;
    played->root = Platform::Instantiate(asset->Get());
    // Asks for the base type and casts the one component that comes back, so the level's
    // controller has to be that component on the root node.
    auto* controller = dynamic_cast<IComprehensionTestWorkPatternController*>(played->root->GetComponent<Platform::Component>());
    if (!controller) return nullptr;
    // The shipped row is added to the question because the level's title and its voices come from
    // it.
    auto setup = controller->SetupAsync(ComprehensionTestSupport::WithShippedRow(played->board.Question(level->ComprehensionTestId(), 1)));
    // The setup runs on while the engine steps, so it is driven here until it is done. The limit
    // turns a setup that hangs into a null result instead of an endless test.
    if (!played->board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000)) return nullptr;
    played->forced = setup.GetResult();
    return played;
}

// Taps one button and, while that answer is being judged, another. The tap blocker must hold from
// the first click until the answer is through, and only one answer may reach the host.
void TapAndSettle(Played& played, Platform::Node* target, Platform::Node* other) {
    target->GetComponent<ButtonEvent>()->Click();
    EXPECT_TRUE(TapBlocker::IsBlock());
    // Clicks at once, with no engine step since the first tap, the moment at which a second answer
    // would be most likely to slip in.
    other->GetComponent<ButtonEvent>()->Click();  // while the first is judged
    // In a helper this ends only the helper and not the test, which is why the callers check again
    // that there is an answer before reading it.
    ASSERT_TRUE(played.board.engine.RunUntil([&] { return !played.board.host.answers.empty(); }, 200'000));
    // Steps on after the first answer, so that a late second one would be counted and the blocker
    // has time to let go.
    played.board.engine.Step(120);
    EXPECT_EQ(played.board.host.answers.size(), 1u) << "one answer per question";
    EXPECT_FALSE(TapBlocker::IsBlock());
}

TEST(WordCompareLevels, TheOppositeStaysHiddenUntilARightAnswerPopsItInRed) {
    // Right and wrong each get a new screen and Board, because a question takes one answer.
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        auto played = SetUpLevel("WordCompareController1");
        ASSERT_NE(played, nullptr);
        const auto* controller = played->root->GetComponent<WordCompareController1>();
        const SetupData1& asked = *controller->Question();
        const WorkRowTitle& title = ComprehensionTestSupport::ShippedLevelTitle("word_compare_1");
        // The row's title carries the mark {word}; the screen must fill it with the asked word
        // inside the emphasis style.
        EXPECT_EQ(played->board.host.titleText, ComprehensionTestSupport::FillTitleMark(title.text, "{word}", "<style=em>" + asked.m_patternMaster->Word() + "</style>"));
        ASSERT_EQ(played->board.host.titleVoices.size(), 2u);
        EXPECT_EQ(played->board.host.titleVoices[0], asked.m_patternMaster->VoiceFileName2()) << "the word speaks first";
        // The first of the row's voices is the mark for the word, so the spoken rest of the title
        // is at index 1. at() throws if the row has no second voice.
        EXPECT_EQ(played->board.host.titleVoices[1], title.voices.at(1));
        Platform::Node* opposite = played->root->Find("Opposite");
        Platform::Node* placeholder = played->root->Find("Question");
        ASSERT_TRUE(opposite && placeholder);
        // The opposite is already written in the text; only a scale of 0 hides it. A check of the
        // text alone would not notice it being shown too early.
        EXPECT_EQ(opposite->GetComponent<Platform::TextMesh>()->text(), asked.m_patternMaster->CorrectWord());
        EXPECT_FLOAT_EQ(opposite->LocalScale().x, 0.0f) << "hidden until answered";
        // The choices read downward in their drawn order: the first on top, the last at the bottom.
        std::vector<float> heights;
        // The outer loop follows the drawn order, so heights[i] is the height of choice i,
        // wherever its button stands among the children. A button is recognised by its text.
        for (const PatternRow* choice : asked.m_choiceWords)
            for (ChoiceButtonComponent* button : played->root->GetComponentsInChildren<ChoiceButtonComponent>(false))
                if (const auto* text = button->GetNode()->GetComponentInChildren<Platform::TextMesh>(); text && text->text() == choice->Word())
                    heights.push_back(button->GetNode()->LocalPosition().y);
        // Exactly one button for each choice; a missing or doubled one would shift the heights
        // against the choices.
        ASSERT_EQ(heights.size(), asked.m_choiceWords.size());
        for (size_t i = 1; i < heights.size(); ++i) EXPECT_GT(heights[i - 1], heights[i]) << "choice " << i - 1 << " stands above choice " << i;
        // Both buttons are looked up before the first tap, one on each side of right and wrong,
        // whichever of them is tapped first.
        Platform::Node* target = WordCompareFinders::WordChoice(played->root, right);
        Platform::Node* other = WordCompareFinders::WordChoice(played->root, !right);
        ASSERT_TRUE(target && other);
        TapAndSettle(*played, target, other);
        ASSERT_FALSE(played->board.host.answers.empty());
        EXPECT_EQ(played->board.host.answers[0].first, right ? R::CORRECT : R::INCORRECT);
        const int index = ChoiceIndexOf(played->board.host.answers[0].second);
        // The index must lead to the tapped kind of word: to the opposite after a right tap, to
        // some other word after a wrong one. A result without an index gives -2, and at() throws.
        EXPECT_EQ(asked.m_choiceWords.at(static_cast<size_t>(index))->Word() == asked.m_patternMaster->CorrectWord(), right) << "the tapped index is reported";
        EXPECT_EQ(placeholder->ActiveSelf(), !right) << "a right answer takes the ？ away";
        // Read after the settling steps, when the pop should be over; the tolerance allows for a
        // scale that ends slightly off 1.
        EXPECT_NEAR(opposite->LocalScale().x, right ? 1.0f : 0.0f, 0.01f);
        // The colour given is the one the text must still have after a wrong answer. A right
        // answer must have changed it; the check does not ask to which colour.
        EXPECT_EQ(opposite->GetComponent<Platform::TextMesh>()->color() != Platform::Color(0.22f, 0.18f, 0.27f, 1.0f), right) << "red when right";
        // The screen is taken down here, while the engine of this round is still alive.
        Platform::DestroyImmediate(played->root);
    }
}

TEST(WordCompareLevels, EachPairButtonShowsItsOwnWordFirstAndOnlyTheTrueOppositeIsRight) {
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        auto played = SetUpLevel("WordCompareController2");
        ASSERT_NE(played, nullptr);
        const SetupData2& asked = *played->root->GetComponent<WordCompareController2>()->Question();
        // Button i must belong to row i of the question, so the order in which the children are
        // found has to match the order of the rows.
        const auto buttons = played->root->GetComponentsInChildren<ChoiceButton>(false);
        ASSERT_EQ(buttons.size(), 2u);
        int opposites = 0;
        for (size_t i = 0; i < buttons.size(); ++i) {
            // The first text is the button's own word, the second the word paired with it;
            // WordCompareFinders reads them the same way.
            const std::string first = buttons[i]->WordTexts()[0]->text();
            const std::string second = buttons[i]->WordTexts()[1]->text();
            EXPECT_EQ(first, asked.m_patternMasters[i]->Word());
            EXPECT_EQ(second, asked.m_pairWords[i]);
            EXPECT_NE(buttons[i]->SpriteRenderers()[0]->sprite(), nullptr);
            EXPECT_NE(buttons[i]->SpriteRenderers()[1]->sprite(), nullptr);
            // Counts the true pairs by the rows themselves and not by the right index, so a wrong
            // word that happens to be the opposite would be noticed.
            opposites += second == asked.m_patternMasters[i]->CorrectWord() ? 1 : 0;
        }
        EXPECT_EQ(opposites, 1) << "exactly one button carries the true opposite";
        Platform::Node* target = WordCompareFinders::PairChoice(played->root, right);
        Platform::Node* other = WordCompareFinders::PairChoice(played->root, !right);
        ASSERT_TRUE(target && other);
        TapAndSettle(*played, target, other);
        ASSERT_FALSE(played->board.host.answers.empty());
        EXPECT_EQ(played->board.host.answers[0].first, right ? R::CORRECT : R::INCORRECT);
        // With two buttons, the tapped index equals the right one exactly when the right button
        // was tapped.
        EXPECT_EQ(ChoiceIndexOf(played->board.host.answers[0].second) == asked.m_correctIndex, right);
        Platform::DestroyImmediate(played->root);
    }
}

TEST(WordCompareLevels, TheWrittenLevelHidesTheOppositesFirstKanaUnderTheCircle) {
    // Looks at the screen only as set up; no answer is written.
    auto played = SetUpLevel("WordCompareController5");
    ASSERT_NE(played, nullptr);
    const auto* screen = played->root->GetComponent<WriteWordController>();
    // The shared controller keeps the record of whichever family it serves; asking it for
    // SetupData5 gives nothing if the screen was set up from another type.
    ASSERT_TRUE(screen && screen->Record<SetupData5>()) << "the written level is the shared written-kana screen, with the family's record";
    const SetupData5& asked = *screen->Record<SetupData5>();
    EXPECT_EQ(played->root->Find("Core/Word")->GetComponent<Platform::TextMesh>()->text(), asked.m_patternMaster->Word());
    // Only the kana at position 0 is exchanged for the circle: ちいさい is shown as the circle
    // followed by いさい.
    EXPECT_EQ(played->root->Find("Core/Sentence")->GetComponent<Platform::TextMesh>()->text(),
              Sorvel::StringExtensionMethods::ReplaceAt(asked.m_patternMaster->CorrectWord(), 0, SentenceLevel5Utils::AquaCircle()));
    // This title names the two kana to choose from and is made from the question.
    EXPECT_EQ(played->board.host.titleText, WriteFillControllerCore1::DefaultTitleText(asked.m_choiceCharacters));
}

// --- result cells and dialog ------------------------------------------------------------------------------

TEST(WordCompareResultCells, TheCellShowsTheWordAndTheAnswerAndItsDialogTheTrueOppositeWithThePictures) {
    ComprehensionTestSupport::ResultCellScreen screen;
    const Tables tables = LoadTables(kLevels, kPatterns, kSprites);
    // These words must stay in the shipped rows; RowOfWord throws and ends the test if one is
    // taken out.
    const PatternRow& big = RowOfWord(tables, "おおきい");
    const PatternRow& small = RowOfWord(tables, "ちいさい");
    const PatternRow& longer = RowOfWord(tables, "ながい");
    const PatternRow& heavy = RowOfWord(tables, "おもい");
    // Takes the first pair of a row. The row must have one, as front() of an empty list is
    // undefined.
    auto pairOf = [&](const PatternRow& row) {
        return ComprehensionTestWordCompare1SpriteMasterExtensionMethods::FindAllByPatternId(tables.sprites->All(), row.PatternId()).front();
    };
    const ComprehensionTestWorkPatternStatus status("word_compare_1", WorkType::MOJI, 2, false);
    // The right index is 1, ちいさい. A tap on 0 reports ながい, which is what the cell must show.
    const SetupData1 one(&big, pairOf(big), 1, {&longer, &small, &heavy});
    // Button 0 pairs おおきい with the wrong word ながい, button 1 pairs おもい with its true opposite and
    // is the right one.
    const SetupData2 two({&big, &heavy}, {pairOf(big), pairOf(heavy)}, 1, {"ながい", heavy.CorrectWord()});
    // Both numbers are 0: the first kana is the hidden one, and ち, at index 0, is the right
    // choice. Index 1 is the look-alike ら.
    const SetupData5 five(0, {"ち", "ら"}, &big, pairOf(big), 0);
    struct Case {
        const char* what;
        const char* cell;
        // A function, so that a result is made only when its case runs.
        std::function<ComprehensionTestResultPtr()> result;
        std::string first, second;
        // The row the dialog must explain. At level 2 it follows the tapped button: おおきい after the
        // wrong tap, おもい after the right one.
        const PatternRow* dialogRow;
    };
    // At levels 1 and 2 the cell shows the word that was tapped, even a wrong one. At level 5 it
    // puts the chosen kana in red in front of the rest of the opposite, so choosing ら for ちいさい
    // gives a red ら followed by いさい.
    const Case cases[] = {
        {"level 1 wrong: the word and the word tapped", "WordCompareResultCell1", [&] { return ChoiceIndexResultDataCreator::Create(status, false, one, 0); },
         "おおきい", "ながい", &big},
        {"level 1 right", "WordCompareResultCell1", [&] { return ChoiceIndexResultDataCreator::Create(status, true, one, 1); }, "おおきい", "ちいさい", &big},
        {"level 2 wrong: the tapped pair, its wrong word", "WordCompareResultCell2", [&] { return ChoiceIndexResultDataCreator::Create(status, false, two, 0); },
         "おおきい", "ながい", &big},
        {"level 2 right: the other pair", "WordCompareResultCell2", [&] { return ChoiceIndexResultDataCreator::Create(status, true, two, 1); }, "おもい",
         heavy.CorrectWord(), &heavy},
        {"level 5 right: the written kana red", "WordCompareResultCell5",
         [&] { return ChoiceIndexResultDataCreator::Create(status, R::CORRECT, five, 0); }, "おおきい", ColorTagExtensionMethods::MarkAsRed("ち") + "いさい", &big},
        {"level 5 wrong: the look-alike red in its place", "WordCompareResultCell5",
         [&] { return ChoiceIndexResultDataCreator::Create(status, R::INCORRECT, five, 1); }, "おおきい", ColorTagExtensionMethods::MarkAsRed("ら") + "いさい",
         &big},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cell may be one of three types; the template name decides which of them is put up.
        Platform::Node* cell = screen.Cell<ResultCell1, ResultCell2, ResultCell5>(c.cell, c.result());
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Find("Word")->GetComponent<Platform::Text>()->text(), c.first);
        EXPECT_EQ(cell->Find("Answer")->GetComponent<Platform::Text>()->text(), c.second);
        screen.screen.Step(10);
        // Goes through the screen's input, so it also proves that the cell's button can be reached
        // by a tap.
        screen.screen.Tap(cell->Find("Button"));
        screen.screen.Settle();
        Platform::Node* parent = screen.screen.dialogParent->GetNode();
        // Nothing else may hang under this parent, since the child at 0 is taken for the dialog
        // right after.
        ASSERT_EQ(parent->ChildCount(), 1) << "a tap opens the dialog";
        auto* dialog = parent->GetChild(0)->GetComponent<ResultDialog1>();
        ASSERT_NE(dialog, nullptr);
        const PictureWordsDialogShown& shown = dialog->Shown();
        ASSERT_EQ(shown.texts.size(), 2u);
        EXPECT_EQ(shown.texts[0]->text(), c.dialogRow->Word());
        // The wrong word stays in the cell: after tapping ながい for おおきい the dialog still has to
        // read ちいさい.
        EXPECT_EQ(shown.texts[1]->text(), c.dialogRow->CorrectWord()) << "the dialog shows the true opposite";
        for (auto* image : shown.images) EXPECT_NE(image->GetNode()->Find("Sprite")->GetComponent<Platform::UI::Image>()->sprite(), nullptr);
        // Cleared away before the next case, which again expects exactly one child under the
        // dialog parent.
        Platform::DestroyImmediate(parent->GetChild(0));
        Platform::DestroyImmediate(cell);
    }
}

// The dialog of each level after a played run, written to $MYPROJECT_WORK_SHOTS to be looked at.
TEST(WordCompareShots, TheResultDialogOfEachLevel) {
    // The player lays its own catalogue over the shipped one: the ids are taken first.
    std::vector<std::string> ids;
    // Copies the ids as strings, because pointers to the shipped rows could not be relied on once
    // another catalogue is in place.
    for (const ComprehensionTestMaster* level : FamilyLevels()) ids.push_back(level->ComprehensionTestId());
    ComprehensionTestSupport::ShootResultDialogs<ResultDialog1>(ids, "WordCompareResultDialog1");
}

}  // namespace
}  // namespace MyProject
