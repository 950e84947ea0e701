/*
 * Checks the kanji tests at three depths: the row checks and draws on small tables, the shipped
 * tables as a whole, and the real screens played through a level player. The draw tests write JSON
 * tables into a temporary resource folder, borrow a shipped level kind to point at them and then
 * draw records many times, because the order of the choices is random. The screen tests open
 * shipped levels, compare what the nodes show with the record or the row, answer through the
 * registered finders and read the result cells. Faults are compared as whole lists of messages, so
 * an extra fault fails a case as surely as a missing one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestKanjiFillMasters.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestResultScene/ComprehensionTestResultScene.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Work/Header/WorkHeaderTitleText.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiFill/Scripts/Controller/KanjiFillControllers.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiFill/Scripts/ResultDialog/KanjiFillResultDialog1.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiFill/Scripts/SetupDataCreator/KanjiFillRows.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiFill/Scripts/SetupDataCreator/KanjiFillSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Tests/ComprehensionTest/Common/LevelRowTitle.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/WorkPlayer/LevelPlayer.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/PlayableLevels.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject {
namespace {

using namespace KanjiFill;
using Pattern = ComprehensionTestKanjiFill1PatternMaster;
using Similar = ComprehensionTestKanjiSimilar1PatternMaster;
using Level = ComprehensionTestLevelChoiceCountMaster;

// The two lists follow different rules. The wrong kanji keep their order and their repeats and
// lose only the asked one; the choices drop repeats and put the asked kanji last. So 目日白 gives 目,
// 白 as wrong and 目, 白, 日 as choices, while 目目 stays double as wrong but becomes 目, 日 as choices.
TEST(ComprehensionTestKanjiFill1PatternMaster, TheWrongKanjiLeaveOutTheAskedOneAndTheChoicesEachKanjiOnce) {
    struct Case {
        const char* incorrect;
        std::vector<std::string> wrong;
        std::vector<std::string> choices;
    };
    // The empty string is a case of its own: no wrong kanji at all, yet the asked kanji is still a
    // choice.
    for (const Case& c : {Case{"目白", {"目", "白"}, {"目", "白", "日"}}, Case{"目日白", {"目", "白"}, {"目", "白", "日"}},
                          Case{"目目", {"目", "目"}, {"目", "日"}}, Case{"", {}, {"日"}}}) {
        SCOPED_TRACE(c.incorrect);
        // The vectors are compared element by element, so the order is checked as well as the
        // contents.
        const Pattern row(1, "日", c.incorrect, {"日"});
        EXPECT_EQ(row.IncorrectCharacters(), c.wrong);
        EXPECT_EQ(row.ChoiceCharacters(), c.choices);
    }
}

// Each row a fault the screens could not show, and the one message that names it.
TEST(KanjiFillRows, ARowTheScreensCannotShowIsNamedWithItsTableAndRow) {
    // The sound level most cases share. It asks for 3 choices, and a case below with only 目 as
    // wrong kanji still has no fault: a count larger than the candidates is allowed, and the draws
    // then offer what there is.
    const Level level("kanji_fill_1", 3, {"1"});
    // The shipped words and a few no shipped row has: one of six characters, one of seven, one without a
    // picture and one without a voice.
    std::vector<KanjiWordMaster> words = KanjiWordMasterTable::All();
    // Six characters fill the six reading places exactly, which is the longest word that passes.
    words.emplace_back("まい日さんぽ", "ま", "い", "にち", "さ", "ん", "ぽ", "kanji_word_001.png", "kanji_word/001_kanji_word.ogg", false);
    // The seventh character, ぽ, has no reading place left, so this word must be refused.
    words.emplace_back("まい日のさんぽ", "ま", "い", "にち", "の", "さ", "ん", "kanji_word_001.png", "kanji_word/001_kanji_word.ogg", false);
    // This row lacks only its picture and the next one only its voice. Both give the same message,
    // so each needs its own word to show that either gap alone is enough.
    words.emplace_back("日かげ", "ひ", "か", "げ", "", "", "", "", "kanji_word/001_kanji_word.ogg", false);
    words.emplace_back("日なた", "ひ", "な", "た", "", "", "", "kanji_word_001.png", "", false);
    struct Case {
        Pattern row;
        std::vector<Level> levels;
        std::vector<std::string> faults;
    };
    // The letters p and l stand where the callers pass a table name. A fault of a pattern row
    // starts with p and its pattern id, a fault of a level row with l and its level id, which is
    // how a reader of the message finds the row.
    const std::vector<Case> cases{
        {Pattern(1, "日", "目白", {"夕日", "日の出"}), {level}, {}},
        {Pattern(1, "日", "目白", {"夕日", "ゆうひ"}), {level}, {"p: patternId 1: the word ゆうひ has no kanji_word row"}},
        {Pattern(1, "日", "目白", {"月"}), {level}, {"p: patternId 1: the word 月 does not hold 日"}},
        {Pattern(1, "日", "", {"夕日"}), {level}, {"p: patternId 1: no wrong kanji"}},
        {Pattern(1, "日", "目目", {"夕日"}), {level}, {"p: patternId 1: a wrong kanji twice"}},
        {Pattern(1, "日", "日目", {"夕日"}), {level}, {"p: patternId 1: the asked kanji among its wrong kanji"}},
        {Pattern(1, "日", "目", {}), {level}, {"p: patternId 1: no words"}},
        {Pattern(1, "日", "目", {"夕日"}), {Level("kanji_fill_1", 3, {"1", "7"})}, {"l: kanji_fill_1: no pattern 7"}},
        {Pattern(1, "日", "目", {"夕日"}), {Level("kanji_fill_1", 3, {})}, {"l: kanji_fill_1: no pattern ids"}},
        {Pattern(1, "日", "目", {"夕日"}), {Level("kanji_fill_1", 0, {"1"})}, {"l: kanji_fill_1: no choice"}},
        {Pattern(1, "日", "目", {"まい日さんぽ"}), {level}, {}},
        {Pattern(1, "日", "目", {"夕日", "まい日のさんぽ"}), {level}, {"p: patternId 1: the word まい日のさんぽ is longer than six characters"}},
        {Pattern(1, "日", "目", {"日かげ", "日なた"}), {level},
         {"p: patternId 1: the word 日かげ has no picture or voice", "p: patternId 1: the word 日なた has no picture or voice"}},
    };
    // The words are passed in, so the made-up ones above count as known here without being added
    // to the shipped table.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.ToString());
        EXPECT_EQ(FillRowFaults(LevelTable(c.levels), "l", FillTable({c.row}), "p", words), c.faults);
    }
}

// The sample level: an asked kanji that, put in for another pattern's own, makes a word would fit two
// circles; so would two patterns of one kanji. The look-alike family's sample meets its partner's word.
TEST(KanjiFillRows, ASampleThatFitsTwoWordsOfItsLevelIsNamed) {
    // A word list of the test's own decides what counts as a word, so the clashes below do not
    // depend on the shipped words.
    std::vector<KanjiWordMaster> words;
    for (const char* word : {"夕日", "木よう日", "日よう日", "大木", "月", "日本"})
        words.emplace_back(word, "", "", "", "", "", "", "kanji_word_001.png", "kanji_word/001_kanji_word.ogg", false);
    // The patterns are built once and combined by the cases. Only the words of the second and
    // third differ: 木よう日 is the one that turns into another listed word when 日 replaces its 木.
    const Pattern sun(1, "日", "目", {"夕日"});
    const Pattern tree(2, "木", "本", {"大木"});
    const Pattern thursday(2, "木", "本", {"大木", "木よう日"});
    const Pattern moon(3, "月", "用", {"月"});
    struct Case {
        std::vector<Pattern> rows;
        std::vector<std::string> levelIds;
        std::vector<std::string> faults;
    };
    // In the second case 日 in place of 木 turns 木よう日 into 日よう日, which is listed, so the sample 日
    // would fit two circles. The third case keeps the same rows but leaves pattern 1 off the
    // level, and the clash is gone: only patterns the level names are set against each other. In
    // the last case two patterns ask the same kanji, which gives one message for the pair.
    const std::vector<Case> cases{
        {{sun, tree, moon}, {"1", "2", "3"}, {}},
        {{sun, thursday, moon}, {"1", "2", "3"}, {"l: kanji_fill_4: patternId 1: 日 in 木よう日 of patternId 2 makes 日よう日"}},
        {{sun, thursday, moon}, {"2", "3"}, {}},
        {{sun, Pattern(4, "日", "目", {"日本"}), moon}, {"1", "4", "3"}, {"l: kanji_fill_4: patternIds 1 and 4 both ask 日"}},
    };
    for (const Case& c : cases) {
        // A sound case has no message to show, and front() of an empty vector is undefined, hence
        // the fixed word.
        SCOPED_TRACE(c.faults.empty() ? "sound" : c.faults.front());
        const LevelTable levels({Level("kanji_fill_4", 3, c.levelIds)});
        EXPECT_EQ(SampleFaults(levels.All().front(), "l", FillTable(c.rows), words), c.faults);
    }
    // The look-alike family: the pattern's kanji over a word of its partner.
    words.emplace_back("目玉", "", "", "", "", "", "", "kanji_word_001.png", "kanji_word/001_kanji_word.ogg", false);
    // This entry is what makes the clash: 日 put over the 目 of 目玉 gives 日玉, and that counts only
    // because it is in the list.
    words.emplace_back("日玉", "", "", "", "", "", "", "kanji_word_001.png", "kanji_word/001_kanji_word.ogg", false);
    words.emplace_back("目がね", "", "", "", "", "", "", "kanji_word_001.png", "kanji_word/001_kanji_word.ogg", false);
    // The level names pattern 1 alone. Its partner is found through the look-alike kanji, so the
    // partner's words are checked although its id is not on the level.
    const LevelTable similarLevels({Level("kanji_similar_4", 2, {"1"})});
    // 日がね is not in the list, so 目がね as the partner's word is harmless. This is the sound twin of
    // the next check.
    EXPECT_EQ(SampleFaults(similarLevels.All().front(), "l", SimilarTable({Similar(1, "日", "目", {"夕日"}), Similar(2, "目", "日", {"目がね"})}), words),
              std::vector<std::string>{});
    // One bad word among the partner's words is enough, since a draw may pick it. The message
    // names the word it was found in and the word it makes.
    EXPECT_EQ(SampleFaults(similarLevels.All().front(), "l", SimilarTable({Similar(1, "日", "目", {"夕日"}), Similar(2, "目", "日", {"目がね", "目玉"})}), words),
              std::vector<std::string>{"l: kanji_similar_4: patternId 1: 日 in 目玉 of patternId 2 makes 日玉"});
}

// A look-alike pattern is usable only as half of a pair: its look-alike must be one character
// other than its own, and some row must ask that character. Ids must also be unique.
TEST(KanjiFillRows, ASimilarPatternNeedsOneOtherLookAlikeThatIsAskedItself) {
    const LevelTable levels({Level("kanji_similar_2", 2, {"1"})});
    struct Case {
        std::vector<Similar> rows;
        std::vector<std::string> faults;
    };
    // The second case has 目 as look-alike but no row asking it. The third gives 日 as its own
    // look-alike, which is reported for that reason and not also as a missing partner. The fourth
    // is a proper pair in its kanji, so the repeated id 1 is the one fault left.
    const std::vector<Case> cases{
        {{Similar(1, "日", "目", {"夕日"}), Similar(2, "目", "日", {"目"})}, {}},
        {{Similar(1, "日", "目", {"夕日"})}, {"p: patternId 1: no partner asks 目"}},
        {{Similar(1, "日", "日", {"夕日"})}, {"p: patternId 1: the look-alike \"日\" is not one other character"}},
        {{Similar(1, "日", "目", {"夕日"}), Similar(1, "目", "日", {"目"})}, {"p: patternId 1 twice"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.front().ToString());
        EXPECT_EQ(SimilarRowFaults(levels, "l", SimilarTable(c.rows), "p"), c.faults);
    }
}

// Level and pattern tables of the tests' own, under a resource root of their own.
struct Tables {
    // The loader's folders are put back after each test.
    Tables() { Platform::Resources::AddSearchRoot(folder.Path().string()); }
    // The draws take the engine's random numbers.
    Platform::Engine engine;
    // Wraps the rows in the object the table loader reads and returns the resource name without
    // its extension. That same name goes into a level row's table entries and comes back as the
    // start of a fault message. The stream is a temporary, closed at the end of its statement, so
    // the file is complete before the name is used.
    std::string Write(const std::string& name, const std::string& rows) {
        const auto path = folder.Path() / "Master" / (name + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << R"({"m_all": )" << rows << "}";
        return "Master/" + name;
    }
    // Members are constructed before the constructor's body runs, so the path exists when it is
    // added as a search root. The Tables object has to stay alive for as long as a test reads its
    // files.
    TestSupport::TempFolder folder{"myproject-kanji-fill"};
};

// A level row of a shipped kind with tables of the test's own: a screen draws its record through it as
// through a shipped row. The look-alike kinds name their patterns "look_alikes".
template <class Record>
struct RowDrawer {
    // Takes the kind from the shipped levels, so the draw is set up as on a real level, and
    // replaces only the tables. The entry for the patterns changes its key with the kind:
    // kanji_fill_1 gets "patterns", kanji_similar_1 gets "look_alikes".
    RowDrawer(const char* kind, std::string levels, std::string patterns)
        : row("kanji_fill_test_row", "", WorkRows::Shipped(WorkRows::Set::Levels).FindKind(kind), {},
              {{"levels", std::move(levels)}, {std::string(kind).starts_with("kanji_similar") ? "look_alikes" : "patterns", std::move(patterns)}}, {}, "test") {
        // A misspelt kind stops here with its name, and not later in a draw whose error would
        // point at the tables.
        if (!row.Kind().name.starts_with("kanji_")) throw std::runtime_error(std::string("no shipped kind ") + kind);
    }
    // The question is taken by value, so giving it the row leaves the caller's question untouched.
    // It holds only a pointer to the row, and the record is drawn before the copy goes away.
    Record Create(ComprehensionTestWorkPatternSetupData question) const {
        question.SetRow(&row, nullptr);
        return DrawFromRow<Record>(question);
    }
    // Kept as a member because the drawn question points at it; the drawer must therefore outlive
    // each call of Create.
    WorkRow row;
};

// Without a review the question is drawn afresh; with one, the record stored in the review is
// given back. The default covers the many tests that only draw.
ComprehensionTestWorkPatternSetupData Question(const std::string& levelId, ComprehensionTestResultPtr review = nullptr) {
    return ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus(levelId, WorkType::MOJI, 1, false), nullptr, std::move(review));
}

// Joins the written pieces and leaves out the readings. Kana pieces are held in the same place as
// the kanji, so a whole word such as 日よう日 comes out; a piece without any written part adds
// nothing.
std::string Kanji(const KanjiRubyDatas& spelling) {
    std::string name;
    for (const KanjiRubyData& piece : spelling) name += piece.Kanji().value_or("");
    return name;
}

TEST(KanjiFillLevel1Draw, OnlyTheFirstAskedKanjiIsSwappedAndTheReadingsStayTheWords) {
    Tables tables;
    // 日 stands twice in the word; two wrong kanji.
    const RowDrawer<SetupData1> creator("kanji_fill_1", tables.Write("kf_levels_1", R"([{"a": "kf_1", "b": 3, "c": ["1"]}, {"a": "kf_4", "b": 4, "c": ["1"]}])"),
                                        tables.Write("kf_patterns_1", R"([{"a": 1, "b": "日", "c": "目白", "d": ["日よう日"]}])"));
    // The drawn record is compared with this pointer, so it must refer to the very row of the word
    // table and not to a copy with the same text.
    const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord("日よう日");
    ASSERT_NE(word, nullptr);
    struct Case {
        const char* level;
        size_t choices;  // 4 asked, but only two wrong kanji exist
    };
    // Both levels end with three spellings: one asks for 3, the other for 4, but one right and two
    // wrong are all the pattern can give.
    for (const Case c : {Case{"kf_1", 3}, Case{"kf_4", 3}}) {
        SCOPED_TRACE(c.level);
        // Collects the places of the right spelling over the draws. If the three places are
        // equally likely, 40 draws miss one of them with a chance of about 3 × (2/3)^40, or 3 in
        // ten million, so the count at the end is a steady check.
        std::set<int> rightPlaces;
        for (int draw = 0; draw < 40; ++draw) {
            const SetupData1 record = creator.Create(Question(c.level));
            ASSERT_EQ(record.m_kanjiWordMaster, word);
            ASSERT_EQ(record.m_kanjiRubyDatasArray.size(), c.choices);
            // 日 stands at pieces 0 and 3 of 日よう日, and the first is the one asked.
            EXPECT_EQ(record.m_hideIndex, 0);
            std::set<std::string> names;
            for (size_t i = 0; i < c.choices; ++i) {
                const KanjiRubyDatas& spelling = record.m_kanjiRubyDatasArray[i];
                names.insert(Kanji(spelling));
                // The piece counts must agree before the readings are compared one by one, since
                // the loop indexes both lists.
                ASSERT_EQ(spelling.size(), word->Rubies().size());
                // A wrong spelling keeps the reading of the right word, so the reading cannot give
                // the answer away.
                for (size_t j = 0; j < spelling.size(); ++j) EXPECT_EQ(spelling[j].Ruby().value_or(""), word->Rubies()[j]) << "the right word's reading";
            }
            // The right index points into the spellings after they are mixed, so it has to lead to
            // the word as the table writes it.
            EXPECT_EQ(Kanji(record.m_kanjiRubyDatasArray[static_cast<size_t>(record.m_correctIndex)]), "日よう日");
            // With the size fixed at three above, three different names also mean that no spelling
            // is repeated. The last 日 is unchanged in both wrong ones.
            EXPECT_EQ(names, (std::set<std::string>{"日よう日", "目よう日", "白よう日"})) << "the second 日 kept, no spelling twice";
            rightPlaces.insert(record.m_correctIndex);
        }
        EXPECT_EQ(rightPlaces.size(), c.choices) << "the right spelling moves";
    }
}

// A look-alike pattern has a single wrong kanji, so the count of 4 on this level cannot give more
// than the right spelling and one wrong one.
TEST(KanjiSimilarLevel1Draw, TwoSpellingsWhateverTheChoiceCount) {
    Tables tables;
    // The level names pattern 1 only. Pattern 2 is there as the partner each look-alike row needs,
    // and its word 子犬 must not turn up in this draw.
    const RowDrawer<SetupData1> creator(
        "kanji_similar_1", tables.Write("ks_levels_1", R"([{"a": "ks_1", "b": 4, "c": ["1"]}])"),
        tables.Write("ks_patterns_1", R"([{"a": 1, "b": "大", "c": "犬", "d": ["大雨"]}, {"a": 2, "b": "犬", "c": "大", "d": ["子犬"]}])"));
    for (int draw = 0; draw < 10; ++draw) {
        const SetupData1 record = creator.Create(Question("ks_1"));
        ASSERT_EQ(record.m_kanjiRubyDatasArray.size(), 2u);
        // A set of two names from two spellings also proves that they differ.
        std::set<std::string> names{Kanji(record.m_kanjiRubyDatasArray[0]), Kanji(record.m_kanjiRubyDatasArray[1])};
        EXPECT_EQ(names, (std::set<std::string>{"大雨", "犬雨"}));
        EXPECT_EQ(Kanji(record.m_kanjiRubyDatasArray[static_cast<size_t>(record.m_correctIndex)]), "大雨");
    }
}

// Here the choices are different words, not spellings of one word. Unlike level 1, a wrong word
// has the asked kanji replaced wherever it stands: 日よう日 becomes 目よう目.
TEST(KanjiFillLevel2Draw, OneWordSpeltRightTheOthersWithEveryAskedKanjiSwapped) {
    Tables tables;
    // The pattern has exactly two words and the level asks for two, so both appear in each draw
    // and the expected spellings can be told from the word alone.
    const RowDrawer<SetupData2> creator("kanji_fill_2", tables.Write("kf_levels_2", R"([{"a": "kf_2", "b": 2, "c": ["1"]}])"), tables.Write("kf_patterns_2", R"([{"a": 1, "b": "日", "c": "目", "d": ["日よう日", "夕日"]}])"));
    std::set<int> rightPlaces;
    for (int draw = 0; draw < 30; ++draw) {
        const SetupData2 record = creator.Create(Question("kf_2"));
        ASSERT_EQ(record.m_choiceKanjiWordMasters.size(), 2u);
        ASSERT_NE(record.m_choiceKanjiWordMasters[0], record.m_choiceKanjiWordMasters[1]) << "two words of the pattern";
        for (size_t i = 0; i < 2; ++i) {
            const std::string& word = record.m_choiceKanjiWordMasters[i]->KanjiWord();
            const std::string shown = Kanji(record.m_kanjiRubyDatasArray[i]);
            // Exactly one word is spelt right. The same comparison then picks what each button
            // should show, so a second right word or a swapped right one fails.
            const bool isRight = static_cast<int>(i) == record.m_correctIndex;
            EXPECT_EQ(shown, isRight ? word : (word == "夕日" ? "夕目" : "目よう目")) << "every 日 swapped in a wrong word";
            // The hidden place is the first asked kanji even where two were swapped: 0 in 日よう日, 1
            // in 夕日.
            EXPECT_EQ(record.m_hideIndexes[i], word == "夕日" ? 1 : 0);
        }
        rightPlaces.insert(record.m_correctIndex);
    }
    // Two equally likely places are both seen in 30 draws except with a chance of about 2 ×
    // (1/2)^30, or 2 in a billion.
    EXPECT_EQ(rightPlaces.size(), 2u);
}

TEST(KanjiSimilarDraws, ThePatternAndItsPartnerEachWrittenWithTheOthersKanji) {
    Tables tables;
    // Both kinds read the same two tables, and the level id in the question picks the row.
    const std::string levels = tables.Write("ks_levels_24", R"([{"a": "ks_2", "b": 3, "c": ["1"]}, {"a": "ks_4", "b": 3, "c": ["1"]}])");
    const std::string patterns =
        tables.Write("ks_patterns_24", R"([{"a": 1, "b": "大", "c": "犬", "d": ["大雨"]}, {"a": 2, "b": "犬", "c": "大", "d": ["子犬"]}])");
    const RowDrawer<SetupData2> two("kanji_similar_2", levels, patterns);
    const RowDrawer<SetupData4> four("kanji_similar_4", levels, patterns);
    std::set<int> rightPlaces;
    for (int draw = 0; draw < 30; ++draw) {
        // Level 2 with a choice count of 3 still has its right word among the two.
        const SetupData2 pair = two.Create(Question("ks_2"));
        ASSERT_EQ(pair.m_choiceKanjiWordMasters.size(), 2u);
        // The range is asserted before the index is used to choose the expected pair.
        ASSERT_GE(pair.m_correctIndex, 0);
        ASSERT_LT(pair.m_correctIndex, 2);
        const std::vector<std::string> shown{Kanji(pair.m_kanjiRubyDatasArray[0]), Kanji(pair.m_kanjiRubyDatasArray[1])};
        // The words keep their places, the drawn pattern's first and its partner's second; only
        // the right index moves. Index 0 leaves 大雨 right and turns 子犬 into 子大; index 1 turns 大雨
        // into 犬雨 and leaves 子犬 right.
        EXPECT_EQ(shown, pair.m_correctIndex == 0 ? (std::vector<std::string>{"大雨", "子大"}) : (std::vector<std::string>{"犬雨", "子犬"}));
        rightPlaces.insert(pair.m_correctIndex);

        const SetupData4 sample = four.Create(Question("ks_4"));
        EXPECT_EQ(sample.m_correctIndex, 0) << "the drawn pattern's word first";
        // The hidden kanji stand in the order of the words, so entry 0 is the answer to the sample
        // and entry 1 belongs to the partner's circle.
        ASSERT_EQ(sample.m_hideCharacters, (std::vector<std::string>{"大", "犬"}));
        EXPECT_EQ(Kanji(sample.m_kanjiRubyDatasArray[0]), "○雨");
        EXPECT_EQ(Kanji(sample.m_kanjiRubyDatasArray[1]), "子○");
        // 犬 is the second piece of 子犬. Only the written part becomes a circle there; the reading
        // remains, and it is what the child has to go by.
        EXPECT_EQ(sample.m_kanjiRubyDatasArray[1][1].Ruby().value_or(""), "いぬ") << "the reading stays over the circle";
    }
    EXPECT_EQ(rightPlaces.size(), 2u);
}

TEST(KanjiFillLevel4Draw, EachWordHidesItsOwnKanjiAndTheSampleIsTheRightOnes) {
    Tables tables;
    // Three patterns and three choices, so all three words come in each draw. 大 and 犬 are each
    // other's wrong kanji, yet both may be asked on the same screen, because neither makes a
    // listed word in the other's place.
    const RowDrawer<SetupData4> creator("kanji_fill_4", tables.Write("kf_levels_4", R"([{"a": "kf_4", "b": 3, "c": ["1", "2", "3"]}])"), tables.Write("kf_patterns_4", R"([{"a": 1, "b": "大", "c": "犬", "d": ["大雨"]},
        {"a": 2, "b": "犬", "c": "大", "d": ["子犬"]}, {"a": 3, "b": "石", "c": "右", "d": ["石けん"]}])"));
    for (int draw = 0; draw < 10; ++draw) {
        const SetupData4 record = creator.Create(Question("kf_4"));
        ASSERT_EQ(record.m_choiceKanjiWordMasters.size(), 3u);
        ASSERT_EQ(record.m_hideCharacters.size(), 3u);
        // Compared as a set because the order of the patterns may differ from draw to draw.
        EXPECT_EQ(std::set<std::string>(record.m_hideCharacters.begin(), record.m_hideCharacters.end()), (std::set<std::string>{"大", "犬", "石"}));
        for (size_t i = 0; i < 3; ++i) {
            const KanjiWordMaster& word = *record.m_choiceKanjiWordMasters[i];
            // The hidden index is used twice: in the table's word it must find the kanji that was
            // taken out, and in the shown spelling the circle that took its place.
            const size_t place = static_cast<size_t>(record.m_hideIndexes[i]);
            EXPECT_EQ(word.KanjiWordCharacters()[place], record.m_hideCharacters[i]) << word.KanjiWord() << " hides its own kanji";
            EXPECT_EQ(record.m_kanjiRubyDatasArray[i][place].Kanji().value_or(""), "○");
        }
    }
}

// Levels 3 and 5 of both tests draw alike: the asked kanji among distinct others, at the record's right index.
TEST(KanjiFillDraws, TheCircleLevelsOfferDistinctKanjiWithTheAskedOneAtTheRightIndex) {
    // One pattern table per family, with the same asked kanji and word in both, so that the four
    // cases differ only in how many wrong kanji there are.
    Tables tables;
    const std::string levels = tables.Write("k_levels_3", R"([{"a": "k_3", "b": 4, "c": ["1"]}])");
    const std::string fillPatterns = tables.Write("kf_patterns_3", R"([{"a": 1, "b": "日", "c": "目白", "d": ["夕日"]}])");
    const std::string similarPatterns =
        tables.Write("ks_patterns_3", R"([{"a": 1, "b": "日", "c": "目", "d": ["夕日"]}, {"a": 2, "b": "目", "c": "日", "d": ["目玉やき"]}])");
    // What a circle question holds, whichever record it is.
    struct Drawn {
        // A common shape for two record types, so the loop below is written once for all four
        // kinds.
        std::vector<std::string> choices;
        int correctIndex;
        std::string correct;
        const KanjiWordMaster* word;
        int hideIndex;
    };
    // The record type appears in no parameter, so it cannot be deduced and the calls name it
    // through operator(). The drawer is held by a shared pointer because the returned function
    // outlives this call and std::function needs something it can copy.
    auto drawer = [&]<class Record>(const char* kind, const std::string& patterns) {
        auto creator = std::make_shared<RowDrawer<Record>>(kind, levels, patterns);
        return std::function<Drawn()>([creator] {
            const auto record = creator->Create(Question("k_3"));
            // The record is declared const, so the type compared must be const as well. The split
            // is needed because the two records keep their word under different member names.
            if constexpr (std::is_same_v<decltype(record), const SetupData3>)
                return Drawn{record.m_choiceCharacters, record.m_correctIndex, record.m_correctCharacter, record.m_kanjiWordMaster, record.m_hideIndex};
            else
                return Drawn{record.m_choiceCharacters, record.m_correctIndex, record.m_correctCharacter, record.m_patternMaster, record.m_hideIndex};
        });
    };
    struct Case {
        const char* name;
        std::function<Drawn()> draw;
        std::set<std::string> choices;  // 4 asked: all the pattern has
    };
    const std::vector<Case> cases{
        {"fill 3", drawer.operator()<SetupData3>("kanji_fill_3", fillPatterns), {"日", "目", "白"}},
        {"similar 3", drawer.operator()<SetupData3>("kanji_similar_3", similarPatterns), {"日", "目"}},
        {"fill 5", drawer.operator()<SetupData5>("kanji_fill_5", fillPatterns), {"日", "目", "白"}},
        {"similar 5", drawer.operator()<SetupData5>("kanji_similar_5", similarPatterns), {"日", "目"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<int> rightPlaces;
        for (int draw = 0; draw < 20; ++draw) {
            const Drawn record = c.draw();
            // The set checks which kanji are offered and the size after it that none is offered
            // twice; each check alone would let one of these slip through.
            EXPECT_EQ(std::set<std::string>(record.choices.begin(), record.choices.end()), c.choices);
            EXPECT_EQ(record.choices.size(), c.choices.size()) << "no kanji twice";
            // Asserted first, since the next lines index the choices with it.
            ASSERT_GE(record.correctIndex, 0);
            ASSERT_LT(record.correctIndex, static_cast<int>(record.choices.size()));
            EXPECT_EQ(record.choices[static_cast<size_t>(record.correctIndex)], "日");
            EXPECT_EQ(record.correct, "日");
            ASSERT_NE(record.word, nullptr);
            EXPECT_EQ(record.word->KanjiWord(), "夕日");
            // 日 is the second character of 夕日, counted from 0.
            EXPECT_EQ(record.hideIndex, 1);
            rightPlaces.insert(record.correctIndex);
        }
        // Asks for more than one place, not for all of them: with three equally likely places, 20
        // draws miss one in about 9 of 10000 runs, which would fail now and then. Staying on a
        // single place by chance is far less likely.
        EXPECT_GT(rightPlaces.size(), 1u) << "the right kanji moves among the choices";
    }

    // A review draws nothing: the stored candidates in the stored order.
    const RowDrawer<SetupData5> fill("kanji_fill_5", levels, fillPatterns);
    // These tables could not draw this question: the pattern's only word is 夕日, and a fresh draw
    // would offer 目 too. Getting it back shows that the record came from the review. Index 1 is 日
    // in the stored order.
    const SetupData5 stored(1, {"白", "日"}, KanjiWordMasterTable::FindByKanjiWord("日よう日"), 0);
    const SetupData5 again = fill.Create(Question("k_3", ChoiceIndexResultDataCreator::Create(Question("k_3").Status(), false, stored, 0)));
    EXPECT_EQ(again.m_choiceCharacters, stored.m_choiceCharacters);
    EXPECT_EQ(again.m_correctIndex, 1);
    EXPECT_EQ(again.m_correctCharacter, "日");
    // The same pointer again: the review leads back to the row of the word table.
    EXPECT_EQ(again.m_patternMaster, stored.m_patternMaster);
}

// Level 5 judges only what the recogniser knows: a level asking a kanji without a pattern is refused
// before its first question, naming the level, the pattern and the kanji.
TEST(KanjiFillLevel5Draw, ALevelAskingAKanjiTheRecogniserCannotJudgeIsRefusedNamingIt) {
    // First the check by itself, then a draw that must run the same check.
    Tables tables;
    // 王 and 玉 can both be judged, which makes this the sound row.
    const Pattern king(1, "王", "玉", {"王さま"});
    // 主 cannot be judged, so this row would be a fault if the level asked it.
    const Pattern notAsked(2, "王", "主正", {"王さま"});
    struct Case {
        std::vector<Pattern> rows;
        std::vector<std::string> faults;
    };
    // The asked kanji is checked as well as the wrong ones: 太 in the last case is the asked one.
    // The first case has no row for id 3, and that is no fault here; a missing pattern is reported
    // by FillRowFaults.
    const std::vector<Case> cases{
        {{king, notAsked}, {}},
        {{king, notAsked, Pattern(3, "天", "夫大", {"天気"})}, {"l: kf_w: patternId 3: 夫 has no handwriting pattern"}},
        {{Pattern(1, "王", "主玉", {"王さま"}), Pattern(3, "太", "大", {"大雨"})},
         {"l: kf_w: patternId 1: 主 has no handwriting pattern", "l: kf_w: patternId 3: 太 has no handwriting pattern"}},
    };
    // Pattern 2 is in the table but not on the level: it is never asked.
    const LevelTable levels({Level("kf_w", 3, {"1", "3"})});
    // The words of the rows do not matter to this check: 大雨 does not even hold 太, and only the
    // handwriting fault is named.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.back().ToString());
        EXPECT_EQ(WritableFaults(levels.All().front(), "l", FillTable(c.rows)), c.faults);
    }
    const LevelTable similarLevels({Level("ks_w", 2, {"1"})});
    // The look-alike is the second candidate of its pattern, so it needs a handwriting pattern
    // too. Row 2 asks the same 夫 but is not on the level, so one message comes and not two.
    EXPECT_EQ(WritableFaults(similarLevels.All().front(), "l", SimilarTable({Similar(1, "天", "夫", {"天気"}), Similar(2, "夫", "天", {"天気"})})),
              std::vector<std::string>{"l: ks_w: patternId 1: 夫 has no handwriting pattern"});

    // 玉 comes before 主 here, so the check has to go on past a kanji that can be judged.
    const RowDrawer<SetupData5> creator("kanji_fill_5", tables.Write("kf_levels_w", R"([{"a": "kf_w", "b": 3, "c": ["1"]}])"), tables.Write("kf_patterns_w", R"([{"a": 1, "b": "王", "c": "玉主", "d": ["王さま"]}])"));
    try {
        // The refusal must not depend on chance: the level has just one pattern, and its wrong
        // kanji are checked before any question is made.
        creator.Create(Question("kf_w"));
        ADD_FAILURE() << "a question was drawn that could ask 主";
    } catch (const MasterDataException& e) {
        // The whole message is compared. It starts with the level table's resource name, followed
        // by the level, the pattern and the kanji.
        EXPECT_STREQ(e.what(), "Master/kf_levels_w: kf_w: patternId 1: 主 has no handwriting pattern");
    }
}

TEST(KanjiFillLevel1Draw, AReviewGivesTheStoredQuestionBackAndAMissingRowIsNamed) {
    Tables tables;
    // This level table serves both drawers of the test; only the pattern table is exchanged for
    // the second.
    const std::string levels = tables.Write("kf_levels_r", R"([{"a": "kf_r", "b": 3, "c": ["1"]}])");
    const RowDrawer<SetupData1> creator("kanji_fill_1", levels, tables.Write("kf_patterns_r", R"([{"a": 1, "b": "日", "c": "目白", "d": ["夕日"]}])"));
    // A question these tables could never draw: only the stored record can give it.
    SetupData1 stored{1, KanjiWordMasterTable::FindByKanjiWord("月"), {{KanjiRubyData("目", "つき")}, {KanjiRubyData("月", "つき")}}, 0};
    // The review carries the stored record together with the status of the same level, as a
    // finished question would.
    const auto review = ChoiceIndexResultDataCreator::Create(Question("kf_r").Status(), false, stored, 0);
    const SetupData1 again = creator.Create(Question("kf_r", review));
    // The first value of the stored record is its right index: 1 leads to 月, while 目 at 0 is the
    // wrong spelling.
    EXPECT_EQ(again.m_kanjiWordMaster, stored.m_kanjiWordMaster);
    EXPECT_EQ(again.m_correctIndex, 1);
    EXPECT_EQ(again.m_kanjiRubyDatasArray, stored.m_kanjiRubyDatasArray);

    try {
        // The row's tables load, but none of their levels has this id. The message names the level
        // table and the id that was looked for.
        creator.Create(Question("kf_missing"));
        ADD_FAILURE() << "drawn without a level row";
    } catch (const MasterDataException& e) {
        EXPECT_STREQ(e.what(), "Master/kf_levels_r: no level kf_missing");
    }
    // The level is sound here and the pattern is not, so the message must start with the pattern
    // table's name and not with the level table's.
    const RowDrawer<SetupData1> broken("kanji_fill_1", levels, tables.Write("kf_patterns_bad", R"([{"a": 1, "b": "日", "c": "", "d": ["夕日"]}])"));
    try {
        // A draw checks its rows first: the error comes out of Create, and no record with a single
        // spelling is handed over.
        broken.Create(Question("kf_r"));
        ADD_FAILURE() << "a pattern without wrong kanji was drawn";
    } catch (const MasterDataException& e) {
        EXPECT_STREQ(e.what(), "Master/kf_patterns_bad: patternId 1: no wrong kanji");
    }
}

// The shipped levels of both tests: every row passes the load checks, every level has its row and enough
// patterns that a child sees none twice, and every voice the levels play is spoken. On the handwritten
// level every kanji offered has its pattern, and the recogniser takes the asked kanji's reference writing as
// right and every other candidate's as wrong (one it could not tell apart would pass when written wrong).
TEST(KanjiFillContent, EveryShippedLevelAndPatternLoadsNoVoiceIsSilentAndEveryWrittenKanjiIsJudgedApart) {
    using R = ComprehensionTestAnswerResultType;
    // The kanji asked, all the kanji on offer, and the one whose reference strokes are judged. The
    // lenient conversion turns the recogniser's grade into right or wrong.
    const auto judged = [](const std::string& asked, const std::vector<std::string>& candidates, const std::string& written) {
        return HandwritingRecognitionResultTypeToComprehensionTestAnswerResultTypeExtensionMethods::ToComprehensionTestAnswerResultTypeLenient(
            DrawCharacterWorks::JudgeAsWritten(asked, candidates, written));
    };
    // What differs between the two tests. The flag picks the row type, since fill rows hold
    // several wrong kanji and look-alike rows one.
    struct Family {
        const char* prefix;
        const char* levels;
        const char* patterns;
        bool similar;
        const char* handwritten;
    };
    // Counts what the loops really covered. Without them an empty table or a changed prefix would
    // let the whole test pass with nothing checked.
    int played = 0;
    int written = 0;
    for (const Family f : {Family{"kanji_fill_", "Master/comprehension_test_kanji_fill_level", "Master/comprehension_test_kanji_fill_1_pattern", false, "kanji_fill_5"},
                           Family{"kanji_similar_", "Master/comprehension_test_kanji_similar_level", "Master/comprehension_test_kanji_similar_1_pattern", true,
                                  "kanji_similar_5"}}) {
        SCOPED_TRACE(f.prefix);
        const auto levels = Level::LoadTableObject(f.levels);
        ASSERT_NE(levels, nullptr);
        // Points into the loaded table, which the shared handle above keeps alive until the end of
        // this round of the loop.
        const Level* handwritten = nullptr;
        for (const Level& level : *levels)
            if (level.ComprehensionTestId() == f.handwritten) handwritten = &level;
        ASSERT_NE(handwritten, nullptr);
        std::vector<std::vector<std::string>> words;
        // Each pattern by id: its asked kanji and the candidates it may offer.
        std::map<int, std::pair<std::string, std::vector<std::string>>> asked;
        if (f.similar) {
            const auto patterns = Similar::LoadTableObject(f.patterns);
            EXPECT_EQ(SimilarRowFaults(*levels, f.levels, *patterns, f.patterns), std::vector<std::string>{});
            // Only the handwritten level needs this check; the other screens are answered by taps,
            // so their kanji need no handwriting pattern.
            EXPECT_EQ(WritableFaults(*handwritten, f.levels, *patterns), std::vector<std::string>{});
            for (const Level& level : *levels) {
                // Only level 4 shows a sample kanji over several circles, so only there can one
                // kanji fit two words.
                if (level.ComprehensionTestId() == "kanji_similar_4") {
                    EXPECT_EQ(SampleFaults(level, f.levels, *patterns, KanjiWordMasterTable::All()), std::vector<std::string>{});
                }
            }
            for (const Similar& row : *patterns) {
                words.push_back(row.KanjiWords());
                // A look-alike row has no list of choices, so its two candidates are put together
                // here.
                asked[row.PatternId()] = {row.CorrectCharacter(), {row.IncorrectCharacter(), row.CorrectCharacter()}};
            }
        } else {
            const auto patterns = Pattern::LoadTableObject(f.patterns);
            EXPECT_EQ(FillRowFaults(*levels, f.levels, *patterns, f.patterns), std::vector<std::string>{});
            EXPECT_EQ(WritableFaults(*handwritten, f.levels, *patterns), std::vector<std::string>{});
            for (const Level& level : *levels) {
                if (level.ComprehensionTestId() == "kanji_fill_4") {
                    EXPECT_EQ(SampleFaults(level, f.levels, *patterns, KanjiWordMasterTable::All()), std::vector<std::string>{});
                }
            }
            for (const Pattern& row : *patterns) {
                words.push_back(row.KanjiWords());
                // ChoiceCharacters already includes the asked kanji, so the handwriting check sees
                // the right writing as well as the wrong ones.
                asked[row.PatternId()] = {row.CorrectCharacter(), row.ChoiceCharacters()};
            }
        }
        for (const auto& names : words)
            for (const std::string& name : names)
                if (const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(name)) {
                    // HeardVoice marks a missing recording in the text it returns, so the mark
                    // must be absent.
                    EXPECT_EQ(TestSupport::HeardVoice(word->VoiceFileName()).find("(no voice"), std::string::npos) << name;
                }
        // Goes by the ids on the level, not by all rows of the table, because only these can be
        // asked. An id without a row makes at() throw, which fails the test.
        for (int id : handwritten->PatternIds()) {
            const auto& [kanji, candidates] = asked.at(id);
            ++written;
            // Each candidate is written in turn for the same question. With 王 asked and 玉 beside
            // it, writing 王 must be right and writing 玉 wrong.
            for (const std::string& shape : candidates)
                EXPECT_EQ(judged(kanji, candidates, shape), shape == kanji ? R::CORRECT : R::INCORRECT) << shape << " written for " << kanji;
        }
        // The catalogue as the playable-levels table reads it from the repository (the loaded one is the tests').
        for (const PlayableLevel& test : PlayableLevels()) {
            // rfind with start 0 can match only at the beginning, so this keeps the levels that
            // start with the prefix.
            if (test.levelId.rfind(f.prefix, 0) != 0) continue;
            ++played;
            const Level* row = nullptr;
            for (const Level& level : *levels)
                if (level.ComprehensionTestId() == test.levelId) row = &level;
            ASSERT_NE(row, nullptr) << test.levelId << " has no level row";
            // A run takes one pattern per question, so a level needs at least as many patterns as
            // it has questions.
            EXPECT_GE(static_cast<int>(row->PatternIds().size()), test.questionCount) << test.levelId << ": a child would see a pattern twice";
        }
    }
    // Two tests of five levels each make ten.
    EXPECT_GE(played, 10);
    EXPECT_GE(written, 10);
    // Every level's title, as its row gives it, reads what it shows by one voice.
    const auto shownAsHeard = [](const std::string& title) { return MasterText::ReplaceAll(TestSupport::ShownAsHeard(title), "○", "まる"); };
    for (const char* test : {"kanji_fill_", "kanji_similar_"})
        for (int screen = 1; screen <= 5; ++screen)
            for (const char* titleCase : {"", "two", "many"}) {
                // Screens 1 to 4 have one title without a case; screen 5 has one for two
                // candidates and one for more. Screen 3 with "two" gives false == false and is
                // skipped, screen 5 with "two" gives true == false and is checked. That leaves six
                // titles for each test.
                if ((screen == 5) == (*titleCase == '\0')) continue;
                const std::string levelId = test + std::to_string(screen);
                const WorkRowTitle& title = ComprehensionTestSupport::ShippedLevelTitle(levelId, titleCase);
                // Asserted before voices[0] is read.
                ASSERT_EQ(title.voices.size(), 1u) << levelId << " " << titleCase;
                EXPECT_EQ(TestSupport::HeardVoice(title.voices[0]), shownAsHeard(title.text)) << levelId << " " << titleCase;
            }
}

// Each level draws from the tables its row names: the fill levels from patterns of several wrong kanji, the
// look-alike levels from the pairs (the one wrong kanji is the look-alike). A level that is no row is refused
// naming it before anything is drawn.
TEST(KanjiFillRows, ALevelDrawsFromTheTablesOfItsRow) {
    // No table is written in this test; the object is needed for its engine, from which the draws
    // take their random numbers.
    Tables tables;
    const auto fill = Pattern::LoadTableObject("Master/comprehension_test_kanji_fill_1_pattern");
    const auto similar = Similar::LoadTableObject("Master/comprehension_test_kanji_similar_1_pattern");
    ASSERT_NE(fill, nullptr);
    ASSERT_NE(similar, nullptr);
    // The wrong kanji each asked kanji may meet on a level of that test.
    std::map<std::string, std::set<std::string>> fillWrong, similarWrong;
    // Several rows may ask the same kanji, so their wrong kanji are gathered in one set.
    for (const Pattern& row : *fill) fillWrong[row.CorrectCharacter()].insert(row.IncorrectCharacters().begin(), row.IncorrectCharacters().end());
    for (const Similar& row : *similar) similarWrong[row.CorrectCharacter()].insert(row.IncorrectCharacter());
    struct Case {
        const char* levelId;
        const std::map<std::string, std::set<std::string>>* wrong;
        size_t choices;
    };
    // The number of choices tells the tables apart as well: three on the fill level, two from a
    // look-alike pair.
    for (const Case& c : {Case{"kanji_fill_3", &fillWrong, 3}, Case{"kanji_similar_3", &similarWrong, 2}}) {
        SCOPED_TRACE(c.levelId);
        for (int draw = 0; draw < 10; ++draw) {
            ComprehensionTestWorkPatternSetupData question = Question(c.levelId);
            // Receives the tables handed over for the question. It is declared outside the call so
            // that it lasts until the record is drawn from them.
            std::unique_ptr<WorkRowTables> rowTables;
            ComprehensionTestSupport::HandShippedRow(question, rowTables);
            ASSERT_NE(rowTables, nullptr);
            const SetupData3 record = DrawFromRow<SetupData3>(question);
            ASSERT_EQ(record.m_choiceCharacters.size(), c.choices);
            // Asserted before at() looks the kanji up below.
            ASSERT_TRUE(c.wrong->contains(record.m_correctCharacter)) << record.m_correctCharacter;
            for (const std::string& kanji : record.m_choiceCharacters) {
                if (kanji != record.m_correctCharacter) {
                    // The drawn row is not known here, so the check is that some row with this
                    // asked kanji has the wrong one.
                    EXPECT_TRUE(c.wrong->at(record.m_correctCharacter).contains(kanji)) << kanji << " for " << record.m_correctCharacter;
                }
            }
        }
    }
    try {
        // The question is passed without a row having been set on it, so there are no tables to
        // draw from.
        DrawFromRow<SetupData1>(Question("kanji_fill_none"));
        ADD_FAILURE() << "a level without its row was drawn";
    } catch (const Platform::InvalidOperationException& e) {
        // Looks only for the level id within the message; the rest of the wording is left free.
        EXPECT_NE(std::string(e.what()).find("kanji_fill_none"), std::string::npos) << e.what();
    }
}

// The row of the playable-levels table for a shipped level.
const PlayableLevel* Playable(const std::string& levelId) {
    // The pointer leads into the playable-levels table itself. An id that is not there gives null,
    // which the callers assert against before they use it.
    for (const PlayableLevel& row : PlayableLevels())
        if (row.levelId == levelId) return &row;
    return nullptr;
}

// The kanji word button screen of levels 1, 2 and 4 (and the reading test's shared-kanji level) as each
// row's drawer asks it: the spellings of one word stacked beside its one picture, or pictured words in a row;
// the sample kanji over the row of circles, and the right word shown whole once tapped. A right tap hops the
// one picture too.
TEST(KanjiWordChoiceController, EachLevelLaysOutAndAnswersItsQuestionAsItsRowSays) {
    struct Case {
        const char* levelId;
        bool column;  // one picture beside a column, else a row of pictured words
        // The level shows a sample kanji, and its words have circles.
        bool sample;
    };
    // Levels 3 and 5 are missing on purpose: they have screens of their own, without word buttons.
    for (const Case c : {Case{"kanji_fill_1", true, false}, Case{"kanji_similar_1", true, false}, Case{"kanji_fill_2", false, false},
                         Case{"kanji_similar_2", false, false}, Case{"kanji_fill_4", false, true}, Case{"kanji_similar_4", false, true},
                         Case{"kanji_read_test_2", false, false}}) {
        SCOPED_TRACE(c.levelId);
        // A new player for each level, so nothing on screen is left over from the level before.
        WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(c.levelId)) << player.Failure();
        ASSERT_TRUE(player.Player().WaitUntil([&] { return player.IsQuestionReady(0); }, 200000, "the question"));
        Platform::Node* root = player.QuestionRoot();
        auto* core = root->GetComponent<KanjiWordChoiceController>();
        ASSERT_NE(core, nullptr);
        const std::vector<KanjiRubyChoiceButton*>& buttons = core->Buttons();
        ASSERT_GE(buttons.size(), 2u);
        ASSERT_GE(core->CorrectIndex(), 0);
        const auto at = [&](size_t i) { return buttons[i]->GetNode()->Position(); };
        // Both directions are checked for both layouts. In a column x must be equal and y must
        // differ; in a row it is the other way round. Buttons lying on top of each other fail
        // either way.
        for (size_t i = 1; i < buttons.size(); ++i) {
            EXPECT_EQ(at(i).x == at(0).x, c.column) << "button " << i;
            EXPECT_EQ(at(i).y == at(0).y, !c.column) << "button " << i;
        }
        Platform::Node* picture = root->Find("Picture/Sprite");
        // A picture counts only if its node exists and has a sprite. The null test comes first
        // because a row of words may have no such node.
        EXPECT_EQ(picture != nullptr && picture->GetComponent<Platform::SpriteRenderer>()->sprite() != nullptr, c.column) << "the one picture";
        for (KanjiRubyChoiceButton* button : buttons) {
            Platform::Node* own = button->GetNode()->Find("Picture");
            EXPECT_EQ(own != nullptr && own->GetComponent<Platform::SpriteRenderer>()->sprite() != nullptr, !c.column) << "each word's picture";
        }
        // Joins the visible pieces only, so a hidden piece that still holds text does not count as
        // shown.
        const auto shown = [](const KanjiRubyChoiceButton* button) {
            std::string text;
            for (const Platform::TextMesh* piece : button->Texts())
                if (piece->GetNode()->ActiveSelf()) text += piece->text();
            return text;
        };
        KanjiRubyChoiceButton* right = buttons[static_cast<size_t>(core->CorrectIndex())];
        // Read before the tap, because a right tap on a sample level changes the text.
        const std::string before = shown(right);
        // The one picture's pose before the tap: its hop moves it.
        const auto pose = [&] { return c.column ? std::pair{picture->LocalPosition(), picture->LocalScale()} : std::pair{glm::vec3(0), glm::vec3(0)}; };
        // Taken before the tap for the same reason. Levels without the one picture give a pair of
        // zeros, so the missing node is not touched.
        const auto still = pose();
        Platform::Node* sample = root->Find("Sample/Kanji");
        ASSERT_EQ(sample != nullptr, c.sample);
        const std::string kanji = c.sample ? sample->GetComponent<Platform::TextMesh>()->text() : std::string();
        // A circle in the button and a sample above belong together: one without the other leaves
        // the child nothing to match.
        EXPECT_EQ(before.find("○") != std::string::npos, c.sample) << before;
        Platform::UITestInput::Tap(right->GetNode());
        if (c.column) {
            // Watches for any change while time runs, since a hop may be over and the picture back
            // in its place when looked at only once later.
            EXPECT_TRUE(player.Player().WaitUntil([&] { return pose() != still; }, 60, "the picture to hop")) << "the picture answers the tap";
        }
        // Gives the answer time to show before the text is read again.
        player.Player().Step(30);
        // On a sample level 子○ with the sample 犬 must now read 子犬; on the others the right word
        // stays as it was.
        EXPECT_EQ(shown(right), c.sample ? MasterText::ReplaceAll(before, "○", kanji) : before) << "the sample kanji in its circle once right";
    }
}

// The handwritten screens as a child sees them: the title by the count of candidates, the candidates in
// the record's order, the asked kanji hidden under the circle with its reading above it.
TEST(KanjiFillControllerCore5, TheTitleFollowsTheCandidatesAndTheCircleHidesTheAskedKanji) {
    // Gathers the candidate counts of all questions played, to show at the end that both forms of
    // the title really came up.
    std::set<size_t> counts;
    for (const char* levelId : {"kanji_similar_5", "kanji_fill_5", "kanji_fill_5"}) {
        SCOPED_TRACE(levelId);
        const PlayableLevel* level = Playable(levelId);
        ASSERT_NE(level, nullptr);
        // A level without a finder gives its reason in place of an answer, so the failure prints
        // that reason.
        ASSERT_NE(level->finder, nullptr) << level->unanswered;
        WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(levelId)) << player.Failure();
        const WorkPlayerSupport::AnswerFinder finder = level->finder();
        // Each question is checked before it is answered, because the answer brings out the hidden
        // kanji and moves the run on to the next one.
        for (int k = 0; k < player.QuestionCount(); ++k) {
            ASSERT_TRUE(player.Player().WaitUntil([&] { return player.IsQuestionReady(k); }, 200000, "the question"));
            auto* core = player.QuestionRoot()->GetComponent<KanjiFillControllerCore5>();
            ASSERT_NE(core, nullptr);
            ASSERT_NE(core->Record(), nullptr);
            const SetupData5& record = *core->Record();
            // The title has one text for exactly two candidates and another for more, so it has to
            // be chosen anew for each question.
            const bool isTwo = record.m_choiceCharacters.size() == 2;
            counts.insert(record.m_choiceCharacters.size());
            Platform::Node* headerNode = Platform::UITestInput::Find("Canvas/WorkHeader");
            ASSERT_NE(headerNode, nullptr);
            auto* header = headerNode->GetComponent<WorkHeaderTitleText>();
            ASSERT_NE(header, nullptr);
            EXPECT_EQ(header->VoiceFileNames(), ComprehensionTestSupport::ShippedLevelTitle(levelId, isTwo ? "two" : "many").voices);
            // The sizes must match before the texts are compared by index.
            ASSERT_EQ(core->ChoiceTexts().size(), record.m_choiceCharacters.size());
            for (size_t i = 0; i < record.m_choiceCharacters.size(); ++i) EXPECT_EQ(core->ChoiceTexts()[i]->text(), record.m_choiceCharacters[i]);
            Platform::TextMesh* hidden = core->HiddenText();
            ASSERT_NE(hidden, nullptr);
            // The kanji is hidden by a scale of zero while its node stays in place, which is why
            // its position can still be compared with the circle's.
            EXPECT_EQ(hidden->GetNode()->LocalScale().x, 0.0f) << "the asked kanji waits under the circle";
            Platform::Node* circle = player.QuestionRoot()->Find("Word/Circle");
            ASSERT_NE(circle, nullptr);
            EXPECT_TRUE(circle->ActiveInHierarchy());
            EXPECT_EQ(circle->LocalPosition().x, hidden->GetNode()->LocalPosition().x);
            // The reading over the circle is the asked kanji's.
            const std::string reading = record.m_patternMaster->Rubies()[static_cast<size_t>(record.m_hideIndex)];
            // The reading is found by where it stands, not by a node name: same text, same x as
            // the hidden kanji and a higher y. The same kana over another character would not
            // count.
            bool readingAbove = false;
            for (Platform::TextMesh* text : player.QuestionRoot()->Find("Word")->GetComponentsInChildren<Platform::TextMesh>(false))
                if (text->text() == reading && text->GetNode()->LocalPosition().x == hidden->GetNode()->LocalPosition().x &&
                    text->GetNode()->LocalPosition().y > hidden->GetNode()->LocalPosition().y)
                    readingAbove = true;
            EXPECT_TRUE(readingAbove) << reading;
            // Answers right through the level's finder, which writes the asked kanji on the sheet;
            // the next question becomes ready only after this.
            ASSERT_TRUE(player.PlayQuestion(finder, true)) << player.Failure();
        }
        EXPECT_EQ(player.Finish().failure, "");
    }
    // Exactly 2 and 3: a question with four candidates would fail here too.
    EXPECT_EQ(counts, (std::set<size_t>{2, 3})) << "both titles shown";
}

// The run as a child plays it, the second question wrong: its cell shows the tapped spelling, or the
// written kanji in the asked word, with the changed place in red; a tap opens the word written right, the
// same place red; the right cell matches its dialog.
TEST(KanjiFillResultCells, TheCellShowsTheAnswerAsGivenAndItsDialogTheWordWrittenRight) {
    // One level answered by tapping a spelling and two by handwriting, as their cells are filled
    // in different ways.
    for (const char* levelId : {"kanji_fill_1", "kanji_fill_5", "kanji_similar_5"}) {
        SCOPED_TRACE(levelId);
        const PlayableLevel* level = Playable(levelId);
        ASSERT_NE(level, nullptr);
        ASSERT_NE(level->finder, nullptr) << level->unanswered;
        WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
        // One answer for each of the five questions; only the second is given wrong, so cell 1 is
        // the wrong one and cell 0 a right one to compare with.
        const WorkPlayerSupport::LevelResult result = player.Play(levelId, level->finder(), {true, false, true, true, true});
        ASSERT_EQ(result.failure, "");
        auto* scene = Platform::UITestInput::Find("ComprehensionTestResultScene")->GetComponent<ComprehensionTestResultScene>();
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->Cells().size(), 5u);
        // Returns the pieces of a word and, for each, whether it is coloured. The colour of the
        // word node's first child is the measure: a piece that differs from it counts as red,
        // whatever the exact shade.
        auto texts = [](const UIKanjiRubyText* word) {
            std::vector<std::string> shown;
            std::vector<bool> red;
            for (const Platform::Text* text : word->Texts()) {
                shown.push_back(text->text());
                red.push_back(text->color() != word->GetNode()->GetChild(0)->GetComponent<Platform::Text>()->color());
            }
            return std::pair{shown, red};
        };
        for (const int index : {1, 0}) {
            SCOPED_TRACE(index);
            // The cells are listed by a type that gives no node, so the cast goes across to the
            // component behind it.
            Platform::Node* cell = dynamic_cast<Platform::Component*>(scene->Cells()[static_cast<size_t>(index)])->GetNode();
            // Read before the tap, while nothing lies over the cell.
            const auto [cellWord, cellRed] = texts(cell->Find("Word")->GetComponent<UIKanjiRubyText>());
            Platform::UITestInput::Tap(cell);
            ASSERT_TRUE(player.Player().WaitUntil([] { return Platform::UITestInput::Find("KanjiFillResultDialog1") != nullptr; }, 2000, "the dialog"));
            // Lets the dialog settle before its texts and picture are read.
            player.Player().Step(60);
            Platform::Node* node = Platform::UITestInput::Find("KanjiFillResultDialog1");
            auto* dialog = node->GetComponent<ResultDialog1>();
            ASSERT_NE(dialog, nullptr);
            ASSERT_EQ(dialog->Texts().size(), 1u) << "the level asks about one word";
            EXPECT_NE(dialog->SpriteImages()[0]->sprite(), nullptr);
            const auto [rightWord, rightRed] = texts(dialog->Texts()[0]);
            // The loop below indexes both words, so their lengths must agree first.
            ASSERT_EQ(rightWord.size(), cellWord.size());
            EXPECT_EQ(cellRed, rightRed) << "the asked place is red in both";
            // One red piece and no more: the asked place.
            EXPECT_EQ(std::count(rightRed.begin(), rightRed.end(), true), 1);
            // A piece may differ only in the wrong cell and only at the red place. With 夕日 asked
            // and 夕目 given, piece 0 is equal and piece 1 differs; in the right cell all pieces are
            // equal.
            for (size_t j = 0; j < rightWord.size(); ++j)
                EXPECT_EQ(cellWord[j] == rightWord[j], !(index == 1 && rightRed[j])) << "piece " << j << ": " << cellWord[j] << " / " << rightWord[j];
            // This reference becomes empty once the node is destroyed, which a plain pointer could
            // not show.
            Platform::Ref<Platform::Node> alive(node);
            Platform::UITestInput::Tap(node->Find("Window/CloseButton"));
            // The dialog must be gone before the next cell is tapped, or the search by name would
            // find the old one again.
            ASSERT_TRUE(player.Player().WaitUntil([&] { return !alive; }, 2000, "the dialog to close"));
        }
    }
}

}  // namespace
}  // namespace MyProject
