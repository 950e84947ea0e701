/*
 * Runs a dot-to-dot picture from loading to the final answer. SetupAsync loads the marker data and
 * both pictures, subscribes to touch events and resets the progress. Touches then go through
 * OnStarted, OnMoved and OnEnded, which stretch a line from the last reached dot to the finger and
 * pass hits to DrawLine. DrawLine alone advances m_currentNumber during play; Update feeds it too,
 * in the aging test. Reaching the last dot sets m_isClear, which stops further input and starts
 * the closing effects that end with the scene's Answer.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/ConnectTheDotsController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <glm/geometric.hpp>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceHiraganaTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"
#include "Base/Scripts/Work/Input/SingleTouchEventExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Resources/TextAsset.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tween/TweenTask.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Master/Generated/Scripts/Runtime/ConnectTheDotsMissionMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/ConnectTheDotsMissionRows.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Marker/MarkerGroup.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Marker/MarkerLineList.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Sprite/ConnectTheDotsSprites.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Tween/TweenName.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/WorkConnectTheDotsPath.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/WorkConnectTheDotsSetting.h"

namespace MyProject::ConnectTheDots {

PLATFORM_REGISTER_COMPONENT(ConnectTheDotsController, ConnectTheDotsController);

namespace {

// Limits the dots joined in one Update: a picture of 150 dots takes three frames, with 64, 64 and
// 22.
constexpr int kAutoPlayDotsPerFrame = 64;
// World units: well under the smallest dot's hit box.
constexpr float kWalkStep = 0.1f;

// Turns an unset reference into an exception that names the field, so a wiring mistake shows at
// setup and not at the first touch.
template <class T>
T& Required(const Platform::Ref<T>& ref, const char* name) {
    if (!ref) throw Platform::NullReferenceException(std::string("ConnectTheDotsController.") + name);
    return *ref.Get();
}

}  // namespace

// The path is taken by value because the coroutine still needs it after the await, when a caller's
// temporary string could be gone.
Platform::Task<MarkerDataAsset> ConnectTheDotsController::LoadMarkerDataAssetAsync(const Platform::Component* owner, std::string path) {
    auto handle = AssetLoader::LoadFromAssetBundleAsync<Platform::TextAsset>(owner, path, true);
    auto load = handle->Task();
    const std::shared_ptr<Platform::TextAsset> asset = co_await load;
    // Disposed before the null check, so the handle is released for a missing file as well. The
    // shared pointer taken above still holds the asset while its bytes are read.
    handle->Dispose();
    if (!asset) throw Platform::KeyNotFoundException("dot-to-dot picture " + path + ": no such file");
    co_return MarkerDataAsset::FromFile(asset->bytes(), path);
}

Platform::Task<> ConnectTheDotsController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Lowered first and raised again at the very end, so OnStarted and Update ignore a picture
    // that is only half set up.
    m_isInitialized = false;
    m_scene = setupData.WorkMixScene();
    MarkerGroup& markerGroup = Required(m_markerGroup, "m_markerGroup");
    MarkerLineList& lines = Required(m_markerLineList, "m_markerLineList");
    BaseSprite& baseSprite = Required(m_baseSprite, "m_baseSprite");
    AnswerSprite& answerSprite = Required(m_answerSprite, "m_answerSprite");
    TweenName& tweenName = Required(m_tweenName, "m_tweenName");
    const WorkConnectTheDotsSetting& setting = Required(m_setting, "m_setting");

    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const std::string tableName = row.TablePath("missions");
    const auto& missions = tables.Get<MyProject::ConnectTheDotsMissionMaster>("missions").All();
    // The whole table is checked before a mission is looked up in it, and the table name is passed
    // along to both calls.
    tables.CheckOnce([&] { ConnectTheDotsMissionRows::Check(missions, tableName); });
    const MyProject::ConnectTheDotsMissionMaster& mission =
        ConnectTheDotsMissionRows::Find(missions, tableName, setupData.WorkId().Value(), setupData.MissionNumber().Value());
    m_serialNumberType = ConnectTheDotsMissionRows::SerialType(mission);
    m_startNumberOffset = mission.StartNumberOffset();

    // The component can be destroyed while a load is awaited. This reference turns false then, and
    // the method returns before it goes on with the setup.
    const Platform::Ref<Platform::Component> alive(this);
    const std::string path = WorkConnectTheDotsPath::GetMarkerDataPath(ConnectTheDotsMissionRows::MarkerId(mission, setupData.TaskNumber()));
    auto loadData = LoadMarkerDataAssetAsync(this, path);
    m_markerDataAsset = co_await loadData;
    if (!alive) co_return;
    auto baseHandle = AssetLoader::LoadFromAssetBundleAsync<Platform::Sprite>(this, m_markerDataAsset.BaseSpritePath(), true);
    auto baseLoad = baseHandle->Task();
    auto answerLoad = CommonSpriteLoader::LoadAsyncFromSpriteId(GetNode(), m_markerDataAsset.CommonSpriteId);
    const std::shared_ptr<Platform::Sprite> basePicture = co_await baseLoad;
    const std::shared_ptr<Platform::Sprite> answerPicture = co_await answerLoad;
    // Tested before the missing-picture errors, so a screen closed during loading ends quietly and
    // does not report a picture that failed to arrive.
    if (!alive) co_return;
    if (!basePicture) throw Platform::KeyNotFoundException("dot-to-dot base picture " + m_markerDataAsset.BaseSpritePath() + ": no such file");
    if (!answerPicture) throw Platform::KeyNotFoundException("dot-to-dot picture " + m_markerDataAsset.CommonSpriteId + ": not in the picture table");

    Sorvel::SingleTouchEvent* touch = m_singleTouchEvent.Get();
    // Subscribes only when no touch component is held yet. Without this condition a second setup
    // would add the handlers again, and one touch would be handled twice.
    if (!touch) {
        touch = GetNode()->GetComponent<Sorvel::SingleTouchEvent>();
        if (!touch) touch = GetNode()->AddComponent<Sorvel::SingleTouchEvent>();
        m_singleTouchEvent = touch;
        m_startedId = touch->OnStarted().Subscribe([this](glm::vec2 p) { OnStarted(p); });
        m_movedId = touch->OnMoved().Subscribe([this](glm::vec2 p) { OnMoved(p); });
        m_endedId = touch->OnEnded().Subscribe([this](glm::vec2 p) { OnEnded(p); });
    }
    // Outside the block above, so each setup with a scene passes on that scene's work area, even
    // when the touch component is reused.
    if (m_scene) Sorvel::SingleTouchEventExtensionMethods::SetData(*touch, &m_scene->WorkArea());

    baseSprite.Setup(m_markerDataAsset, basePicture);
    answerSprite.Setup(m_markerDataAsset, answerPicture);
    lines.Initialize(m_markerDataAsset);
    // Dots are numbered from 1, so 0 means none is reached yet and the first one wanted is 1.
    m_currentNumber = 0;
    m_isClear = false;
    m_isStartedTouch = false;
    m_lastNumber = m_markerDataAsset.Count();
    // -1 means the finger is in no wrong dot.
    m_lastEnteredNumber = -1;
    markerGroup.Create(m_markerDataAsset, mission);
    setupData.SetTitleText(setting.GetTitleText(m_serialNumberType, m_startNumberOffset), mission.VoiceFileName());
    tweenName.Ready();
    // Must stay after the markers are created: from here on Update may ask for dot positions.
    m_isInitialized = true;
}

// The handlers capture this, so they have to be removed before the object goes. If setup never got
// as far as subscribing, there is no touch component and nothing to do.
void ConnectTheDotsController::OnDestroy() {
    if (auto* touch = m_singleTouchEvent.Get()) {
        touch->OnStarted().Unsubscribe(m_startedId);
        touch->OnMoved().Unsubscribe(m_movedId);
        touch->OnEnded().Unsubscribe(m_endedId);
    }
}

// Uses the camera of the scene's work area, or the main camera when there is no scene.
glm::vec2 ConnectTheDotsController::WorldPoint(glm::vec2 screenPoint) const {
    Platform::Camera* camera = m_scene ? m_scene->WorkArea().Camera() : Platform::Camera::main();
    if (!camera) throw Platform::NullReferenceException("no camera for the dot-to-dot screen");
    return m_setting->ScreenPointToWorldPoint(screenPoint, *camera);
}

void ConnectTheDotsController::OnStarted(glm::vec2 screenPoint) {
    // A second start during a running touch is ignored, so one drag owns the line at a time.
    if (!m_isInitialized || m_isStartedTouch || m_isClear) return;
    if (m_scene && IWorkMixSceneExtensionMethods::IsPointerOverNode(*m_scene)) return;
    m_isStartedTouch = true;
    const glm::vec2 p = WorldPoint(screenPoint);
    // Before the first dot the line starts at the finger itself; later it starts at the last
    // reached dot, so a lifted finger can take up the drawing from anywhere.
    const glm::vec2 start = m_currentNumber < 1 ? p : glm::vec2(m_markerGroup->GetCirclePosition(m_currentNumber));
    m_markerLineList->Create(start.x, start.y, p.x, p.y);
    // Set before OnMoved runs, so the walk there has length zero and tests just the touched point.
    // A tap straight on the next dot therefore counts without any movement.
    m_lastPoint = p;
    OnMoved(screenPoint);
}

void ConnectTheDotsController::OnMoved(glm::vec2 screenPoint) {
    if (!m_isStartedTouch || m_isClear) return;
    const glm::vec2 p = WorldPoint(screenPoint);
    // A quick finger passes a dot between two frames: the way from the last point is walked in steps
    // shorter than a dot, so a dot the line ran through is entered, wrong or right.
    const glm::vec2 from = m_lastPoint;
    m_lastPoint = p;
    // A move of 0.35 gives ceil(3.5) = 4 steps of 0.0875 each. A finger that did not move still
    // gets one step, which also keeps the division below from dividing by zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(from, p) / kWalkStep)));
    // DrawLine can finish the picture in the middle of the walk, so the flags are tested again
    // before each step.
    for (int k = 1; k <= steps && m_isStartedTouch && !m_isClear; ++k) {
        const glm::vec2 at = from + (p - from) * (static_cast<float>(k) / static_cast<float>(steps));
        // Before the first dot the line has no length: nothing shows.
        const glm::vec3 start = m_currentNumber >= 1 ? m_markerGroup->GetCirclePosition(m_currentNumber) : glm::vec3(at, 0.0f);
        m_markerLineList->Setup(start.x, start.y, at.x, at.y);
        const auto [isHit, number] = m_markerGroup->IsHit(at.x, at.y);
        // The start is read afresh in each step because DrawLine may have moved on to a new dot.
        // Leaving a dot resets the memory of the wrong one, so entering it again is a new miss.
        if (isHit) DrawLine(number, start, at, nullptr);
        else
            m_lastEnteredNumber = -1;
    }
}

void ConnectTheDotsController::OnEnded(glm::vec2 /*screenPoint*/) {
    if (!m_isStartedTouch) return;
    m_isStartedTouch = false;
    // Once the picture is complete the current line is the one to the last dot, so it must not be
    // removed with the finger.
    if (m_isClear) return;
    // Only the finger's line goes; the lines between reached dots stay.
    if (MarkerLine* line = m_markerLineList->CurrentLine()) Platform::Destroy(line->GetNode());
    m_lastEnteredNumber = -1;
}

// Handles a hit from the finger or from Update. A null markerLine means the finger is drawing and
// needs a fresh line after this one is fixed; Update passes the line it made itself and creates
// the next one on its own.
void ConnectTheDotsController::DrawLine(int hitNumber, glm::vec3 currentCirclePosition, glm::vec2 worldPoint, MarkerLine* markerLine) {
    if (hitNumber != m_currentNumber + 1) {
        // One miss per entry into a wrong dot; the line keeps following the finger.
        if (hitNumber == m_lastEnteredNumber) return;
        if (m_scene) m_scene->Miss();
        m_lastEnteredNumber = hitNumber;
        SeTypeExtensionMethods::Play(SeType::IN_CORRECT);
        m_markerGroup->PlayScale(hitNumber);
        return;
    }
    const int previous = m_currentNumber;
    m_currentNumber = hitNumber;
    m_lastEnteredNumber = -1;
    // With previous = 4 this passes 5, the dot just reached, and 6, the one after it. At the last
    // dot the second number is one past the end.
    Platform::Task<> reached = m_markerGroup->OnAsync(hitNumber, previous + 2);
    const glm::vec3 to = m_markerGroup->GetCirclePosition(hitNumber);
    // For dot 1 the given start is just the finger's position, so the line is reduced to zero
    // length on the dot and no stray piece is left leading to it.
    const glm::vec3 from = m_currentNumber == 1 ? to : currentCirclePosition;
    m_markerLineList->Setup(from.x, from.y, to.x, to.y);
    // The offset shifts only what is spoken: with an offset of 10, dot 1 is read as 11.
    PlayLabelVoice(hitNumber + m_startNumberOffset);
    m_isClear = m_currentNumber == m_lastNumber;
    if (m_isClear) {
        // The last dot's task is handed over and not forgotten, because the closing effects wait
        // for it.
        PlayAnswerEffect(std::move(reached));
        return;
    }
    reached.Forget();
    if (!markerLine) m_markerLineList->Create(currentCirclePosition.x, currentCirclePosition.y, worldPoint.x, worldPoint.y);
}

void ConnectTheDotsController::Update() {
    // Does nothing in normal play; only the aging test lets it join the dots by itself.
    if (!WorkAgingTest::IsEnable() || !m_isInitialized || m_isClear) return;
    for (int k = 0; k < kAutoPlayDotsPerFrame && m_currentNumber < m_lastNumber && !m_isClear; ++k) {
        // With no dot reached yet, dot 1 serves as its own start, since there is no dot 0 to ask
        // for.
        const glm::vec3 start = m_markerGroup->GetCirclePosition(m_currentNumber < 1 ? 1 : m_currentNumber);
        const glm::vec3 end = m_markerGroup->GetCirclePosition(m_currentNumber + 1);
        MarkerLine* line = m_markerLineList->Create(start.x, start.y, end.x, end.y);
        // The number passed is exactly the next one, so each round advances by one dot. The zero
        // point is not used, as DrawLine reads it only when it has no line.
        DrawLine(m_currentNumber + 1, start, {0.0f, 0.0f}, line);
    }
}

void ConnectTheDotsController::PlayLabelVoice(int number) {
    switch (m_serialNumberType) {
        case MarkerSerialNumberType::NUMBER:
            PlayVoiceAsync(VoiceNumberTypeExtensionMethods::PlayConnectTheDotsAsync(number, this)).Forget();
            return;
        case MarkerSerialNumberType::HIRAGANA:
        case MarkerSerialNumberType::KATAKANA:
            // Both kana kinds speak the same reading.
            PlayVoiceAsync(VoiceHiraganaTypeExtensionMethods::PlayAsync(this, number - 1)).Forget();
            return;
        case MarkerSerialNumberType::NONE: return;
    }
}

Platform::Task<> ConnectTheDotsController::PlayVoiceAsync(Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> play) {
    if (m_scene) IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    if (m_voiceHandle) m_voiceHandle->Dispose();
    m_voiceHandle = nullptr;
    // Example: the voice of dot 3 has serial 7 and is still loading when dot 4 takes serial 8.
    // When the first arrives, 7 no longer matches and it is disposed.
    const uint64_t serial = ++m_voiceSerial;
    const Platform::Ref<Platform::Component> alive(this);
    std::shared_ptr<Sorvel::StoppableAudioHandle> handle = co_await play;
    if (!handle) co_return;
    // The alive test comes first, so m_voiceSerial is not read from a destroyed object.
    if (!alive || serial != m_voiceSerial) {
        handle->Dispose();
        co_return;
    }
    m_voiceHandle = std::move(handle);
}

void ConnectTheDotsController::PlayAnswerEffect(Platform::Task<> task) { PlayAnswerEffectAsync(std::move(task)).Forget(); }

Platform::Task<> ConnectTheDotsController::PlayAnswerEffectAsync(Platform::Task<> task) {
    const Platform::Ref<Platform::Component> alive(this);
    // Taken before the first await, while the node is certain to exist. The alive test is repeated
    // after each later await, since the screen may close during any of them.
    const Platform::CancellationToken token = GetNode()->DestroyToken();
    co_await task;
    if (!alive) co_return;
    co_await Platform::DelaySeconds(m_answerEffectPreDelay, false, Platform::PlayerLoopTiming::Update, token);
    if (!alive) co_return;
    // A capped picture gets one more line, from the cap's start dot to the last dot. It is awaited
    // and followed by its own pause, so it is seen before the lines go.
    if (m_markerDataAsset.IsCap) {
        const glm::vec3 from = m_markerGroup->GetCirclePosition(m_markerDataAsset.CapStartNumber());
        const glm::vec3 to = m_markerGroup->GetCirclePosition(m_lastNumber);
        MarkerLine* cap = m_markerLineList->Create(from.x, from.y, to.x, to.y);
        co_await Platform::ToTask(cap->PlayIn().SetLink(GetNode()), token);
        if (!alive) co_return;
        co_await Platform::DelaySeconds(m_answerEffectMarkerDelay, false, Platform::PlayerLoopTiming::Update, token);
        if (!alive) co_return;
    }
    // The dots and the lines are not awaited, so they go out while the answer picture comes in.
    m_markerGroup->PlayOut().SetLink(GetNode());
    m_markerLineList->PlayOut().SetLink(GetNode());
    co_await m_answerSprite->PlayInAsync();
    if (!alive) co_return;
    SeTypeExtensionMethods::Play(SeType::STAR_APPEAR);
    const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(m_markerDataAsset.CommonSpriteId);
    if (!picture) throw Platform::KeyNotFoundException("dot-to-dot picture " + m_markerDataAsset.CommonSpriteId + ": not in the picture table");
    co_await m_tweenName->PlayAsync(WorkConnectTheDotsUtils::GetAnswerName(*picture, m_serialNumberType));
    if (!alive) co_return;
    // The voice is not awaited: the delay below counts from the start of the call, not from the
    // end of the spoken name.
    PlayVoiceAsync(VoicePlayer::PlayAsync(this, *picture)).Forget();
    co_await Platform::DelaySeconds(m_answerEffectDelay, false, Platform::PlayerLoopTiming::Update, token);
    if (!alive) co_return;
    // Comes last, after the effects. Without a scene the sequence simply ends here.
    if (m_scene) co_await m_scene->Answer();
}

}  // namespace MyProject::ConnectTheDots
