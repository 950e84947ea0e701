// The numeral tracing works on their shipped templates and rows: the counting core's layout and scale by
// the number, the tap counting, the answer and its count, the special task ids of the first counting
// work; the model work's title and answer. Screenshots go to $MYPROJECT_WORK_SHOTS.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/SplineGroup/Trace/TraceComponent.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextMesh.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/System/SplineGroup/SplineFigure.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Common/CommonLayout/DrawnLayout.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/TraceNumber/Core/TraceNumberCoreController.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/TraceNumber/TraceNumberSample/TraceNumberSampleController.h"

namespace MyProject {
namespace {

using TraceNumber::TraceNumberCoreController;
using TraceNumber::TraceNumberSampleController;

// Opens a shipped numeral work on the kana board, traces its strokes and reads the numbers shown
// on its pictures. Open keeps the shipped row in the board, so a test can build the expected title
// from the same row after the setup. The core tests then tap or trace and step the engine until
// the host has received its answers.
struct Board : KanaCoreTest::KanaCoreBoard {
    // Places the template that the row's kind names and runs the setup to its end before
    // returning, so TWork has to be the controller on that template. Every call replaces the kept
    // row, so shipped stands for the work opened last.
    template <class TWork>
    TWork* Open(const char* rowId, int taskId) {
        shipped = std::make_unique<TestSupport::ShippedWorkRow>(rowId);
        auto* work = Place<TWork>(shipped->Row().Kind().templatePath);
        Await(work->SetupAsync(shipped->Attach(SetupData(taskId))));
        return work;
    }
    // An empty string means that the number is not visible, whatever text its mesh may still hold.
    static std::string Shown(SpriteButtonWithNumberSimple* picture) {
        Platform::Node* number = picture->NumberEffect()->GetNode();
        return number->ActiveInHierarchy() ? number->GetComponent<Platform::TextMesh>()->text() : "";
    }
    void Trace(TraceComponent& trace) { SplineFigureTest::TraceEveryStroke(engine, *trace.m_splineGroupRenderer.Get()); }

    // Null until the first Open, so a test may use it only after opening a work.
    std::unique_ptr<TestSupport::ShippedWorkRow> shipped;
};

using CommonLayoutTest::DrawnLayout;

TEST(TraceNumberCore, TheNumberSetsHowManyPicturesTheirGridAndTheirScale) {
    struct Case {
        int number, columns, rows;
        float scale;
    };
    // The cases sit on both sides of each change of grid: 10 needs four columns at scale 0.75, 9
    // and 5 share the three by three grid at 1.0, and 4 down to 1 share two by two at 1.5.
    for (const Case& c : {Case{10, 4, 3, 0.75f}, Case{9, 3, 3, 1.0f}, Case{7, 3, 3, 1.0f}, Case{5, 3, 3, 1.0f}, Case{4, 2, 2, 1.5f},
                          Case{3, 2, 2, 1.5f}, Case{1, 2, 2, 1.5f}}) {
        SCOPED_TRACE(c.number);
        Board board;
        auto* core = board.Open<TraceNumberCoreController>("trace_number_2_1", c.number);
        ASSERT_EQ(core->SpriteButtons().size(), static_cast<size_t>(c.number));
        const CommonLayoutMaster* layout = DrawnLayout();
        ASSERT_NE(layout, nullptr);
        // The columns and rows are upper bounds, as the layout drawn may be smaller than the grid
        // that sets the scale.
        EXPECT_LE(layout->Column(), c.columns);
        EXPECT_LE(layout->Row(), c.rows);
        EXPECT_FLOAT_EQ(core->m_spriteButtonBase->LocalScale().x, c.scale);
        std::set<const Platform::Sprite*> sprites;
        for (auto* picture : core->SpriteButtons()) sprites.insert(picture->SpriteRenderer()->sprite().get());
        EXPECT_EQ(sprites.size(), 1u) << "one picture, many times";
        // Pictures without any sprite would also leave a single entry in the set, a null one, so
        // the size alone is not enough.
        EXPECT_NE(*sprites.begin(), nullptr);
    }
}

TEST(TraceNumberCore, TapsCountThePicturesInTapOrderAndATappedOneKeepsItsNumber) {
    Board board;
    auto* core = board.Open<TraceNumberCoreController>("trace_number_2_1", 4);
    const auto& pictures = core->SpriteButtons();
    // The taps go out of layout order on purpose: picture 2 is tapped first and must show 1, so a
    // number taken from the picture's index would not pass.
    for (size_t i : {size_t{2}, size_t{0}, size_t{3}}) board.TapNode(pictures[i]->GetNode());
    board.engine.Step(30);
    EXPECT_EQ(Board::Shown(pictures[2]), "1");
    EXPECT_EQ(Board::Shown(pictures[0]), "2");
    EXPECT_EQ(Board::Shown(pictures[3]), "3");
    // A second tap on a counted picture must change nothing. Were it counted again, it would show
    // 4 after the three taps before.
    board.TapNode(pictures[2]->GetNode());
    board.engine.Step(30);
    EXPECT_EQ(Board::Shown(pictures[2]), "1");
}

TEST(TraceNumberCore, AfterTheTraceTheSecondWorkCountsThePicturesInLayoutOrderAndAnswersOnce) {
    Board board;
    auto* core = board.Open<TraceNumberCoreController>("trace_number_2_1", 3);
    const CommonSpriteMaster* picture = nullptr;
    // The work draws its picture itself, so the test finds out which one by building the title for
    // each sprite row and comparing it with the title shown.
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All())
        if (board.host->title.text == board.shipped->Title({{"name", row.Name(), row.VoiceFileName()}}).text) picture = &row;
    ASSERT_NE(picture, nullptr) << board.host->title.text;
    EXPECT_TRUE(picture->IsUseWorkNumber());
    // The third picture is tapped before the trace and so counted as 1. The count after the trace
    // has to start afresh and give it 3, its place in the layout.
    board.TapNode(core->SpriteButtons()[2]->GetNode());
    board.Trace(*core->m_traceComponent.Get());
    // Taps are blocked as soon as the last stroke is done, so the child cannot disturb the
    // counting that leads to the answer.
    EXPECT_TRUE(TapBlocker::IsBlock());
    ASSERT_TRUE(board.UntilAnswers(1, 600));
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Board::Shown(core->SpriteButtons()[i]), std::to_string(i + 1)) << "picture " << i;
    // Tracing the numeral again after the answer must not send another one.
    board.Trace(*core->m_traceComponent.Get());
    board.engine.Step(60);
    EXPECT_EQ(board.host->answers.size(), 1u);
    EXPECT_TRUE(board.UntilFree());
}

TEST(TraceNumberCore, NumberZeroShowsNoPicturesAndAnswersAfterTheDelay) {
    Board board;
    auto* core = board.Open<TraceNumberCoreController>("trace_number_2_1", 0);
    EXPECT_TRUE(core->SpriteButtons().empty());
    board.Trace(*core->m_traceComponent.Get());
    // With no pictures to count, only the delay stands between the trace and the answer: nothing
    // after 30 steps, then one answer within 120 more.
    board.engine.Step(30);
    EXPECT_TRUE(board.host->answers.empty()) << "the second is not over";
    ASSERT_TRUE(board.UntilAnswers(1, 120));
}

TEST(TraceNumber1, AMissionOf12345TracesOneToFiveOnceEachAndOtherIdsFail) {
    Board board;
    std::multiset<int> traced;
    // The same task id is opened five times on one board. Each open takes one number, and what has
    // been taken must be remembered from one open to the next for all five to come up.
    for (int task = 1; task <= 5; ++task) traced.insert(board.Open<TraceNumberCoreController>("trace_number_1_1", 12345)->Number());
    EXPECT_EQ(traced, (std::multiset<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(board.Open<TraceNumberCoreController>("trace_number_1_1", 7)->Number(), 7);
    // This setup is meant to fail, so the work is placed by hand instead of through Open, which
    // awaits the setup. Finish runs it to its end, and GetResult then throws the stored exception.
    // The id 11 is the first one past ten.
    auto* core = board.Place<TraceNumberCoreController>("Work/TraceNumberCore");
    auto setup = core->SetupAsync(board.shipped->Attach(board.SetupData(11)));
    ASSERT_TRUE(board.Finish(setup));
    EXPECT_THROW(setup.GetResult(), Platform::ArgumentOutOfRangeException);
}

TEST(TraceNumberSample, TheTitleNamesTheNumeralAndTheTraceIsAnsweredAfterASecond) {
    Board board;
    auto* work = board.Open<TraceNumberSampleController>("trace_number_sample_1_1", 8);
    EXPECT_EQ(work->Number(), 8);
    // The expected title fills the row's "number" slot with the text 8 and its voice file, so text
    // and voices are both checked against the shipped row.
    const WorkTitle title = board.shipped->Title({{"number", "8", "number_basic/008_number_basic.ogg"}});
    EXPECT_EQ(board.host->title.text, title.text);
    EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
    board.Trace(*work->m_traceComponent.Get());
    EXPECT_TRUE(TapBlocker::IsBlock());
    EXPECT_TRUE(board.host->answers.empty());
    ASSERT_TRUE(board.UntilAnswers(1, 120));
    EXPECT_TRUE(board.UntilFree());
}

// The numbers the three works are played with: ten missions of five, each task id one the work takes
// (the model and the counting of a task id: 1 to 10; the first counting work also 12345 and 67890), and
// the counting works' pictures exist.
TEST(TraceNumberContent, EveryMissionTaskIsANumberItsWorkTakes) {
    Board board;
    const std::set<int> oneToTen{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::set<int> basic = oneToTen;
    // These two ids are taken by the first counting work only, so they go into a copy and oneToTen
    // stays strict for the other two works.
    basic.insert({12345, 67890});
    struct Case {
        const char* workId;
        const std::set<int>* taken;
    };
    for (const Case& c : {Case{"trace_number_sample_1", &oneToTen}, Case{"trace_number_1", &basic}, Case{"trace_number_2", &oneToTen}}) {
        // Counts the task rows for each mission number of this work, ready for the check of ten
        // missions with five tasks each.
        std::map<int, int> tasks;
        for (const WorkMissionMaster& mission : WorkMissionMasterTable::All()) {
            if (mission.WorkId() != c.workId) continue;
            ++tasks[mission.MissionNumber()];
            EXPECT_TRUE(c.taken->contains(mission.TaskId())) << c.workId << " mission " << mission.MissionNumber() << " task id " << mission.TaskId();
        }
        // This also catches a work id without any mission rows, for which the loop above would
        // have checked nothing.
        EXPECT_EQ(tasks.size(), 10u) << c.workId;
        for (const auto& [mission, count] : tasks) EXPECT_EQ(count, 5) << c.workId << " mission " << mission;
    }
    // The counting works need at least one picture marked for number works to draw from.
    EXPECT_TRUE(std::any_of(CommonSpriteMasterTable::All().begin(), CommonSpriteMasterTable::All().end(),
                            [](const CommonSpriteMaster& row) { return row.IsUseWorkNumber(); }));
}

// Steps the engine once so that the current state is drawn, then reads the frame back. The image
// is written before the checks, so it can be looked at even when an item turns out not to be
// drawn.
void Shoot(Board& board, Platform::Window& window, const std::string& file, const std::vector<Platform::Node*>& shown) {
    board.engine.Step();
    const Platform::Image shot = window.Device().ReadBackBuffer();
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / file).string());
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_GT(Board::DrawnAround(shot, shown[i]), 200) << file << " item " << i;
}

TEST(TraceNumberScreenshot, TheNumeralBesideItsModelAndBesideThePicturesToCount) {
    struct Shot {
        const char* file;
        const char* row;
        int taskId;
    };
    for (const Shot& s : {Shot{"trace_number_sample_1.png", "trace_number_sample_1_1", 5}, Shot{"trace_number_1_3.png", "trace_number_1_1", 3},
                          Shot{"trace_number_2_10.png", "trace_number_2_1", 10}}) {
        // The window is made before the board and so destroyed after it, which keeps it alive for
        // as long as the board's engine exists.
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        ASSERT_TRUE(window);
        Board board;
        std::vector<Platform::Node*> shown;
        // The row is a plain character pointer, and turning it into a string makes this a
        // comparison of text instead of addresses. The model work has one node to look for, its
        // sample; the counting works have one for each picture, ten in the last shot.
        if (std::string(s.row) == "trace_number_sample_1_1") {
            auto* work = board.Open<TraceNumberSampleController>(s.row, s.taskId);
            shown.push_back(work->m_sampleButton->GetNode());
        } else {
            auto* core = board.Open<TraceNumberCoreController>(s.row, s.taskId);
            for (auto* picture : core->SpriteButtons()) shown.push_back(picture->GetNode());
        }
        Shoot(board, *window, s.file, shown);
    }
}

}  // namespace
}  // namespace MyProject
