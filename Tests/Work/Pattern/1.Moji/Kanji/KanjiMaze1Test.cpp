// The kanji direction maze: each cell shows the kanji of the way the core gives it (the arrow maze's
// tests check the ways) in that way's colour, no two ways share a colour, a way outside the four is
// refused, and the shipped rows build ten missions of five.
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingMazeMaster/Master/Generated/Scripts/Runtime/ThinkingMazeMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiMaze/KanjiMaze1/KanjiMaze1Controller.h"

namespace MyProject {
namespace {

using Direction = ArrowMaze1Core::DirectionType;

TEST(KanjiMaze1, EachWayShowsItsKanjiAndAnyOtherValueIsRefused) {
    struct Case {
        Direction direction;
        const char* kanji;
    };
    for (const Case& c : {Case{Direction::LEFT, "左"}, Case{Direction::UP, "上"}, Case{Direction::RIGHT, "右"}, Case{Direction::DOWN, "下"}})
        EXPECT_EQ(KanjiMaze1::Arrow::Kanji(c.direction), c.kanji);
    // The cast carries a number that names no way past the compiler, so the refusal has to come
    // from Kanji itself while running. The message must hold both the parameter's name and the
    // number, or a bad table value would be hard to trace.
    for (int bad : {-1, 4}) {
        try {
            KanjiMaze1::Arrow::Kanji(static_cast<Direction>(bad));
            // Reached only when nothing was thrown. An exception of another type passes the catch
            // below and fails the test as well.
            ADD_FAILURE() << bad << " accepted";
        } catch (const Platform::ArgumentOutOfRangeException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("directionType"), std::string::npos) << message;
            EXPECT_NE(message.find(std::to_string(bad)), std::string::npos) << message;
        }
    }
}

TEST(KanjiMaze1, TheShippedScreenReadsTheRoadInKanjiAndColoursEachWayAlike) {
    AdditionCoreTest::Board b;
    auto* work = b.Make<KanjiMaze1Controller>("Work/KanjiMaze1");
    ASSERT_NE(work, nullptr);
    const TestSupport::ShippedWorkRow shipped("kanji_maze_1_1");
    // The set-up data is a named local, not a temporary, so it lives until the test ends and can
    // still be referred to while the set-up runs over many frames.
    const WorkMixPatternSetupData setupData = shipped.Attach(WorkMixPatternSetupData(&b.host, WorkId("kanji_maze_1"), MissionNumber(4), 16, 1, false, false));
    auto setup = work->SetupAsync(setupData);
    // Set-up finishes only as the engine runs, so the engine is driven until it completes or the
    // limit is reached, and only then is the result taken.
    ASSERT_TRUE(b.engine.RunUntil([&] { return setup.IsCompleted(); }, 10'000));
    setup.GetResult();
    EXPECT_EQ(b.host.title.text, shipped.Title({}).text);
    EXPECT_EQ(b.host.title.voiceFileNames, shipped.Title({}).voices);
    const std::vector<KanjiMaze1::Arrow*> cells = AdditionCoreTest::Shown<KanjiMaze1::Arrow>(b.root);
    // With no cells the loops below would pass without checking anything.
    ASSERT_FALSE(cells.empty());
    for (KanjiMaze1::Arrow* cell : cells) EXPECT_FALSE(cell->CanHit()) << "still before the play-in";

    // The core gives each cell its way (the arrow maze's tests check the ways); the cell shows it.
    std::map<Direction, std::set<std::tuple<float, float, float>>> colours;
    // Colours are gathered by way. If one 左 were red and another blue, the set for LEFT would hold
    // two entries and the size check below would fail.
    for (KanjiMaze1::Arrow* cell : cells) {
        EXPECT_EQ(cell->m_text->text(), KanjiMaze1::Arrow::Kanji(cell->Direction()));
        const Platform::Color c = cell->m_text->color();
        colours[cell->Direction()].insert({c.r, c.g, c.b});
    }
    std::set<std::tuple<float, float, float>> distinct;
    // An entry exists only because a colour was put into it, so reading the first shade is always
    // valid. Three ways of which two were both red would leave two distinct colours against three
    // entries. Only the ways that occur in this maze are compared.
    for (const auto& [way, shades] : colours) {
        EXPECT_EQ(shades.size(), 1u) << "every kanji of one way has one colour";
        distinct.insert(*shades.begin());
    }
    EXPECT_EQ(distinct.size(), colours.size()) << "no two ways share a colour";
    // The cells could not be hit until now; the signal and then the work's own step after the
    // play-in have to run before they are looked at again.
    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    work->OnAfterPlayInAsync().GetResult();
    for (KanjiMaze1::Arrow* cell : cells) EXPECT_TRUE(cell->CanHit());
}

TEST(KanjiMaze1Content, EveryShippedRowCanBeBuiltAndTenMissionsOfFiveUseThem) {
    AdditionCoreTest::Board b;
    const auto rows = WorkArrowMaze1Master::LoadTableObject("Master/work_kanji_maze_1");
    // An empty table is ruled out first, so that the checks below really have rows to work on. The
    // same rows are then tested for whether the core can build them and for whether the missions
    // use them.
    ASSERT_FALSE(rows->All().empty());
    EXPECT_NO_THROW(ArrowMaze1CoreController::Validate(*rows, "work_kanji_maze_1"));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("kanji_maze_1", rows->All());
}

}  // namespace
}  // namespace MyProject
