/*
 * Works out, for four kana works, the moves or the text that a test player needs to answer a task
 * rightly or wrongly. Each function wraps a lambda that reads the live task when it is called,
 * either from its controller or from its nodes, and the isRight flag selects between right and
 * wrong drags. If the expected parts are not there, the lambdas return no moves or an empty text.
 * The table at the end ties each function to a controller class name.
 */
#include "Tests/Work/Pattern/1.Moji/SmallCharacter/KanaSmallFinders.h"

#include <string>
#include <vector>
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Work/Scripts/Pattern/1.Moji/Character/SpotTheDifferenceCharacter/SpotTheDifferenceCharacterController.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/SelectSameHiragana/SelectSameHiragana1/SelectSameHiragana1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/SelectSameHiragana/SelectSameHiragana2/SelectSameHiragana2Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::KanaSmallFinders {

using WorkPlayerSupport::Moves;

// Draws a line from the picture to one of two words that differ by a small kana. With きって and きつて
// the first difference is at index 1: the right move goes to the panel with the small っ, the wrong
// one to the panel with つ.
WorkPlayerSupport::AnswerFinder SmallNameLines() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        Moves moves;
        Platform::Node* pictureDot = task->Find("Core/SpritePanel1/Dot");
        const char* const panels[] = {"Core/TextPanel1", "Core/TextPanel2"};
        std::vector<std::vector<std::string>> words;
        for (const char* panel : panels) {
            Platform::Node* text = task->Find(std::string(panel) + "/Body/Text");
            if (!text || !pictureDot) return moves;
            words.push_back(Sorvel::StringExtensionMethods::SplitByOneCharacter(text->GetComponent<Platform::TextMesh>()->text()));
        }
        for (size_t i = 0; i < words[0].size() && i < words[1].size(); ++i) {
            if (words[0][i] == words[1][i]) continue;
            for (size_t p = 0; p < 2; ++p)
                if (MyProjectUtils::IsSmallCharacter(words[p][i]) == isRight) moves.emplace_back(pictureDot, task->Find(std::string(panels[p]) + "/Dot"));
            // Only the first difference decides; going on could add a second line from the same
            // picture.
            break;
        }
        return moves;
    });
}

// The controller is asked for its odd kana, and a task without that controller gives an empty
// text.
WorkPlayerSupport::AnswerFinder DifferentKana() {
    return WorkPlayerSupport::TextTapFinder([](Platform::Node* task) {
        auto* work = task->GetComponent<SpotTheDifferenceCharacter::SpotTheDifferenceCharacterController>();
        return work ? work->DifferentHiragana() : std::string();
    });
}

// For a right answer each card that matches the sample goes to the next free slot; for a wrong one
// a single card that does not match goes to the first slot.
WorkPlayerSupport::AnswerFinder SameHiraganaCards() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        Moves moves;
        auto* work = task->GetComponent<SelectSameHiragana1::SelectSameHiragana1Controller>();
        if (!work || work->Slots().empty()) return moves;
        size_t slot = 0;
        for (DraggableTextCard* card : work->Cards()) {
            if ((card->CharacterText()->text() == work->Sample()) != isRight) continue;
            moves.emplace_back(card->GetNode(), work->Slots()[slot]->GetNode());
            // A wrong answer stops after one card. A right one stops once every slot has a card,
            // so the index never runs past the last slot even if more cards match.
            if (!isRight || ++slot == work->Slots().size()) break;
        }
        return moves;
    });
}

// Panels 0 and 1 are the left side, 2 and 3 the right, which is why exactly four are required.
WorkPlayerSupport::AnswerFinder SameHiraganaLines() {
    return WorkPlayerSupport::LineFinder([](Platform::Node* task, bool isRight) {
        Moves moves;
        auto* work = task->GetComponent<SelectSameHiragana2::SelectSameHiragana2Controller>();
        if (!work || work->m_characterPanels.size() != 4) return moves;
        for (size_t left = 0; left < 2; ++left) {
            SelectSameHiragana2::CharacterPanel* start = work->m_characterPanels[left].Get();
            if (!start->GetNode()->ActiveSelf()) continue;
            for (size_t right = 2; right < 4; ++right) {
                SelectSameHiragana2::CharacterPanel* end = work->m_characterPanels[right].Get();
                // 5 - right is the other right panel: 3 for 2 and 2 for 3. A wrong line is offered
                // only from a left panel that does connect to that other one, so a panel without a
                // partner gives none.
                if (start->CanConnect(end) == isRight && (isRight || start->CanConnect(work->m_characterPanels[5 - right].Get())))
                    moves.emplace_back(start->GetDragConnectDot()->GetNode(), end->GetDragConnectDot()->GetNode());
            }
        }
        return moves;
    });
}

}  // namespace MyProject::KanaSmallFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The names have to match the controller classes exactly. SmallNameLines works by node paths
// alone, so this entry is its only tie to SmallCharacterSelect2Controller.
const AnswerRegistration registrations[]{
    {"SelectSameHiragana1Controller", {&KanaSmallFinders::SameHiraganaCards}},
    {"SelectSameHiragana2Controller", {&KanaSmallFinders::SameHiraganaLines}},
    {"SmallCharacterSelect2Controller", {&KanaSmallFinders::SmallNameLines}},
    {"SpotTheDifferenceCharacterController", {&KanaSmallFinders::DifferentKana}},
};
}  // namespace
}  // namespace MyProject
