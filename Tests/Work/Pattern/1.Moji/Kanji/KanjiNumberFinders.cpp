/*
 * Plays the kanji number works as a child would: each finder reads what the task shows on screen,
 * works out the answer from it and gives the node to tap, the card to drag or the strokes to draw.
 * The searches share one shape, a lambda taking isRight that returns the first active candidate
 * whose match equals that flag, so right and wrong answers come from the same comparison. Nothing
 * is kept between calls; the task is read afresh each time. The table at the end ties controller
 * names to these finders.
 */
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiNumberFinders.h"

#include <functional>
#include <string>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/Trace/TraceComponent.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumber/Common/KanjiNumberPictures.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiNumberChangeUtils.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiDayOfWeekFinders.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"

namespace MyProject::KanjiNumberWorks {

namespace {

using Kanji::KanjiCore::KanjiNumberChangeUtils::KanjiWordToNumber;
using Kanji::KanjiCore::KanjiNumberChangeUtils::NumberToKanjiWord;

// A task without a Question node gives an empty string, which the converters of NumberToKanji and
// KanjiToNumber turn into an empty answer instead of parsing it.
std::string Question(Platform::Node* task) {
    Platform::Node* question = task->Find("Question");
    return question ? question->GetComponent<Platform::TextMesh>()->text() : std::string();
}

// The first button whose text is (or, for wrong, is not) the right one for the question.
WorkPlayerSupport::AnswerFinder ButtonFinder(std::function<std::string(const std::string& question)> right) {
    // Captures right by value, and the two lambdas returned below copy find in turn, because they
    // are called long after ButtonFinder has returned and its parameter is gone.
    auto find = [right](Platform::Node* task, bool isRight) -> Platform::Node* {
        // Worked out at each call and not once in ButtonFinder, since the question changes from
        // task to task.
        const std::string answer = right(Question(task));
        for (ClickableCharacterText* button : task->GetComponentsInChildren<ClickableCharacterText>())
            if (button->GetNode()->ActiveInHierarchy() && (button->Text()->text() == answer) == isRight) return button->GetNode();
        // Null tells the caller that no visible button fits, for instance when no button shows the
        // computed answer.
        return nullptr;
    };
    return {[find](Platform::Node* task) { return find(task, true); }, [find](Platform::Node* task) { return find(task, false); }};
}

// A kanji the canvas takes as wrong for asked: the first the work's table sets beside it.
std::string WrongKanji(const std::string& asked) {
    // The table is reached through the shipped row of the work's first id, so the wrong kanji come
    // from the same data the work ships with. A missing row gives an empty string, as does a kanji
    // without an entry.
    const WorkRow* row = WorkRows::FindShipped("kanji_number_change_3_1");
    if (!row) return {};
    const auto table = WorkKanjiCrosswordIncorrectPatternMaster::LoadTableObject(row->TablePath("incorrects"));
    for (const WorkKanjiCrosswordIncorrectPatternMaster& incorrect : *table)
        if (incorrect.Kanji() == asked && !incorrect.IncorrectKanjis().empty()) return incorrect.IncorrectKanjis().front();
    return {};
}

// Counts what the player sees: pictures that are in the tree but inactive add 0, as the bool is
// summed as a number.
int PictureCount(Platform::Node* task) {
    int count = 0;
    for (SpriteButtonWithNumberSimple* picture : task->GetComponentsInChildren<SpriteButtonWithNumberSimple>()) count += picture->GetNode()->ActiveInHierarchy();
    return count;
}

// Looks for the kanji inside each of the button's texts, so a match in one of them is enough and a
// longer text that holds the kanji counts too. With three pictures shown, a button with 三 in any
// of its texts is the right one.
bool ShowsKanji(const KanjiRubyButton* button, const std::string& kanji) {
    for (const Platform::TextMesh* text : button->Texts())
        if (text->text().find(kanji) != std::string::npos) return true;
    return false;
}

}  // namespace

WorkPlayerSupport::AnswerFinder TraceCount() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        auto* trace = task->GetComponentInChildren<TraceComponent>();
        // The null check on trace carries over to renderer, so the single test below covers a
        // missing trace component, a missing renderer and a missing camera. False means that
        // nothing was drawn.
        const auto* renderer = trace ? trace->m_splineGroupRenderer.Get() : nullptr;
        const Platform::Camera* camera = Platform::Camera::main();
        if (!renderer || !camera) return false;
        if (isRight) {
            player.TraceStrokes(*renderer, *camera);
            return true;
        }
        std::vector<glm::vec2> across;
        // Picture positions are in the world, while strokes are given in screen points, hence the
        // conversion through the camera. The points follow the order of the components, which sets
        // the path of the finger.
        for (SpriteButtonWithNumberSimple* picture : task->GetComponentsInChildren<SpriteButtonWithNumberSimple>())
            if (picture->GetNode()->ActiveInHierarchy()) across.push_back(glm::vec2(camera->WorldToScreenPoint(picture->GetNode()->Position())));
        // A lone picture at (300, 200) gets a second point at (340, 200) so that the finger moves.
        // Without pictures the path is just the point (10, 10) in the corner.
        if (across.size() < 2) across.push_back(across.empty() ? glm::vec2(10, 10) : across.front() + glm::vec2(40, 0));
        player.DrawStrokes({across});
        player.Step(10);
        return true;
    };
    // A wrong slide leaves no miss to look for, as the field simply goes on waiting, so it counts
    // as taken whatever the task looks like.
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

WorkPlayerSupport::AnswerFinder PickCount() {
    auto find = [](Platform::Node* task, bool isRight) -> Platform::Node* {
        const int count = PictureCount(task);
        // Numerals are looked up for counts from 1 to 10. A count of 0, as when no picture is
        // active yet, gives null instead of a button chosen for a wrong number.
        if (count < 1 || count > 10) return nullptr;
        const std::string kanji = Kanji::KanjiNumber::KanjiOf(count);
        for (KanjiRubyButton* button : task->GetComponentsInChildren<KanjiRubyButton>())
            if (button->GetNode()->ActiveInHierarchy() && ShowsKanji(button, kanji) == isRight) return button->GetNode();
        return nullptr;
    };
    return {[find](Platform::Node* task) { return find(task, true); }, [find](Platform::Node* task) { return find(task, false); }};
}

WorkPlayerSupport::AnswerFinder DragSameReading() {
    // An empty list of moves means there is nothing to drag, either because a node is missing or
    // because no active card fits.
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        Platform::Node* number = task->Find("Number");
        Platform::Node* drop = task->Find("Drop");
        if (!number || !drop) return moves;
        // The number is shown in digits and the cards in kanji, so the number is turned into its
        // numeral before the texts are compared.
        const std::string kanji = Kanji::KanjiNumber::KanjiOf(std::stoi(number->GetComponent<Platform::TextMesh>()->text()));
        for (DraggableTextCard* card : task->GetComponentsInChildren<DraggableTextCard>())
            if (card->GetNode()->ActiveInHierarchy() && (card->CharacterText()->text() == kanji) == isRight) {
                moves.emplace_back(card->GetNode(), drop);
                // One card makes one answer. Without the break a wrong answer would drag each of
                // the wrong cards in turn.
                break;
            }
        return moves;
    });
}

WorkPlayerSupport::AnswerFinder WriteHiddenKanji() {
    // Starts from the finder of the drawing works and replaces just its answer, so whatever else
    // that finder sets stays in force.
    WorkPlayerSupport::AnswerFinder finder = DrawCharacterWorks::Finder();
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const std::string asked = DrawCharacterWorks::AskedCharacter(task);
        // The canvas's own kanji is read first in both cases, because the wrong kanji depends on
        // it: it is the one the table sets beside asked.
        return DrawCharacterWorks::Write(player, task, isRight ? asked : WrongKanji(asked));
    };
    return finder;
}

WorkPlayerSupport::AnswerFinder NumberToKanji() {
    // The empty case is handled first because std::stoi throws on an empty string.
    return ButtonFinder([](const std::string& digits) { return digits.empty() ? std::string() : NumberToKanjiWord(std::stoi(digits)); });
}

WorkPlayerSupport::AnswerFinder KanjiToNumber() {
    // The value is compared with the button as text: 三十五 becomes "35", so a button has to read
    // exactly that to be right.
    return ButtonFinder([](const std::string& word) { return word.empty() ? std::string() : std::to_string(KanjiWordToNumber(word)); });
}

}  // namespace MyProject::KanjiNumberWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// An entry holds the address of a finder function, not a finder, so nothing is built until one is
// asked for. AllCorrect stands on the tracing and writing works, where a wrong attempt is no miss
// and so can't spoil the result; the choice and drag works leave it out. The last entry decides by
// the row: one without a tasks table is traced by count, while one with that table, or no row at
// all, goes to the weekday finder.
const AnswerRegistration registrations[]{
    {"KanjiNumber2Controller", {&KanjiNumberWorks::TraceCount, WorkResult::AllCorrect}},
    {"KanjiNumber3Controller", {&KanjiNumberWorks::PickCount}},
    {"KanjiNumber4Controller", {&KanjiNumberWorks::DragSameReading}},
    {"KanjiNumber5Controller", {&KanjiNumberWorks::TraceCount, WorkResult::AllCorrect}},
    {"KanjiNumber6Controller", {&KanjiNumberWorks::PickCount}},
    {"KanjiNumber7Controller", {&KanjiNumberWorks::TraceCount, WorkResult::AllCorrect}},
    {"KanjiNumberChange1Controller", {&KanjiNumberWorks::NumberToKanji}},
    {"KanjiNumberChange2Controller", {&KanjiNumberWorks::KanjiToNumber}},
    {"KanjiNumberChange3Controller", {&KanjiNumberWorks::WriteHiddenKanji, WorkResult::AllCorrect}},
    {"KanjiTraceSampleController", [](const PlayedTemplate& t) {
        // Without a task table the traced kanji is the numeral of the task id.
        return t.row && !t.row->HasTable("tasks") ? WorkAnswer{&KanjiNumberWorks::TraceCount, WorkResult::AllCorrect}
                                                  : WorkAnswer{&KanjiDayOfWeekFinders::Trace, WorkResult::AllCorrect};
    }},
};
}  // namespace
}  // namespace MyProject
