#pragma once
// A shipped subtraction formula screen on the addition cores' board, handed its shipped row with the tables
// pointed at the small fixture tables (one problem per left number), so every task's problem is known.
#include <filesystem>
#include <memory>
#include <string>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Exceptions.h"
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
    // "Work/Common/NumberSubtract/<screen>" as the child "Screen" of the board's root; the shipped row of the
    // screen's kind is copied with the fixture tables in place of its own, before any task is set up.
    template <class Controller>
    Controller* Make(const std::string& screen) {
        AttachFixtureTables(screen);
        const std::string json = R"({"name": "Task", "children": [{"template": "Work/Common/NumberSubtract/)" + screen + R"(", "name": "Screen"}]})";
        auto task = Platform::Template::Parse(json, "Task", Platform::Resources::Templates().get());
        root = Platform::Instantiate(*task);
        return root->Find("Screen")->GetComponent<Controller>();
    }
    MyProject::WorkMixPatternSetupData Data(int taskId, int taskNumber = 2, int mission = 1) {
        MyProject::WorkMixPatternSetupData data(&host, MyProject::WorkId("number_subtract_test"), MyProject::MissionNumber(mission), taskId, taskNumber,
                                                false, mission <= 5 && taskNumber == 1);
        data.SetRow(row.get(), tables.get());
        return data;
    }
    // The fixture row and its tables, held for the board's life.
    std::unique_ptr<MyProject::WorkRow> row;
    std::unique_ptr<MyProject::WorkRowTables> tables;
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

    // The row Data() hands the screen: the shipped row of the kind with the fixture tables.
    void AttachFixtureTables(const std::string& kind) {
        Platform::Resources::AddSearchRoot(Fixtures().string());
        for (const MyProject::WorkRow& shipped : MyProject::WorkRows::Shipped().Rows()) {
            if (shipped.Kind().name != kind) continue;
            row = std::make_unique<MyProject::WorkRow>(shipped.Id(), shipped.Name(), &shipped.Kind(), std::map<std::string, MyProject::WorkParamValue, std::less<>>{},
                                                       std::map<std::string, std::string, std::less<>>{{"tasks", kTasks}, {"problems", kProblems}},
                                                       std::map<std::string, MyProject::WorkRowTitle, std::less<>>{{"", shipped.Title()}}, shipped.Source());
            tables = std::make_unique<MyProject::WorkRowTables>(*row);
            return;
        }
        throw Platform::KeyNotFoundException("no shipped row of kind " + kind);
    }
};

}  // namespace SubtractTest
