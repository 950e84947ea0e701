#pragma once
#include <string>
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scenes/Parent/AppSceneTestSupport.h"

namespace MyProject::PlayerDetail::Testing {

// On the detail page: in the open limit dialog of that name, taps the choice at index, then Change.
template <class TDialog>
void ChooseLimit(AppSceneTest::App& app, const char* dialogName, int index) {
    app.Step(30);
    auto* dialog = app.Find(std::string("Canvas/") + dialogName)->GetComponent<TDialog>();
    Platform::UITestInput::Tap((*dialog->Buttons()->Elements())[static_cast<size_t>(index)]->GetNode());
    app.Step(2);
    Platform::UITestInput::Tap(dialog->ChangeButton()->GetNode());
    app.Step(40);
}

}  // namespace MyProject::PlayerDetail::Testing
