/*
 * Lets automated play answer an okurigana question by the text its buttons show. TapForm hands out
 * two finders, and both go through ButtonWhere, which collects the active choice buttons and looks
 * each text up in the set of right forms.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiOkuriganaMasters.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject {
namespace {

// The right forms of every okurigana row: a button showing one is the right button (no wrong form is
// another row's word, which the content test checks).
const std::set<std::string>& RightForms() {
    // Built on the first call and kept, so later lookups do not load the table again.
    static const std::set<std::string> forms = [] {
        std::set<std::string> out;
        const auto table = WorkKanjiOkurigana1PatternMaster::LoadTableObject("Master/work_kanji_okurigana_1_pattern");
        for (const WorkKanjiOkurigana1PatternMaster& row : *table)
            out.insert(row.KanjiWord());
        return out;
    }();
    return forms;
}

void Buttons(Platform::Node* node, std::vector<Platform::Node*>& out) {
    // An inactive node hides its whole subtree, so its children are not searched either.
    if (!node->ActiveSelf()) return;
    if (node->GetComponent<ChoiceButtonComponent>()) out.push_back(node);
    for (int i = 0; i < node->ChildCount(); ++i) Buttons(node->GetChild(i), out);
}

Platform::Node* ButtonWhere(Platform::Node* question, bool isRight) {
    std::vector<Platform::Node*> buttons;
    Buttons(question, buttons);
    for (Platform::Node* button : buttons) {
        Platform::Node* text = button->Find("Text");
        const auto* mesh = text ? text->GetComponent<Platform::TextMesh>() : nullptr;
        // A set counts 0 or 1, so one comparison serves both searches; buttons without a text mesh
        // are passed over.
        if (mesh && RightForms().count(mesh->text()) == (isRight ? 1u : 0u)) return button;
    }
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapForm() {
    // Order matters: the right button's finder comes first, the wrong one's second.
    return {[](Platform::Node* question) { return ButtonWhere(question, true); }, [](Platform::Node* question) { return ButtonWhere(question, false); }};
}

const LevelAnswerRegistration registrations[]{{"KanjiOkuriganaController", &TapForm}};

}  // namespace
}  // namespace MyProject
