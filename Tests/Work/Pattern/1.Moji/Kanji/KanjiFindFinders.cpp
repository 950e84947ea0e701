/*
 * Builds the answer the work player needs for the word sorting puzzle. The cards on screen and the
 * pieces of the controller's word are both turned into the same kind of text label, so the right
 * order can be found by comparing strings. The table at the bottom ties this finder to its
 * controller's class name.
 */
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiFindFinders.h"

#include <string>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/WorkPlayer/SortRowFinder.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/KanjiWordSortPuzzle/KanjiWordSortPuzzle1/KanjiWordSortPuzzle1Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::KanjiFindFinders {

namespace {
// A character with its reading: two cards of one character are told apart by their readings.
std::string Label(const std::string& character, const std::string& reading) { return character + "/" + reading; }
// A missing child and a child without a text component both give an empty string, so a card with
// no "Ruby" child still gets a label.
std::string TextOf(Platform::Node* card, const char* path) {
    Platform::Node* node = card->Find(path);
    auto* text = node ? node->GetComponent<Platform::TextBase>() : nullptr;
    return text ? text->text() : std::string();
}
}  // namespace

WorkPlayerSupport::AnswerFinder SortPuzzle() {
    return WorkPlayerSupport::SortRowFinder([](Platform::Node* task) {
        WorkPlayerSupport::SortRow row;
        auto* controller = task->GetComponent<KanjiWordSortPuzzle1Controller>();
        // Without the controller or its word the row goes back empty, before a card is read.
        if (!controller || !controller->Word()) return row;
        for (SortPuzzle::NumberCard* card : task->GetComponentsInChildren<SortPuzzle::NumberCard>())
            row.cards.emplace_back(card->GetNode(), Label(TextOf(card->GetNode(), "Plate/Name"), TextOf(card->GetNode(), "Ruby")));
        // The order of the pieces is the order of the solution. An absent reading becomes empty
        // text, so 山 without one is "山/", the same label a card with an empty Ruby text gets.
        for (const KanjiRubyData& piece : controller->Word()->KanjiRubyDatas())
            row.solution.push_back(Label(piece.Kanji().value_or(""), piece.Ruby().value_or("")));
        return row;
    });
}

}  // namespace MyProject::KanjiFindFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The key is plain text: if the controller class is renamed, the compiler will not point here.
const AnswerRegistration registrations[]{
    {"KanjiWordSortPuzzle1Controller", {&KanjiFindFinders::SortPuzzle, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject
