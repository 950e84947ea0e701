/*
 * Finds the nodes to tap, join or trace so that the work player can answer the position kanji
 * works rightly or wrongly. The helpers read the answer from the running controller, such as its
 * asked index, or from the word table, so no expected answers are written here. The public
 * functions wrap them as AnswerFinders, and the table at the end ties each finder to controller
 * class names. The helpers look everything up again on each call and keep no state between tasks.
 * When the task lacks the expected controller, they give null or an empty list.
 */
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiWriteFinders.h"
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupTracer.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Platform/Render/Camera.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/Common/KanjiPositionChoice.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/KanjiPosition10/KanjiPosition10Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/KanjiPosition4/KanjiPosition4Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/KanjiPosition11/KanjiPosition11Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/KanjiPosition6/KanjiPosition6Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::KanjiWriteFinders {

namespace {

using namespace Kanji::KanjiPosition;

// Two controllers share the same choice part, so both are tried and one finder can serve either
// work. The component must sit on the task's root node, because children are not searched.
const KanjiPositionChoice* Choice(Platform::Node* task) {
    if (!task) return nullptr;
    if (const auto* work = task->GetComponent<KanjiPosition6::KanjiPosition6Controller>()) return &work->Choice();
    if (const auto* work = task->GetComponent<KanjiPosition11::KanjiPosition11Controller>()) return &work->Choice();
    return nullptr;
}

Platform::Node* ChoiceButton(Platform::Node* task, bool isRight) {
    const KanjiPositionChoice* choice = Choice(task);
    if (!choice) return nullptr;
    const std::vector<KanjiRubyButton*>& buttons = choice->Choices();
    // Comparing the match with isRight lets one loop serve both answers. With asked index 1 of
    // three buttons, right gives button 1 and wrong gives button 0; with asked index 0, wrong
    // gives button 1. A lone button has no wrong choice, and the result is null.
    for (size_t i = 0; i < buttons.size(); ++i)
        if ((static_cast<int>(i) == choice->AskedIndex()) == isRight) return buttons[i]->GetNode();
    return nullptr;
}

// Follows the same rule as ChoiceButton, but this controller holds its buttons and the correct
// index itself.
Platform::Node* WrittenButton(Platform::Node* task, bool isRight) {
    const auto* work = task ? task->GetComponent<KanjiPosition10::KanjiPosition10Controller>() : nullptr;
    if (!work) return nullptr;
    for (size_t i = 0; i < work->Choices().size(); ++i)
        if ((static_cast<int>(i) == work->CorrectIndex()) == isRight) return work->Choices()[i]->GetNode();
    return nullptr;
}

// The tracing field of the task, wherever its template puts it.
Platform::Node* Field(Platform::Node* task) {
    const auto* renderer = task ? task->GetComponentInChildren<SplineGroup::SplineGroupRenderer>() : nullptr;
    return renderer ? renderer->GetNode() : nullptr;
}

// Where a wrong stroke goes: across the first animal on show, else well left of the field.
glm::vec3 OffTheField(Platform::Node* task, Platform::Node* field) {
    // Hidden buttons are skipped, since their position says nothing about what is on the screen.
    for (SpriteButton* button : task->GetComponentsInChildren<SpriteButton>())
        if (button->GetNode()->ActiveInHierarchy()) return button->GetNode()->Position();
    return field->Position() + glm::vec3(-7.0f, 0, 0);
}

// The connect core's lines: each kanji word on the left to its reading on the right (right), or the first
// word to the other reading (wrong).
WorkPlayerSupport::Moves ConnectLines(Platform::Node* task, bool isRight) {
    const auto* work = task ? task->GetComponent<KanjiPosition4::KanjiPosition4Controller>() : nullptr;
    if (!work) return {};
    const std::vector<Particle3::PanelBase*> left = work->m_connectCore->LeftPanels();
    const auto& right = work->m_connectCore->m_rightPanels;
    WorkPlayerSupport::Moves lines;
    for (const auto& word : left) {
        // The table row tells which reading belongs to the word. A word without a row adds no line
        // in either mode.
        const KanjiWordMaster* row = KanjiWordMasterTable::FindByKanjiWord(word->Text());
        for (const auto& reading : right)
            if (row && (row->HiraganaWord() == reading->Text()) == isRight)
                lines.push_back({word->DragConnectDot()->GetNode(), reading->DragConnectDot()->GetNode()});
        // A wrong answer needs one word only, so the loop stops after the first word that gave a
        // line. With two readings that is a single line, to the reading that is not its own.
        if (!isRight && !lines.empty()) break;
    }
    return lines;
}

}  // namespace

WorkPlayerSupport::AnswerFinder PositionTraceFinder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        Platform::Node* field = Field(task);
        const Platform::Camera* camera = Platform::Camera::main();
        const auto* renderer = field ? field->GetComponent<SplineGroup::SplineGroupRenderer>() : nullptr;
        // Everything is checked before any input is sent, so a false return means the task was not
        // touched.
        if (!renderer || !renderer->GetSplineGroup() || !camera) return false;
        if (isRight) {
            player.TraceStrokes(*renderer, *camera);
            return true;
        }
        const glm::vec3 off = OffTheField(task, field);
        std::vector<glm::vec2> stroke;
        // Makes 21 points, from 1.0 left to 1.0 right of the chosen spot in steps of 0.1 world
        // units. They are projected through the camera because the player draws in screen
        // coordinates.
        for (int i = -10; i <= 10; ++i) stroke.push_back(glm::vec2(camera->WorldToScreenPoint(off + glm::vec3(0.1f * static_cast<float>(i), 0, 0))));
        player.DrawStrokes({stroke});
        player.Step(10);
        return true;
    };
    // An off-field stroke leaves no miss to wait for, so the tracer itself is asked: the tracing
    // must be unfinished and still at position 0. A missing field or tracer counts as not taken.
    finder.wrongTaken = [](Platform::Node* task) {
        Platform::Node* field = Field(task);
        const auto* tracer = field ? field->GetComponent<SplineGroup::SplineGroupTracer>() : nullptr;
        return tracer && tracer->State() != SplineGroup::SplineGroupTracer::TraceState::Complete && tracer->CurrentPosition() == 0;
    };
    return finder;
}

WorkPlayerSupport::AnswerFinder PositionConnectFinder() { return WorkPlayerSupport::LineFinder(ConnectLines); }

WorkPlayerSupport::AnswerFinder PositionChoiceFinder() {
    return {[](Platform::Node* task) { return ChoiceButton(task, true); }, [](Platform::Node* task) { return ChoiceButton(task, false); }};
}

WorkPlayerSupport::AnswerFinder WrittenPlaceFinder() {
    return {[](Platform::Node* task) { return WrittenButton(task, true); }, [](Platform::Node* task) { return WrittenButton(task, false); }};
}

}  // namespace MyProject::KanjiWriteFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The keys are controller class names as text, so renaming a class means changing its row too.
// Only the two tracing works name AllCorrect, in keeping with a wrong stroke that counts no miss.
const AnswerRegistration registrations[]{
    {"KanjiPosition10Controller", {&KanjiWriteFinders::WrittenPlaceFinder}},
    {"KanjiPosition11Controller", {&KanjiWriteFinders::PositionChoiceFinder}},
    {"KanjiPosition4Controller", {&KanjiWriteFinders::PositionConnectFinder}},
    {"KanjiPosition6Controller", {&KanjiWriteFinders::PositionChoiceFinder}},
    {"KanjiPosition7Controller", {&KanjiWriteFinders::PositionTraceFinder, WorkResult::AllCorrect}},
    {"KanjiPosition9Controller", {&KanjiWriteFinders::PositionTraceFinder, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject
