// The wrong-character levels answered from what the screen shows: the mirrored character (a button turned
// about its vertical axis, or a character turned inside a name) marks the wrong-looking choice; on the
// written level it is the kana to write.
#include <cmath>
#include <vector>
#include "Base/Scripts/System/TweenExtensions/CharTweenAnimator.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterIncorrect/CharacterIncorrectController5.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterIncorrect/CharacterIncorrectControllers.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/ComprehensionTest/CharacterIncorrect/CharacterIncorrectFinder.h"
#include "Tests/ComprehensionTest/Common/WriteFillFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::CharacterIncorrectFinders {

namespace {

bool IsTurned(float angleY) { return std::abs(std::remainder(angleY, 360.0f)) > 90.0f; }

// The active buttons anywhere under the question, in the order they stand in the tree.
template <class Button>
void CollectButtons(Platform::Node* node, std::vector<Platform::Node*>& out) {
    for (int i = 0; i < node->ChildCount(); ++i) {
        Platform::Node* child = node->GetChild(i);
        if (!child->ActiveSelf()) continue;
        if (child->GetComponent<Button>()) out.push_back(child);
        else CollectButtons<Button>(child, out);
    }
}
template <class Button>
std::vector<Platform::Node*> Buttons(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    CollectButtons<Button>(task, out);
    return out;
}

// The first button that is (mirrored true) or is not (false) mirrored; nullptr when none.
template <class Button, class Mirrored>
Platform::Node* First(Platform::Node* task, bool mirrored, Mirrored isMirrored) {
    for (Platform::Node* button : Buttons<Button>(task))
        if (isMirrored(button) == mirrored) return button;
    return nullptr;
}

bool ButtonTurned(Platform::Node* button) { return IsTurned(button->LocalEulerAngles().y); }

bool NameHasTurnedCharacter(Platform::Node* button) {
    Platform::TextMesh* name = button->GetComponent<CharacterIncorrect::ChoiceButton>()->NameText();
    if (!name) return false;
    const CharTweenAnimator animator(name);
    for (int i = 0; i < animator.CharacterCount(); ++i)
        if (IsTurned(name->GetCharacterTransform(i).rotation.y)) return true;
    return false;
}

}  // namespace

Platform::Node* MirroredCharacter(Platform::Node* task, bool isRight) {
    return First<ChoiceButtonComponent>(task, isRight, ButtonTurned);
}

Platform::Node* RightlyWrittenChoice(Platform::Node* task, bool isRight) {
    return First<CharacterIncorrect::ChoiceButton>(task, !isRight, NameHasTurnedCharacter);
}

std::string KanaToWrite(Platform::Node* task, bool isRight) {
    const auto* controller = task ? task->GetComponentInChildren<CharacterIncorrectController5>(true) : nullptr;
    if (!controller) return {};
    std::string turned, other;
    for (Platform::TextMesh* text : controller->CharacterTexts()) {
        if (!text) continue;
        std::string& kana = IsTurned(text->GetNode()->LocalEulerAngles().y) ? turned : other;
        if (kana.empty()) kana = text->text();
    }
    if (turned.empty()) return {};
    return isRight ? turned : other;
}

WorkPlayerSupport::AnswerFinder TapMirrored() {
    return {[](Platform::Node* task) { return MirroredCharacter(task, true); }, [](Platform::Node* task) { return MirroredCharacter(task, false); }};
}

WorkPlayerSupport::AnswerFinder TapRightlyWritten() {
    return {[](Platform::Node* task) { return RightlyWrittenChoice(task, true); }, [](Platform::Node* task) { return RightlyWrittenChoice(task, false); }};
}

WorkPlayerSupport::AnswerFinder WriteMirrored() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        return WriteFillFinders::WriteAndCheck(player, task, KanaToWrite(task, isRight));
    };
    return finder;
}

namespace {
// Level 1 is on KanaFillController, answered by TapMirrored there (KanaFillFinder.cpp).
const LevelAnswerRegistration registrations[]{
    {"CharacterIncorrectController2", &TapRightlyWritten},
    {"CharacterIncorrectController3", &TapRightlyWritten},
    {"CharacterIncorrectController4", &TapRightlyWritten},
    {"CharacterIncorrectController5", &WriteMirrored},
};
}  // namespace

}  // namespace MyProject::CharacterIncorrectFinders
