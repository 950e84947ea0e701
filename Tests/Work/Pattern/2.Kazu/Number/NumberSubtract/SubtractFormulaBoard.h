#pragma once
// A shipped subtraction formula screen on the addition cores' board, its tables pointed at the small
// fixture tables (one problem per left number), so every task's problem is known.
#include <filesystem>
#include <string>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Common/Component/DragComponent/DragBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"

namespace SubtractTest {

inline std::filesystem::path Fixtures() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path().parent_path() / "Fixtures" /
           "NumberSubtract";
}
inline constexpr const char* kTasks = "Master/number_subtract_test_tasks";
inline constexpr const char* kProblems = "Master/number_subtract_test_problems";

struct FormulaBoard : AdditionCoreTest::Board {
    // "Work/Common/NumberSubtract/<screen>" as the child "Screen" of the board's root.
    template <class Controller>
    Controller* Make(const std::string& screen, const std::string& controllerType) {
        Platform::Resources::AddSearchRoot(Fixtures().string());
        const std::string json = R"({"name": "Task", "children": [{"template": "Work/Common/NumberSubtract/)" + screen +
                                 R"(", "name": "Screen", "overrides": [{"path": "", "component": ")" + controllerType +
                                 R"(", "fields": {"m_masterTable": ")" + kTasks + R"(", "m_patternMasterTable": ")" + kProblems + R"("}}]}]})";
        auto task = Platform::Template::Parse(json, "Task", Platform::Resources::Templates().get());
        root = Platform::Instantiate(*task);
        return root->Find("Screen")->GetComponent<Controller>();
    }
    MyProject::WorkMixPatternSetupData Data(int taskId, int taskNumber = 2, int mission = 1) {
        return MyProject::WorkMixPatternSetupData(&host, MyProject::WorkId("number_subtract_test"), MyProject::MissionNumber(mission), taskId, taskNumber,
                                                  false, mission <= 5 && taskNumber == 1);
    }
    Platform::Node* Node(const std::string& path) const { return root->Find("Screen/" + path); }
    std::string Text(const std::string& path) const { return AdditionCoreTest::TextOf(Node(path)->GetComponent<Platform::TextBase>()); }
    void Drag(Platform::Node* node, Platform::Node* target) { DragTo(engine, node, target); }
    // Presses on the node, slides to the target's place and lets go there; frames until taps are free.
    static void DragTo(Platform::Engine& engine, Platform::Node* node, Platform::Node* target) {
        const glm::vec2 from = DragTest::DragBoard::At(node);
        const glm::vec2 to = DragTest::DragBoard::At(target);
        Platform::UITestInput::Press(DragTest::DragBoard::Screen(from));
        engine.Step(2);
        for (int s = 1; s <= 8; ++s) {
            Platform::UITestInput::MoveTo(DragTest::DragBoard::Screen(from + (to - from) * (static_cast<float>(s) / 8.0f)));
            engine.Step();
        }
        Platform::UITestInput::Release(DragTest::DragBoard::Screen(to));
        engine.Step(40);
        engine.RunUntil([] { return !MyProject::TapBlocker::IsBlock(); }, 6'000);
    }
    void Finale() { engine.RunUntil([] { return !MyProject::TapBlocker::IsBlock(); }, 6'000); }
};

}  // namespace SubtractTest
