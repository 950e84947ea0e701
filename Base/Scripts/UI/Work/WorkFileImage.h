#pragma once
#include <memory>
#include <optional>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Scripts/UI/Common/ImageSpriteLoad.h"
#include "Base/Scripts/UI/Work/WorkFileImageType.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// A work's file, folder or frame picture in the colours of its type.
class WorkFileImage final : public Sorvel::CacheableBehaviour, public Sorvel::IDisposable {
public:
    // The same type again does nothing: each image keeps one kind.
    void Setup(WorkType workType, WorkFileImageType kind);
    // Any record with a WorkType (a child's work, a work row, a theme stage).
    template <class T>
    void Setup(const T& data, WorkFileImageType kind) { Setup(data.WorkType(), kind); }
    void Dispose() override;

private:
    Platform::Ref<Platform::UI::Image> m_image;
    std::unique_ptr<SpriteLoader> m_loader;
    std::optional<WorkType> m_workType;

public:
    PLATFORM_FIELDS(WorkFileImage, m_image)
};

}  // namespace MyProject
