#pragma once
#include <memory>
#include <string>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Scripts/UI/Common/ImageSpriteLoad.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// A work card's badge in the colours of the work's type, shown while its flag is set; every setup
// with the flag loads again. Each kind of badge names its picture.
class WorkBadgeIcon : public Sorvel::CacheableBehaviour, public Sorvel::IDisposable {
public:
    void Dispose() override;

protected:
    using PathOf = std::string (*)(WorkType workType);
    void SetupBadge(bool isShown, WorkType workType, PathOf path);

private:
    Platform::Ref<Platform::UI::Image> m_image;
    std::unique_ptr<SpriteLoader> m_loader;

public:
    PLATFORM_FIELDS(WorkBadgeIcon, m_image)
};

}  // namespace MyProject
