#pragma once
#include <array>
#include <memory>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MoveRocket/Scripts/MoveRocket1/Rocket.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MoveRocket/Scripts/MoveRocket1/Star.h"

namespace MyProject {

class IWorkMixScene;
enum class CommonSpriteColorType : int;

namespace MoveRocket {

// The move-the-rocket works: the child steers a character with one finger and touches every target of
// a stage; the last one touched ends the task as right. Nothing is ever wrong.
class MoveRocketCoreController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The rocket's colours, task by task; its pictures stand in this order.
    static const std::array<CommonSpriteColorType, 9> COLOR_TYPES;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> OnAfterPlayInAsync() override;

    Platform::Ref<WisdomMoveRocket1::Rocket> m_rocket;
    Platform::Ref<WisdomMoveRocket1::Star> m_starSource;
    Platform::Ref<Platform::Node> m_starParent;
    PLATFORM_FIELDS(MoveRocketCoreController, m_rocket, m_starSource, m_starParent)

private:
    struct Task;
    Platform::Task<> HitAsync(std::shared_ptr<Task> task);

    std::shared_ptr<Task> m_task;
};

}  // namespace MoveRocket
}  // namespace MyProject
