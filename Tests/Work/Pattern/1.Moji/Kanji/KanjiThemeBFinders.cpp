#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiThemeBFinders.h"

#include "Platform/Core/Node.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore13/KanjiCore13Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore26/KanjiCore26Controller.h"

namespace MyProject::KanjiThemeBFinders {

namespace {

using Kanji::KanjiCore::KanjiCore13::KanjiCore13Controller;
using Kanji::KanjiCore::KanjiCore26::KanjiCore26Controller;

Platform::Node* Reading(Platform::Node* task, bool isRight) {
    auto* core = task ? task->GetComponentInChildren<KanjiCore13Controller>() : nullptr;
    if (!core) return nullptr;
    for (size_t i = 0; i < core->m_rubyButtons.size(); ++i) {
        Platform::Node* button = core->m_rubyButtons[i]->GetNode();
        if (button->ActiveInHierarchy() && (static_cast<int>(i) == core->CorrectIndex()) == isRight) return button;
    }
    return nullptr;
}

Platform::Node* Swapped(Platform::Node* task, bool isRight) {
    auto* core = task ? task->GetComponentInChildren<KanjiCore26Controller>() : nullptr;
    if (!core) return nullptr;
    const int word = isRight ? core->TargetIndex() : 1 - core->TargetIndex();
    const auto& buttons = core->Buttons(word);
    const int at = core->TargetKanjiIndex(word);
    return at >= 0 && at < static_cast<int>(buttons.size()) ? buttons[static_cast<size_t>(at)]->GetNode() : nullptr;
}

}  // namespace

WorkPlayerSupport::AnswerFinder RedKanjiReading() {
    return {[](Platform::Node* task) { return Reading(task, true); }, [](Platform::Node* task) { return Reading(task, false); }};
}

WorkPlayerSupport::AnswerFinder SwappedKanji() {
    return {[](Platform::Node* task) { return Swapped(task, true); }, [](Platform::Node* task) { return Swapped(task, false); }};
}

}  // namespace MyProject::KanjiThemeBFinders
