// The character fit puzzle: the pieces a cut may take holes and decoys from, rows refused naming their
// task, the shipped rows against the template's trays, and tasks played through the event system (the
// title names the script, a decoy on a hole is a miss, a right piece alone does not end the task).
#include <memory>
#include <regex>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/CharacterTableMaster/Master/Generated/Scripts/Runtime/CharacterFitPuzzleMasters.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/Character/CharacterFitPuzzleWorkFinder.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterFitPuzzle/CharacterFitPuzzle1Controller.h"

namespace MyProject {
namespace {

using Controller = CharacterFitPuzzle1Controller;
using Task = WorkCharacterFitPuzzle1Master;
using Pattern = WorkCharacterFitPuzzle1PatternMaster;

// Makes a square cut, 3 by 3 unless a side is given. The colour is the same for all of them
// because no check here depends on it.
Pattern Cut(const char* character, std::vector<int> excluded, int side = 3) {
    return Pattern(character, std::move(excluded), side, side, static_cast<CommonSpriteColorType>(3));
}

TEST(CharacterFitPuzzle1, OnlyPiecesOutsideTheExcludedOnesAreFree) {
    // A cut of 3 by 2 has pieces 0 to 5. Taking out 0, 2 and 5 leaves 1, 3 and 4, in rising order.
    EXPECT_EQ(Controller::FreePieces(Pattern("あ", {0, 2, 5}, 3, 2, static_cast<CommonSpriteColorType>(1))), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(Controller::FreePieces(Cut("い", {})).size(), 9u);
}

TEST(CharacterFitPuzzle1, ARowThatCouldNotBeBuiltIsRefusedNamingItsTask) {
    // Each cut serves one or more of the cases below: あ keeps 5 free pieces of 9, ゃ has a cut so
    // that its row gets as far as the picture check, and 木 is 5 by 5 so that no tray matches.
    // There is deliberately no cut of う.
    const Controller::PatternTable patterns({Cut("あ", {0, 1, 2, 3}), Cut("ゃ", {}), Cut("木", {}, 5), Cut("い", {})});
    const std::vector<Controller::LayoutData> trays{{3, 3, 2, {2, 2}}};
    struct Case { Task bad; const char* why; };
    // The arguments are task id, script, characters, holes and decoys. Holes and decoys draw on
    // the same free pieces, so the last case needs 3 + 3 = 6 where あ has only 5.
    for (const Case& c : {Case{Task(9, MojiType::NUMBER, {"い"}, 1, 1), "script 4"}, Case{Task(9, MojiType::NONE, {"い"}, 1, 1), "script 0"},
                          Case{Task(9, MojiType::HIRAGANA, {"い"}, 0, 1), "no hole"}, Case{Task(9, MojiType::HIRAGANA, {}, 1, 1), "no character"},
                          Case{Task(9, MojiType::HIRAGANA, {"い", "う"}, 1, 1), "no cut of う"},
                          Case{Task(9, MojiType::HIRAGANA, {"ゃ"}, 1, 1), "no stroke-order picture of ゃ"},
                          Case{Task(9, MojiType::KANJI, {"木"}, 1, 1), "no tray for a cut of 5 by 5"},
                          Case{Task(9, MojiType::HIRAGANA, {"あ"}, 3, 3), "too few free pieces of あ"}}) {
        try {
            // Task 1 is valid, since 2 holes and 2 decoys fit the 9 free pieces of い. The refusal
            // must therefore come from the second row and name task 9.
            Controller::Validate(Controller::Table({Task(1, MojiType::HIRAGANA, {"い"}, 2, 2), c.bad}), "fit rows", patterns, trays);
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // Table name with task and the reason are looked for separately, so the wording
            // between them is free to change.
            EXPECT_NE(message.find("fit rows task 9"), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
}

TEST(CharacterFitPuzzle1Content, EveryShippedRowFitsTheShippedTraysAndTenMissionsOfFiveUseThem) {
    // Declared first, so the resources and the engine are destroyed after everything else in this
    // test.
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    auto library = Platform::TemplateLibrary::FromFolder((WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources").string());
    Platform::Node* task = Platform::Instantiate(*library->GetTemplate("Work/CharacterFitPuzzle1"), nullptr);
    const auto* controller = task->GetComponent<Controller>();
    ASSERT_NE(controller, nullptr);
    const TestSupport::ShippedWorkRow shipped("character_fit_puzzle_1_1");
    const auto rows = Task::LoadTableObject(shipped.Row().TablePath("tasks"));
    const auto patterns = Pattern::LoadTableObject(shipped.Row().TablePath("cuts"));
    ASSERT_FALSE(rows->All().empty());
    // The trays are read from the instantiated template rather than written here, so a shipped cut
    // whose size has no tray in the template fails this line.
    EXPECT_NO_THROW(Controller::Validate(*rows, shipped.Row().TablePath("tasks"), *patterns, controller->m_layoutDatas));
    // Pieces are numbered from 0 to width times height less one, which is 0 to 8 for a cut of 3 by
    // 3. An index beyond that would exclude nothing.
    for (const Pattern& pattern : *patterns)
        for (int excluded : pattern.ExcludeIndexes())
            EXPECT_TRUE(excluded >= 0 && excluded < pattern.Width() * pattern.Height()) << pattern.Character() << " piece " << excluded;
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("character_fit_puzzle_1", rows->All());
    // The node is held by a plain pointer, so it is destroyed by hand while the engine still
    // exists.
    Platform::DestroyImmediate(task);
}

TEST(CharacterFitPuzzle1, TheTitleNamesTheScriptOfTheMission) {
    Platform::Log::SetEcho(false);
    struct Case { int mission; const char* titleCase; };
    // One mission is opened for each script, and titleCase picks the variant of the shipped title
    // it must show.
    for (const Case& c : {Case{1, "hiragana"}, Case{5, "katakana"}, Case{8, "kanji"}}) {
        // A new player for each mission, so the header read below belongs to the mission just
        // opened.
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId("character_fit_puzzle_1"), MissionNumber(c.mission))) << player.Failure();
        // The header sets katakana with its reading above; only the text itself is compared.
        const std::string shown = std::regex_replace(
            std::regex_replace(WorkPlayerSupport::HeaderTitleText(), std::regex("<space=-0\\.75em>.*?<size=0%>あ</size>"), ""), std::regex("<nobr>"), "");
        // The reading is cut out with a lazy match that stops at the first closing tag, so
        // ordinary text between two readings survives. The nobr tags go as well, which leaves text
        // that can be compared with the row's title.
        EXPECT_EQ(shown, TestSupport::ShippedWorkRow("character_fit_puzzle_1_1").Title({}, c.titleCase).text) << c.mission;
    }
    Platform::Log::SetEcho(true);
}

TEST(CharacterFitPuzzle1, ADecoyOnAHoleIsAMissAndTheFirstRightPieceDoesNotEndTheTask) {
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    // Mission 3 cuts two holes and lays one decoy.
    ASSERT_TRUE(player.Open(WorkId("character_fit_puzzle_1"), MissionNumber(3))) << player.Failure();
    Platform::Node* task = player.TaskRoot();
    // The moves are worked out before anything is dragged, while both holes are still open.
    const WorkPlayerSupport::Moves right = WorkPlayerSupport::RightHoleMoves(CharacterFitPuzzleWorkFinder::Holes(), task);
    // This also guards the choice of mission: with a single hole, the first right piece would end
    // the task and the last check would mean nothing.
    ASSERT_EQ(right.size(), 2u);
    const WorkPlayerSupport::Moves wrong = WorkPlayerSupport::WrongHoleMove(CharacterFitPuzzleWorkFinder::Holes(), task);
    // DragFinder expects a function that looks for moves. This one ignores its arguments and hands
    // over the move already found, so exactly that piece is dragged.
    ASSERT_TRUE(WorkPlayerSupport::DragFinder([&](Platform::Node*, bool) { return wrong; }).answer(player, task, false));
    // The drop is judged over the following frames, so the count is read only after stepping.
    player.Step(60);
    EXPECT_EQ(player.MissCount(), 1);
    // Only the first of the two right moves is played, which leaves one hole open.
    ASSERT_TRUE(WorkPlayerSupport::DragFinder([&](Platform::Node*, bool) { return WorkPlayerSupport::Moves{right.front()}; })
                    .answer(player, task, true));
    player.Step(120);
    // Still 1, the miss from the decoy: the right piece added none.
    EXPECT_EQ(player.MissCount(), 1);
    EXPECT_EQ(player.CurrentTaskNumber(), 1) << "a hole remains, so the task goes on";
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
