#pragma once
#include <memory>
#include <optional>
#include <string>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Scripts/UI/Common/ImageSpriteLoad.h"
#include "Base/Scripts/UI/Icon/IMedalData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"

namespace Platform {
class CanvasGroup;
namespace UI {
class Image;
}
}  // namespace Platform

namespace MyProject {

// The medal a completed work earns, by its type and level, small or large; hidden until completed.
class MedalIcon final : public Sorvel::CacheableBehaviour, public Sorvel::IDisposable {
public:
    void Setup(int workLevel, WorkType workType, bool isCompleted, bool isLarge = false);
    void Setup(const IMedalData& medalData, bool isLarge = false) {
        Setup(medalData.WorkLevel(), medalData.WorkType(), medalData.IsCompleted(), isLarge);
    }
    // Any record with WorkLevel, WorkType and IsCompleted (a child's work).
    template <class T>
        requires(!std::is_base_of_v<IMedalData, T>)
    void Setup(const T& workData, bool isLarge = false) {
        Setup(workData.WorkLevel(), workData.WorkType(), workData.IsCompleted(), isLarge);
    }
    void Dispose() override;

    // "medal/b3" or "medal_large/b3@3x"; ArgumentOutOfRangeException for a level or type outside the table.
    static std::string GetResourcesPath(int workLevel, WorkType workType, bool isLarge);

    Platform::UI::Image* Image();

private:
    Platform::CanvasGroup* CanvasGroup();
    std::unique_ptr<SpriteLoader> m_loader;
    std::optional<int> m_workLevel;
    std::optional<WorkType> m_workType;
    std::optional<bool> m_isCompleted;
};

}  // namespace MyProject
