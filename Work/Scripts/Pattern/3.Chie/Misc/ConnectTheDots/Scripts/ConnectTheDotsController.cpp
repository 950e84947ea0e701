#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/ConnectTheDotsController.h"

#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"
#include "Base/Scripts/Work/Input/SingleTouchEventExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tasks/Waits.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Master/Generated/Scripts/Runtime/ConnectTheDotsMissionMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/ConnectTheDotsMissionRows.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Marker/MarkerGroup.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Marker/MarkerLineList.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/MarkerDataLoader.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Sprite/ConnectTheDotsSprites.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Tween/TweenName.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/WorkConnectTheDotsSetting.h"

namespace MyProject::ConnectTheDots {

PLATFORM_REGISTER_COMPONENT(ConnectTheDotsController, ConnectTheDotsController);

namespace {

using Outcome = ConnectTheDotsProgress::Outcome;
constexpr int kAutoPlayDotsPerFrame = 64;

template <class T>
T& Required(const Platform::Ref<T>& ref, const char* name) {
    if (!ref) throw Platform::NullReferenceException(std::string("ConnectTheDotsController.") + name);
    return *ref.Get();
}

}  // namespace

Platform::Task<> ConnectTheDotsController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_isInitialized = false;
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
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
    tables.CheckOnce([&] { ConnectTheDotsMissionRows::Check(missions, tableName); });
    const MyProject::ConnectTheDotsMissionMaster& mission =
        ConnectTheDotsMissionRows::Find(missions, tableName, setupData.WorkId().Value(), setupData.MissionNumber().Value());
    m_serialType = ConnectTheDotsMissionRows::SerialType(mission);
    m_startNumberOffset = mission.StartNumberOffset();

    const Platform::Ref<Platform::Component> alive(this);
    auto loadData = LoadMarkerDataAssetAsync(this, ConnectTheDotsMissionRows::MarkerId(mission, setupData.TaskNumber()));
    m_data = co_await loadData;
    if (!alive) co_return;
    auto baseHandle = AssetLoader::LoadFromAssetBundleAsync<Platform::Sprite>(this, m_data.BaseSpritePath(), true);
    auto baseLoad = baseHandle->Task();
    auto answerLoad = CommonSpriteLoader::LoadAsyncFromSpriteId(GetNode(), m_data.CommonSpriteId);
    const std::shared_ptr<Platform::Sprite> basePicture = co_await baseLoad;
    const std::shared_ptr<Platform::Sprite> answerPicture = co_await answerLoad;
    if (!alive) co_return;
    if (!basePicture) throw Platform::KeyNotFoundException("dot-to-dot base picture " + m_data.BaseSpritePath() + ": no such file");
    if (!answerPicture) throw Platform::KeyNotFoundException("dot-to-dot picture " + m_data.CommonSpriteId + ": not in the picture table");

    Sorvel::SingleTouchEvent* touch = m_singleTouchEvent.Get();
    if (!touch) {
        touch = GetNode()->GetComponent<Sorvel::SingleTouchEvent>();
        if (!touch) touch = GetNode()->AddComponent<Sorvel::SingleTouchEvent>();
        m_singleTouchEvent = touch;
        m_startedId = touch->OnStarted().Subscribe([this](glm::vec2 p) { OnStarted(p); });
        m_movedId = touch->OnMoved().Subscribe([this](glm::vec2 p) { OnMoved(p); });
        m_endedId = touch->OnEnded().Subscribe([this](glm::vec2 p) { OnEnded(p); });
    }
    if (m_scene) Sorvel::SingleTouchEventExtensionMethods::SetData(*touch, &m_scene->WorkArea());

    baseSprite.Setup(m_data, basePicture);
    answerSprite.Setup(m_data, answerPicture);
    lines.Initialize(m_data.Count());
    markerGroup.Create(m_data, m_serialType, m_startNumberOffset);
    m_stroke.emplace(m_data, markerGroup.MarkerScale());
    setupData.SetTitleText(setting.GetTitleText(m_serialType, m_startNumberOffset), mission.VoiceFileName());
    tweenName.Ready();
    m_isInitialized = true;
}

void ConnectTheDotsController::OnDestroy() {
    if (auto* touch = m_singleTouchEvent.Get()) {
        touch->OnStarted().Unsubscribe(m_startedId);
        touch->OnMoved().Unsubscribe(m_movedId);
        touch->OnEnded().Unsubscribe(m_endedId);
    }
}

glm::vec3 ConnectTheDotsController::DotWorldPosition(int number) const {
    const Marker* marker = m_markerGroup ? m_markerGroup->Find(number) : nullptr;
    if (!marker) throw Platform::ArgumentOutOfRangeException("number: no dot numbered " + std::to_string(number));
    return marker->CirclePosition();
}

glm::vec2 ConnectTheDotsController::ToMarkerSpace(glm::vec2 screenPoint) const {
    Platform::Camera* camera = m_scene ? m_scene->WorkArea().Camera() : Platform::Camera::main();
    if (!camera) throw Platform::NullReferenceException("no camera for the dot-to-dot screen");
    const glm::vec2 world = m_setting->ScreenPointToWorldPoint(screenPoint, *camera);
    const glm::vec3 local = m_markerGroup->GetNode()->InverseTransformPoint({world, 0.0f});
    return {local.x, local.y};
}

void ConnectTheDotsController::OnStarted(glm::vec2 screenPoint) {
    if (!m_isInitialized || TapBlocker::IsBlock()) return;
    if (m_scene && IWorkMixSceneExtensionMethods::IsPointerOverNode(*m_scene)) return;
    Take(m_stroke->Start(ToMarkerSpace(screenPoint)));
    Redraw();
}

void ConnectTheDotsController::OnMoved(glm::vec2 screenPoint) {
    if (!m_isInitialized || !m_stroke->IsDrawing()) return;
    Take(m_stroke->Move(ToMarkerSpace(screenPoint)));
    Redraw();
}

void ConnectTheDotsController::OnEnded(glm::vec2 /*screenPoint*/) {
    if (!m_isInitialized) return;
    m_stroke->End();
    Redraw();
}

void ConnectTheDotsController::Update() {
    if (!WorkAgingTest::IsEnable || !m_isInitialized || m_stroke->IsClear()) return;
    for (const ConnectTheDotsStroke::Event& event : m_stroke->AutoPlay(kAutoPlayDotsPerFrame)) Take(event);
    Redraw();
}

void ConnectTheDotsController::Redraw() { m_markerLineList->Show(m_stroke->FixedLines(), m_stroke->FingerLine()); }

void ConnectTheDotsController::Take(const std::optional<ConnectTheDotsStroke::Event>& event) {
    if (!event) return;
    Marker* marker = m_markerGroup->Find(event->number);
    if (event->outcome == Outcome::MISS) {
        if (m_scene) m_scene->Miss();
        SeTypeExtensionMethods::Play(SeType::IN_CORRECT);
        if (marker) marker->PlayScale();
        return;
    }
    if (event->outcome != Outcome::REACHED || !marker) return;
    Platform::Task<> reached = marker->OnAsync();
    if (const auto voice = WorkConnectTheDotsUtils::GetLabelVoiceFileName(m_serialType, event->number + m_startNumberOffset))
        m_voicePlayer->PlayAsync(*voice, false).Forget();
    if (m_stroke->IsClear()) PlayAnswerEffectAsync(std::move(reached)).Forget();
    else
        reached.Forget();
}

Platform::Task<> ConnectTheDotsController::PlayAnswerEffectAsync(Platform::Task<> reached) {
    const Platform::Ref<Platform::Component> alive(this);
    const Platform::CancellationToken token = GetNode()->DestroyToken();
    co_await reached;
    if (!alive) co_return;
    co_await Platform::DelaySeconds(m_answerEffectPreDelay, false, Platform::PlayerLoopTiming::Update, token);
    if (!alive) co_return;
    if (const auto cap = m_stroke->CapLine()) {
        co_await m_markerLineList->PlayInAsync(*cap);
        if (!alive) co_return;
        co_await Platform::DelaySeconds(m_answerEffectMarkerDelay, false, Platform::PlayerLoopTiming::Update, token);
        if (!alive) co_return;
    }
    m_markerGroup->PlayOut();
    m_markerLineList->PlayOut();
    co_await m_answerSprite->PlayInAsync();
    if (!alive) co_return;
    SeTypeExtensionMethods::Play(SeType::STAR_APPEAR);
    const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(m_data.CommonSpriteId);
    if (picture) {
        co_await m_tweenName->PlayAsync(WorkConnectTheDotsUtils::GetAnswerName(*picture, m_serialType));
        if (!alive) co_return;
        m_voicePlayer->PlayAsync(*picture, false).Forget();
    }
    co_await Platform::DelaySeconds(m_answerEffectDelay, false, Platform::PlayerLoopTiming::Update, token);
    if (!alive) co_return;
    if (m_scene) co_await m_scene->Answer();
}

}  // namespace MyProject::ConnectTheDots
