/*
 * Checks the long-vowel levels from their data up to the played screen. The shipped files are
 * checked first, then small tables written to a temporary folder go through the load check and the
 * four creators, with faults put in on purpose or with many random draws. Further tests follow the
 * memory of drawn pictures within a level and over a run, and the last ones play whole levels in a
 * headless window and read the result scene. The creators find their tables by path, so a fixture
 * has to write both tables before anything is created from them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestResultScene/ComprehensionTestResultScene.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "ComprehensionTest/Common/ResultDialog/CharacterFillResultDialog1.h"
#include "ComprehensionTest/Common/ResultCell/CharacterFillResultCellCores.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterLongVowel/Scripts/SetupDataCreator/CharacterLongVowelSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Support/TempFolder.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/ComprehensionTest/Support/ChoiceLevelTesting.h"
#include "Tests/Support/WorkPlayer/LevelPlayer.h"
#include "Tests/Work/PlayableLevels.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject::CharacterLongVowel {
namespace {

// Reads a shipped JSON file below the shipped root, with comments in it allowed. A file that can't
// be opened gives an empty string, which the parser refuses with an exception, so a wrong path
// fails the test instead of passing as empty data.
nlohmann::json ReadShipped(const std::string& path) {
    std::ifstream in(std::filesystem::path(MasterTest::ShippedRoot()) / path, std::ios::binary);
    return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, true, true);
}

// The family's shipped levels, read from the file: the app's catalogue table stays as later tests set it up.
std::vector<ComprehensionTestMaster> ShippedLevels() {
    // Parsed into a list of its own on every call, so a caller may filter or keep it without
    // touching what other tests see.
    std::ifstream in(std::filesystem::path(MasterTest::ShippedRoot()) / "Master/comprehension_test.json", std::ios::binary);
    std::vector<ComprehensionTestMaster> levels =
        ComprehensionTestMaster::ParseTable(std::string(std::istreambuf_iterator<char>(in), {}), "comprehension_test");
    // The family is told by the start of the template name, not by the level id. A new level joins
    // these checks as soon as its template name starts this way.
    std::erase_if(levels, [](const ComprehensionTestMaster& level) { return !level.TemplateName().starts_with("CharacterLongVowelController"); });
    return levels;
}

// The voice table is keyed by file name without its ending. The cut is at the last dot, so
// "a.b.wav" becomes "a.b", and a name without a dot comes back whole because rfind then gives
// npos.
std::string VoiceKey(const std::string& file) { return file.substr(0, file.rfind('.')); }

// Every shipped level of the family and every row it draws from pass the load checks, and every voice a
// question or its title plays has a row in the voice table.
TEST(CharacterLongVowelContent, EveryLevelAndRowLoadsAndEveryVoiceIsSpoken) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const nlohmann::json voices = ReadShipped("Voice/voice_table.json").at("voices");
    std::set<std::string> questionTables, patternTables;
    int levels = 0, writtenLevels = 0;
    for (const ComprehensionTestMaster& level : ShippedLevels()) {
        SCOPED_TRACE(level.ComprehensionTestId());
        ++levels;
        const nlohmann::json question = ReadShipped(level.TemplatePath() + ".template.json");
        // The components are gone through twice because their order in the template isn't fixed
        // here: the creator may stand before the controller that marks the level as written, and
        // the handwriting check has to know that when it reaches the creator.
        bool isWritten = false;
        for (const nlohmann::json& component : question.at("components")) isWritten |= component.at("type") == "CharacterFillControllerCore5";
        for (const nlohmann::json& component : question.at("components")) {
            const std::string type = component.at("type").get<std::string>();
            if (type.starts_with("CharacterLongVowelSetupDataCreator")) {
                const Tables tables = LoadTables(component.at("m_masterTable").get<std::string>(), component.at("m_patternMasterTable").get<std::string>());
                EXPECT_NO_THROW(CheckLevel(tables, level));
                if (isWritten) {
                    // Counted per creator found in a written level, so the total of 1 expected at
                    // the end also says that this level's template holds a single creator.
                    ++writtenLevels;
                    EXPECT_NO_THROW(CheckHandwriting(tables));
                }
                // Sets keep a name once however many levels use it. The sizes of 1 expected after
                // the loop therefore say that the whole family draws from one question table and
                // one pattern table.
                questionTables.insert(tables.questionTable);
                patternTables.insert(tables.patternTable);
                for (const PatternRow& row : *tables.patterns) {
                    const CommonSpriteMaster& picture = PictureOf(row);
                    EXPECT_TRUE(voices.contains(VoiceKey(picture.VoiceFileName()))) << row.CommonSpriteName();
                    for (const std::string& kana : row.Characters()) {
                        const auto voice = VoiceUtils::GetVoiceFileName(kana);
                        // The first half has to come first: a kana without a voice file gives an
                        // empty result, and the && then stops before it is dereferenced.
                        EXPECT_TRUE(voice && voices.contains(VoiceKey(*voice))) << kana;
                    }
                }
            }
        }
        // A title the level row gives: every voice of it but the asked kana's has a row.
        const WorkRow* row = WorkRows::Shipped(WorkRows::Set::Levels).Find(level.ComprehensionTestId());
        // An assert and not an expect, because the row is dereferenced right below; a missing row
        // ends the test here.
        ASSERT_NE(row, nullptr) << "every level is a row";
        if (row->HasTitle())
            for (const std::string& voice : row->Title().voices)
                if (voice != "{word}") {
                    EXPECT_TRUE(voices.contains(VoiceKey(voice))) << voice;
                }
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(MasterTest::ShippedRoot()) / (level.ResultCellTemplatePath() + ".template.json")));
    }
    // The number of levels may grow beyond five without a change here, but a second written level
    // would need the next line changed too.
    EXPECT_GE(levels, 5);
    EXPECT_EQ(writtenLevels, 1);
    EXPECT_EQ(questionTables.size(), 1u);
    EXPECT_EQ(patternTables.size(), 1u);
    bool folder = false;
    const nlohmann::json folders = ReadShipped("Master/comprehension_test_folder.json");
    // The folder row lists its levels under "f", and its length has to match the levels counted
    // above, so a level added to the master without the folder, or the other way round, fails. The
    // flag is needed because a folder row that is missing altogether would otherwise skip both
    // checks unseen.
    for (const nlohmann::json& row : folders.at("m_all")) {
        if (row.at("a").get<std::string>() != "character_long_vowel") continue;
        folder = true;
        EXPECT_TRUE(voices.contains(VoiceKey(row.at("a4").get<std::string>())));
        EXPECT_EQ(row.at("f").size(), static_cast<size_t>(levels));
    }
    EXPECT_TRUE(folder);
}

// Small tables the checks and the creators are tried on: pictures of the shipped picture table.
struct Fixture {
    // The members are built in the order they are declared, so the engine exists and the shipped
    // root is set before the temporary folder is made and added as a search root. They go in the
    // reverse order, the folder first and the engine last.
    Fixture() {
        Platform::Resources::AddSearchRoot(folder.Path().string());
        std::filesystem::create_directories(folder.Path() / "Master");
    }
    // Wraps the rows as a table file, {"m_all": [...]}. The stream is a temporary, closed at the
    // end of the statement, so the file is complete when the call returns and can be loaded at
    // once. Writing a name again replaces the earlier file, which CharacterLongVowelDraws relies
    // on.
    void Write(const std::string& name, const nlohmann::json& rows) const {
        std::ofstream(folder.Path() / "Master" / (name + ".json")) << nlohmann::json{{"m_all", rows}}.dump();
    }
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    TestSupport::TempFolder folder{"myproject-long-vowel"};
};

// One pattern row under the short keys of the table file. The index counts characters from 0,
// small kana included: in ぎゅうにゅう the characters are ぎ0 ゅ1 う2 に3 ゅ4 う5, so its second う is at 5.
nlohmann::json Row(const char* id, bool longVowel, bool katakana, int index, const char* right, const char* wrong, const char* name) {
    return {{"a", id}, {"b", longVowel}, {"c", katakana}, {"d", index}, {"e", right}, {"f", wrong}, {"g", name}};
}

// Both sets of both scripts, partnered; ぎゅうにゅう asks its second う, うでどけい starts with its
// asked kana, めざましどけい is too long for level 1.
nlohmann::json Patterns() {
    // The order is part of the tests: the fault cases change rows by position, and the messages
    // count from 1, so p[2] is "row 3". Two rows are partners when the wrong kana of one is the
    // right kana of the other in the same script, as ぞう (う, not お) and こおろぎ (お, not う). Add new
    // rows at the end, and mind that the "one plain row" case takes out position 11, ライオン.
    return nlohmann::json::array({
        Row("4", true, false, 1, "う", "お", "ぞう"), Row("49", true, false, 1, "お", "う", "こおろぎ"),
        Row("80", true, false, 5, "う", "お", "ぎゅうにゅう"), Row("174", true, false, 6, "い", "え", "めざましどけい"),
        Row("69", true, false, 2, "え", "い", "いせえび"), Row("217", true, false, 0, "う", "お", "うでどけい"),
        Row("29", false, false, 2, "う", "お", "しまうま"), Row("6", false, false, 2, "お", "う", "らいおん"),
        Row("4", true, true, 1, "ウ", "オ", "ゾウ"), Row("49", true, true, 1, "オ", "ウ", "コオロギ"),
        Row("29", false, true, 2, "ウ", "オ", "シマウマ"), Row("6", false, true, 2, "オ", "ウ", "ライオン"),
    });
}

// Level "lv" has two questions, the first in hiragana and the second in katakana. Question() asks
// for them by the same level id and number.
nlohmann::json Questions() {
    return nlohmann::json::array({{{"a", "lv"}, {"b", 1}, {"c", false}}, {{"a", "lv"}, {"b", 2}, {"c", true}}});
}

// Each case starts from tables that pass, changes them, and compares the whole message, so the
// table path, the row number and the wording are all held fast. The first case changes nothing; it
// shows that the faults below come from the change and not from the fixture itself.
TEST(CharacterLongVowelRows, TheLoadCheckNamesTheTableTheRowAndTheFault) {
    struct Case {
        const char* what;
        void (*change)(nlohmann::json& patterns, nlohmann::json& questions);
        const char* message;  // empty: the rows pass
    };
    const Case cases[] = {
        {"the fixture", [](nlohmann::json&, nlohmann::json&) {}, ""},
        {"no picture", [](nlohmann::json& p, nlohmann::json&) { p[0]["a"] = "no_such_picture"; }, "Master/t_pattern: row 1: no picture no_such_picture"},
        {"the kana elsewhere", [](nlohmann::json& p, nlohmann::json&) { p[2]["d"] = 1; }, "Master/t_pattern: row 3: ぎゅうにゅう has no う at 1"},
        {"another spelling", [](nlohmann::json& p, nlohmann::json&) { p[0]["g"] = "ぞー"; }, "Master/t_pattern: row 1: the picture is named ぞう, not ぞー"},
        {"the same kana twice", [](nlohmann::json& p, nlohmann::json&) { p[1]["f"] = "お"; }, "Master/t_pattern: row 2: the wrong kana お is the right one"},
        {"a mark without a voice", [](nlohmann::json& p, nlohmann::json&) { p[0]["f"] = "ー"; }, "Master/t_pattern: row 1: ー is no kana with a voice"},
        {"two kana", [](nlohmann::json& p, nlohmann::json&) { p[0]["f"] = "おお"; }, "Master/t_pattern: row 1: the right and the wrong kana are one character each"},
        {"no partner", [](nlohmann::json& p, nlohmann::json&) { p[3]["f"] = "あ"; }, "Master/t_pattern: row 4: めざましどけい has no partner: no row of its script asks あ"},
        // The first-character row is never drawn, so it is no partner: without こおろぎ and らいおん, ぞう has none.
        {"only an undrawn partner",
         [](nlohmann::json& p, nlohmann::json&) {
             // The changed rows still fit their pictures, めざましどけい having い at 6 and らいおん having い
             // at 1. The picture, name and place checks therefore have nothing to report, and the
             // partner check is the one that speaks.
             p[1]["e"] = "い", p[1]["f"] = "う", p[1]["a"] = "174", p[1]["g"] = "めざましどけい", p[1]["d"] = 6;
             p[7]["e"] = "い", p[7]["f"] = "う", p[7]["d"] = 1;
             p[5]["e"] = "う", p[5]["f"] = "お";
         },
         "Master/t_pattern: row 1: ぞう has no partner: no row of its script asks お"},
        {"one plain row", [](nlohmann::json& p, nlohmann::json&) { p.erase(p.begin() + 11); },
         "Master/t_pattern: katakana plain rows: 1 to draw, 1 of fewer than 7 characters (two and one needed)"},
        {"a question twice", [](nlohmann::json&, nlohmann::json& q) { q[1]["b"] = 1; }, "Master/t: row 2: lv question 1 twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new fixture for every case, so the files and the engine of one case are gone before
        // the next one loads tables of the same names.
        Fixture fixture;
        nlohmann::json patterns = Patterns(), questions = Questions();
        c.change(patterns, questions);
        fixture.Write("t", questions);
        fixture.Write("t_pattern", patterns);
        if (!*c.message) {
            EXPECT_NO_THROW(LoadTables("Master/t", "Master/t_pattern"));
            continue;
        }
        // Only a MasterDataException counts as the expected refusal. Any other exception leaves
        // the try block and fails the test, and a load that goes through reaches the failure line.
        try {
            LoadTables("Master/t", "Master/t_pattern");
            ADD_FAILURE() << "accepted";
        } catch (const MasterDataException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// The fixture's questions belong to level "lv", so a shipped level finds none of its own there and
// the check has to throw. The list is asserted to be filled first because front() on an empty
// vector is undefined.
TEST(CharacterLongVowelRows, ALevelNeedsARowForEachOfItsQuestions) {
    Fixture fixture;
    fixture.Write("t", Questions());
    fixture.Write("t_pattern", Patterns());
    const Tables tables = LoadTables("Master/t", "Master/t_pattern");
    const std::vector<ComprehensionTestMaster> shipped = ShippedLevels();
    ASSERT_FALSE(shipped.empty());
    EXPECT_THROW(CheckLevel(tables, shipped.front()), MasterDataException) << "the fixture has no row of a shipped level";
}

template <class Creator>
Creator& MakeCreator(Platform::Node* node) {
    // The node owns the creator, so the reference holds until the node is destroyed. The two table
    // paths have to be set before the first Create, which loads the tables from them.
    auto* creator = node->AddComponent<Creator>();
    creator->m_masterTable = "Master/t";
    creator->m_patternMasterTable = "Master/t_pattern";
    return *creator;
}

// Asks for question number `task` of level "lv". Without a review the creator draws a new
// question; with one it gives back the question stored in that record.
ComprehensionTestWorkPatternSetupData Question(int task, ComprehensionTestResultPtr review = nullptr) {
    return ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus("lv", WorkType::MOJI, task, false), nullptr, std::move(review));
}

struct CharacterLongVowelCreators : ::testing::Test {
    CharacterLongVowelCreators() {
        fixture.Write("t", Questions());
        fixture.Write("t_pattern", Patterns());
        node = Platform::Node::Create("Creators");
    }
    // The node is destroyed in the destructor's body, before the members go, so the fixture's
    // engine is still alive while its components are taken down.
    ~CharacterLongVowelCreators() override { Platform::DestroyImmediate(node); }
    Fixture fixture;
    Platform::Node* node = nullptr;
    // The draws are random, so each property is tried over many of them. Two tests also need a
    // certain picture to turn up at least once, and a much smaller number would make those fail
    // now and then.
    static constexpr int kDraws = 60;
};

TEST_F(CharacterLongVowelCreators, TheScriptIsTheQuestionRowsAndNoRowStartingWithItsKanaIsDrawn) {
    auto& one = MakeCreator<SetupDataCreator1>(node);
    auto& two = MakeCreator<SetupDataCreator2>(node);
    auto& three = MakeCreator<SetupDataCreator3>(node);
    auto& four = MakeCreator<SetupDataCreator4>(node);
    for (int draw = 0; draw < kDraws; ++draw) {
        for (const int task : {1, 2}) {
            // Follows Questions(), where question 2 is the katakana one. It has to be changed
            // together with that table.
            const bool katakana = task == 2;
            const SetupData1 a = one.Create(Question(task));
            EXPECT_EQ(a.m_isKatakana, katakana);
            EXPECT_EQ(a.m_correctName, a.m_commonSpriteMaster->GetName(katakana));
            const SetupData2 b = two.Create(Question(task));
            EXPECT_EQ(b.m_isKatakana, katakana);
            const SetupData3 c = three.Create(Question(task));
            EXPECT_EQ(c.m_isKatakana, katakana);
            const SetupData4 d = four.Create(Question(task));
            EXPECT_EQ(d.m_isKatakana, katakana);
            // うでどけい stands only among the hiragana rows, so this can bite on question 1 alone.
            // Level 2 and level 4 show two pictures each, and both are looked at, not just the
            // right one.
            for (const CommonSpriteMaster* picture : {a.m_commonSpriteMaster, b.m_choiceCommonSpriteMasters[0], b.m_choiceCommonSpriteMasters[1],
                                                      c.m_commonSpriteMaster, d.m_choiceCommonSpriteMasters[0], d.m_choiceCommonSpriteMasters[1]})
                EXPECT_NE(picture->CommonSpriteId(), "217") << "うでどけい starts with its asked kana";
        }
    }
}

TEST_F(CharacterLongVowelCreators, LevelOneKeepsToShortNamesAndReplacesTheFirstKanaLevelTwoEveryOne) {
    auto& one = MakeCreator<SetupDataCreator1>(node);
    auto& two = MakeCreator<SetupDataCreator2>(node);
    std::set<std::string> levelTwoPictures;
    for (int draw = 0; draw < kDraws; ++draw) {
        const SetupData1 a = one.Create(Question(1));
        // めざましどけい has seven characters and is thereby kept out, while ぎゅうにゅう with six may still
        // come. Without the limit the last check of this test would tell nothing about the
        // difference between the levels.
        EXPECT_LT(NameLength(a.m_correctName), 7);
        ASSERT_EQ(a.m_choiceNames.size(), 2u);
        // With two choices at 0 and 1, 1 - m_correctIndex is the other one.
        const std::string& wrong = a.m_choiceNames[static_cast<size_t>(1 - a.m_correctIndex)];
        EXPECT_EQ(a.m_choiceNames[static_cast<size_t>(a.m_correctIndex)], a.m_correctName);
        if (a.m_correctName == "ぎゅうにゅう") {
            // The row asks the う at 5, yet level 1 changes the first う, at 2: ぎゅうにゅう becomes
            // ぎゅおにゅう. Level 2 changes both and gets ぎゅおにゅお.
            EXPECT_EQ(wrong, "ぎゅおにゅう");
        }
        // The hidden place has to be where its kana first stands in the name. For ぎゅうにゅう that is
        // 2; a hidden place of 5 would give う, whose first place is 2, and the two would differ.
        EXPECT_EQ(a.m_hideIndex, FirstIndexOf(a.m_correctName, Sorvel::StringExtensionMethods::SplitByOneCharacter(a.m_correctName)[a.m_hideIndex]));

        const SetupData2 b = two.Create(Question(1));
        ASSERT_EQ(b.m_pairNames.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            const std::string& name = b.m_choiceCommonSpriteMasters[i]->GetName(false);
            levelTwoPictures.insert(name);
            if (static_cast<int>(i) == b.m_correctIndex) {
                EXPECT_EQ(b.m_pairNames[i], name);
            } else {
                // The other picture's caption has to be misspelt. If it were equal to the name,
                // both captions would be right and the question would have two answers.
                EXPECT_NE(b.m_pairNames[i], name);
                if (name == "ぎゅうにゅう") {
                    EXPECT_EQ(b.m_pairNames[i], "ぎゅおにゅお");
                }
            }
        }
        EXPECT_NE(b.m_choiceCommonSpriteMasters[0], b.m_choiceCommonSpriteMasters[1]);
    }
    // Looked at after all draws, since a single one need not bring this picture.
    EXPECT_TRUE(levelTwoPictures.count("めざましどけい")) << "level 2 has no length limit";
}

TEST_F(CharacterLongVowelCreators, LevelThreeHidesTheRowsPlaceAndLevelFourPairsConfusableKana) {
    auto& three = MakeCreator<SetupDataCreator3>(node);
    auto& four = MakeCreator<SetupDataCreator4>(node);
    bool sawSecondU = false;
    for (int draw = 0; draw < kDraws; ++draw) {
        const SetupData3 c = three.Create(Question(1));
        ASSERT_EQ(c.m_choiceCharacters.size(), 2u);
        EXPECT_EQ(c.m_choiceCharacters[static_cast<size_t>(c.m_correctIndex)], c.m_correctCharacter);
        // This alone doesn't settle which う is hidden, as ぎゅうにゅう has one at 2 and one at 5 and
        // both would pass. The check on the index below does.
        EXPECT_EQ(c.m_commonSpriteMaster->GetNameCharacters(false)[static_cast<size_t>(c.m_hideIndex)], c.m_correctCharacter);
        if (c.m_commonSpriteMaster->GetName(false) == "ぎゅうにゅう") {
            EXPECT_EQ(c.m_hideIndex, 5) << "the row's place, not the name's first う";
            sawSecondU = true;
        }

        const SetupData4 d = four.Create(Question(2));
        ASSERT_EQ(d.m_hideCharacters.size(), 2u);
        // Two different kana are needed so that the asked one fits a single caption. ゾウ is shown
        // as ゾ○ and コオロギ as コ○ロギ; asking ウ makes only the first into its picture's name.
        EXPECT_NE(d.m_hideCharacters[0], d.m_hideCharacters[1]);
        EXPECT_EQ(d.m_correctCommonSpriteMaster, d.m_choiceCommonSpriteMasters[static_cast<size_t>(d.m_correctIndex)]);
        for (size_t i = 0; i < 2; ++i) {
            const std::string& name = d.m_choiceCommonSpriteMasters[i]->GetName(true);
            EXPECT_EQ(d.m_hideNames[i], Sorvel::StringExtensionMethods::ReplaceFirst(name, d.m_hideCharacters[i], "○"));
            EXPECT_EQ(d.m_hideIndexes[i], FirstIndexOf(name, d.m_hideCharacters[i]));
        }
    }
    // Without this the check on place 5 could be skipped in every draw and the test would still
    // pass.
    EXPECT_TRUE(sawSecondU);
}

TEST_F(CharacterLongVowelCreators, AReviewGetsTheStoredQuestionBackWithNothingDrawn) {
    auto& one = MakeCreator<SetupDataCreator1>(node);
    auto& four = MakeCreator<SetupDataCreator4>(node);
    const SetupData1 a = one.Create(Question(1));
    const SetupData4 d = four.Create(Question(2));
    // The tables are gone: a review reads nothing but the stored record.
    std::filesystem::remove_all(fixture.folder.Path() / "Master");
    const auto status = ComprehensionTestWorkPatternStatus("lv", WorkType::MOJI, 1, false);
    // Level 1 is stored with a wrong answer and level 4 with the right one. Both have to give back
    // the same question, as the answer chosen is kept beside the setup data and must not change
    // it. Comparing the deconstructed values covers all that they hold, not just the picture.
    EXPECT_EQ(one.Create(Question(1, ChoiceIndexResultDataCreator::Create(status, false, a, 1 - a.m_correctIndex))).Deconstruct(), a.Deconstruct());
    EXPECT_EQ(four.Create(Question(2, ChoiceIndexResultDataCreator::Create(status, true, d, d.m_correctIndex))).Deconstruct(), d.Deconstruct());
    EXPECT_THROW(one.Create(Question(1, ChoiceIndexResultDataCreator::Create(status, true, d, 0))), std::exception) << "another level's record";
    // Shows that the tables really are out of reach, so the two reviews above can't have been
    // answered by reading them again.
    EXPECT_THROW(one.Create(Question(1)), std::exception) << "without a review the tables are read";
}

// The shipped pictures (every set holds more than a level asks of it) under a level of six questions, the
// even ones in katakana, as the shipped levels ask them.
struct CharacterLongVowelDraws : CharacterLongVowelCreators {
    // The base constructor has already written the small tables. These replace them under the same
    // names, so the creators need no other paths.
    CharacterLongVowelDraws() {
        nlohmann::json questions = nlohmann::json::array();
        for (int task = 1; task <= kQuestions; ++task) questions.push_back({{"a", "lv"}, {"b", task}, {"c", task % 2 == 0}});
        fixture.Write("t", questions);
        fixture.Write("t_pattern", ReadShipped("Master/comprehension_test_character_long_vowel_1_pattern.json").at("m_all"));
    }
    static constexpr int kQuestions = 6;
    // The pictures a question of each drawer shows.
    std::vector<std::pair<const char*, std::function<std::vector<std::string>(int task)>>> Drawers() {
        // The functions returned hold references to creators on the fixture's node and must not be
        // used after the test. Every call adds three more creators, so a test takes the list once
        // and goes through it.
        auto& one = MakeCreator<SetupDataCreator1>(node);
        auto& two = MakeCreator<SetupDataCreator2>(node);
        auto& three = MakeCreator<SetupDataCreator3>(node);
        return {{"names", [&one](int task) { return std::vector<std::string>{one.Create(Question(task)).m_commonSpriteMaster->CommonSpriteId()}; }},
                {"captions",
                 [&two](int task) {
                     const SetupData2 b = two.Create(Question(task));
                     return std::vector<std::string>{b.m_choiceCommonSpriteMasters[0]->CommonSpriteId(), b.m_choiceCommonSpriteMasters[1]->CommonSpriteId()};
                 }},
                {"the kana of the circle", [&three](int task) { return std::vector<std::string>{three.Create(Question(task)).m_commonSpriteMaster->CommonSpriteId()}; }}};
    }
};

// A run goes on from level to level: a level that starts with a set nearly drawn through turns it over
// in the middle, and must still not bring back a picture it showed.
TEST_F(CharacterLongVowelDraws, ALevelShowsNoPictureTwiceWhenTheRunTurnsASetOverInIt) {
    for (const auto& [what, draw] : Drawers()) {
        SCOPED_TRACE(what);
        for (int level = 0; level < 40; ++level) {
            // Marks the start of a level, as the scene does in play. The memory of what a level
            // has shown starts afresh, while the sets go on from where the last level left them.
            Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
            // Made anew for each level, since a picture may come back in a later one. The ids are
            // the same in both scripts, so ぞう in question 1 and ゾウ in question 2 count as the same
            // picture shown twice.
            std::set<std::string> shown;
            for (int task = 1; task <= kQuestions; ++task)
                for (const std::string& picture : draw(task)) EXPECT_TRUE(shown.insert(picture).second) << "level " << level << " question " << task << ": " << picture;
        }
    }
}

// Each question reads the tables again; what else is read between questions (here the same tables, held)
// takes the place the last question's rows had, as a played scene's own reads do, so the rows come to other
// places in memory. The run must still know the pictures it drew. A level of one question each keeps the
// level's own memory out of it; seven questions of a script draw none of its sets through.
TEST_F(CharacterLongVowelDraws, TheRunDrawsNoPictureAgainWhenTheTablesAreReadAgainBetweenQuestions) {
    for (const auto& [what, draw] : Drawers()) {
        // Turned into a string because `what` is a char pointer, and == on two pointers would
        // compare addresses instead of the text.
        if (std::string(what) == "captions") continue;  // two a question: seven of them would draw a set through
        SCOPED_TRACE(what);
        std::vector<Tables> readBetween;
        // Unlike in the test before, this lives through all fourteen questions, so a picture
        // repeated in a later level counts as a failure.
        std::set<std::string> shown;
        for (int k = 0; k < 14; ++k) {
            Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
            // 1 + k % 2 goes 1, 2, 1, 2 and so on, which makes seven hiragana and seven katakana
            // questions.
            for (const std::string& picture : draw(1 + k % 2)) EXPECT_TRUE(shown.insert(picture).second) << "question " << k << ": " << picture;
            // Kept in the vector and not dropped, for the held tables keep their memory taken and
            // the next reading has to put its rows elsewhere. A run that knew its pictures by the
            // address of a row would then draw one again.
            readBetween.push_back(LoadTables("Master/t", "Master/t_pattern"));
        }
    }
}

// A played level's result screen: each cell shows the name as answered, and a tap opens the dialog of the
// question's pictures with their full names, the asked kana in red. The written level (one picture) is
// answered by writing on its sheet.
TEST(CharacterLongVowelResult, ATappedCellOpensTheDialogOfItsPictures) {
    // Declared outside the loop so that it outlives each player, and it is still there when the
    // picture is written at the end.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    for (const auto& [levelId, pictures] : {std::pair{"character_long_vowel_2", 2u}, std::pair{"character_long_vowel_5", 1u}}) {
    SCOPED_TRACE(levelId);
    const PlayableLevel* row = nullptr;
    for (const PlayableLevel& level : PlayableLevels())
        if (level.levelId == levelId) row = &level;
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->finder, nullptr) << row->unanswered;
    WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(row->levelId)) << player.Failure();
    const WorkPlayerSupport::AnswerFinder finder = row->finder();
    // The second question is answered wrong on purpose and the others right, so the result screen
    // has one wrong cell at a known place, cells[1].
    for (int k = 0; k < player.QuestionCount(); ++k) ASSERT_TRUE(player.PlayQuestion(finder, k != 1)) << player.Failure();
    const WorkPlayerSupport::LevelResult result = player.Finish();
    ASSERT_EQ(result.failure, "");
    ASSERT_EQ(static_cast<int>(result.answered.size()), row->questionCount);
    for (size_t k = 0; k < result.answered.size(); ++k)
        EXPECT_EQ(result.answered[k], k == 1 ? ComprehensionTestAnswerResultType::INCORRECT : ComprehensionTestAnswerResultType::CORRECT) << k;
    // The argument serves only to name the type, which is why callers pass a null pointer cast to
    // it; it is never read. The scenes are gone through anew on each call, so the wait below can
    // see a dialog that wasn't there before.
    auto findAll = [&]<class T>(T*) {
        std::vector<T*> out;
        for (Platform::Scene* scene : player.Engine().Scenes().AllScenes())
            for (Platform::Node* root : scene->GetRootNodes())
                for (T* found : root->GetComponentsInChildren<T>()) out.push_back(found);
        return out;
    };
    const std::vector<CharacterFillResultCellCore*> cells = findAll(static_cast<CharacterFillResultCellCore*>(nullptr));
    ASSERT_EQ(static_cast<int>(cells.size()), row->questionCount);
    Platform::Node* wrongCell = cells[1]->GetNode();
    const std::string shown = wrongCell->Find("Name")->GetComponent<Platform::Text>()->text();
    EXPECT_NE(shown.find("<color"), std::string::npos) << "the answered kana is marked: " << shown;
    // No dialog may be open yet, or the wait after the click would be met without the click having
    // done anything.
    EXPECT_TRUE(findAll(static_cast<CharacterFillResultDialog1*>(nullptr)).empty());
    wrongCell->Find("Button")->GetComponent<ButtonEvent>()->Click();
    ASSERT_TRUE(player.Player().WaitUntil([&] { return !findAll(static_cast<CharacterFillResultDialog1*>(nullptr)).empty(); }, 200000, "the dialog"));
    player.Player().Step(60);
    // front() may be taken because the wait has just seen at least one dialog; had it given up,
    // the assert would have ended the test.
    CharacterFillResultDialog1* dialog = findAll(static_cast<CharacterFillResultDialog1*>(nullptr)).front();
    ASSERT_EQ(dialog->NameTexts().size(), pictures) << "the pictures of the question";
    for (Platform::Text* name : dialog->NameTexts()) EXPECT_NE(name->text().find("<color"), std::string::npos) << name->text();
    // The level id is in the file name, so the second level's picture doesn't write over the first
    // one's.
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (std::string(levelId) + "_dialog.png")).string());
    }
}

// Played through the real scenes (each a few times, the draws being random), a level's questions show no
// picture twice: each level's sets hold more pictures than it asks. Level 4 is left out: its partners are
// few (one katakana row asks オ).
TEST(CharacterLongVowelLevels, APlayedLevelShowsNoPictureTwice) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    for (const char* levelId : {"character_long_vowel_1", "character_long_vowel_2", "character_long_vowel_3", "character_long_vowel_5"}) {
        const PlayableLevel* row = ChoiceLevelTesting::PlayableRow(levelId);
        ASSERT_NE(row, nullptr) << levelId;
        ASSERT_NE(row->finder, nullptr) << row->unanswered;
        for (int play = 0; play < 3; ++play) {
            SCOPED_TRACE(std::string(levelId) + " play " + std::to_string(play));
            // The player has to stay alive to the end of this block: the result scene and its
            // records are read below through plain pointers.
            WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
            ASSERT_EQ(player.Play(levelId, row->finder(), {}).failure, "");
            Platform::Node* sceneNode = Platform::UITestInput::Find("ComprehensionTestResultScene");
            const auto* scene = sceneNode ? sceneNode->GetComponent<ComprehensionTestResultScene>() : nullptr;
            ASSERT_NE(scene, nullptr);
            ASSERT_EQ(static_cast<int>(scene->ResultDatas().size()), row->questionCount);
            std::set<std::string> shown;
            for (size_t k = 0; k < scene->ResultDatas().size(); ++k) {
                const IComprehensionTestWorkPatternResultData* result = scene->ResultDatas()[k].get();
                std::vector<const CommonSpriteMaster*> pictures;
                // A record is one of these types and leaves the other casts null. Level 2 gives
                // two pictures and the others one. The written level has no case of its own, so
                // its record has to match one of the three as well; a record that matches none
                // leaves the list empty and is reported by its question number.
                if (const auto* one = dynamic_cast<const ChoiceIndexResultData<SetupData1>*>(result)) pictures = {one->SetupData().m_commonSpriteMaster};
                if (const auto* two = dynamic_cast<const ChoiceIndexResultData<SetupData2>*>(result)) pictures = two->SetupData().m_choiceCommonSpriteMasters;
                if (const auto* three = dynamic_cast<const ChoiceIndexResultData<SetupData3>*>(result)) pictures = {three->SetupData().m_commonSpriteMaster};
                ASSERT_FALSE(pictures.empty()) << "question " << k + 1 << ": no record of this family";
                for (const CommonSpriteMaster* picture : pictures)
                    EXPECT_TRUE(shown.insert(picture->CommonSpriteId()).second) << "question " << k + 1 << ": " << picture->GetName(false);
            }
        }
    }
}

}  // namespace
}  // namespace MyProject::CharacterLongVowel
