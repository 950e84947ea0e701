#include "Tests/Work/Pattern/1.Moji/Katakana/SelectKatakanaName/KanaNameFinders.h"

#include "Platform/Core/Node.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/WhichCharacterCore/WhichCharacterCoreController.h"

namespace MyProject::KanaNameWorks {

namespace {
Platform::Node* Named(Platform::Node* task, bool isRight) {
    auto* core = task->GetComponentInChildren<WhichCharacterCore::WhichCharacterCoreController>();
    if (!core) return nullptr;
    const auto& pictures = core->Pictures();
    const auto& buttons = core->SpriteButtons();
    for (size_t i = 0; i < pictures.size() && i < buttons.size(); ++i)
        if ((pictures[i] == core->Correct()) == isRight) return buttons[i]->GetNode();
    return nullptr;
}
}  // namespace

WorkPlayerSupport::AnswerFinder NamedPicture() {
    return {[](Platform::Node* task) { return Named(task, true); }, [](Platform::Node* task) { return Named(task, false); }};
}

}  // namespace MyProject::KanaNameWorks
