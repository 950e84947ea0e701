/*
 * Works out from a task's live controller which nodes to sort, drag or tap, for the right answer
 * or a deliberately wrong one. The finders wrap a lambda that looks the controller up on the
 * task's node and gives an empty result while the controller, or the pattern, verb or panel it
 * needs, is not there. The table at the end ties the controller class names to the finders, and
 * the two sorting works also carry WorkResult::AllCorrect.
 */
#include "Tests/Work/Pattern/1.Moji/WordChain/WordChainFinders.h"

#include <algorithm>
#include <string>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/SortRowFinder.h"
#include "Work/Scripts/Pattern/1.Moji/Character/Shiritori/Master/Generated/Scripts/Runtime/WorkShiritoriMaster.h"
#include "Work/Scripts/Pattern/1.Moji/Character/Shiritori/Scripts/Shiritori/ShiritoriController.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceShiritori/Master/Generated/Scripts/Runtime/WorkSentenceShiritori1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceShiritori/Scripts/SentenceShiritori1/SentenceShiritori1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceVerbFind/Scripts/SentenceVerbFind1/SentenceVerbFind1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/VerbSortPuzzle/Scripts/VerbSortPuzzle1/VerbSortPuzzle1Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::WordChainFinders {

namespace {
// A node without any text gives an empty label, so callers need no null check of their own.
std::string LabelOf(const Platform::Node* node) {
    auto* text = node->GetComponentInChildren<Platform::TextBase>();
    return text ? text->text() : std::string();
}
}  // namespace

WorkPlayerSupport::AnswerFinder PictureChain() {
    return WorkPlayerSupport::SortRowFinder([](Platform::Node* task) {
        WorkPlayerSupport::SortRow row;
        auto* work = task ? task->GetComponent<SentenceShiritori::SentenceShiritori1::SentenceShiritori1Controller>() : nullptr;
        if (!work || !work->Pattern()) return row;
        // The labels as shown, read against the chain's names in its stored order.
        for (SortPuzzle::NumberCard* card : work->Cards()) {
            row.cards.emplace_back(card->GetNode(), LabelOf(card->GetNode()));
            // Card and solution entry take the same label in the same pass, so the solution is the
            // order of Cards() itself, wherever the cards lie on screen.
            row.solution.push_back(LabelOf(card->GetNode()));
        }
        return row;
    });
}

WorkPlayerSupport::AnswerFinder ChainGap() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) -> WorkPlayerSupport::Moves {
        auto* work = task ? task->GetComponent<Shiritori::ShiritoriController>() : nullptr;
        if (!work || !work->EmptyPanel() || !work->EmptyPanel()->m_droppableCollider.Get()) return {};
        const auto& cards = work->Cards();
        // Card j belongs to picture j, so both lists are walked together and the shorter one ends
        // the loop. The comparison must come out equal to isRight: the right answer is the first
        // card whose picture is RightPicture(), the wrong one the first card whose picture
        // differs.
        for (size_t j = 0; j < cards.size() && j < work->CardPictures().size(); ++j)
            if ((work->CardPictures()[j] == work->RightPicture()) == isRight) return {{cards[j]->GetNode(), work->EmptyPanel()->m_droppableCollider.Get()}};
        return {};
    });
}

WorkPlayerSupport::AnswerFinder GridWord() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) -> std::vector<Platform::Node*> {
        std::vector<Platform::Node*> taps;
        auto* work = task ? task->GetComponent<SentenceVerbFind1::SentenceVerbFind1::SentenceVerbFind1Controller>() : nullptr;
        if (!work || !work->Pattern()) return taps;
        const auto& buttons = work->Buttons();
        const auto& cells = work->WordCells();
        if (isRight) {
            // Starts after the characters already found: with four cells and a FoundCount() of 1
            // the taps are cells 1, 2 and 3. A cell's value is an index into the buttons.
            for (size_t k = work->FoundCount(); k < cells.size(); ++k) taps.push_back(buttons[static_cast<size_t>(cells[k])]->GetNode());
            return taps;
        }
        // The wrong tap is the first button whose index is not among the word's cells; if the word
        // covered the whole grid, no tap would be given.
        for (size_t i = 0; i < buttons.size(); ++i)
            if (std::find(cells.begin(), cells.end(), static_cast<int>(i)) == cells.end()) return {buttons[i]->GetNode()};
        return taps;
    });
}

WorkPlayerSupport::AnswerFinder VerbCards() {
    return WorkPlayerSupport::SortRowFinder([](Platform::Node* task) {
        WorkPlayerSupport::SortRow row;
        auto* work = task ? task->GetComponent<VerbSortPuzzle::VerbSortPuzzle1::VerbSortPuzzle1Controller>() : nullptr;
        if (!work || !work->Verb()) return row;
        for (SortPuzzle::NumberCard* card : work->Cards()) row.cards.emplace_back(card->GetNode(), LabelOf(card->GetNode()));
        // One entry for each character, to be matched with the card labels: たべる gives た, べ, る.
        row.solution = Sorvel::StringExtensionMethods::SplitByOneCharacter(work->Verb()->Text());
        return row;
    });
}

}  // namespace MyProject::WordChainFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The keys are bare class names, without their namespaces.
const AnswerRegistration registrations[]{
    {"SentenceShiritori1Controller", {&WordChainFinders::PictureChain, WorkResult::AllCorrect}},
    {"SentenceVerbFind1Controller", {&WordChainFinders::GridWord}},
    {"ShiritoriController", {&WordChainFinders::ChainGap}},
    {"VerbSortPuzzle1Controller", {&WordChainFinders::VerbCards, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject
