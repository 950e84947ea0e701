// The particle tests' levels answered on screen, the right choice read from the level's question record.
#include <vector>
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/1.Moji/WordParticleGaHaWoNiDe/Scripts/Controller/WordParticleGaHaWoNiDeLevels.h"
#include "ComprehensionTest/Pattern/1.Moji/WordParticleHaWaOWoEhe/Scripts/Controller/WordParticleHaWaOWoEheLevels.h"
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

// Level 1 is the shared kana screen: its buttons are the active choice buttons, in the order made.
template <class Controller>
void Level1(Platform::Node* task, Choices& out) {
    const auto* controller = task->GetComponentInChildren<Controller>(true);
    if (!controller || !controller->Question()) return;
    for (ChoiceButtonComponent* button : task->GetComponentsInChildren<ChoiceButtonComponent>(false)) out.buttons.push_back(button->GetNode());
    out.first = controller->Question()->m_correctIndex;
}

template <class Controller>
void Tapped(Platform::Node* task, Choices& out) {
    const auto* controller = task->GetComponentInChildren<Controller>(true);
    if (!controller || !controller->Question()) return;
    for (ChoiceButtonComponent* button : controller->Buttons()) out.buttons.push_back(button->GetNode());
    out.first = controller->Question()->m_correctIndex;
    if constexpr (requires { controller->Question()->m_wrongLength; }) out.count = controller->Question()->m_wrongLength;
}

template <class Family>
void Find(Platform::Node* task, Choices& out) {
    Level1<typename Family::C1>(task, out);
    Tapped<typename Family::C2>(task, out);
    Tapped<typename Family::C3>(task, out);
    Tapped<typename Family::C4>(task, out);
}

struct Particles {
    using C1 = WordParticleGaHaWoNiDe::WordParticleGaHaWoNiDeController1;
    using C2 = WordParticleGaHaWoNiDe::WordParticleGaHaWoNiDeController2;
    using C3 = WordParticleGaHaWoNiDe::WordParticleGaHaWoNiDeController3;
    using C4 = WordParticleGaHaWoNiDe::WordParticleGaHaWoNiDeController4;
};
struct SoundAlikes {
    using C1 = WordParticleHaWaOWoEhe::WordParticleHaWaOWoEheController1;
    using C2 = WordParticleHaWaOWoEhe::WordParticleHaWaOWoEheController2;
    using C3 = WordParticleHaWaOWoEhe::WordParticleHaWaOWoEheController3;
    using C4 = WordParticleHaWaOWoEhe::WordParticleHaWaOWoEheController4;
};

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

template <class Controller>
const ChoiceCharacterQuestions::SetupData5<typename Controller::RowType>* Written(Platform::Node* task) {
    const auto* controller = task->GetComponentInChildren<Controller>(true);
    return controller ? controller->Question() : nullptr;
}

// The right kana, or the other of the two, written on the sheet; then decide and check.
template <class Controller>
bool WriteKana(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
    const auto* asked = task ? Written<Controller>(task) : nullptr;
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
        if (task && Written<WordParticleGaHaWoNiDe::WordParticleGaHaWoNiDeController5>(task))
            return WriteKana<WordParticleGaHaWoNiDe::WordParticleGaHaWoNiDeController5>(player, task, isRight);
        return WriteKana<WordParticleHaWaOWoEhe::WordParticleHaWaOWoEheController5>(player, task, isRight);
    };
    return finder;
}

const LevelAnswerRegistration registrations[]{
    {"WordParticleGaHaWoNiDeController5", &Write}, {"WordParticleHaWaOWoEheController5", &Write},
    {"WordParticleGaHaWoNiDeController1", &TapChoice}, {"WordParticleHaWaOWoEheController1", &TapChoice},
    {"WordParticleGaHaWoNiDeController2", &TapChoice}, {"WordParticleHaWaOWoEheController2", &TapChoice},
    {"WordParticleGaHaWoNiDeController3", &TapChoice}, {"WordParticleHaWaOWoEheController3", &TapChoice},
    {"WordParticleGaHaWoNiDeController4", &TapChoice}, {"WordParticleHaWaOWoEheController4", &TapChoice}};

}  // namespace

}  // namespace MyProject::WordParticleFinders
