#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/MarkerDataAsset.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/WorkConnectTheDotsUtils.h"

namespace Sorvel {
class SingleTouchEvent;
class StoppableAudioHandle;
}  // namespace Sorvel

namespace MyProject {
class ConnectTheDotsMissionMaster;
class IWorkMixScene;
}  // namespace MyProject

namespace MyProject::ConnectTheDots {

class AnswerSprite;
class BaseSprite;
class MarkerGroup;
class MarkerLine;
class MarkerLineList;
class TweenName;
class WorkConnectTheDotsSetting;

// One dot-to-dot picture: the child drags one line from dot to dot in label order; a wrong dot is a miss,
// the last one finishes the picture, names it and answers. The row's table "missions" gives each task's
// marker file and the labels.
class ConnectTheDotsController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The marker file at the bundle path, bound to the owner. A missing file fails like a faulty one,
    // naming its path: a task without its picture cannot be played.
    static Platform::Task<MarkerDataAsset> LoadMarkerDataAssetAsync(const Platform::Component* owner, std::string path);

    const MarkerDataAsset& Data() const { return m_markerDataAsset; }
    int CurrentNumber() const { return m_currentNumber; }
    int LastNumber() const { return m_lastNumber; }
    bool IsClear() const { return m_isClear; }
    bool IsStartedTouch() const { return m_isStartedTouch; }
    // The voice playing now: a dot's label or the picture's name; null before the first.
    const std::shared_ptr<Sorvel::StoppableAudioHandle>& Voice() const { return m_voiceHandle; }
    MarkerGroup* Markers() const { return m_markerGroup.Get(); }
    MarkerLineList* Lines() const { return m_markerLineList.Get(); }
    AnswerSprite* AnswerPicture() const { return m_answerSprite.Get(); }
    TweenName* Name() const { return m_tweenName.Get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnStarted(glm::vec2 screenPoint);
    void OnMoved(glm::vec2 screenPoint);
    void OnEnded(glm::vec2 screenPoint);
    void DrawLine(int hitNumber, glm::vec3 currentCirclePosition, glm::vec2 worldPoint, MarkerLine* markerLine);
    void PlayAnswerEffect(Platform::Task<> task);
    Platform::Task<> PlayAnswerEffectAsync(Platform::Task<> task);
    glm::vec2 WorldPoint(glm::vec2 screenPoint) const;
    void PlayLabelVoice(int number);
    // Stops the title and the voice playing now, then keeps the new one's handle.
    Platform::Task<> PlayVoiceAsync(Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> play);

    Platform::Ref<MarkerGroup> m_markerGroup;
    Platform::Ref<BaseSprite> m_baseSprite;
    Platform::Ref<AnswerSprite> m_answerSprite;
    Platform::Ref<MarkerLineList> m_markerLineList;
    Platform::Ref<TweenName> m_tweenName;
    Platform::Ref<WorkConnectTheDotsSetting> m_setting;
    float m_answerEffectPreDelay = 0.5f;
    float m_answerEffectMarkerDelay = 0.5f;
    float m_answerEffectDelay = 1.5f;

    IWorkMixScene* m_scene = nullptr;
    MarkerSerialNumberType m_serialNumberType = MarkerSerialNumberType::NUMBER;
    int m_startNumberOffset = 0;
    MarkerDataAsset m_markerDataAsset;
    Platform::Ref<Sorvel::SingleTouchEvent> m_singleTouchEvent;
    uint64_t m_startedId = 0, m_movedId = 0, m_endedId = 0;
    std::shared_ptr<Sorvel::StoppableAudioHandle> m_voiceHandle;
    // Which play the kept handle belongs to: a voice still loading when a newer one starts is stopped
    // as soon as it arrives, so two never sound together.
    uint64_t m_voiceSerial = 0;
    int m_currentNumber = 0;
    int m_lastNumber = 0;
    bool m_isClear = false;
    bool m_isStartedTouch = false;
    int m_lastEnteredNumber = -1;
    // Where the finger was at the last touch event, in world units: a move is walked from there.
    glm::vec2 m_lastPoint{0.0f};
    bool m_isInitialized = false;

public:
    PLATFORM_FIELDS(ConnectTheDotsController, m_markerGroup, m_baseSprite, m_answerSprite, m_markerLineList, m_tweenName, m_setting,
                    m_answerEffectPreDelay, m_answerEffectMarkerDelay, m_answerEffectDelay)
};

}  // namespace MyProject::ConnectTheDots
