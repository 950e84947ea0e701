#pragma once
#include <array>
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"
#include "Work/Scripts/Common/Common/Component/Rocket/Elephant.h"
#include "Work/Scripts/Common/Common/Component/Rocket/Fruit.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MoveRocket/Scripts/MoveRocket1/Rocket.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MoveRocket/Scripts/MoveRocket1/Star.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MoveRocket/Scripts/MoveRocketCore/MoveRocketStages.h"

namespace MyProject {

class IWorkMixScene;
class TweenSequenceIn;
enum class CommonSpriteColorType : int;

namespace MoveRocket {

// The move-the-rocket works: the child steers a character with one finger and touches every target of
// a stage; the last one touched ends the task as right. Nothing is ever wrong. The screen holds either a
// rocket and its stars or an elephant and its fruits; the fruits pop in after the play-in and only then
// can be touched.
class MoveRocketCoreController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The rocket's colours, task by task; its pictures stand in this order.
    static const std::array<CommonSpriteColorType, 9> COLOR_TYPES;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> OnAfterPlayInAsync() override;

    // The rocket screen's.
    Platform::Ref<WisdomMoveRocket1::Rocket> m_rocket;
    Platform::Ref<WisdomMoveRocket1::Star> m_starSource;
    // Both screens': the targets' parent, in whose space the stage is laid out, and the screen's
    // touch stream, switched off once the last target is reached.
    Platform::Ref<Platform::Node> m_starParent;
    Platform::Ref<Sorvel::SingleTouchEvent> m_singleTouchEvent;
    // The elephant screen's: the start and facing of a stage that asks for the screen's own, and the
    // elephant's two frames in each of its colours (colour 0 frame 0, colour 0 frame 1, colour 1 frame 0, ...).
    Platform::Ref<Elephant> m_elephant;
    Platform::Ref<Fruit> m_fruitSource;
    Platform::Ref<Platform::Node> m_defaultPositionFrom;
    Platform::Ref<Platform::Node> m_defaultPositionTo;
    std::vector<Platform::AssetRef<Platform::Sprite>> m_elephantSprites;
    PLATFORM_FIELDS(MoveRocketCoreController, m_rocket, m_starSource, m_starParent, m_singleTouchEvent, m_elephant, m_fruitSource, m_defaultPositionFrom,
                    m_defaultPositionTo, m_elephantSprites)

private:
    struct Task;
    Platform::Task<> SetupRocket(const WorkMixPatternSetupData& setupData, const StageLayout& layout);
    Platform::Task<> SetupElephant(const WorkMixPatternSetupData& setupData, const StageLayout& layout);
    Platform::Task<> HitAsync(std::shared_ptr<Task> task);
    void SetCleared(bool cleared);
    void SetEnded(bool ended);

    std::shared_ptr<Task> m_task;
    std::vector<Fruit*> m_fruits;
    std::shared_ptr<TweenSequenceIn> m_tweenSequenceIn;
};

}  // namespace MoveRocket
}  // namespace MyProject
