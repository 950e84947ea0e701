#pragma once
// The dot-to-dot screen on its shipped template, row and marker files, in the kana core's board: the
// camera draws 100 pixels a unit around the origin, the host keeps the title, answers and voice stops.
#include <algorithm>
#include <memory>
#include <string>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/ConnectTheDotsController.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Marker/MarkerGroup.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Marker/MarkerLineList.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Sprite/ConnectTheDotsSprites.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Tween/TweenName.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/WorkConnectTheDotsSetting.h"

namespace MyProject::ConnectTheDotsTest {

inline constexpr const char* kWork = "connect_the_dots_1";

struct Board : KanaCoreTest::KanaCoreBoard {
    WorkMixPatternSetupData Data(int mission, int task) const {
        return shipped->Attach(WorkMixPatternSetupData(host.get(), WorkId(kWork), MissionNumber(mission), (mission - 1) * 5 + task, task, false, true));
    }
    // The template as the host makes it, not set up.
    ConnectTheDots::ConnectTheDotsController* Blank() { return Place<ConnectTheDots::ConnectTheDotsController>(shipped->Row().Kind().templatePath); }
    ConnectTheDots::ConnectTheDotsController* Open(int mission, int task) {
        auto* work = Blank();
        Await(work->SetupAsync(Data(mission, task)));
        return work;
    }
    static glm::vec2 Dot(const ConnectTheDots::ConnectTheDotsController* work, int number) {
        const glm::vec3 p = work->Markers()->GetCirclePosition(number);
        return {p.x, p.y};
    }
    // The size on screen of one unit of a dot's hit circle.
    static float HitUnit(const ConnectTheDots::ConnectTheDotsController* work) {
        return work->Markers()->Markers().front()->GetNode()->LocalScale().x;
    }
    void Press(glm::vec2 world) {
        Platform::UITestInput::Press(Screen(world));
        engine.Step();
    }
    void Move(glm::vec2 world) {
        Platform::UITestInput::MoveTo(Screen(world));
        engine.Step();
    }
    void Release(glm::vec2 world) {
        Platform::UITestInput::Release(Screen(world));
        engine.Step(2);
    }
    // Runs frames until the condition holds or the work player's bound runs out.
    bool Until(const std::function<bool()>& done) { return engine.RunUntil(done, 200000); }
    size_t Misses() const { return static_cast<size_t>(std::count(host->answers.begin(), host->answers.end(), false)); }
    size_t Rights() const { return static_cast<size_t>(std::count(host->answers.begin(), host->answers.end(), true)); }

    std::unique_ptr<TestSupport::ShippedWorkRow> shipped = std::make_unique<TestSupport::ShippedWorkRow>(kWork);
};

}  // namespace MyProject::ConnectTheDotsTest
