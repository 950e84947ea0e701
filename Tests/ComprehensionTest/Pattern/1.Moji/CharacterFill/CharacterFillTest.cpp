// The kana fill levels over fixture tables: the drawers' questions and their return on review, a level-3
// question on its shipped template, and the load check's refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterFill/Scripts/SetupDataCreator/CharacterFillSetupDataCreators.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/TextMesh.h"
#include "Support/TempFolder.h"
#include "Tests/ComprehensionTest/Pattern/1.Moji/CharacterFill/CharacterFillFinder.h"
#include "Tests/ComprehensionTest/Pattern/1.Moji/CharacterFill/CharacterFillHost.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/ComprehensionTest/Common/QuestionBundles.h"

namespace MyProject {
namespace {

using R = ComprehensionTestAnswerResultType;
using namespace CharacterFill;

using CharacterFillTests::Host;

// Fixture tables under names of their own (a loaded table is kept by its name for the run).
struct FixtureTables {
    // Members are set up before the body runs, so the folder exists when it becomes a search root.
    // From then on the paths returned by Write can be loaded like shipped ones.
    explicit FixtureTables(const std::string& name) : name(name) { Platform::Resources::AddSearchRoot(folder.Path().string()); }
    // Returns the resource path without the ending. For the fixture cf_inu and the table level,
    // the file is Master/cf_inu_level.json in the folder and the result is Master/cf_inu_level.
    std::string Write(const std::string& table, const std::string& rows) {
        const auto file = folder.Path() / "Master" / (name + "_" + table + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a loader can ask for it.
        std::ofstream(file) << R"({"source": "test", "m_all": )" << rows << "}";
        return "Master/" + name + "_" + table;
    }
    Tables Set(const std::string& levels, const std::string& patterns, const std::string& similars) {
        // With no look-alike rows no file is written and the table name stays empty, which stands
        // for a level without a look-alike table.
        return {Write("level", levels), Write("pattern", patterns), similars.empty() ? "" : Write("similar", similars)};
    }
    std::string name;
    // Kept in the fixture so that the files last as long as the tables under test are in use.
    TestSupport::TempFolder folder{"myproject-ctest"};
};

// A pattern row as stored: its id, kana, names and whether the kana is katakana.
std::string Pattern(int id, const std::string& kana, const std::string& names, bool katakana = false) {
    // The names must come already quoted and parted by commas. Pattern(1, "ぬ", R"("いぬ")") gives
    // {"a": 1, "b": "ぬ", "c": ["いぬ"], "a1": false}.
    return "{\"a\": " + std::to_string(id) + ", \"b\": \"" + kana + "\", \"c\": [" + names + "], \"a1\": " + (katakana ? "true" : "false") + "}";
}

// Read as plain text and not as a template, because the table names are swapped before it is
// parsed.
std::string ShippedTemplate(const std::string& name) {
    std::ifstream in(WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources" / "ComprehensionTest" / "Controller" / (name + ".template.json"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped template of a level with its drawer's tables replaced by the fixture's.
std::string WithTables(std::string text, const Tables& tables) {
    auto replace = [&](const std::string& from, const std::string& to) {
        // The quotes are part of the search so that only a whole value matches, not a longer path
        // that starts the same way. Only the first match is replaced.
        const size_t at = text.find("\"" + from + "\"");
        // Starts one past the match to keep the opening quote; the closing one is not touched
        // either. A template without this table is left as it is.
        if (at != std::string::npos) text.replace(at + 1, from.size(), to);
    };
    replace("Master/comprehension_test_character_fill_level", tables.levelTable);
    replace("Master/comprehension_test_character_fill_1_pattern", tables.patternTable);
    replace("Master/comprehension_test_character_similar", tables.similarTable);
    return text;
}

// The engine, the question bundles and the recording host that a question needs. Questions hold
// the address of host, so the board must outlive them.
struct Board {
    Board() { ComprehensionTestSupport::StartQuestionBundles(engine, owner); }
    // Without a review result the drawer draws a new question; with one it must return the
    // question recorded there.
    ComprehensionTestWorkPatternSetupData Question(const std::string& level, ComprehensionTestResultPtr review = nullptr) {
        return ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus(level, WorkType::MOJI, 1, false), &host, std::move(review));
    }
    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    Host host;
};

// The labels in the order of the choices on screen, so an index into this list is also an index
// into Choices.
std::vector<std::string> ButtonTexts(Platform::Node* root) {
    std::vector<std::string> out;
    for (Platform::Node* button : CharacterFillFinders::Choices(root)) out.push_back(button->Find("Text")->GetComponent<Platform::TextMesh>()->text());
    return out;
}

// ぬ in いぬ, its one look-alike め: the name reads い ○ with ぬ and め to tap; め is one wrong answer at
// its own index, and the question re-taken is the same picture with the same kana in the same order.
TEST(CharacterFillController3, TheCircleOfInuTakesNuAndMeIsOneWrongAnswerThatAReviewAsksAgain) {
    Board board;
    FixtureTables fixture("cf_inu");
    // One pattern with one name and one look-alike leaves nothing to chance but the order of the
    // two buttons.
    const Tables tables = fixture.Set(R"([{"a": "character_fill_3", "b": ["1"]}])", "[" + Pattern(1, "ぬ", R"("いぬ")") + "]", R"([{"a": "ぬ", "b": "め", "a1": ["め"], "a2": false}])");
    const auto shape = Platform::Template::Parse(WithTables(ShippedTemplate("CharacterFillController3"), tables), "level 3");

    // Builds a new node tree on each call, so a retake cannot lean on what an earlier controller
    // still holds. The caller destroys the returned root.
    auto play = [&](ComprehensionTestResultPtr review) {
        Platform::Node* root = Platform::Instantiate(*shape);
        auto* controller = root->GetComponent<KanaFillController>();
        auto setup = controller->SetupAsync(board.Question("character_fill_3", std::move(review)));
        EXPECT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
        // Brings out an exception from the setup, which would otherwise go unseen.
        setup.GetResult();
        return root;
    };
    Platform::Node* root = play(nullptr);
    // A copy, kept as the record that the retaken questions are compared with.
    const SetupData3 asked = *root->GetComponent<KanaFillController>()->DrawerAs<SetupDataCreatorBase>()->Question<SetupData3>();
    EXPECT_EQ(asked.Picture().Name(), "いぬ");
    // Counted from 0 in kana: い is 0 and ぬ is 1.
    EXPECT_EQ(asked.HideIndex(), 1);
    std::vector<std::string> shown;
    Platform::Node* name = root->Find("Core/Name");
    for (int i = 0; i < name->ChildCount(); ++i) {
        Platform::Node* letter = name->GetChild(i);
        // Passes over letter slots the name does not use, and the circle itself, which is a
        // sibling of the letters.
        if (!letter->ActiveSelf() || letter->Name() == "Circle") continue;
        // The hidden letter keeps its place but is scaled down, so a small scale is read as the
        // gap. For いぬ this gives い and then ○.
        shown.push_back(letter->LocalScale().x > 0.5f ? letter->GetComponent<Platform::TextMesh>()->text() : "○");
        if (shown.back() == "○") {
            EXPECT_EQ(name->Find("Circle")->LocalPosition(), letter->LocalPosition()) << "the ○ stands on the hidden kana";
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"い", "○"}));
    const std::vector<std::string> buttons = ButtonTexts(root);
    EXPECT_EQ(buttons, asked.ChoiceCharacters()) << "the buttons in the question's order";
    std::vector<std::string> sorted = buttons;
    // The order is open, so the set of choices is compared sorted while the order itself was
    // compared just above.
    std::ranges::sort(sorted);
    EXPECT_EQ(sorted, (std::vector<std::string>{"ぬ", "め"}));

    // Where め stands this time, 0 or 1. The same number must come back in the recorded answer.
    const int me = static_cast<int>(std::ranges::find(buttons, "め") - buttons.begin());
    CharacterFillFinders::Choices(root)[static_cast<size_t>(me)]->GetComponent<ButtonEvent>()->Click();
    ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 600));
    // Runs on after the answer, so that a second answer to the same tap would have time to arrive
    // before the count is checked.
    board.engine.Step(200);
    ASSERT_EQ(board.host.answers.size(), 1u) << "one answer";
    EXPECT_EQ(board.host.answers[0].first, R::INCORRECT);
    // The host keeps the result under its base type. The cast gives null if the level recorded
    // another kind of result.
    const auto result = std::dynamic_pointer_cast<const ChoiceIndexResultData<SetupData3>>(board.host.answers[0].second);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->ChoiceIndex(), me);

    // Two buttons shuffled evenly would fall into the old order half the time. Three retakes bring
    // that luck down to 1 in 8.
    for (int again = 0; again < 3; ++again) {
        Platform::Node* retaken = play(result);
        const SetupData3& re = *retaken->GetComponent<KanaFillController>()->DrawerAs<SetupDataCreatorBase>()->Question<SetupData3>();
        // Compares addresses: the retake must refer to the same picture row, not just to one of
        // equal name.
        EXPECT_EQ(&re.Picture(), &asked.Picture());
        EXPECT_EQ(re.ChoiceCharacters(), asked.ChoiceCharacters());
        EXPECT_EQ(re.CorrectIndex(), asked.CorrectIndex());
        EXPECT_EQ(ButtonTexts(retaken), buttons) << "the same order on screen";
        Platform::DestroyImmediate(retaken);
    }
    Platform::DestroyImmediate(root);
}

// The drawers as a name with its kana twice shows them: level 1 misspells the first only, level 2 every
// one, level 4 hides the first; the hidden place is always the first. Each returns its record on review.
TEST(CharacterFillSetupDataCreators, AKanaTwiceInANameIsTakenAsTheFamilySaysAndAReviewReturnsTheRecord) {
    Board board;
    FixtureTables fixture("cf_twice");
    // し stands at 2 and 3 in いのしし, ぬ only at 1 in いぬ. Levels 2 and 4 have just these two patterns,
    // so a question of two pictures must use both.
    const Tables tables = fixture.Set(R"([{"a": "character_fill_1", "b": ["1"]}, {"a": "character_fill_2", "b": ["1", "2"]}, {"a": "character_fill_4", "b": ["1", "2"]}])",
                                      "[" + Pattern(1, "し", R"("いのしし")") + ", " + Pattern(2, "ぬ", R"("いぬ")") + "]",
                                      R"([{"a": "し", "b": "く", "a1": ["く"], "a2": false}, {"a": "ぬ", "b": "め", "a1": ["め"], "a2": false}])");
    // Builds a node with nothing but the drawer on it, so Create can be tested without a
    // controller or screen. The look-alike field is left out for drawer 4, which hides a kana and
    // misspells none.
    auto drawer = [&](const char* type, bool similar) {
        std::string json = std::string(R"({"name": "Drawer", "components": [{"type": ")") + type + R"(", "m_masterTable": ")" + tables.levelTable +
                           R"(", "m_patternMasterTable": ")" + tables.patternTable + "\"";
        if (similar) json += R"(, "m_similarMasterTable": ")" + tables.similarTable + "\"";
        return Platform::Instantiate(*Platform::Template::Parse(json + "}]}", type));
    };
    {
        auto* creator = drawer("CharacterFillSetupDataCreator1", true)->GetComponent<SetupDataCreator1>();
        const SetupData1 q = creator->Create(board.Question("character_fill_1"));
        std::vector<std::string> names = q.ChoiceNames();
        std::ranges::sort(names);
        // Only the first し turns into く, which gives いのくし and not いのくく.
        EXPECT_EQ(names, (std::vector<std::string>{"いのくし", "いのしし"}));
        EXPECT_EQ(q.CorrectName(), "いのしし");
        EXPECT_EQ(q.HideIndex(), 2);
        // With two choices, 1 minus the right index is the other one: 0 gives 1 and 1 gives 0. The
        // record is thus a wrong answer, and the review must still return the question unchanged.
        const SetupData1 again = creator->Create(board.Question("character_fill_1", ChoiceIndexResultDataCreator::Create(board.Question("character_fill_1").Status(), false, q, 1 - q.CorrectIndex())));
        EXPECT_EQ(again.ChoiceNames(), q.ChoiceNames());
        EXPECT_EQ(again.CorrectIndex(), q.CorrectIndex());
    }
    // Which picture comes first and which is right may differ from draw to draw, so the checks are
    // repeated and written to hold for either outcome.
    for (int draw = 0; draw < 6; ++draw) {
        SCOPED_TRACE(draw);
        auto* two = drawer("CharacterFillSetupDataCreator2", true)->GetComponent<SetupDataCreator2>();
        const SetupData2 q = two->Create(board.Question("character_fill_2"));
        ASSERT_EQ(q.Pictures().size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            // Decides the spelling expected at this place: the right picture keeps its name, the
            // other is misspelt.
            const bool right = static_cast<int>(i) == q.CorrectIndex();
            const std::string& picture = q.Pictures()[i]->Name();
            if (picture == "いのしし") {
                // Unlike level 1, both し are replaced here, yet the hidden place is still the
                // first, at 2.
                EXPECT_EQ(q.PairNames()[i], right ? "いのしし" : "いのくく");
                EXPECT_EQ(q.HideIndexes()[i], 2);
            } else {
                EXPECT_EQ(q.PairNames()[i], right ? "いぬ" : "いめ");
                EXPECT_EQ(q.HideIndexes()[i], 1);
            }
        }
        // This record is a right answer, where level 1 used a wrong one; the drawn question must
        // come back in both cases.
        const SetupData2 again = two->Create(board.Question("character_fill_2", ChoiceIndexResultDataCreator::Create(board.Question("character_fill_2").Status(), true, q, q.CorrectIndex())));
        EXPECT_EQ(again.Pictures(), q.Pictures());
        EXPECT_EQ(again.PairNames(), q.PairNames());

        auto* four = drawer("CharacterFillSetupDataCreator4", false)->GetComponent<SetupDataCreator4>();
        const SetupData4 h = four->Create(board.Question("character_fill_4"));
        for (size_t i = 0; i < 2; ++i) {
            const bool shishi = h.Pictures()[i]->Name() == "いのしし";
            // Only the first し gives way to the circle, so the second stays readable: いの○し.
            EXPECT_EQ(h.HideNames()[i], shishi ? "いの○し" : "い○");
            EXPECT_EQ(h.HideCharacters()[i], shishi ? "し" : "ぬ");
        }
        // The kana asked for is the one missing from the right picture, so the title and the right
        // index cannot drift apart.
        EXPECT_EQ(h.AskedCharacter(), h.HideCharacters()[static_cast<size_t>(h.CorrectIndex())]);
        // If both pictures hid the same kana, either one would be a right answer.
        EXPECT_NE(h.HideCharacters()[0], h.HideCharacters()[1]) << "the other picture hides another kana";
    }
}

// Rows a question could not be shown right from are refused at load, naming the table, the row and the fault.
TEST(CharacterFillRows, ALevelThatCannotBeShownIsRefusedNamingTableRowAndFault) {
    // Not used by name below; it keeps the engine and the bundles standing while the tables are
    // loaded.
    Board board;
    const std::string inu = Pattern(1, "ぬ", R"("いぬ")"), neko = Pattern(2, "ね", R"("ねこ")");
    // Holds no row for こ, which the two look-alike cases need.
    const std::string similars = R"([{"a": "ぬ", "b": "め", "a1": ["め"], "a2": false}, {"a": "ね", "b": "れ", "a1": ["れ"], "a2": false},
                                     {"a": "ヌ", "b": "ス", "a1": ["ス"], "a2": true}])";
    // One set of tables and what the load check must say to it.
    struct Case {
        const char* what;
        std::string levels;
        std::string patterns;
        // Decides whether the level has enough distinct patterns: ids 1 and 1 count as one, too
        // few for a question that draws 2.
        int perQuestion;
        // When false, the level names no look-alike table, and then a kana without look-alikes
        // such as こ is accepted.
        bool withSimilars;
        std::string fault;  // what the message says after "<table>: "; empty: accepted
    };
    // Each refused case breaks one rule, so its message can be tied to one fault. The first case
    // keeps them all and shows that the fixture itself is sound.
    const std::vector<Case> cases{
        {"fit", R"([{"a": "character_fill_2", "b": ["1", "2"]}])", "[" + inu + ", " + neko + "]", 2, true, ""},
        {"no row", R"([{"a": "character_fill_9", "b": ["1"]}])", "[" + inu + "]", 1, true, "level character_fill_2: no row"},
        {"no pattern", R"([{"a": "character_fill_2", "b": []}])", "[" + inu + "]", 1, true, "level character_fill_2: no pattern"},
        {"not an id", R"([{"a": "character_fill_2", "b": ["x"]}])", "[" + inu + "]", 1, true, "level character_fill_2: pattern id x is not a pattern id"},
        {"missing", R"([{"a": "character_fill_2", "b": ["1", "7"]}])", "[" + inu + "]", 1, true, "level character_fill_2: pattern 7 is not in "},
        {"too few", R"([{"a": "character_fill_2", "b": ["1", "1"]}])", "[" + inu + "]", 2, true, "level character_fill_2: 1 patterns, a question draws 2"},
        {"two scripts", R"([{"a": "character_fill_2", "b": ["1", "3"]}])", "[" + inu + ", " + Pattern(3, "ヌ", R"("イヌ")", true) + "]", 2, true,
         "level character_fill_2: patterns 1 and 3 are of two scripts"},
        {"no picture", R"([{"a": "character_fill_2", "b": ["1"]}])", "[" + Pattern(1, "ぬ", R"("ぬぬぬ")") + "]", 1, true,
         "pattern 1: name ぬぬぬ is no picture of the catalogue"},
        {"kana missing", R"([{"a": "character_fill_2", "b": ["1"]}])", "[" + Pattern(1, "ぬ", R"("ねこ")") + "]", 1, true, "pattern 1: name ねこ does not hold ぬ"},
        {"other script", R"([{"a": "character_fill_2", "b": ["1"]}])", "[" + Pattern(1, "ヌ", R"("いぬ")", true) + "]", 1, true,
         "pattern 1: name いぬ is not written in the script of ヌ"},
        {"no look-alike", R"([{"a": "character_fill_2", "b": ["1"]}])", "[" + Pattern(1, "こ", R"("ねこ")") + "]", 1, true, "pattern 1: no look-alike kana of こ"},
        {"no look-alike asked", R"([{"a": "character_fill_2", "b": ["1", "4"]}])", "[" + inu + ", " + Pattern(4, "こ", R"("ねこ")") + "]", 2, false, ""},
        {"not one kana", R"([{"a": "character_fill_2", "b": ["1"]}])", "[" + Pattern(1, "いぬ", R"("いぬ")") + "]", 1, true, "pattern 1: asks いぬ, not one kana"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The number gives each case table names of its own; with a shared name, a later case
        // would get the rows loaded by an earlier one.
        FixtureTables fixture("cf_refused_" + std::to_string(n++));
        const Tables tables = fixture.Set(c.levels, c.patterns, c.withSimilars ? similars : "");
        try {
            const Level level = CheckedLevel(tables, "character_fill_2", c.perQuestion);
            // Reached only when the check did not throw, so a case with a fault fails here.
            EXPECT_EQ(c.fault, "") << "accepted";
            EXPECT_FALSE(level.patterns.empty());
        } catch (const MasterDataException& e) {
            // The other way round: a refusal of a case that should have been accepted fails with
            // its message.
            ASSERT_NE(c.fault, "") << e.what();
            const std::string message = e.what();
            // The fault's first word tells which table is to blame. "pattern 1: ..." belongs to
            // the pattern table, while "level character_fill_2: pattern 7 ..." starts with level
            // and belongs to the level table.
            const std::string& table = c.fault.starts_with("pattern") ? tables.patternTable : tables.levelTable;
            // Searching backwards from place 0 can match only at the very start, so 0 means the
            // message begins with the table and the fault. What follows is free, as with the table
            // name after "is not in ".
            EXPECT_EQ(message.rfind(table + ": " + c.fault, 0), 0u) << message;
        }
    }
}

// A level written by hand recognises the kana among its look-alikes: each needs handwriting patterns.
TEST(CharacterFillRows, AHandwrittenLevelRefusesAKanaOrLookAlikeWithoutHandwritingPatterns) {
    // Keeps the engine and the bundles up for the loads below, as in the test above.
    Board board;
    // Runs once with look-alikes that can all be recognised and once with 〆 added, which has no
    // handwriting pattern.
    for (const bool known : {true, false}) {
        SCOPED_TRACE(known);
        // Two names, because the second pass would otherwise get the look-alikes loaded by the
        // first.
        FixtureTables fixture(known ? "cf_written" : "cf_unwritten");
        const Tables tables = fixture.Set(R"([{"a": "character_fill_5", "b": ["1"]}])", "[" + Pattern(1, "ぬ", R"("いぬ")") + "]",
                                          known ? R"([{"a": "ぬ", "b": "め", "a1": ["め"], "a2": false}])" : R"([{"a": "ぬ", "b": "め〆", "a1": ["め", "〆"], "a2": false}])");
        // Outside the try block on purpose: the ordinary load check accepts both tables, so a
        // refusal can come only from CheckHandwriting.
        const Level level = CheckedLevel(tables, "character_fill_5", 1);
        try {
            CheckHandwriting(level, tables.patternTable);
            EXPECT_TRUE(known) << "accepted";
        } catch (const MasterDataException& e) {
            EXPECT_FALSE(known) << e.what();
            // ぬ and め are in this table too, but the message names 〆 alone, so the check points at
            // the very kana that lacks a pattern.
            EXPECT_EQ(std::string(e.what()), tables.patternTable + ": pattern 1: no handwriting pattern of 〆");
        }
    }
}

}  // namespace
}  // namespace MyProject
