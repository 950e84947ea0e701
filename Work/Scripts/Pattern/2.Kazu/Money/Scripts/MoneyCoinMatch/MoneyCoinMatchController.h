#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"
#include "Work/Scripts/Common/Common/Utils/Tray.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinMatch/PhysicsMoneyCoin.h"

namespace MyProject {
class IWorkMixScene;
class WorkMoneyCoinMatchMaster;
class WorkMoneyCoinMatchProductMaster;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::MoneyCoinMatch {

// A product and its price; the child drags coins and notes onto the tray until they pay exactly the
// price. A release that puts more than the price on the tray is a miss.
class MoneyCoinMatchController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // One piece while it is scattered.
    struct Data {
        glm::vec2 Position{9999.0f, 9999.0f};
        float Radius = 0.0f;
    };
    // Each piece in turn takes the first of 10 points drawn in the area (centred on the origin) whose
    // circle touches no other; the 11th point is taken untested.
    static void Scatter(std::vector<Data>& datas, glm::vec2 areaSize);
    // The pieces of a task: the price's, then one of the non-empty wrong sets (none when all are empty).
    static std::vector<int> PieceValues(const WorkMoneyCoinMatchMaster& row);
    // A random product whose range holds the price; nullptr when none does.
    static const WorkMoneyCoinMatchProductMaster* ProductFor(std::span<const WorkMoneyCoinMatchProductMaster> products, int price);

private:
    Platform::Task<> AnswerAsync();
    int TrayTotal() const;
    void OnTrayChanged();

    std::vector<Platform::Ref<PhysicsMoneyCoin>> m_moneyCoinSources;  // by money type, 1 yen first
    Platform::Ref<Platform::SpriteRenderer> m_productSpriteRenderer;
    Platform::Ref<Platform::Node> m_dragCoinParent;
    Platform::Ref<Platform::TextMesh> m_totalValueText;
    Platform::Ref<TweenScaleOneShot1To1> m_totalValueTween;
    Platform::Ref<Platform::TextMesh> m_correctValueText;
    Platform::Ref<Platform::BoxCollider2D> m_coinLayout;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<Tray> m_tray;
    int m_currentValue = 0;
    int m_price = 0;
    std::vector<Platform::Ref<PhysicsMoneyCoin>> m_onTray;
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    PLATFORM_FIELDS(MoneyCoinMatchController, m_moneyCoinSources, m_productSpriteRenderer, m_dragCoinParent, m_totalValueText, m_totalValueTween,
                    m_correctValueText, m_coinLayout, m_dragTutorial, m_tray)
};

}  // namespace MyProject::MoneyCoinMatch
