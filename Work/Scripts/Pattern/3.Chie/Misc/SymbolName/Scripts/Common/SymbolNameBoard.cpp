/*
 * Lays out and animates a board of hint panels with one question panel at its end. DrawRows picks
 * the task and its problem, LayHints creates and fills the panels, and ScaleBoard fits the board
 * to the name length. The panel list that LayHints returns is what SequenceIn, ShakeHints and
 * StopHints take, along with the question.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SymbolName/Scripts/Common/SymbolNameBoard.h"

#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SymbolName/Master/Generated/Scripts/Runtime/WorkSymbolName1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SymbolName/Master/Generated/Scripts/Runtime/WorkSymbolName1PatternMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SymbolName/Scripts/Common/SymbolNamePanels.h"

namespace MyProject::SymbolName {

SetupRows DrawRows(const WorkMixPatternSetupData& setupData, RowCheck check) {
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkSymbolName1Master>("tasks");
    const auto& patterns = tables.Get<WorkSymbolName1PatternMaster>("patterns");
    // The caller supplies the check, so screens with different demands can share this function; it
    // runs before anything is drawn from the tables.
    tables.CheckOnce([&] { check(tasks, row.TablePath("tasks"), patterns, row.TablePath("patterns")); });
    const WorkSymbolName1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    // The task is passed on as a pointer to the row that was found, not as a copy.
    return SetupRows{task, Draw(*task, patterns)};
}

std::vector<HintPanel*> LayHints(HintPanel* source, QuestionPanel* question, const Problem& problem, const SymbolCode& code,
                                 const std::vector<std::shared_ptr<Platform::Sprite>>& hintSprites,
                                 const std::shared_ptr<Platform::Sprite>& hiddenSprite, HintGrid grid, IWorkVoicePlayer* voicePlayer) {
    const int length = static_cast<int>(problem.hints.size());
    // One place more than there are hints, since the question takes the last: three hints give
    // four places, the hints use 0 to 2 and the question 3.
    const std::vector<glm::vec2> places = LayoutPositionCalculator::GetPositions(length + 1, grid.column, glm::vec2(grid.spacing));
    std::vector<HintPanel*> panels = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, length, places);
    for (size_t i = 0; i < panels.size(); ++i) {
        const CommonSpriteMaster* hint = problem.hints[i];
        // hintSprites runs parallel to problem.hints and must be at least as long. The callback
        // keeps the bare voicePlayer and hint pointers, so both must outlive the panels.
        panels[i]->Setup(code.Write(hint->Name()), hintSprites[i], [voicePlayer, hint] { voicePlayer->Play(*hint); });
    }
    Platform::Node* node = question->GetNode();
    const glm::vec2 last = places[static_cast<size_t>(length)];
    // Only x and y come from the layout; the question keeps its own z and with it its depth.
    node->SetLocalPosition({last.x, last.y, node->LocalPosition().z});
    // The hidden name is written with the same code as the hints, so that the child can work it
    // out from them.
    question->Setup(code.Write(problem.hidden->Name()), hiddenSprite);
    return panels;
}

void ScaleBoard(Platform::Node* scaleBase, const std::vector<float>& scales, int nameLength) {
    // scales[0] belongs to names of MIN_NAME_LENGTH and scales[1] to names one longer. A shorter
    // name makes the difference negative, which the cast turns into a huge number, so the length
    // is tested on its own below before the list is read.
    const size_t at = static_cast<size_t>(nameLength - MIN_NAME_LENGTH);
    if (nameLength < MIN_NAME_LENGTH || at >= scales.size())
        throw Platform::InvalidOperationException("symbol-name screen: no scale for " + std::to_string(nameLength) + " kana");
    scaleBase->SetLocalScale({scales[at], scales[at], scaleBase->LocalScale().z});
}

void SequenceIn(const std::vector<HintPanel*>& hints, QuestionPanel* question) {
    // The list order is the order handed to the tween: the hints as laid out, then the question
    // last.
    std::vector<const Platform::Component*> sequence(hints.begin(), hints.end());
    sequence.push_back(question);
    TweenSequenceInExtensionMethods::TweenSequenceIn(sequence);
}

void ShakeHints(const std::vector<HintPanel*>& hints, QuestionPanel* question) {
    // The hints go in as a list, while the question uses the variant ending in All; StopHints has
    // to pair the same variants to end both.
    TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(hints);
    TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectAll(question);
}

void StopHints(const std::vector<HintPanel*>& hints, QuestionPanel* question) {
    // The stop call takes a single panel, hence the loop; an empty hint list leaves just the
    // question to stop.
    for (HintPanel* panel : hints) TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(panel);
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrectAll(question);
}

}  // namespace MyProject::SymbolName
