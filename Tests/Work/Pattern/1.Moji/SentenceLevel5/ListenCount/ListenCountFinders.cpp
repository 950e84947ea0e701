/*
 * Plays the money, counting and character listening screens for the work player by reading the
 * answer from the controller on the task. The first three finders hand a target function to the
 * shared listen-then-tap gesture, which asks it for a right or a wrong node. The listen-select
 * finders run their own gesture, since there each answer is revealed by its own listen button. The
 * table at the end maps controller class names to the finders.
 */
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/ListenCount/ListenCountFinders.h"

#include <numeric>
#include <string>
#include <vector>
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/CharacterListen1/CharacterListen1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/HowToCountListen1/HowToCountListen1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/MoneyCoinListen1/MoneyCoinListen1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/CharacterListenSelect1/CharacterListenSelect1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/MoneyCoinListenSelect1/MoneyCoinListenSelect1Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::ListenCountWorks {

namespace {

using MoneyCoinListen::MoneyCoinListen1::MoneyCoinListen1Controller;
using HowToCountListen::HowToCountListen1::HowToCountListen1Controller;
using CommonSpriteListen::CommonSpriteListen1::CharacterListen1Controller;
using MoneyCoinListenSelect::MoneyCoinListenSelect1::MoneyCoinListenSelect1Controller;
using CharacterListenSelect::CharacterListenSelect1::CharacterListenSelect1Controller;

// The leading digits of a label ("120えん" -> 120); -1 without any.
int LeadingNumber(const std::string& text) {
    // Counts bytes that are ASCII digits, so the first byte of "えん" ends the number. The -1 for a
    // label without digits can't equal a sum of coin values, which keeps such a label from
    // matching a set as right.
    size_t end = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    return end == 0 ? -1 : std::stoi(text.substr(0, end));
}

// Works the amount out from the label's text and the coins on each button, not from the
// controller's index. With "160えん" and sets worth 160 and 100, a right answer takes the first and
// a wrong one the second.
Platform::Node* MoneyTarget(Platform::Node* task, bool isRight) {
    auto* work = task->GetComponent<MoneyCoinListen1Controller>();
    if (!work || work->Buttons().empty()) return nullptr;
    const int amount = LeadingNumber(work->m_sentenceText->text());
    for (auto* button : work->Buttons()) {
        const int sum = std::accumulate(button->Values().begin(), button->Values().end(), 0);
        if ((sum == amount) == isRight) return button->GetNode();
    }
    return nullptr;
}

// Counts the pictures on each button instead of asking the button for its number, so the answer
// rests on what the row displays. Without an asked number there is no target yet and the result is
// null.
Platform::Node* CountTarget(Platform::Node* task, bool isRight) {
    auto* work = task->GetComponent<HowToCountListen1Controller>();
    if (!work || work->Buttons().empty() || !work->Asked()) return nullptr;
    for (auto* button : work->Buttons())
        if ((static_cast<int>(button->Pictures().size()) == work->Asked()->Number()) == isRight) return button->GetNode();
    return nullptr;
}

Platform::Node* CharacterTarget(Platform::Node* task, bool isRight) {
    auto* work = task->GetComponent<CharacterListen1Controller>();
    if (!work || work->Buttons().empty()) return nullptr;
    // Characters and buttons are parallel lists: entry i of one belongs to entry i of the other,
    // and they must stay in the same order.
    for (size_t i = 0; i < work->Buttons().size(); ++i)
        if ((work->Characters()[i] == work->Asked()) == isRight) return work->Buttons()[i]->GetNode();
    return nullptr;
}

// Hears listen button i to its end (unless its answer is in already), then taps answer button i.
template <class Work>
WorkPlayerSupport::AnswerFinder ListenSelect() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        auto* work = task ? task->GetComponent<Work>() : nullptr;
        // Returns false without tapping when the controller or its two answers aren't there.
        // Exactly two are needed because the wrong index below is 1 minus the right one:
        // CorrectIndex 0 gives 1, and 1 gives 0.
        if (!work || work->Pair().answerButtons.size() != 2) return false;
        const size_t i = static_cast<size_t>(isRight ? work->CorrectIndex() : 1 - work->CorrectIndex());
        Platform::Node* answer = work->Pair().answerButtons[i]->GetNode();
        // A scale below 1 means that the answer isn't fully out yet. The wait ends when it is, or
        // after 1200 steps so that a voice that doesn't finish can't hang the player.
        if (answer->LocalScale().x < 1.0f) {
            Platform::UITestInput::Tap(work->Pair().listenButtons[i]->GetNode());
            for (int k = 0; k < 1200 && answer->LocalScale().x < 1.0f; ++k) player.Step();
        }
        Platform::UITestInput::Tap(answer);
        // After a wrong tap the task goes on, so the gesture waits for the tap block to lift
        // before it returns; a following tap would otherwise fall into the block. The three steps
        // first give the block time to begin, and the wait is capped at 600 steps.
        if (!isRight) {
            player.Step(3);
            for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
        }
        return true;
    };
    return finder;
}

}  // namespace

WorkPlayerSupport::AnswerFinder MoneySet() { return WorkPlayerSupport::ListenThenTapFinder(MoneyTarget); }
WorkPlayerSupport::AnswerFinder CountedRow() { return WorkPlayerSupport::ListenThenTapFinder(CountTarget); }
WorkPlayerSupport::AnswerFinder HeardCharacter() { return WorkPlayerSupport::ListenThenTapFinder(CharacterTarget); }
WorkPlayerSupport::AnswerFinder MoneyListenSelect() { return ListenSelect<MoneyCoinListenSelect1Controller>(); }
WorkPlayerSupport::AnswerFinder CharacterListenSelect() { return ListenSelect<CharacterListenSelect1Controller>(); }

}  // namespace MyProject::ListenCountWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The names are plain text that the compiler doesn't check against the controllers, so renaming a
// controller class means changing its entry here too.
const AnswerRegistration registrations[]{
    {"CharacterListen1Controller", {&ListenCountWorks::HeardCharacter}},
    {"CharacterListenSelect1Controller", {&ListenCountWorks::CharacterListenSelect}},
    {"HowToCountListen1Controller", {&ListenCountWorks::CountedRow}},
    {"MoneyCoinListen1Controller", {&ListenCountWorks::MoneySet}},
    {"MoneyCoinListenSelect1Controller", {&ListenCountWorks::MoneyListenSelect}},
};
}  // namespace
}  // namespace MyProject
