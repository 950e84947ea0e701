#pragma once
// A shipped addition-core template on a device-like screen with a host that records its answers,
// for the core tests: taps go through the event system, pictures load as empty ones (no bundles).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/AsyncMessageBroker.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/TextBase.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionKindRow.h"
#include "Tests/Work/Common/Component/DragComponent/DragBoard.h"
#include "Tests/Work/Pattern/4.Outsourcing/Maze/WorkMaze/MazeTestHost.h"

namespace NumberAdditionTest {

inline std::filesystem::path Repo() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path().parent_path().parent_path();
}

struct CoreBoard : DragTest::DragBoard {
    explicit CoreBoard(const std::string& layout) : CoreBoard(TemplatePath{"Work/Common/NumberAddition/NumberAdditionCore" + layout}) {}
    // Any shipped task template, by its resource path.
    struct TemplatePath {
        std::string path;
    };
    explicit CoreBoard(const TemplatePath& templatePath) : root(MasterTest::ShippedRoot()), host(camera) {
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        MyProject::AssetLoader::IsEditor = true;
        auto library = Platform::TemplateLibrary::FromFolder((Repo() / "Resources").string());
        task = Platform::Instantiate(*library->GetTemplate(templatePath.path));
        kindRow = AdditionCoreTest::KindRowOf(templatePath.path);
        // Answers return at once: a right answer's routine ends with the report.
        host.answerGate.TrySetResult();
    }
    ~CoreBoard() { DestroyScene(); }

    MyProject::WorkMixPatternSetupData SetupData(int mission = 1, int taskNumber = 1) {
        const MyProject::WorkMixPatternSetupData data(&host, MyProject::WorkId("number_addition_test"), MyProject::MissionNumber(mission), 0, taskNumber,
                                                      false, mission <= 5 && taskNumber == 1);
        return kindRow ? kindRow->Attach(data) : data;
    }
    template <class C>
    C* Core() const { return task->GetComponent<C>(); }
    // Runs a set-up to its end and plays the task in, as the host does.
    void Finish(Platform::Task<> setup) {
        ASSERT_TRUE(engine.RunUntil([&] { return setup.IsCompleted(); }, 600));
        setup.GetResult();
        Sorvel::MessageBroker::Send(MyProject::AfterPlayInSignal{});
        auto playIn = Sorvel::AsyncMessageBroker::SendAsync(MyProject::AfterPlayInAsyncSignal{});
        engine.Step(60);
    }
    void Tap(const Platform::Component* target) { Tap(target->GetNode()); }
    void Tap(Platform::Node* node) {
        Platform::UITestInput::Press(Screen(At(node)));
        engine.Step(2);
        Platform::UITestInput::Release(Screen(At(node)));
        engine.Step(2);
    }
    // Presses on the node, slides to the world point and lets go there.
    void Drag(Platform::Node* node, glm::vec2 to) {
        const glm::vec2 from = At(node);
        Platform::UITestInput::Press(Screen(from));
        engine.Step(2);
        for (int s = 1; s <= 8; ++s) {
            Platform::UITestInput::MoveTo(Screen(from + (to - from) * (static_cast<float>(s) / 8.0f)));
            engine.Step();
        }
        Platform::UITestInput::Release(Screen(to));
        engine.Step(2);
    }
    // Long enough for any finale of these screens (delays, gather, count, read-aloud voices).
    void Settle(int frames = 60 * 12) {
        engine.RunUntil([&] { return !MyProject::TapBlocker::IsBlock(); }, frames);
        engine.Step(2);
    }
    std::string TextOf(const char* path) const { return task->Find(path)->GetComponent<Platform::TextBase>()->text(); }
    int Misses() const {
        int n = 0;
        for (bool a : host.answers) n += a ? 0 : 1;
        return n;
    }
    int Rights() const {
        int n = 0;
        for (bool a : host.answers) n += a ? 1 : 0;
        return n;
    }

    MasterTest::RootScope root;
    MazeTest::MazeTestHost host;
    Platform::Node* task = nullptr;
    // The row a kind's template is handed (see KindRowOf).
    std::unique_ptr<TestSupport::ShippedWorkRow> kindRow;
};

}  // namespace NumberAdditionTest
