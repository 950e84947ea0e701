// The blank-kana writing work on its template: the load check of its problems, the names laid from one
// left slot with the first occurrence of the kana as the blank, the written kana revealed where each
// blank stands, the title by the kana's script, and the shipped problems and missions.
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTraceMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/System/Const/AppSettings.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiRowFixture.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/EmptyCharacter/EmptyCharacter1Controller.h"

namespace MyProject {
namespace {

using EmptyCharacter::EmptyCharacter1::EmptyCharacter1Controller;
using Tasks = MasterTableObject<WorkTaskPatternMaster>;
using Patterns = MasterTableObject<WorkEmptyCharacter1PatternMaster>;
using Words = std::vector<std::string>;

// Validate must find, for each task, known patterns whose three lists can supply three different
// names, each holding the kana and naming a picture. Every refused case breaks one of these rules.
TEST(EmptyCharacter1, TheLoadCheckRefusesAProblemThatCannotBeShown) {
    struct Case {
        const char* what;
        std::vector<int> taskPatterns;
        WorkEmptyCharacter1PatternMaster pattern;
        const char* fault;  // in the message; empty: taken
    };
    // The pattern's fields are its id, the kana and the three word lists. Identical lists pass
    // because three different names can still be picked from them. With くま as the only word in the
    // first two lists nothing is left for the second name; with くま and うま taken, a third list of
    // just those two fails in the same way. まま holds the kana but has no picture, and くま fails for
    // マ because the two scripts are different characters.
    const std::vector<Case> cases{
        {"three names", {1}, {1, "ま", {"しまうま"}, {"くま"}, {"まんごー"}}, ""},
        {"the same names in every list", {1}, {1, "ま", {"くま", "うま", "しまうま"}, {"くま", "うま", "しまうま"}, {"くま", "うま", "しまうま"}}, ""},
        {"a katakana problem", {1}, {1, "マ", {"シマウマ"}, {"クマ"}, {"ウマ"}}, ""},
        {"no pattern", {}, {1, "ま", {"しまうま"}, {"くま"}, {"まんごー"}}, "no pattern"},
        {"an unknown pattern", {2}, {1, "ま", {"しまうま"}, {"くま"}, {"まんごー"}}, "no picture pair 2"},
        {"two kana", {1}, {1, "まう", {"しまうま"}, {"くま"}, {"まんごー"}}, "not one kana"},
        {"an empty list", {1}, {1, "ま", {"しまうま"}, {}, {"まんごー"}}, "no words"},
        {"a word without the kana", {1}, {1, "ま", {"しまうま"}, {"いぬ"}, {"まんごー"}}, "いぬ does not hold ま"},
        {"a word that names no picture", {1}, {1, "ま", {"しまうま"}, {"まま"}, {"まんごー"}}, "まま names no picture"},
        {"a hiragana word for katakana", {1}, {1, "マ", {"シマウマ"}, {"くま"}, {"ウマ"}}, "くま does not hold マ"},
        {"no second word", {1}, {1, "ま", {"くま"}, {"くま"}, {"まんごー"}}, "no second word besides くま"},
        {"no third word", {1}, {1, "ま", {"くま"}, {"うま"}, {"うま", "くま"}}, "no third word besides くま and うま"},
    };
    for (const Case& c : cases) {
        // Adds the case's name to any failure reported inside this round of the loop.
        SCOPED_TRACE(c.what);
        // Task 1 is the only task and the table holds one pattern, with id 1, so a task listing 2
        // points at nothing.
        const Tasks tasks({WorkTaskPatternMaster(1, c.taskPatterns)});
        const Patterns patterns({c.pattern});
        // An empty fault marks a problem that must be accepted, and the refusal checks below are
        // skipped for it.
        if (std::string(c.fault).empty()) {
            EXPECT_NO_THROW(EmptyCharacter1Controller::Validate(tasks, "Master/fixture", patterns));
            continue;
        }
        try {
            EmptyCharacter1Controller::Validate(tasks, "Master/fixture", patterns);
            ADD_FAILURE() << "taken";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // rfind from position 0 is a prefix test: the message has to open with the table's
            // path and the task, so that a bad row can be found from the message alone.
            EXPECT_EQ(message.rfind("Master/fixture task 1", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
}

// A fixture row of the shipped kind over one problem per task.
constexpr const char* kRows = R"({"rows": [
 {"id": "e_fixture", "name": "Fixture", "kind": "EmptyCharacter1",
  "tables": {"tasks": "Master/empty_fixture_tasks", "patterns": "Master/empty_fixture_patterns"},
  "title": {"hiragana": {"text": "ひらがな", "voices": ["h.ogg"]}, "katakana": {"text": "カタカナ", "voices": ["k.ogg"]}}}]})";

// Task 1 uses the hiragana pattern and task 2 the katakana one. Each list holds a single word, so
// the names and their order are fixed and the tests can compare them exactly.
struct Fixture : KanjiRowFixtureTest::KanjiRowFixture {
    Fixture()
        : KanjiRowFixture({"moji_kana_trace.json"}, kRows,
                          {{"Master/empty_fixture_tasks", R"([{"a": 1, "b": [1]}, {"a": 2, "b": [2]}])"},
                           // しまうま holds ま twice; the three names are of three lengths at most four.
                           {"Master/empty_fixture_patterns", R"([{"a": 1, "b": "ま", "c": ["しまうま"], "d": ["くま"], "e": ["まんごー"]},
                                                                {"a": 2, "b": "マ", "c": ["シマウマ"], "d": ["クマ"], "e": ["ウマ"]}])"}}) {}
};

// Setup has to come first: work is null until then, and Shown reads the character texts through
// it.
struct Board : KanjiRowFixtureTest::RowBoard {
    using RowBoard::RowBoard;
    // Places the screen's template and waits for its setup to finish, so a caller can read the
    // names and the title at once.
    EmptyCharacter1Controller* Setup(int taskId) {
        work = Place<EmptyCharacter1Controller>("Work/EmptyCharacter1");
        Await(work->SetupAsync(Data(taskId)));
        return work;
    }
    // One entry per character slot, so a blank counts as one entry even though its text also
    // carries a colour tag.
    std::vector<std::string> Shown(int word) const {
        std::vector<std::string> out;
        for (const Platform::TextMesh* t : work->CharacterTexts(word)) out.push_back(t->text());
        return out;
    }
    // The kana's reference strokes on the canvas, then complete.
    void Write(const std::string& kana) {
        // A failed ASSERT here ends only Write, not the test that called it. The strokes are found
        // for the kana on the placed sheet, so they follow the layout of the screen.
        const auto strokes = DrawCharacterWorks::StrokesOnSheet(task, kana);
        ASSERT_FALSE(strokes.empty()) << kana;
        WorkPlayerSupport::DrawStrokes(engine, strokes);
        // Drawing alone does not hand in the kana; the complete button has to accept a click as
        // well.
        ASSERT_TRUE(task->Find("DrawCharacter/Root/CompleteButton")->GetComponent<ButtonEvent>()->Click());
    }
    EmptyCharacter1Controller* work = nullptr;
};

// The blank is a circle wrapped in a colour tag, so the expected text is built with the same tag
// and compared as a whole string.
std::string Circle() { return ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, "○"); }

TEST(EmptyCharacter1, NamesStartAtOneLeftSlotWithTheFirstOccurrenceBlankAndTheWrittenKanaFillsEachBlankWhereItStands) {
    Fixture fixture;
    Board board(fixture, "e_fixture");
    auto* work = board.Setup(1);
    ASSERT_EQ(work->Words(), (Words{"しまうま", "くま", "まんごー"}));
    EXPECT_EQ(board.host->title.text, "ひらがな");
    // しまうま holds ま at index 1 and index 3, and only index 1 turns into a circle; the last ま stays
    // readable. In まんごー the kana is the first letter, so the blank is at 0.
    const std::vector<std::vector<std::string>> shown{{"し", Circle(), "う", "ま"}, {"く", Circle()}, {Circle(), "ん", "ご", "ー"}};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(board.Shown(i), shown[static_cast<size_t>(i)]) << i;
    EXPECT_EQ((std::vector<int>{work->BlankIndexOf(0), work->BlankIndexOf(1), work->BlankIndexOf(2)}), (std::vector<int>{1, 1, 0}));
    // Every name begins in the same left slot, the longest filling the row.
    for (int i = 1; i < 3; ++i)
        EXPECT_FLOAT_EQ(work->CharacterTexts(i).front()->GetNode()->LocalPosition().x, work->CharacterTexts(0).front()->GetNode()->LocalPosition().x);
    // Compared again after the answer, when the same renderers must have reached full alpha.
    EXPECT_LT(work->m_spriteRenderers[0]->color().a, 1.0f) << "the pictures wait faded";

    board.Write("ま");
    // The reveal is read only once the answer has been reported; the second argument bounds the
    // wait, so a kana that is not accepted fails here instead of hanging.
    ASSERT_TRUE(board.UntilAnswers(1, 900));
    // Only the blanks change. The ま at the end of しまうま was visible from the start and so must not
    // turn red with the revealed one.
    const std::vector<std::vector<std::string>> revealed{{"し", "ま", "う", "ま"}, {"く", "ま"}, {"ま", "ん", "ご", "ー"}};
    const Platform::Color red = CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(board.Shown(i), revealed[static_cast<size_t>(i)]) << i;
        // Two truth values are compared, so this fails both when the revealed kana is not red and
        // when any other letter is.
        for (int c = 0; c < static_cast<int>(work->CharacterTexts(i).size()); ++c)
            EXPECT_EQ(work->CharacterTexts(i)[static_cast<size_t>(c)]->color() == red, c == work->BlankIndexOf(i)) << i << " " << c;
        EXPECT_FLOAT_EQ(work->m_spriteRenderers[static_cast<size_t>(i)]->color().a, 1.0f) << "picture " << i << " in full colour";
    }
    // Comparing the whole list also shows that the three filled blanks count as one correct
    // answer, not three.
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
}

// Task 2 runs the same screen on マ: the title and its voice must come from the row's katakana
// entry, and each picture must be found although the names are written in katakana.
TEST(EmptyCharacter1, AKatakanaProblemLooksItsPicturesUpByKatakanaNameUnderTheKatakanaTitle) {
    Fixture fixture;
    Board board(fixture, "e_fixture");
    auto* work = board.Setup(2);
    EXPECT_EQ(work->Words(), (Words{"シマウマ", "クマ", "ウマ"}));
    EXPECT_EQ(board.host->title.text, "カタカナ");
    EXPECT_EQ(board.host->title.voiceFileNames, std::vector<std::string>{"k.ogg"});
    for (const auto& renderer : work->m_spriteRenderers) EXPECT_TRUE(renderer->sprite()) << "each name's picture";
}

// Runs the load check on the shipped tables, then walks the missions of the work to count their
// tasks and look at each problem they use.
TEST(EmptyCharacter1, TheShippedProblemsPassTheCheckAndTheLaterMissionsBlankInsideTheNames) {
    TestSupport::ShippedWorkRow row("empty_character_1_1");
    WorkRowTables tables(row.Row());
    const auto& tasks = tables.Get<WorkTaskPatternMaster>("tasks");
    const auto& patterns = tables.Get<WorkEmptyCharacter1PatternMaster>("patterns");
    EXPECT_NO_THROW(EmptyCharacter1Controller::Validate(tasks, row.Row().TablePath("tasks"), patterns));

    std::map<int, int> tasksPerMission;
    // Counts over all missions together, and a problem used by several tasks counts once for each
    // use.
    int blankInside = 0;
    for (const WorkMissionMaster& mission : WorkMissionMasterTable::All()) {
        if (mission.WorkId() != "empty_character_1") continue;
        // A mission number seen for the first time starts at 0, so the map ends up holding the
        // number of tasks for each mission.
        ++tasksPerMission[mission.MissionNumber()];
        const auto it = std::find_if(tasks.begin(), tasks.end(), [&](const WorkTaskPatternMaster& t) { return t.TaskId() == mission.TaskId(); });
        // The task has to exist in the table before its patterns are read through the iterator.
        ASSERT_NE(it, tasks.end()) << mission.TaskId();
        EXPECT_GE(it->PatternIds().size(), 5u) << "no problem repeats within a mission";
        for (int id : it->PatternIds()) {
            const auto& p = *std::find_if(patterns.begin(), patterns.end(), [&](const WorkEmptyCharacter1PatternMaster& q) { return q.PatternId() == id; });
            // Turns true as soon as one of the words does not begin with the kana. For ま, しまうま
            // gives true and まんごー alone would leave it false.
            bool inside = false;
            for (const Words* words : {&p.Text1(), &p.Text2(), &p.Text3()})
                for (const std::string& w : *words) inside = inside || w.rfind(p.Character(), 0) != 0;
            // The bool adds 0 or 1, so a problem counts once however many of its words have the
            // blank inside.
            blankInside += inside;
            // None of these kana may be the one a child is asked to write.
            for (const char* banned : {"を", "ぢ", "づ", "ヲ", "ヂ", "ヅ"}) EXPECT_EQ(p.Character().find(banned), std::string::npos);
        }
    }
    // Ten missions of five tasks each; a mission row that is lost or doubled shows up in one of
    // these two checks.
    ASSERT_EQ(tasksPerMission.size(), 10u);
    for (const auto& [mission, count] : tasksPerMission) EXPECT_EQ(count, 5) << "mission " << mission;
    EXPECT_GT(blankInside, 0) << "some problems blank a kana inside the names";
}

// The screen rendered headless at 1920 x 1080 with its blanks and after the kana is written, written to
// $MYPROJECT_WORK_SHOTS to be looked at; each shot checks that the pictures and the names were drawn.
TEST(EmptyCharacter1Screenshot, TheBlanksAndTheRevealAreDrawn) {
    AppSettings::Load(R"({"strokeData": {"host": ""}})");  // no upload
    const auto folder = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
    // Each shot gets its own window, fixture and board, so nothing from the first run is left in
    // the second. The window is declared first and therefore outlives the board that draws into
    // it.
    for (const bool written : {false, true}) {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        ASSERT_TRUE(window);
        Fixture fixture;
        Board board(fixture, "e_fixture");
        auto* work = board.Setup(1);
        if (written) {
            board.Write("ま");
            // Lets further frames run after the click, so that the picture is taken with the kana
            // filled in and not at the moment of the click.
            board.engine.Step(50);
        }
        const Platform::Image shot = window->Device().ReadBackBuffer();
        shot.WritePng((folder / (written ? "empty_character_written.png" : "empty_character_blanks.png")).string());
        // The second check looks at the blank's own slot in both shots: it must show the circle
        // before writing and the kana afterwards, so an empty slot fails either way.
        for (int i = 0; i < 3; ++i) {
            EXPECT_GT(KanaCoreTest::KanaCoreBoard::DrawnAround(shot, work->m_spriteRenderers[static_cast<size_t>(i)]->GetNode()), 200) << i;
            EXPECT_GT(KanaCoreTest::KanaCoreBoard::DrawnAround(shot, work->CharacterTexts(i)[static_cast<size_t>(work->BlankIndexOf(i))]->GetNode()), 100) << i;
        }
    }
    // Drops the settings loaded at the top so that later tests do not run with them.
    AppSettings::Reset();
}

}  // namespace
}  // namespace MyProject
