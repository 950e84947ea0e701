// The character-writing level for the level player: the model's reference strokes for a right answer,
// a confusable's (else a shape the recogniser takes for no writing of the model) for a wrong one, then
// the done button.
#include "ComprehensionTest/Pattern/1.Moji/CharacterWrite/Scripts/Controller/CharacterWriteController1.h"
#include "Tests/ComprehensionTest/CharacterWrite/CharacterWriteFinder.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::CharacterWriteFinder {

// With two or more entries in Characters the first is written; with one or none, NoWritingOf
// supplies the character from the model and that list.
std::string WrongCharacter(const CharacterWrite::Row& row) {
    if (row.Characters().size() > 1) return row.Characters().front();
    return DrawCharacterWorks::NoWritingOf(row.Character(), row.Characters());
}

// Gives an empty list when the task, the area, the controller or its paint manager is missing,
// which Write then turns into false.
std::vector<std::vector<glm::vec2>> Strokes(Platform::Node* task, const std::string& character) {
    Platform::Node* area = task ? task->Find("Canvas/Paint/Area") : nullptr;
    auto* controller = task ? task->GetComponent<CharacterWriteController1>() : nullptr;
    if (!area || !controller || !controller->GetPaintManager()) return {};
    return DrawCharacterWorks::StrokesOnSheet(area->GetComponent<Platform::SpriteRenderer>(), controller->GetPaintManager()->WorkCamera(), character);
}

// Both conditions are tested before the first stroke, so false means that nothing was drawn or
// tapped. True says only that the done button was tapped, not how the writing was judged.
bool Write(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, const std::vector<std::vector<glm::vec2>>& strokes) {
    Platform::Node* done = task ? task->Find("Canvas/Complete") : nullptr;
    if (strokes.empty() || !done) return false;
    player.DrawStrokes(strokes);
    Platform::UITestInput::Tap(done);
    return true;
}

namespace {

// The row is checked before it is dereferenced, as both the right and the wrong character come
// from it.
bool Answer(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
    auto* controller = task ? task->GetComponent<CharacterWriteController1>() : nullptr;
    if (!controller || !controller->Row()) return false;
    const CharacterWrite::Row& row = *controller->Row();
    return Write(player, task, Strokes(task, isRight ? row.Character() : WrongCharacter(row)));
}

WorkPlayerSupport::AnswerFinder Finder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = &Answer;
    return finder;
}

// Ties the controller's name to the function that builds the finder, which sets only the answer
// function.
const LevelAnswerRegistration registrations[]{{"CharacterWriteController1", &Finder}};

}  // namespace
}  // namespace MyProject::CharacterWriteFinder
