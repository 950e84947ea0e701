/*
 * Holds the small-kana levels to their rules, from the shipped tables up to taps on a running
 * level. The content tests read the shipped JSON from disk and put each level through
 * CheckedLevel, and the row tests give that same check small tables written by Fixture. The
 * creator tests draw many questions from those tables and compare the fields of each SetupData
 * with one another, then feed stored results back as reviews. The result test turns hand-built
 * answers into cell text, and the last two tests play levels 1 and 5 in a headless window. Indexes
 * into names count characters, not bytes, throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/StringSplitter/SmallCharacterUtils.h"
#include "Base/Scripts/Work/Header/WorkHeaderTitleText.h"
#include "ComprehensionTest/Common/ResultDialog/CharacterFillResultDialog1.h"
#include "ComprehensionTest/Common/Controller/CharacterFillControllerCores.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterSmall/Scripts/ResultCell/CharacterSmallResultCell.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterSmall/Scripts/SetupDataCreator/CharacterSmallSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Platform/UI/UITestInput.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Support/ShotFolder.h"
#include "Tests/ComprehensionTest/Common/LevelRowTitle.h"
#include "Support/TempFolder.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/LevelPlayer.h"
#include "Tests/Work/PlayableLevels.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"

namespace MyProject::CharacterSmall {
namespace {

namespace Strings = Sorvel::StringExtensionMethods;

// Goes through the file system and not through Platform::Resources, so the search roots a Fixture
// sets do not change what is read. A file that cannot be opened gives an empty text, on which
// parse throws, so a missing table fails the test that asked for it.
nlohmann::json ReadShipped(const std::string& path) {
    std::ifstream in(std::filesystem::path(MasterTest::ShippedRoot()) / path, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    // Templates open with // lines of their generator.
    while (text.starts_with("//")) text.erase(0, text.find('\n') + 1);
    return nlohmann::json::parse(text);
}

// The family's shipped levels, read from the file: the app's catalogue table stays as later tests set it up.
std::vector<ComprehensionTestMaster> ShippedLevels() {
    std::ifstream in(std::filesystem::path(MasterTest::ShippedRoot()) / "Master/comprehension_test.json", std::ios::binary);
    std::vector<ComprehensionTestMaster> levels =
        ComprehensionTestMaster::ParseTable(std::string(std::istreambuf_iterator<char>(in), {}), "comprehension_test");
    // The family is told by the start of the template name, so a new level joins these tests as
    // soon as its row names such a template.
    std::erase_if(levels, [](const ComprehensionTestMaster& level) { return !level.TemplateName().starts_with("CharacterSmallController"); });
    return levels;
}

// Rows of the voice table are keyed without the extension. A name with no dot comes back whole,
// since rfind then gives npos and substr takes everything.
std::string VoiceKey(const std::string& file) { return file.substr(0, file.rfind('.')); }

// Takes the level from the last character of the component's type, so
// CharacterSmallSetupDataCreator3 gives 3. This holds for one-digit levels only.
int LevelOf(const std::string& creatorType) { return creatorType.back() - '0'; }

// The load check takes any small kana as asked without a voice check: each of them must be spoken.
TEST(CharacterSmallContent, EverySmallKanaALevelMayAskIsSpoken) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const nlohmann::json voices = ReadShipped("Voice/voice_table.json").at("voices");
    for (const std::string& kana : SmallCharacterUtils::CHARACTERS()) {
        const auto voice = VoiceUtils::GetVoiceFileName(kana);
        ASSERT_TRUE(voice.has_value()) << kana;
        // The key is looked up in the table itself: a file name alone only shows that the kana
        // maps to a voice, not that the voice is listed.
        EXPECT_TRUE(voices.contains(VoiceKey(*voice))) << kana << " " << *voice;
    }
}

// Every shipped level and every pattern it draws from pass the load check of that level, and every voice
// a title or an answer plays has a row in the voice table.
TEST(CharacterSmallContent, EveryLevelAndPatternLoadsAndEveryVoiceIsSpoken) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const nlohmann::json voices = ReadShipped("Voice/voice_table.json").at("voices");
    // True only when the kana maps to a file name and that file has a row. The first half guards
    // the dereference in the second.
    auto spoken = [&](const std::string& kana) {
        const auto voice = VoiceUtils::GetVoiceFileName(kana);
        return voice && voices.contains(VoiceKey(*voice));
    };
    // Collected over the whole loop and compared at the end. Without it an empty level list would
    // run no check and still pass.
    std::set<int> levelsSeen;
    for (const ComprehensionTestMaster& level : ShippedLevels()) {
        SCOPED_TRACE(level.ComprehensionTestId());
        const nlohmann::json question = ReadShipped(level.TemplatePath() + ".template.json");
        int creators = 0;
        for (const nlohmann::json& component : question.at("components")) {
            const std::string type = component.at("type").get<std::string>();
            if (type.starts_with("CharacterSmallSetupDataCreator")) {
                ++creators;
                const int number = LevelOf(type);
                levelsSeen.insert(number);
                // Declared outside the macro because the statement given to ASSERT_NO_THROW has a
                // scope of its own, and the pattern rows are walked afterwards. The assert ends
                // the test on a throw, as the checks below need a filled Level.
                Level checked;
                ASSERT_NO_THROW(checked = CheckedLevel(component.at("m_masterTable").get<std::string>(), component.at("m_patternMasterTable").get<std::string>(),
                                                       level.ComprehensionTestId(), number));
                // With fewer patterns than questions, a play of the level would have to ask some
                // pattern twice.
                EXPECT_GE(checked.patterns.size(), static_cast<size_t>(level.QuestionCount())) << "a pattern a question";
                for (const PatternRow* pattern : checked.patterns) {
                    EXPECT_TRUE(spoken(pattern->CorrectCharacter())) << pattern->CorrectCharacter();
                    for (const std::string& wrong : pattern->IncorrectCharacters()) EXPECT_TRUE(spoken(wrong)) << wrong;
                    // The pictures are those the level could show for the asked kana in the
                    // pattern's own script. Each of them may be drawn, so each needs its voice.
                    for (const CommonSpriteMaster* picture : Candidates(number, pattern->CorrectCharacter(), pattern->IsKatakana()))
                        EXPECT_TRUE(voices.contains(VoiceKey(picture->VoiceFileName()))) << picture->GetName(false);
                }
            }
        }
        // One creator a template: with none the level would have gone unchecked above, and with
        // two it would not be clear which tables the level draws from.
        EXPECT_EQ(creators, 1);
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(MasterTest::ShippedRoot()) / (level.ResultCellTemplatePath() + ".template.json")));
    }
    // Comparing the whole set catches a level that is gone as well as a creator with an unexpected
    // number.
    EXPECT_EQ(levelsSeen, (std::set<int>{1, 2, 3, 4, 5}));
    // The titles of their rows: level 1's of each script, level 5's around the asked kana.
    for (const auto& [levelId, titleCase] : {std::pair{"character_small_1", "hiragana"}, std::pair{"character_small_1", "katakana"}, std::pair{"character_small_5", ""}}) {
        SCOPED_TRACE(std::string(levelId) + " " + titleCase);
        const WorkRowTitle& title = ComprehensionTestSupport::ShippedLevelTitle(levelId, titleCase);
        EXPECT_FALSE(title.voices.empty());
        for (const std::string& voice : title.voices) {
            // A placeholder and not a file: the asked kana's own voice takes its place when the
            // title is spoken, and those voices are covered by the small-kana test above.
            if (voice == "{word}") continue;
            EXPECT_TRUE(voices.contains(VoiceKey(voice))) << voice;
        }
    }
    // Set only when the row is found, so that a missing folder row fails instead of leaving the
    // loop with nothing checked.
    bool folder = false;
    const nlohmann::json folders = ReadShipped("Master/comprehension_test_folder.json");
    for (const nlohmann::json& row : folders.at("m_all")) {
        if (row.at("a").get<std::string>() != "character_small") continue;
        folder = true;
        EXPECT_TRUE(voices.contains(VoiceKey(row.at("a4").get<std::string>())));
        EXPECT_EQ(row.at("f").size(), 5u);
    }
    EXPECT_TRUE(folder);
}

// Small tables the check and the creators are tried on, with the shipped pictures and look-alike rows.
struct Fixture {
    // The members are built before this body runs, in the order engine, root, folder, so the
    // folder exists and the shipped root is set by the time the folder is added to the search.
    // They go in the reverse order. The Master directory has to be made here because an ofstream
    // does not create missing directories.
    Fixture() {
        Platform::Resources::AddSearchRoot(folder.Path().string());
        std::filesystem::create_directories(folder.Path() / "Master");
    }
    // Wraps the rows in m_all, the shape of the shipped tables, so Write("t", rows) makes the
    // table the check knows as Master/t. A second call with the same name replaces the table,
    // which some creator tests rely on. The stream is a temporary and closes at the end of the
    // statement, so the file is complete before anything reads it.
    void Write(const std::string& name, const nlohmann::json& rows) const {
        std::ofstream(folder.Path() / "Master" / (name + ".json")) << nlohmann::json{{"m_all", rows}}.dump();
    }
    // The shipped look-alike rows less those of kana, laid over the shipped table: the fixture's folder
    // becomes the root, searched before the shipped resources.
    void LookAlikesWithout(const std::string& kana) const {
        nlohmann::json rows = ReadShipped(std::string(SIMILAR_TABLE) + ".json").at("m_all");
        const size_t before = rows.size();
        rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const nlohmann::json& row) { return row.at("a") == kana; }), rows.end());
        // Exactly one row must have gone. If none matched, the case would run on an unchanged
        // table and say nothing about a missing row.
        ASSERT_EQ(rows.size(), before - 1) << kana << " has one shipped look-alike row";
        std::ofstream(folder.Path() / (std::string(SIMILAR_TABLE) + ".json")) << nlohmann::json{{"m_all", rows}}.dump();
        // The roots change only after the reduced table is written. The shipped root is added
        // again behind the folder, so pictures and other tables are still found there.
        Platform::Resources::SetRoot(folder.Path().string());
        Platform::Resources::AddSearchRoot(MasterTest::ShippedRoot());
    }
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    TestSupport::TempFolder folder{"myproject-character-small"};
};

// One pattern row: its id, the asked kana, and the wrong kana as one run of characters, so つしく
// stands for three wrong choices.
nlohmann::json Pattern(int id, const char* kana, const char* wrong) { return {{"a", id}, {"b", kana}, {"c", wrong}}; }

// Rows 1 to 3 suit the levels that need three wrong kana. Row 4 has only two and few pictures,
// which the failing cases below use. Both scripts are present, as ッ is katakana.
nlohmann::json Patterns() {
    return nlohmann::json::array({Pattern(1, "っ", "つしく"), Pattern(2, "ゃ", "やゆよ"), Pattern(3, "ッ", "ツシク"), Pattern(4, "ょ", "よや")});
}

// A table with one level row, cs, listing its pattern ids. The ids here are strings, while the
// pattern rows hold theirs as numbers.
nlohmann::json Levels(const nlohmann::json& ids) { return nlohmann::json::array({{{"a", "cs"}, {"b", ids}}}); }

// Each case changes one thing in tables that otherwise pass, and compares the whole message, so
// the table, the row and the reason are all fixed by it. The first case also shows that a level
// answers only for the patterns it lists: level 2 passes with ids 1 to 3 although row 4 in the
// same table has too few wrong kana.
TEST(CharacterSmallRows, TheLoadCheckNamesTheTableTheRowAndTheFault) {
    struct Case {
        const char* what;
        int level;
        nlohmann::json ids;
        // A plain function pointer, so the lambdas given here cannot capture. Each gets a fresh
        // copy of the patterns, and a change made for one case does not reach the next.
        void (*change)(nlohmann::json& patterns);
        const char* message;  // empty: the rows pass
        const char* lookAlikeLeftOut = nullptr;  // a kana whose look-alike row the fixture drops
    };
    // Leaves the patterns as they are, for the cases where the level row or the tables around it
    // make the difference.
    const auto same = [](nlohmann::json&) {};
    const Case cases[] = {
        {"the fixture, level 2", 2, {"1", "2", "3"}, same, ""},
        {"the fixture, level 5", 5, {"1", "3"}, same, ""},
        {"no level row", 1, nullptr, same, "Master/t: level cs: no row"},
        {"no pattern", 1, nlohmann::json::array(), same, "Master/t: level cs: no pattern"},
        {"a pattern without a row", 1, {"1", "9"}, same, "Master/t: level cs: pattern 9 is not in Master/t_pattern"},
        {"a full-size kana", 1, {"1"}, [](nlohmann::json& p) { p[0]["b"] = "つ"; }, "Master/t_pattern: pattern 1: asks つ, not one small kana"},
        {"two wrong kana on level 2", 2, {"4"}, same, "Master/t_pattern: pattern 4: 2 wrong kana, level 2 offers 3"},
        {"the asked kana among the wrong", 1, {"1"}, [](nlohmann::json& p) { p[0]["c"] = "つっ"; },
         "Master/t_pattern: pattern 1: the wrong kana っ is the asked one"},
        {"a wrong kana twice", 1, {"1"}, [](nlohmann::json& p) { p[0]["c"] = "つしつ"; }, "Master/t_pattern: pattern 1: the wrong kana つ twice"},
        {"a wrong mark without a voice", 1, {"1"}, [](nlohmann::json& p) { p[0]["c"] = "つー"; },
         "Master/t_pattern: pattern 1: the wrong kana ー has no voice"},
        // ちょう is the one short name with ょ: a level-3 question shows two.
        {"one picture where two are shown", 3, {"4"}, same, "Master/t_pattern: pattern 4: 1 pictures of level 3 hold ょ, a question shows 2"},
        {"a wrong kana no short name holds", 5, {"1"}, [](nlohmann::json& p) { p[0]["c"] = "つを"; },
         "Master/t_pattern: pattern 1: no picture of level 5 holds the wrong kana を"},
        {"an asked kana without a look-alike row", 1, {"1", "4"}, same,
         "Master/t_pattern: pattern 4: no look-alike row of ょ in Master/comprehension_test_character_similar", "ょ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so that files and search roots of one case are gone before the
        // next begins.
        Fixture fixture;
        nlohmann::json patterns = Patterns();
        c.change(patterns);
        // Null ids stand for a table without any level row, while an empty array gives a row that
        // lists nothing. The check tells the two apart: no row against no pattern.
        fixture.Write("t", c.ids.is_null() ? nlohmann::json::array() : Levels(c.ids));
        fixture.Write("t_pattern", patterns);
        if (c.lookAlikeLeftOut) fixture.LookAlikesWithout(c.lookAlikeLeftOut);
        if (!*c.message) {
            EXPECT_NO_THROW(CheckedLevel("Master/t", "Master/t_pattern", "cs", c.level));
            continue;
        }
        // Line after the call is reached only if nothing was thrown, and then records the failure.
        // Only MasterDataException is caught: any other exception leaves the test body and fails
        // it.
        try {
            CheckedLevel("Master/t", "Master/t_pattern", "cs", c.level);
            ADD_FAILURE() << "accepted";
        } catch (const MasterDataException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// Sets both table names before the creator is used, as Create reads them when it draws a question.
// The node owns the component, so the reference is good until the node is destroyed, and one node
// can carry creators of several levels.
template <class Creator>
Creator& MakeCreator(Platform::Node* node) {
    auto* creator = node->AddComponent<Creator>();
    creator->m_masterTable = "Master/t";
    creator->m_patternMasterTable = "Master/t_pattern";
    return *creator;
}

// With no argument the creator has to draw a new question from the tables. With a stored result it
// has to give back the question held in that result.
ComprehensionTestWorkPatternSetupData Question(ComprehensionTestResultPtr review = nullptr) {
    return ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus("cs", WorkType::MOJI, 1, false), nullptr, std::move(review));
}

// Kana take three bytes each in UTF-8, so らっこ is nine bytes but three characters. Lengths and
// indexes in these tests go through this split.
std::vector<std::string> Characters(const std::string& text) { return Strings::SplitByOneCharacter(text); }

// The characters of a and b differ at index only.
bool DifferOnlyAt(const std::string& a, const std::string& b, int index) {
    const auto x = Characters(a), y = Characters(b);
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i)
        if ((x[i] != y[i]) != (static_cast<int>(i) == index)) return false;
    return true;
}

// Gives each creator test its own tables, with level cs drawing from patterns 1 to 3. A test may
// write a table again, but has to do so before its first Create.
struct CharacterSmallCreators : ::testing::Test {
    CharacterSmallCreators() {
        fixture.Write("t", Levels({"1", "2", "3"}));
        fixture.Write("t_pattern", Patterns());
        node = Platform::Node::Create("Creators");
    }
    // The node goes in the destructor body, before the members are destroyed, because the engine
    // it lives in belongs to fixture.
    ~CharacterSmallCreators() override { Platform::DestroyImmediate(node); }
    Fixture fixture;
    Platform::Node* node = nullptr;
    // Questions are drawn at random, so each rule is held against many of them. The checks that a
    // place or an order varies also need enough draws to see more than one outcome.
    static constexpr int kDraws = 40;
    // The asked kana of patterns 1 to 3. ょ is left out because the level row does not list pattern
    // 4, so drawing it would fail the tests.
    const std::set<std::string> asked{"っ", "ゃ", "ッ"};
};

TEST_F(CharacterSmallCreators, LevelOneShowsShortNamesWithOneSmallKanaAndItsPosition) {
    auto& one = MakeCreator<SetupDataCreator1>(node);
    for (int draw = 0; draw < kDraws; ++draw) {
        const SetupData1 a = one.Create(Question());
        const std::string& name = a.m_commonSpriteMaster->GetName(a.m_isKatakana);
        // At most six characters here. Levels 2 and 5 are held to five.
        EXPECT_LT(Characters(name).size(), 7u) << name;
        EXPECT_EQ(SmallCharacterUtils::GetSmallCharacterCount(name), 1) << name;
        // The choices are the characters of the name in their order, so the correct index is also
        // the place of the small kana in the name.
        EXPECT_EQ(a.m_choiceCharacters, Characters(name));
        // The cast turns a negative index into a huge one, so this assert rejects -1 as well as an
        // index past the end, before the next line uses it.
        ASSERT_LT(static_cast<size_t>(a.m_correctIndex), a.m_choiceCharacters.size());
        EXPECT_TRUE(asked.count(a.m_choiceCharacters[static_cast<size_t>(a.m_correctIndex)])) << name;
    }
}

TEST_F(CharacterSmallCreators, LevelTwoHasFourNamesOneTrueTheOthersWrongAtTheFirstSmallKana) {
    auto& two = MakeCreator<SetupDataCreator2>(node);
    std::set<int> positions;
    for (int draw = 0; draw < kDraws; ++draw) {
        const SetupData2 b = two.Create(Question());
        const std::string& name = b.m_commonSpriteMaster->GetName(b.m_isKatakana);
        ASSERT_EQ(b.m_choiceNames.size(), 4u);
        EXPECT_LT(Characters(name).size(), 6u) << name;
        EXPECT_EQ(b.m_correctName, name);
        EXPECT_EQ(b.m_choiceNames[static_cast<size_t>(b.m_correctIndex)], name);
        // The true name must appear once, or a tap on its twin would count as wrong.
        EXPECT_EQ(std::count(b.m_choiceNames.begin(), b.m_choiceNames.end(), name), 1);
        EXPECT_TRUE(asked.count(Characters(name)[static_cast<size_t>(b.m_hideIndex)]));
        for (const std::string& choice : b.m_choiceNames)
            if (choice != name) {
                // For らっこ with hide index 1 this accepts らつこ or らしこ, and refuses a choice that
                // also changes ら or こ.
                EXPECT_TRUE(DifferOnlyAt(choice, name, b.m_hideIndex)) << choice << " for " << name;
            }
        positions.insert(b.m_correctIndex);
    }
    EXPECT_GT(positions.size(), 1u) << "the true name's place is shuffled";
}

TEST_F(CharacterSmallCreators, LevelThreeNamesOnePictureRightAndTheOtherWithEverySmallKanaReplaced) {
    auto& three = MakeCreator<SetupDataCreator3>(node);
    for (int draw = 0; draw < kDraws; ++draw) {
        const SetupData3 c = three.Create(Question());
        ASSERT_EQ(c.m_choiceCommonSpriteMasters.size(), 2u);
        // The groups are compared and not the pointers, so two pictures of one group do not pass
        // as a pair.
        EXPECT_NE(c.m_choiceCommonSpriteMasters[0]->CommonSpriteGroupId(), c.m_choiceCommonSpriteMasters[1]->CommonSpriteGroupId());
        EXPECT_EQ(c.m_correctCommonSpriteMaster, c.m_choiceCommonSpriteMasters[static_cast<size_t>(c.m_correctIndex)]);
        for (size_t i = 0; i < 2; ++i) {
            const std::string& name = c.m_choiceCommonSpriteMasters[i]->GetName(c.m_isKatakana);
            const std::string kana = Characters(name).at(static_cast<size_t>(c.m_hideIndexes[i]));
            EXPECT_TRUE(asked.count(kana)) << name;
            // A name may hold the kana more than once, and the index then has to be that of the
            // first.
            EXPECT_EQ(c.m_hideIndexes[i], FirstIndexOf(name, kana));
            if (static_cast<int>(i) == c.m_correctIndex) {
                EXPECT_EQ(c.m_pairNames[i], name);
            } else {
                // The search is for the kana anywhere, not only at the hide index: one left
                // standing would still show the small kana in the wrong name. The next check makes
                // sure each was replaced by one character and none was dropped.
                EXPECT_EQ(c.m_pairNames[i].find(kana), std::string::npos) << c.m_pairNames[i] << ": every " << kana << " replaced";
                EXPECT_EQ(Characters(c.m_pairNames[i]).size(), Characters(name).size());
            }
        }
    }
}

TEST_F(CharacterSmallCreators, LevelFourOffersTheSmallKanaAndOneWrongKana) {
    fixture.Write("t_pattern", nlohmann::json::array({Pattern(1, "っ", "つしく"), Pattern(2, "ゃ", "やゆよ"), Pattern(3, "ッ", "ツシク")}));
    auto& four = MakeCreator<SetupDataCreator4>(node);
    std::set<std::string> firstChoices;
    for (int draw = 0; draw < kDraws; ++draw) {
        const SetupData4 d = four.Create(Question());
        ASSERT_EQ(d.m_choiceCharacters.size(), 2u);
        EXPECT_EQ(d.m_choiceCharacters[static_cast<size_t>(d.m_correctIndex)], d.m_correctCharacter);
        EXPECT_TRUE(asked.count(d.m_correctCharacter));
        // With two choices, 1 minus the correct index is the other one: 0 gives 1 and 1 gives 0.
        const std::string& wrong = d.m_choiceCharacters[static_cast<size_t>(1 - d.m_correctIndex)];
        EXPECT_NE(wrong, d.m_correctCharacter);
        EXPECT_EQ(d.m_commonSpriteMaster->GetNameCharacters(d.m_isKatakana).at(static_cast<size_t>(d.m_hideIndex)), d.m_correctCharacter);
        // The kana change from draw to draw, so only whether the small one came first is kept. Two
        // entries at the end mean that both orders occurred.
        firstChoices.insert(d.m_choiceCharacters[0] == d.m_correctCharacter ? "small" : "wrong");
    }
    EXPECT_EQ(firstChoices.size(), 2u) << "the two kana come in either order";
}

TEST_F(CharacterSmallCreators, LevelFiveHidesTheSmallKanaInOnePictureAndAWrongKanaInTheOther) {
    // Narrows the level to patterns 1 and 3, the っ of each script. This replaces the level row the
    // fixture's constructor wrote.
    fixture.Write("t", Levels({"1", "3"}));
    auto& five = MakeCreator<SetupDataCreator5>(node);
    for (int draw = 0; draw < kDraws; ++draw) {
        const SetupData5 e = five.Create(Question());
        ASSERT_EQ(e.m_hideCharacters.size(), 2u);
        EXPECT_TRUE(asked.count(e.AskedCharacter()));
        // The set holds small kana only, so a hidden character that is in it would make the second
        // picture a right answer too.
        EXPECT_FALSE(asked.count(e.m_hideCharacters[static_cast<size_t>(1 - e.m_correctIndex)])) << "the other hides a wrong kana";
        EXPECT_EQ(e.m_correctCommonSpriteMaster, e.m_choiceCommonSpriteMasters[static_cast<size_t>(e.m_correctIndex)]);
        for (size_t i = 0; i < 2; ++i) {
            const std::string& name = e.m_choiceCommonSpriteMasters[i]->GetName(e.m_isKatakana);
            EXPECT_LT(Characters(name).size(), 6u) << name;
            // Only the first occurrence becomes the circle: らっこ with っ gives ら○こ, and くつ with つ
            // gives く○. The index checked next has to point at that same place.
            EXPECT_EQ(e.m_hideNames[i], Strings::ReplaceFirst(name, e.m_hideCharacters[i], "○"));
            EXPECT_EQ(e.m_hideIndexes[i], FirstIndexOf(name, e.m_hideCharacters[i]));
        }
    }
}

TEST_F(CharacterSmallCreators, AReviewGetsTheStoredQuestionBackWithNothingDrawn) {
    auto& one = MakeCreator<SetupDataCreator1>(node);
    auto& three = MakeCreator<SetupDataCreator3>(node);
    // Both questions are drawn while the tables still exist, as the records below are made from
    // them.
    const SetupData1 a = one.Create(Question());
    const SetupData3 c = three.Create(Question());
    // The tables are gone: a review reads nothing but the stored record.
    std::filesystem::remove_all(fixture.folder.Path() / "Master");
    const auto status = ComprehensionTestWorkPatternStatus("cs", WorkType::MOJI, 1, false);
    // The two are compared through Deconstruct, which gives the stored form of a question, so each
    // field that is stored has to survive the way back.
    EXPECT_EQ(one.Create(Question(ChoiceIndexResultDataCreator::Create(status, false, a, 0))).Deconstruct(), a.Deconstruct());
    EXPECT_EQ(three.Create(Question(ChoiceIndexResultDataCreator::Create(status, true, c, c.m_correctIndex))).Deconstruct(), c.Deconstruct());
    EXPECT_THROW(one.Create(Question(ChoiceIndexResultDataCreator::Create(status, true, c, 0))), std::exception) << "another level's record";
    // The counterpart to the checks above: a fresh draw fails now, which shows that the tables
    // really are out of reach and that the reviews did not read them.
    EXPECT_THROW(one.Create(Question()), std::exception) << "without a review the tables are read";
}

// Looks a picture up by its name in the non-katakana form. Throwing on a miss names the missing
// picture, where a null would only surface later. Callers keep the address inside setup data, so
// it is the table's own entry that is returned.
const CommonSpriteMaster& Picture(const std::string& name) {
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll())
        if (picture->GetName(false) == name) return *picture;
    throw std::runtime_error("no picture " + name);
}

// What a cell shows for a wrong answer: the answered character in red where the child put it.
TEST(CharacterSmallResult, ACellShowsTheNameAsAnswered) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto status = ComprehensionTestWorkPatternStatus("cs", WorkType::MOJI, 1, false);
    const CommonSpriteMaster& rakko = Picture("らっこ");
    const CommonSpriteMaster& kutsu = Picture("くつ");
    // The expected text is built with the app's own red markup, so these cases test which
    // character is marked and not how the tag is written.
    const auto red = [](const std::string& text) { return ColorTagExtensionMethods::MarkAsRed(text); };
    struct Case {
        const char* what;
        ComprehensionTestResultPtr result;
        std::string shown;
    };
    // The last argument of each Create is the answered index. On level 2, index 2 is らしこ and the
    // hide index 1 picks し as the red character. On level 5, index 1 is くつ, whose gap at 1 is
    // filled with the asked っ and not with its own つ, giving く and a red っ.
    const Case cases[] = {
        {"level 1: the tapped character", ChoiceIndexResultDataCreator::Create(status, false, SetupData1(1, Characters("らっこ"), &rakko, false), 2),
         "らっ" + red("こ")},
        {"level 2: the tapped name at the small kana",
         ChoiceIndexResultDataCreator::Create(status, false, SetupData2(0, {"らっこ", "らつこ", "らしこ", "らくこ"}, &rakko, 1, false), 2), "ら" + red("し") + "こ"},
        {"level 4: the wrong kana in the gap", ChoiceIndexResultDataCreator::Create(status, false, SetupData4(&rakko, false, 1, "っ", {"っ", "つ"}), 1),
         "ら" + red("つ") + "こ"},
        {"level 5: the small kana in the other picture's gap",
         ChoiceIndexResultDataCreator::Create(status, false, SetupData5(0, {&rakko, &kutsu}, {"っ", "つ"}, {"ら○こ", "く○"}, {1, 1}, false), 1),
         "く" + red("っ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CharacterSmall::NameText(c.result), c.shown);
    }
}

// Searches all loaded scenes and not just the question's root, since headers, result cells and
// dialogs need not sit under it. The pointers are borrowed from the nodes, so a list should be
// fetched again after the player has moved on.
template <class T>
std::vector<T*> FindAll(WorkPlayerSupport::LevelPlayer& player) {
    std::vector<T*> out;
    for (Platform::Scene* scene : player.Engine().Scenes().AllScenes())
        for (Platform::Node* root : scene->GetRootNodes())
            for (T* found : root->GetComponentsInChildren<T>()) out.push_back(found);
    return out;
}

Platform::Color ColorOf(ChoiceButtonComponent* button) { return button->GetNode()->GetComponent<SetColorComponent>()->GetColor(); }

// Turned red from the colour it had.
bool TurnedRed(ChoiceButtonComponent* button, const Platform::Color& before) {
    const Platform::Color now = ColorOf(button);
    // Both halves are needed: a button that was reddish all along has not turned, and one that
    // changed to another colour is not red.
    return (now.r != before.r || now.g != before.g || now.b != before.b) && now.r > now.g && now.r > now.b;
}

// Level 1 as played: one button per character in one centred row; a wrong tap marks nothing red and is
// reported with its index, a right tap turns the small kana red.
TEST(CharacterSmallLevelOne, TheNamesCharactersAreButtonsAndOnlyARightTapTurnsRed) {
    // Declared before the player, so the window is destroyed after it.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open("character_small_1")) << player.Failure();
    const int questions = player.QuestionCount();
    // Every question tapped here, the first one wrong, and the buttons looked at just after the tap.
    for (int index = 0; index < questions; ++index) {
        const bool isRight = index != 0;
        SCOPED_TRACE(index);
        KanaFillController* controller = nullptr;
        // A question is ready when it is the expected one, its answer is drawn, its root rests at
        // the origin and taps are not blocked. Tapping earlier could reach the previous question
        // or be lost. The predicate also leaves the controller it found in the variable above, for
        // use after the wait.
        ASSERT_TRUE(player.Player().WaitUntil(
            [&] {
                Platform::Node* root = player.QuestionRoot();
                controller = root && player.QuestionIndex() == index ? root->GetComponentInChildren<KanaFillController>(true) : nullptr;
                return controller && controller->CorrectIndex() && root->LocalPosition() == glm::vec3(0.0f) && !TapBlocker::IsBlock();
            },
            200000, "the question"));
        const std::vector<ChoiceButtonComponent*> buttons = controller->GetNode()->GetComponentsInChildren<ChoiceButtonComponent>(false);
        const size_t right = static_cast<size_t>(*controller->CorrectIndex());
        ASSERT_LT(right, buttons.size());
        const std::vector<std::string>& smalls = SmallCharacterUtils::CHARACTERS();
        for (size_t i = 0; i < buttons.size(); ++i) {
            const std::string text = buttons[i]->GetNode()->GetComponentInChildren<Platform::TextMesh>(true)->text();
            // Compared as an equivalence, so it fails both when the right button lacks a small
            // kana and when another button has one.
            EXPECT_EQ(std::find(smalls.begin(), smalls.end(), text) != smalls.end(), i == right) << "only the right button holds the small kana: " << text;
            EXPECT_LT(std::abs(buttons[i]->GetNode()->LocalEulerAngles().y), 90.0f) << "the row leaves mirroring off: no button turned";
        }
        // Positions to the left and right of the parent's origin cancel out, so the sum is zero
        // for an evenly spaced row that is centred. The x order checked in the loop keeps the
        // buttons in the order the correct index counts in.
        float sum = 0.0f;
        for (size_t i = 0; i < buttons.size(); ++i) {
            sum += buttons[i]->GetNode()->LocalPosition().x;
            EXPECT_FLOAT_EQ(buttons[i]->GetNode()->LocalPosition().y, buttons[0]->GetNode()->LocalPosition().y) << "one row";
            if (i > 0) {
                EXPECT_GT(buttons[i]->GetNode()->LocalPosition().x, buttons[i - 1]->GetNode()->LocalPosition().x);
            }
        }
        EXPECT_NEAR(sum, 0.0f, 1e-3f) << "the row is centred";
        // The wrong tap goes to the next button and wraps at the end: with three buttons and the
        // right one at 2, it is 0.
        const size_t tapped = isRight ? right : (right + 1) % buttons.size();
        // The colours are taken before the tap, as TurnedRed judges the change and not the colour
        // alone.
        std::vector<Platform::Color> before;
        for (ChoiceButtonComponent* button : buttons) before.push_back(ColorOf(button));
        Platform::UITestInput::Tap(buttons[tapped]->GetNode());
        player.Player().Step(30);
        // After a wrong tap this expects false for all buttons, the right one included. After a
        // right tap it expects true for the tapped one only.
        for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(TurnedRed(buttons[i], before[i]), isRight && i == tapped) << i;
        // The last question has no successor to wait for. Finish takes over from there.
        if (index + 1 < questions) {
            ASSERT_TRUE(player.Player().WaitUntil([&] { return player.QuestionIndex() == index + 1; }, 200000, "the next question"));
        }
    }
    ASSERT_EQ(player.Finish().failure, "");
    const std::vector<CharacterFillResultCellCore*> cells = FindAll<CharacterFillResultCellCore>(player);
    // One cell a question, in an order where the first belongs to the question answered wrong
    // above.
    ASSERT_EQ(static_cast<int>(cells.size()), questions);
    // The wrong first answer: its cell opens the dialog with the small kana, not the tapped one, in red.
    Platform::Node* wrongCell = cells[0]->GetNode();
    wrongCell->Find("Button")->GetComponent<ButtonEvent>()->Click();
    ASSERT_TRUE(player.Player().WaitUntil([&] { return !FindAll<CharacterFillResultDialog1>(player).empty(); }, 200000, "the dialog"));
    // Gives the dialog time to settle before its text is read and its picture is taken.
    player.Player().Step(60);
    CharacterFillResultDialog1* dialog = FindAll<CharacterFillResultDialog1>(player).front();
    ASSERT_EQ(dialog->NameTexts().size(), 1u);
    const std::string name = dialog->NameTexts()[0]->text();
    bool marksSmall = false;
    // The kana has to stand right before the closing colour tag, so it is the marked character and
    // not just one that occurs in the name.
    for (const std::string& small : SmallCharacterUtils::CHARACTERS()) marksSmall = marksSmall || name.find(small + "</color>") != std::string::npos;
    EXPECT_TRUE(marksSmall) << name;
    const std::string cellName = wrongCell->Find("Name")->GetComponent<Platform::Text>()->text();
    EXPECT_NE(cellName, name) << "the cell marks the tapped character, the dialog the small kana";
    // Saves the dialog as a picture to look at. Nothing is compared with it.
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "character_small_1_small_kana_dialog.png").string());
}

// Level 5's title names the small kana and speaks it between its two fixed voices.
TEST(CharacterSmallLevelFive, TheTitleNamesTheSmallKana) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open("character_small_5")) << player.Failure();
    ASSERT_TRUE(player.Player().WaitUntil([&] { return player.IsQuestionReady(0); }, 200000, "the question"));
    auto* controller = player.QuestionRoot()->GetComponentInChildren<KanaFillController>(true);
    ASSERT_NE(controller, nullptr);
    std::string title;
    for (WorkHeaderTitleText* header : FindAll<WorkHeaderTitleText>(player))
        if (header->TitleText()) title = header->TitleText()->text();
    // The asked kana is the first character after 「, its markup taken off (the header adds a reading to katakana).
    const size_t open = title.find("「");
    ASSERT_NE(open, std::string::npos) << title;
    std::string plain;
    // Starts after the whole bytes of 「 and copies what is outside the tags. At a tag, i jumps to
    // its > and the loop's own step moves past it. The npos test must come before that step, which
    // would wrap i to 0 and read the title from the start. Going byte by byte does not split a
    // kana, since < never occurs inside a multi-byte character.
    for (size_t i = open + std::string("「").size(); i < title.size(); ++i) {
        if (title[i] == '<') i = title.find('>', i);
        else plain += title[i];
        if (i == std::string::npos) break;
    }
    const std::string asked = Characters(plain).at(0);
    const auto& smalls = SmallCharacterUtils::CHARACTERS();
    ASSERT_NE(std::find(smalls.begin(), smalls.end(), asked), smalls.end()) << title;
    // Spoken as the level row gives it, the kana's own voice for its "{word}".
    std::vector<std::string> heard;
    for (WorkHeaderTitleText* header : FindAll<WorkHeaderTitleText>(player))
        if (header->TitleText()) heard = header->VoiceFileNames();
    // A copy, so that filling in the kana's voice leaves the shipped title as it is.
    std::vector<std::string> expected = ComprehensionTestSupport::ShippedLevelTitle("character_small_5").voices;
    ASSERT_EQ(expected.size(), 3u);
    EXPECT_EQ(expected[1], "{word}");
    // The dereference relies on asked being a small kana, asserted above, and each of those has a
    // voice by the first content test.
    expected[1] = *VoiceUtils::GetVoiceFileName(asked);
    EXPECT_EQ(heard, expected) << "the kana between the two fixed voices";
    // The picture at the correct index is the one whose ○ the asked kana fills.
    std::vector<Platform::Node*> choices;
    for (ChoiceButtonComponent* button : player.QuestionRoot()->GetComponentsInChildren<ChoiceButtonComponent>(false)) choices.push_back(button->GetNode());
    ASSERT_EQ(choices.size(), 2u);
    ASSERT_TRUE(controller->CorrectIndex().has_value()) << "the question is drawn";
    const std::string caption = choices[static_cast<size_t>(*controller->CorrectIndex())]->GetComponentInChildren<Platform::TextMesh>()->text();
    bool named = false;
    // The question may be in either script, so both names of each picture are tried. A caption ら○こ
    // with っ becomes らっこ, which has to be the name of a real picture. For the wrong choice the
    // filled name would normally match none.
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll())
        named = named || picture->GetName(false) == Strings::ReplaceFirst(caption, "○", asked) || picture->GetName(true) == Strings::ReplaceFirst(caption, "○", asked);
    EXPECT_TRUE(named) << caption << " with " << asked;
}

}  // namespace
}  // namespace MyProject::CharacterSmall
