#pragma once
#include <string>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Runtime/WorkBackgroundMaster.h"
#include "Base/Scenes/Parent/WorkBackgroundCustomScene/Scripts/UI/WorkBackgroundCell.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scenes/Parent/AppSceneTestSupport.h"

// Steps on the seal and background scenes, shared by their own tests and the parent area's walk.
namespace MyProject::CustomSceneTest {

// A finger from one node to another, then time for the drop to land.
inline void Drag(AppSceneTest::App& app, const std::string& from, const std::string& to) {
    Platform::UITestInput::DragTo(app.Find(from), app.Find(to), 8);
    app.Step(12);
}
inline std::string SealSlot(int i) { return "Canvas/Slots/Slot" + std::to_string(i); }

// The shown background cell of the id; nullptr when it is not on screen.
inline WorkBackgroundCustom::WorkBackgroundCell* BackgroundCellOf(const AppSceneTest::App& app, int id) {
    for (auto* cell : app.Find("Canvas/Grid")->GetComponentsInChildren<WorkBackgroundCustom::WorkBackgroundCell>(false))
        if (cell->Row() && cell->Row()->WorkBackgroundId() == id) return cell;
    return nullptr;
}
inline void TapBackgroundCell(AppSceneTest::App& app, int id) {
    WorkBackgroundCustom::WorkBackgroundCell* cell = BackgroundCellOf(app, id);
    ASSERT_NE(cell, nullptr) << id;
    Platform::UITestInput::Tap(cell->GetNode()->GetChild(0));
    app.Step(3);
}

}  // namespace MyProject::CustomSceneTest
