#pragma once
#include <vector>
#include "Base/Scripts/UI/Icon/LevelIcon.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// The levels a folder's works have, as a centred row of level icons; levels past the icons are left out.
class WorkFolderLevelIcons final : public Sorvel::CacheableBehaviour, public Sorvel::IDisposable {
public:
    void Setup(const std::vector<int>& levels);
    void Dispose() override;

private:
    std::vector<Platform::Ref<LevelIcon>> m_levelIcons;
    float m_layoutSpacing = 56.0f;

public:
    PLATFORM_FIELDS(WorkFolderLevelIcons, m_levelIcons, m_layoutSpacing)
};

}  // namespace MyProject
