/*
 * Works out the gestures that answer the sound-word and kana-removal screens rightly or wrongly,
 * reading the words from the live controller whenever a finder runs. Choice screens yield a single
 * node, the line and card screens pairs of start and end nodes, and the removal taps a list of
 * nodes. A null task or an absent controller yields nullptr or an empty list. For a wrong answer
 * the list finders stop after one gesture, while a right answer gathers all that the screen needs.
 */
#include "Tests/Work/Pattern/1.Moji/Onomatopoeia/OnomatopoeiaFinders.h"

#include <algorithm>
#include <string>
#include <vector>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Pattern/1.Moji/Onomatopoeia/Scripts/Onomatopoeia1/Onomatopoeia1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Onomatopoeia/Scripts/Onomatopoeia2/Onomatopoeia2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Onomatopoeia/Scripts/Onomatopoeia4/Onomatopoeia4Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Onomatopoeia/Scripts/Onomatopoeia5/Onomatopoeia5Controller.h"
#include "Work/Scripts/Pattern/1.Moji/RaccoonDog/Scripts/RaccoonDog1/RaccoonDog1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/RaccoonDog/Scripts/RaccoonDog2/RaccoonDog2Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::OnomatopoeiaFinders {

using WorkPlayerSupport::Moves;

namespace {

// A panel without a dot gives nullptr, but the panel itself must exist, as it is dereferenced
// first.
Platform::Node* Dot(const Particle3::PanelBase* panel) {
    MyProject::DragConnectDot* dot = panel->DragConnectDot();
    return dot ? dot->GetNode() : nullptr;
}

// Buttons and choices are read as parallel lists, so entry i of one must belong to entry i of the
// other. With a single picture there is no wrong button and isRight false gives nullptr.
Platform::Node* ChoiceButton(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<Onomatopoeia4Controller>() : nullptr;
    if (!work) return nullptr;
    const std::string shown = work->m_kanjiWordText->text();
    for (size_t i = 0; i < work->Buttons().size(); ++i)
        if ((work->Choices()[i]->Onomatopoeia() == shown) == isRight) return work->Buttons()[i]->GetNode();
    return nullptr;
}

// The raw text is compared, colour tags included, so the match holds only while the button still
// shows its marked-up sentence.
Platform::Node* SentenceButton(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<Onomatopoeia5Controller>() : nullptr;
    if (!work) return nullptr;
    for (ClickableCharacterText* button : work->TextButtons())
        if ((button->Text()->text() == work->CorrectSentence()) == isRight) return button->GetNode();
    return nullptr;
}

Platform::Node* RemovalButton(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<RaccoonDog1::RaccoonDog1Controller>() : nullptr;
    if (!work) return nullptr;
    // The name the kana buttons spell once every slipped-in kana is gone.
    std::string name;
    // If the slipped-in kana is た, buttons reading た, い, た, ぬ spell いぬ. Each button showing that
    // kana is dropped, wherever it stands.
    for (ClickableCharacterText* button : work->CharacterButtons())
        if (button->Text()->text() != work->IncorrectCharacter()) name += button->Text()->text();
    // The picture at index i is judged by the name of the choice at index i, so the two lists must
    // keep the same order.
    for (size_t i = 0; i < work->SpriteButtons().size(); ++i)
        if ((work->Choices()[i]->Name() == name) == isRight) return work->SpriteButtons()[i]->GetNode();
    return nullptr;
}

}  // namespace

WorkPlayerSupport::AnswerFinder Lines() {
    return WorkPlayerSupport::LineFinder([](Platform::Node* task, bool isRight) {
        Moves moves;
        auto* work = task ? task->GetComponent<Onomatopoeia1Controller>() : nullptr;
        if (!work) return moves;
        for (const auto& left : work->m_leftPanels) {
            for (const auto& right : work->m_rightPanels)
                if ((left->Text() == right->Text()) == isRight) {
                    // One line per picture is enough, so the search of the right panels ends at
                    // the first that fits the wanted outcome.
                    moves.emplace_back(Dot(left.Get()), Dot(right.Get()));
                    break;
                }
            // A wrong answer is a single line from the first picture; going on would draw one from
            // each.
            if (!isRight) break;
        }
        return moves;
    });
}

WorkPlayerSupport::AnswerFinder Cards() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        Moves moves;
        auto* work = task ? task->GetComponent<Onomatopoeia2Controller>() : nullptr;
        if (!work) return moves;
        const std::vector<std::string>& words = work->CorrectWords();
        for (DraggableTextCard* card : work->Cards()) {
            const std::string shown = card->CharacterText()->text();
            // Index j stands for both a word and its drop place. With the words A, B, C, a card
            // showing B goes to place 1 when right and to place 0, the first other word, when
            // wrong.
            for (size_t j = 0; j < words.size(); ++j)
                if ((words[j] == shown) == isRight) {
                    moves.emplace_back(card->GetNode(), work->m_dropComponents[j]->GetNode());
                    break;
                }
            // One misplaced card makes the wrong answer, so the remaining cards stay where they
            // are.
            if (!isRight) break;
        }
        return moves;
    });
}

// Both lambdas share one helper and differ only in the flag, so the right and the wrong button are
// judged by the same comparison.
WorkPlayerSupport::AnswerFinder PictureForWord() {
    return {[](Platform::Node* task) { return ChoiceButton(task, true); }, [](Platform::Node* task) { return ChoiceButton(task, false); }};
}

WorkPlayerSupport::AnswerFinder SentenceForPicture() {
    return {[](Platform::Node* task) { return SentenceButton(task, true); }, [](Platform::Node* task) { return SentenceButton(task, false); }};
}

WorkPlayerSupport::AnswerFinder RemovalPicture() {
    return {[](Platform::Node* task) { return RemovalButton(task, true); }, [](Platform::Node* task) { return RemovalButton(task, false); }};
}

WorkPlayerSupport::AnswerFinder RemovalTaps() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> taps;
        auto* work = task ? task->GetComponent<RaccoonDog2::RaccoonDog2Controller>() : nullptr;
        if (!work) return taps;
        const auto& extra = work->IncorrectCharacters();
        for (ClickableCharacterText* button : work->CharacterButtons()) {
            // This screen can have several slipped-in kana, so a button counts as slipped when its
            // text is anywhere in the list.
            const bool slipped = std::find(extra.begin(), extra.end(), button->Text()->text()) != extra.end();
            // For a right answer the kana of the name are skipped, for a wrong one the slipped-in
            // kana are.
            if (slipped != isRight) continue;
            taps.push_back(button->GetNode());
            // One tap on a kana of the name is the whole wrong answer, whereas a right one needs
            // every slipped-in kana.
            if (!isRight) break;
        }
        return taps;
    });
}

}  // namespace MyProject::OnomatopoeiaFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// Each row hands over the function itself, uncalled. The name must be spelled as the controller
// class is, which the compiler does not check.
const AnswerRegistration registrations[]{
    {"Onomatopoeia1Controller", {&OnomatopoeiaFinders::Lines}},
    {"Onomatopoeia2Controller", {&OnomatopoeiaFinders::Cards}},
    {"Onomatopoeia4Controller", {&OnomatopoeiaFinders::PictureForWord}},
    {"Onomatopoeia5Controller", {&OnomatopoeiaFinders::SentenceForPicture}},
    {"RaccoonDog1Controller", {&OnomatopoeiaFinders::RemovalPicture}},
    {"RaccoonDog2Controller", {&OnomatopoeiaFinders::RemovalTaps}},
};
}  // namespace
}  // namespace MyProject
