/*
 * Plays a task in which a picture is uncovered by rubbing away the tiles above it. SetupAsync
 * picks a pattern row, loads the picture and the cell file, builds m_rubber from the cells and
 * then connects the touch input. Touch points go through m_input, which turns them into cells and
 * calls Rub; when the rubber reports that enough is gone, AnswerAsync plays the ending and tells
 * the scene. The input callbacks dereference m_rubber, so it must exist before they are connected.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/EraseShadow/Scripts/EraseShadow1/EraseShadow1Controller.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Ruby/Text_TextRuby.h"
#include "Base/Scripts/UI/TweenExtensions/TweenTextInOut.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Resources/TextAsset.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::EraseShadow1 {

PLATFORM_REGISTER_COMPONENT(EraseShadow1Controller, EraseShadow1Controller);

// Stops at the first bad row. SetupAsync leans on these checks: it dereferences the pattern it
// finds and later uses the catalogue picture without testing either for null.
void EraseShadow1Controller::CheckRows(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                                       const MasterTableObject<WorkEraseShadow1PatternMaster>& patterns, const std::string& patternsName) {
    for (const WorkTaskPatternMaster& task : tasks) {
        const std::string where = tasksName + ": task " + std::to_string(task.TaskId()) + ": ";
        if (task.PatternIds().empty()) throw MasterDataException(where + "no patterns");
        for (int id : task.PatternIds()) {
            const WorkEraseShadow1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, id);
            const std::string named = where + patternsName + " pattern " + std::to_string(id) + ": ";
            if (!pattern) throw MasterDataException(named + "no row");
            if (!CommonSpriteMasterTable::FindByCommonSpriteId(pattern->CommonSpriteId()))
                throw MasterDataException(named + "no catalogue picture " + pattern->CommonSpriteId());
            // Written as a negated comparison so that NaN is refused along with zero and negative
            // values; a plain test for <= 0 would let NaN through.
            if (!(pattern->Scale() > 0.0f)) throw MasterDataException(named + "scale " + std::to_string(pattern->Scale()) + ": above 0");
        }
    }
}

Platform::Task<> EraseShadow1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_workMixScene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_workMixScene);
    WorkRowTables& tables = setupData.Tables();
    const auto& patterns = tables.Get<WorkEraseShadow1PatternMaster>("patterns");
    const std::string patternsName = setupData.Row().TablePath("patterns");
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& name) { CheckRows(table, name, patterns, patternsName); });
    const int taskId = task.TaskId();
    const WorkEraseShadow1PatternMaster& pattern = *IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, UsedPatternIds::GetUnusedPatternId(task));
    m_commonSpriteMaster = CommonSpriteMasterTable::FindByCommonSpriteId(pattern.CommonSpriteId());

    // The row's y replaces the node's own and is not added to it: a node at (2, 5, 0) with OffsetY
    // -1 ends at (2, -1, 0). The scale is uniform in x and y, while the depth position and z scale
    // stay as the scene has them.
    if (Platform::Node* node = m_transform.Get()) {
        const glm::vec3 p = node->LocalPosition();
        node->SetLocalPosition({p.x, pattern.OffsetY(), p.z});
        node->SetLocalScale({pattern.Scale(), pattern.Scale(), node->LocalScale().z});
    }
    if (Platform::Tilemap* map = m_tilemap.Get()) map->SetColor(CommonSpriteColorTypeExtensionMethods::GetColor(pattern.ColorType()));

    // The picture and its silhouette load together.
    const std::string& path = pattern.JsonPath();
    auto sprite = CommonSpriteLoader::LoadAsyncFromSpriteId(GetNode(), pattern.CommonSpriteId());
    auto fileHandle = AssetLoader::LoadFromAssetBundleAsync<Platform::TextAsset>(this, path, true);
    auto fileLoad = fileHandle->Task();
    // Both loads were started above, so waiting for the picture first does not hold back the file.
    const std::shared_ptr<Platform::Sprite> picture = co_await sprite;
    const std::shared_ptr<Platform::TextAsset> file = co_await fileLoad;
    // The cells are decoded into data before the handle is disposed, and from here on only data is
    // used.
    const JsonEraseShadowData data = JsonEraseShadowData::FromFile(file->bytes(), path);
    fileHandle->Dispose();
    // Built before the input is connected, because both callbacks below use m_rubber without
    // checking it. Lay then puts the tiles on the map in the colour set earlier.
    m_rubber.emplace(data, m_clearRate, m_penSize, m_lerpNum);
    if (Platform::Tilemap* map = m_tilemap.Get()) m_rubber->Lay(*map, m_tile.Shared());

    m_input.Setup({m_workMixScene, m_tilemap.Get(), m_lineRendererParent.Get(), m_dragTutorial.Get()},
                  [this](glm::ivec3 cell) { Rub(cell); }, [this] { m_rubber->EndStroke(); });
    m_input.Subscribe(m_singleTouchEvent.Get(), [this] { return TileCells::TileStrokeInput::WorldRect(m_spriteRenderer.Get()); });
    if (auto* renderer = m_spriteRenderer.Get()) renderer->SetSprite(picture);
    if (auto* name = m_nameText.Get()) name->SetText(m_commonSpriteMaster->Name());
    setupData.SetRowTitle({});
    // The first argument is true for task 1 alone, so later tasks pass false for the drag hint.
    if (DragTutorial* hint = m_dragTutorial.Get()) hint->Setup(taskId == 1, m_dragTutorialStartNode.Get(), m_dragTutorialEndNode.Get());
}

// Returns a reference, so the case without a rubber needs an object that outlives the call; the
// static empty set serves for that. Once setup has built the rubber, the reference points into it
// and is valid only as long as that rubber is.
const TileCells::CellSet& EraseShadow1Controller::CorrectPositions() const {
    static const TileCells::CellSet none;
    return m_rubber ? m_rubber->CorrectPositions() : none;
}

// The four calls below only pass on to m_input, which holds the state of the stroke; the cells
// come back through the callback to Rub.
void EraseShadow1Controller::OnStarted(glm::vec2 screenPoint) { m_input.OnStarted(screenPoint); }
void EraseShadow1Controller::Draw(glm::vec2 screenPoint) { m_input.Draw(screenPoint); }
void EraseShadow1Controller::EndDraw() { m_input.EndDraw(); }
void EraseShadow1Controller::LateUpdate() { m_input.LateUpdate(); }

void EraseShadow1Controller::Rub(glm::ivec3 cell) {
    // The ending runs on its own from here, since the touch callback cannot wait for it.
    if (m_rubber->Rub(*m_tilemap.Get(), cell)) AnswerAsync().Forget();
}

// The ending runs strictly in sequence: sound, hop and fade together, then the name in writing and
// speech, then a second hop, and last the answer to the scene. The local block lives in the
// coroutine frame, so it is held across all the waits until the scene's answer has finished.
Platform::Task<> EraseShadow1Controller::AnswerAsync() {
    auto block = TapBlocker::Block("EraseShadow1.Answer");
    SeTypeExtensionMethods::Play(true);
    if (auto* hop = m_tweenSpriteCorrect.Get()) hop->Play();
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(m_tilemap.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (auto* pop = m_tweenTextInOut.Get()) pop->Play();
    // The name is heard to its end before the hop and the next task.
    co_await m_workVoicePlayer->PlayAsync(*m_commonSpriteMaster, false);
    co_await m_workVoicePlayer->Task();
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    if (auto* hop = m_tweenSpriteCorrect.Get()) hop->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_workMixScene->Answer();
}

}  // namespace MyProject::EraseShadow1
