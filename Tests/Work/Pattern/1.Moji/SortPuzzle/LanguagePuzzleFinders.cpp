/*
 * Gives the work player the cards and the solved order of the two language puzzles, taken from
 * their controllers. The sound word puzzle matches the text on each card with the characters of
 * the word. The picture strips carry no text to match, so they are known by their index in the
 * controller's list. The table at the end ties each finder to the class name of its controller.
 */
#include "Tests/Work/Pattern/1.Moji/SortPuzzle/LanguagePuzzleFinders.h"

#include <string>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/WorkPlayer/SortRowFinder.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/OnomatopoeiaSortPuzzle/Scripts/OnomatopoeiaSortPuzzle1/OnomatopoeiaSortPuzzle1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/PictureDrag/Scripts/PictureDrag1/PictureDrag1Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::LanguagePuzzleFinders {

WorkPlayerSupport::AnswerFinder SoundWordCards() {
    return WorkPlayerSupport::SortRowFinder([](Platform::Node* task) {
        WorkPlayerSupport::SortRow row;
        auto* controller = task ? task->GetComponent<OnomatopoeiaSortPuzzle::OnomatopoeiaSortPuzzle1::OnomatopoeiaSortPuzzle1Controller>() : nullptr;
        // Without a pattern there is no word to sort towards, so the row stays empty.
        if (!controller || !controller->Pattern()) return row;
        for (SortPuzzle::NumberCard* card : controller->Cards()) {
            auto* text = card->GetNode()->GetComponentInChildren<Platform::TextBase>();
            // A card without a text is still listed, under an empty name, so the number of cards
            // stays right.
            row.cards.emplace_back(card->GetNode(), text ? text->text() : std::string());
        }
        // Splits the word into single characters, the same size of piece a card must show for the
        // two to match.
        row.solution = Sorvel::StringExtensionMethods::SplitByOneCharacter(controller->Pattern()->Onomatopoeia());
        return row;
    });
}

WorkPlayerSupport::AnswerFinder PictureStrips() {
    return WorkPlayerSupport::SortRowFinder([](Platform::Node* task) {
        WorkPlayerSupport::SortRow row;
        auto* controller = task ? task->GetComponent<PictureDrag::PictureDrag1::PictureDrag1Controller>() : nullptr;
        if (!controller) return row;
        // Strip k of the controller's list belongs at place k, wherever it stands now. Three
        // strips are named 0, 1, 2 and the solution is 0, 1, 2 as well; how they are mixed up can
        // be told only from the nodes.
        const auto& strips = controller->Cards();
        for (size_t k = 0; k < strips.size(); ++k) {
            row.cards.emplace_back(strips[k]->GetNode(), std::to_string(k));
            row.solution.push_back(std::to_string(k));
        }
        return row;
    });
}

}  // namespace MyProject::LanguagePuzzleFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The functions are passed by address and not called here, so a finder is not yet made when this
// table is built.
const AnswerRegistration registrations[]{
    {"OnomatopoeiaSortPuzzle1Controller", {&LanguagePuzzleFinders::SoundWordCards, WorkResult::AllCorrect}},
    {"PictureDrag1Controller", {&LanguagePuzzleFinders::PictureStrips, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject
