/*
 * Runs one memory task from setup to the final answer. SetupAsync checks the task table, draws the
 * pictures, loads their sprites and wires the buttons; a press on the memory button then runs
 * MoveToAnswerPhaseAsync, which swaps the two picture groups behind the curtain. From there each
 * tap goes to Judge, and a right one runs ShowAnswerAsync, which brings the memorised set back
 * before the scene is told. The steps share _data and the three callbacks, so SetupAsync has to
 * fill both before a handler can run.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryPictures/Scripts/MemoryPicturesController.h"

#include "Base/Master/MemoryChangeMaster/Master/Generated/Scripts/Runtime/MemoryPicturesTaskMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"

namespace MyProject::MemoryPictures {

PLATFORM_REGISTER_COMPONENT(MemoryPicturesController, MemoryPicturesController);

namespace {
// Local height at which the curtain starts its way down and to which it returns; 0 is its closed
// position.
constexpr float kCurtainUp = 9.0f;
constexpr float kCurtainZ = -4.0f;
constexpr float kMoveSeconds = 1.0f;
// Where the memorised set comes back from, and where it lands: beside the changed set.
const glm::vec3 kShowFrom{-4.25f, 8.0f, 0.0f};
// From 8.0 down to this height the set travels 6.625 units, in the same one second as a curtain
// move.
constexpr float kShowY = 1.375f;

// Animates the local y only, so the caller sets x and z beforehand.
Platform::Task<> Move(Platform::Component* owner, Platform::Node* node, float y) {
    co_await TweenAddToExtensionMethods::AddTo(Platform::DOLocalMoveY(node, y, kMoveSeconds), owner);
}
}  // namespace

Platform::Task<> MemoryPicturesController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_workMixScene = setupData.WorkMixScene();
    const WorkRow& workRow = setupData.Row();
    const std::string tableName = workRow.TablePath("tasks");
    const auto& table = setupData.Tables().Get<MemoryPicturesTaskMaster>("tasks");
    // Either group may have to show the full set, the source in a disappear task and the dest in
    // an appear task, so the smaller number of arrangements is the limit. With 6 and 5
    // arrangements a task may have at most 5 pictures.
    const int arrangements = std::min(sourcePictures->ArrangementCount(), destPictures->ArrangementCount());
    const std::string workId = setupData.WorkId().Value();
    const int missionNumber = setupData.MissionNumber().Value();
    // Validate throws for a bad row anywhere in the table, not just for the task about to be
    // played. The sample goes through the same check because a task without a row falls back on
    // it; its task number 0 only appears in the message.
    setupData.Tables().CheckOnce([&] {
        for (const MemoryPicturesTaskMaster& row : table.All()) Validate(row, tableName, arrangements);
        Validate(SampleRow(workId, missionNumber, 0), tableName + " (the task without a row)", arrangements);
    });
    // A task without its row plays the sample.
    const MemoryPicturesTaskMaster sample = SampleRow(workId, missionNumber, setupData.TaskNumber());
    const MemoryPicturesTaskMaster* found = FindRow(table.All(), workId, missionNumber, setupData.TaskNumber());
    const MemoryPicturesTaskMaster& row = found ? *found : sample;
    // One picture of each group, each once: the draw never waits on a picture it already has.
    _data = Draw(row, CommonSpriteMasterTable::FindAllBySpriteCategory(*CommonSpriteCategoryMasterTable::FindBy(row.SpriteCaterogyId()), false));

    // The sprites have to come back in the order of the masters: correctSpriteIndex and
    // correctButtonIndex were worked out on the master lists and are later used on the groups and
    // buttons made from these sprites.
    Platform::Task<std::vector<CommonSpriteLoader::SpritePtr>> sourceLoad = CommonSpriteLoader::LoadAsyncFromMasters(this, _data.source);
    Platform::Task<std::vector<CommonSpriteLoader::SpritePtr>> destLoad = CommonSpriteLoader::LoadAsyncFromMasters(this, _data.dest);
    Platform::Task<std::vector<CommonSpriteLoader::SpritePtr>> answerLoad = CommonSpriteLoader::LoadAsyncFromMasters(this, _data.answers);
    const std::vector<CommonSpriteLoader::SpritePtr> source = co_await sourceLoad;
    const std::vector<CommonSpriteLoader::SpritePtr> dest = co_await destLoad;
    const std::vector<CommonSpriteLoader::SpritePtr> answers = co_await answerLoad;

    setupData.SetRowTitle("remember", {});
    _onCorrect = [this] { m_workMixScene->Answer().Forget(); };
    _onIncorrect = [this] { m_workMixScene->Miss(); };
    // Formatted now and copied into the callback, which runs after setup has returned and so must
    // not reach back to setupData or workRow.
    const WorkTitle answerTitle = WorkRowTitleFormat::Format(workRow.Title(_data.isDisappearTask ? "disappear" : "appear"), {});
    _onInAnswerPhase = [this, answerTitle] {
        IWorkMixSceneExtensionMethods::SetTitleText(*m_workMixScene, answerTitle.text, answerTitle.voices);
        IWorkMixSceneExtensionMethods::SpeechTitleText(*m_workMixScene);
    };

    sourcePictures->SetupSpriteGroup(static_cast<int>(source.size()));
    sourcePictures->SetSprites(source);
    destPictures->SetupSpriteGroup(static_cast<int>(dest.size()));
    destPictures->SetSprites(dest);
    memoryButton->SetOnClick([this] { MoveToAnswerPhaseAsync().Forget(); });

    answerButtons = CloneExtensionMethods::Clone(answerButtonSource.Get(), static_cast<int>(answers.size()), kButtonSpacing);
    // The index is captured by value, so each button reports its own place in _data.answers, the
    // list that correctButtonIndex refers to.
    for (size_t i = 0; i < answerButtons.size(); ++i) answerButtons[i]->Setup(answers[i], [this, i] { Judge(static_cast<int>(i)); });
}

Platform::Task<> MemoryPicturesController::MoveToAnswerPhaseAsync() {
    // The local lives in the coroutine frame, so it is held across every wait below until the
    // answer title has been set.
    auto block = TapBlocker::Block("MoveToAnswerPhase");
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    // A second press would start a second run of this coroutine over the same curtain and groups.
    memoryButton->SetCollider2DEnabled(false);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 0.3);
    Platform::Node* curtainNode = curtain->GetNode();
    // Placed above before it is activated, so it never shows at the position it was left in.
    curtainNode->SetLocalPosition({0.0f, kCurtainUp, kCurtainZ});
    curtainNode->SetActive(true);
    co_await Move(this, curtainNode, 0.0f);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 1.0);
    // The swap happens while the curtain is down at 0; done earlier or later, the child would see
    // the sets change.
    sourcePictures->GetNode()->SetActive(false);
    memoryPhase->SetActive(false);
    answerPhase->SetActive(true);
    destPictures->GetNode()->SetActive(true);
    co_await Move(this, curtainNode, kCurtainUp);
    curtainNode->SetActive(false);
    // The question is shown and spoken only once the curtain is out of the way.
    _onInAnswerPhase();
}

// A wrong tap reports a miss and leaves all buttons active, so the child can go on trying. A right
// tap disables just its own button and hands over to ShowAnswerAsync.
void MemoryPicturesController::Judge(int index) {
    if (index != _data.correctButtonIndex) {
        SeTypeExtensionMethods::Play(SeType::IN_CORRECT);
        _onIncorrect();
        return;
    }
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    AnswerButton* button = answerButtons.at(static_cast<size_t>(index));
    button->ShowCorrect();
    button->Disable();
    ShowAnswerAsync().Forget();
}

Platform::Task<> MemoryPicturesController::ShowAnswerAsync() {
    auto block = TapBlocker::Block("ShowAnswer");
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 0.3);
    Platform::Node* source = sourcePictures->GetNode();
    // The group was deactivated behind the curtain, so it can be moved to its start point unseen
    // and then slide in beside the changed set. The marked picture is the one missing from the
    // smaller set, so it is looked up in the full one: source for a disappear task, dest for an
    // appear task.
    source->SetLocalPosition(kShowFrom);
    source->SetActive(true);
    co_await Move(this, source, kShowY);
    (_data.isDisappearTask ? sourcePictures : destPictures)->ShowCorrect(_data.correctSpriteIndex);
    // Leaves the marked picture on view for three seconds before the scene receives the answer.
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 3.0);
    _onCorrect();
}

}  // namespace MyProject::MemoryPictures
