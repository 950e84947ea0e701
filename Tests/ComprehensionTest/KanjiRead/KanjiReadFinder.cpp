/*
 * Works out the answer to a one-word kanji question from what is on screen, for a player that taps
 * by itself. TapReading packs two finders, one for the right button and one for a wrong one. Both
 * go through ReadingWhere, which derives the reading afresh through RightReading and compares
 * button labels with it. Nothing is kept between calls, and the registration ties the pair to a
 * controller name.
 */
#include <string>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject {
namespace {

template <class T>
void Collect(Platform::Node* node, std::vector<T*>& out) {
    // An inactive node cuts off its whole subtree, so hidden texts and buttons are not collected.
    if (!node->ActiveSelf()) return;
    if (auto* found = node->GetComponent<T>()) out.push_back(found);
    for (int i = 0; i < node->ChildCount(); ++i) Collect(node->GetChild(i), out);
}

// The right reading of the red kanji, read off the word as shown: the kanji word row and place whose
// red marking gives the shown text.
std::string RightReading(Platform::Node* question) {
    std::vector<Platform::TextMesh*> texts;
    Collect(question, texts);
    const Platform::TextMesh* word = nullptr;
    for (const Platform::TextMesh* text : texts)
        if (text->GetNode()->Name() == "Word") word = text;
    if (!word) return "";
    for (const KanjiWordMaster& row : KanjiWordMasterTable::All())
        for (size_t i = 0; i < row.KanjiRubyDatas().size(); ++i)
            if (ColorTagExtensionMethods::MarkAsRedAt(row.KanjiWord(), static_cast<int>(i)) == word->text()) return row.KanjiRubyDatas()[i].Ruby().value_or("");
    return "";
}

Platform::Node* ReadingWhere(Platform::Node* question, bool isRight) {
    const std::string right = RightReading(question);
    // With no known reading each labelled button would pass as a wrong one, so both finders give
    // null instead.
    if (right.empty()) return nullptr;
    std::vector<ChoiceButtonComponent*> buttons;
    Collect(question, buttons);
    for (ChoiceButtonComponent* button : buttons) {
        Platform::Node* text = button->GetNode()->Find("Text");
        const auto* mesh = text ? text->GetComponent<Platform::TextMesh>() : nullptr;
        if (mesh && (mesh->text() == right) == isRight) return button->GetNode();
    }
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapReading() {
    return {[](Platform::Node* question) { return ReadingWhere(question, true); }, [](Platform::Node* question) { return ReadingWhere(question, false); }};
}

const LevelAnswerRegistration registrations[]{{"KanjiReadController1", &TapReading}};

}  // namespace
}  // namespace MyProject
