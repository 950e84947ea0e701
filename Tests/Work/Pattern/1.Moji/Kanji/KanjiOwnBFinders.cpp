#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiOwnBFinders.h"

#include "Platform/Core/Node.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiSameRead/KanjiSameRead13/KanjiSameRead13Controller.h"

namespace MyProject::KanjiOwnBFinders {

namespace {

using Kanji::KanjiSameRead::KanjiSameRead13::KanjiSameRead13Controller;

Platform::Node* Reading(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<KanjiSameRead13Controller>() : nullptr;
    if (!work) return nullptr;
    for (size_t i = 0; i < work->m_hiraganaButtons.size(); ++i)
        if ((static_cast<int>(i) == work->CorrectIndex()) == isRight) return work->m_hiraganaButtons[i]->GetNode();
    return nullptr;
}

}  // namespace

WorkPlayerSupport::AnswerFinder SharedReading() {
    return {[](Platform::Node* task) { return Reading(task, true); }, [](Platform::Node* task) { return Reading(task, false); }};
}

}  // namespace MyProject::KanjiOwnBFinders
