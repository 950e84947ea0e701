#pragma once
// The addition screens as a child sees them, headless at 960 x 540 over the full 19.2 x 10.8 view,
// on the board of AdditionCoreBoard.h; the frames go to $MYPROJECT_WORK_SHOTS (else the test's data
// folder) to be looked at.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Packages/Sorvel.Library/Runtime/Random/SequenceRandom.h"
#include "Support/ShotFolder.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Platform/Render/HeadlessRenderFixture.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"

namespace AdditionCoreTest {

class CoreShot : public RenderTest::HeadlessRender {
protected:
    CoreShot() : HeadlessRender(960, 540) {}

    Board& MakeBoard() {
        board = std::make_unique<Board>(&engine());
        board->camera->SetOrthographicSize(5.4f);
        board->camera->SetBackgroundColor(Platform::Color(0.88f, 0.93f, 0.97f, 1));
        return *board;
    }
    // A task of a shipped work row on a fresh board, both random sources seeded by the task id, played
    // in and a second on.
    template <class Controller>
    Controller* SetUpShippedTask(const char* workId, const char* templatePath, int taskId, int taskNumber) {
        Sorvel::RandomUtils::InitState(taskId);
        Sorvel::EnumerableExtensionMethods::Random() = Sorvel::SequenceRandom(static_cast<uint64_t>(taskId));
        work = std::make_unique<TestSupport::ShippedWorkRow>(workId);
        Board& b = MakeBoard();
        auto* screen = b.Make<Controller>(templatePath);
        auto setup = screen->SetupAsync(work->Attach(
            MyProject::WorkMixPatternSetupData(&b.host, MyProject::WorkId(workId), MyProject::MissionNumber((taskId - 1) / 5 + 1), taskId, taskNumber, false, true)));
        b.Await(setup);
        b.Seconds(1.0f);
        return screen;
    }
    void Write(const std::string& name) {
        engine().Step();
        shot = Frame();
        shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / name).string());
    }
    Platform::Color32 At(glm::vec3 world) {
        const glm::vec3 p = board->camera->WorldToScreenPoint(world);
        return shot.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    void TearDown() override {
        board.reset();
        HeadlessRender::TearDown();
    }

    std::unique_ptr<Board> board;
    std::unique_ptr<TestSupport::ShippedWorkRow> work;
    Platform::Image shot;
};

// The shots' background colour.
inline bool IsBackground(Platform::Color32 c) { return c.r > 215 && c.r < 235 && c.g > 228 && c.g < 245 && c.b > 240; }

}  // namespace AdditionCoreTest
