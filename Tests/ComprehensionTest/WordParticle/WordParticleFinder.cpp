// The particle tests' levels answered on screen, the right choice read from the level's question record.
#include <vector>
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/ChoiceCharacter/ChoiceCharacterLevels.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintCharacterComponent.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintManager.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::WordParticleFinders {

namespace {

// The buttons in index order and which of them are right; empty when no level of the kind is up.
struct Choices {
    std::vector<Platform::Node*> buttons;
    int first = -1;
    int count = 1;
};

using ChoiceCharacterQuestions::ChoiceCharacterController1;
using ChoiceCharacterQuestions::ChoiceCharacterController3;
using ChoiceCharacterQuestions::ChoiceCharacterController4;
using ChoiceCharacterQuestions::ChoiceCharacterController5;
using Particles = WorkParticle1PatternMaster;
using SoundAlikes = WorkCorrectHiragana1PatternMaster;

// The record a level screen asks, over either sentence table; nullptr before it is set up.
template <class Row, class Controller>
auto AskedOver(const Controller* controller) {
    return controller ? controller->template Question<Row>() : nullptr;
}

// Level 1 is the shared kana screen: its buttons are the active choice buttons, in the order made.
template <class Row>
void Level1(Platform::Node* task, Choices& out) {
    const auto* asked = AskedOver<Row>(task->GetComponentInChildren<ChoiceCharacterController1>(true));
    if (!asked) return;
    for (ChoiceButtonComponent* button : task->GetComponentsInChildren<ChoiceButtonComponent>(false)) out.buttons.push_back(button->GetNode());
    out.first = asked->m_correctIndex;
}

template <class Row, class Controller>
void Tapped(Platform::Node* task, Choices& out) {
    const auto* controller = task->GetComponentInChildren<Controller>(true);
    const auto* asked = AskedOver<Row>(controller);
    if (!asked) return;
    for (ChoiceButtonComponent* button : controller->Buttons()) out.buttons.push_back(button->GetNode());
    out.first = asked->m_correctIndex;
    if constexpr (requires { asked->m_wrongLength; }) out.count = asked->m_wrongLength;
}

template <class Row>
void Find(Platform::Node* task, Choices& out) {
    Level1<Row>(task, out);
    Tapped<Row, ChoiceCharacterController3>(task, out);
    Tapped<Row, ChoiceCharacterController4>(task, out);
}

Platform::Node* Pick(Platform::Node* task, bool isRight) {
    if (!task) return nullptr;
    Choices choices;
    Find<Particles>(task, choices);
    Find<SoundAlikes>(task, choices);
    if (choices.first < 0 || static_cast<size_t>(choices.first) >= choices.buttons.size()) return nullptr;
    if (isRight) return choices.buttons[static_cast<size_t>(choices.first)];
    for (size_t i = 0; i < choices.buttons.size(); ++i) {
        const int index = static_cast<int>(i);
        if ((index < choices.first || index >= choices.first + choices.count) && choices.buttons[i]->ActiveInHierarchy()) return choices.buttons[i];
    }
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapChoice() {
    return {[](Platform::Node* task) { return Pick(task, true); }, [](Platform::Node* task) { return Pick(task, false); }};
}

template <class Row>
const ChoiceCharacterQuestions::SetupData5<Row>* Written(Platform::Node* task) {
    return task ? AskedOver<Row>(task->GetComponentInChildren<ChoiceCharacterController5>(true)) : nullptr;
}

// The right kana, or the other of the two, written on the sheet; then decide and check.
template <class Row>
bool WriteKana(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
    const auto* asked = Written<Row>(task);
    if (!asked) return false;
    std::string kana = asked->m_correctCharacter;
    if (!isRight) {
        kana.clear();
        for (const std::string& other : asked->m_choiceCharacters)
            if (other != asked->m_correctCharacter) kana = other;
    }
    auto* canvas = task->GetComponentInChildren<PaintCharacterComponent>();
    Platform::Node* area = task->Find("Core/Canvas/Area");
    Platform::Node* decide = task->Find("Core/Decide");
    Platform::Node* check = task->Find("Core/Check");
    if (kana.empty() || !canvas || !area || !decide || !check) return false;
    const auto strokes = DrawCharacterWorks::StrokesOnSheet(area->GetComponent<Platform::SpriteRenderer>(), canvas->GetPaintManager()->WorkCamera(), kana);
    if (strokes.empty()) return false;
    player.DrawStrokes(strokes);
    if (!player.WaitUntil([&] { return decide->ActiveInHierarchy(); }, 200000, "the decide button")) return false;
    Platform::UITestInput::Tap(decide);
    if (!player.WaitUntil([&] { return check->ActiveInHierarchy(); }, 200000, "the check button")) return false;
    player.Step(2);
    Platform::UITestInput::Tap(check);
    return true;
}

WorkPlayerSupport::AnswerFinder Write() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (Written<Particles>(task)) return WriteKana<Particles>(player, task, isRight);
        return WriteKana<SoundAlikes>(player, task, isRight);
    };
    return finder;
}

// The level screens are one class each over both particle tables; level 2 is the sentence tests' column.
const LevelAnswerRegistration registrations[]{{"ChoiceCharacterController5", &Write}, {"ChoiceCharacterController1", &TapChoice},
                                              {"ChoiceCharacterController3", &TapChoice}, {"ChoiceCharacterController4", &TapChoice}};

}  // namespace

}  // namespace MyProject::WordParticleFinders
