// Answers the symbol-name work from what stands on screen: the question panel holds the hidden thing's
// picture (at scale 0) from the start, and its button shows the same sprite.
#include "Tests/Work/Pattern/3.Chie/Misc/SymbolName/SymbolNameFinders.h"

#include <set>
#include <string>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/FindSameCategory/FindSameCategoryFinders.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::SymbolNameFinders {

// Null without a task, which the callers test for together with a path that is not found.
Platform::Node* HiddenPicture(Platform::Node* task) { return task ? task->Find("ScaleBase/QuestionPanel/PictureBase/Picture") : nullptr; }

// Compares sprites and not names, so it needs no catalogue row. Gives null when the task, the
// panel picture, the choices or a fitting button is missing.
Platform::Node* ChoiceButton(Platform::Node* task, bool isRight) {
    Platform::Node* hidden = HiddenPicture(task);
    Platform::Node* choices = task ? task->Find("Choices") : nullptr;
    if (!hidden || !choices) return nullptr;
    const auto& sprite = hidden->GetComponent<Platform::SpriteRenderer>()->sprite();
    for (int i = 0; i < choices->ChildCount(); ++i) {
        Platform::Node* button = choices->GetChild(i);
        // An inactive child is not on screen and so cannot be an answer.
        if (!button->ActiveSelf()) continue;
        auto* picture = button->Find("ScaleBase/Picture")->GetComponent<Platform::SpriteRenderer>();
        // One comparison serves both searches: with isRight the first button whose sprite matches
        // is taken, without it the first whose sprite differs.
        if ((picture->sprite() == sprite) == isRight) return button;
    }
    return nullptr;
}

WorkPlayerSupport::AnswerFinder Pictures() {
    // Both searches run on the task handed in at the time of the call; the finder keeps no nodes
    // from an earlier screen.
    return {[](Platform::Node* task) { return ChoiceButton(task, true); }, [](Platform::Node* task) { return ChoiceButton(task, false); }};
}

std::vector<Platform::Node*> KanaTaps(Platform::Node* task, bool isRight) {
    std::vector<Platform::Node*> taps;
    const CommonSpriteMaster* hidden = FindSameCategoryFinders::ShownRow(HiddenPicture(task));
    Platform::Node* parent = task ? task->Find("Kana") : nullptr;
    if (!hidden || !parent) return taps;
    std::vector<Platform::Node*> buttons;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (parent->GetChild(i)->ActiveSelf()) buttons.push_back(parent->GetChild(i));
    auto kanaOf = [](Platform::Node* button) { return button->GetComponent<Platform::TextMesh>()->text(); };
    const std::vector<std::string> name = Sorvel::StringExtensionMethods::SplitByOneCharacter(hidden->Name());
    // A single wrong tap is enough. For うさぎ a button さ will do, since う is due first. The list
    // stays empty if every button shows the first kana.
    if (!isRight) {
        for (Platform::Node* button : buttons)
            if (kanaOf(button) != name.front()) return {button};
        return taps;
    }
    // Each button is used once, so a name such as ここ taps two different buttons marked こ. A kana
    // without a free button adds nothing, which leaves the list shorter than the name.
    std::set<Platform::Node*> used;
    for (const std::string& kana : name)
        for (Platform::Node* button : buttons)
            if (!used.count(button) && kanaOf(button) == kana) {
                used.insert(button);
                taps.push_back(button);
                break;
            }
    return taps;
}

WorkPlayerSupport::AnswerFinder Kana() { return WorkPlayerSupport::TapsFinder(KanaTaps); }

namespace {
// Pairs each controller's name with the function that makes its finder. The names are plain
// strings, so the compiler does not notice when a controller is renamed.
const AnswerRegistration registrations[]{{"SymbolName1Controller", {&Pictures}}, {"SymbolName2Controller", {&Kana}}};
}  // namespace

}  // namespace MyProject::SymbolNameFinders
