/*
 * Hands the work player a row to sort: the card nodes with the kana they show now, and the kana
 * order of the picture's name as the solution. The registration at the end ties this finder to its
 * controller's class name.
 */
#include "Tests/Work/Pattern/1.Moji/SortPuzzle/CharacterNameSortPuzzleFinder.h"

#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/WorkPlayer/SortRowFinder.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/CharacterNameSortPuzzle1/CharacterNameSortPuzzle1Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::CharacterNameSortPuzzleWorks {

WorkPlayerSupport::AnswerFinder Finder() {
    return WorkPlayerSupport::SortRowFinder([](Platform::Node* task) {
        WorkPlayerSupport::SortRow row;
        auto* controller = task->GetComponent<CharacterNameSortPuzzle1Controller>();
        // Without a controller or a drawn picture the row goes back empty, with no cards and no
        // solution.
        if (!controller || !controller->Picture()) return row;
        // Script from the cards: a katakana row shows the katakana name.
        for (SortPuzzle::NumberCard* card : task->GetComponentsInChildren<SortPuzzle::NumberCard>()) {
            auto* text = card->GetNode()->GetComponentInChildren<Platform::TextBase>();
            row.cards.emplace_back(card->GetNode(), text ? text->text() : std::string());
        }
        // A first card ラ is not found in らっこ, so the row is katakana; ら is found, so it is
        // hiragana. The empty check comes first because front() needs a card.
        const bool isKatakana = !row.cards.empty() && controller->Picture()->GetName(false).find(row.cards.front().second) == std::string::npos;
        row.solution = controller->Picture()->GetNameCharacters(isKatakana);
        return row;
    });
}

}  // namespace MyProject::CharacterNameSortPuzzleWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"CharacterNameSortPuzzle1Controller", {&CharacterNameSortPuzzleWorks::Finder, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject
