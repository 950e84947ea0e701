#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/ConnectTheDotsStroke.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/MarkerDataAsset.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/WorkConnectTheDotsUtils.h"

namespace Sorvel {
class SingleTouchEvent;
}

namespace MyProject {
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::ConnectTheDots {

class AnswerSprite;
class BaseSprite;
class MarkerGroup;
class MarkerLineList;
class TweenName;
class WorkConnectTheDotsSetting;

// One dot-to-dot picture: the child drags one line from dot to dot in label order; a wrong dot is a miss,
// the last one finishes the picture, names it and answers. The row's table "missions" gives each task's
// marker file and the labels.
class ConnectTheDotsController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The task's drawing as it stands; null before the setup.
    const ConnectTheDotsStroke* Stroke() const { return m_stroke ? &*m_stroke : nullptr; }
    const MarkerDataAsset& Data() const { return m_data; }
    // Where dot `number` stands on screen.
    glm::vec3 DotWorldPosition(int number) const;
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
    glm::vec2 ToMarkerSpace(glm::vec2 screenPoint) const;
    void Take(const std::optional<ConnectTheDotsStroke::Event>& event);
    void Redraw();
    Platform::Task<> PlayAnswerEffectAsync(Platform::Task<> reached);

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
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    Platform::Ref<Sorvel::SingleTouchEvent> m_singleTouchEvent;
    uint64_t m_startedId = 0, m_movedId = 0, m_endedId = 0;
    MarkerDataAsset m_data;
    std::optional<ConnectTheDotsStroke> m_stroke;
    MarkerSerialNumberType m_serialType = MarkerSerialNumberType::NUMBER;
    int m_startNumberOffset = 0;
    bool m_isInitialized = false;

public:
    PLATFORM_FIELDS(ConnectTheDotsController, m_markerGroup, m_baseSprite, m_answerSprite, m_markerLineList, m_tweenName, m_setting,
                    m_answerEffectPreDelay, m_answerEffectMarkerDelay, m_answerEffectDelay)
};

}  // namespace MyProject::ConnectTheDots
