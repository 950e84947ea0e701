#pragma once
#include <vector>
#include "Base/Scripts/UI/WorkGridView/WorkFolderProgressDot.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

class WorkFolderData;

// A folder's row of dots: one per work the folder row lists, lit per completed visible work, centred.
class WorkFolderProgress final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const WorkFolderData& workFolderData);

private:
    std::vector<Platform::Ref<WorkFolderProgressDot>> m_dots;
    float m_layoutSpacing = 24.0f;

public:
    PLATFORM_FIELDS(WorkFolderProgress, m_dots, m_layoutSpacing)
};

}  // namespace MyProject
