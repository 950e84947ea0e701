#pragma once
#include <memory>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Scripts/UI/Common/ImageSpriteLoad.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// A work card's "new" badge in the colours of the work's type; every setup with the flag loads again.
class WorkNewIcon final : public Sorvel::CacheableBehaviour, public Sorvel::IDisposable {
public:
    void Setup(bool isNew, WorkType workType);
    void Dispose() override;

private:
    Platform::Ref<Platform::UI::Image> m_image;
    std::unique_ptr<SpriteLoader> m_loader;

public:
    PLATFORM_FIELDS(WorkNewIcon, m_image)
};

}  // namespace MyProject
