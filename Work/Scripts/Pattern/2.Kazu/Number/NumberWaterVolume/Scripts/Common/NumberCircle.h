#pragma once
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject::NumberWaterVolume {

// The numbered circle a picked vessel shows: which pick it was. Its node also carries the colour marker
// and the pop-in.
class NumberCircle final : public Sorvel::CacheableBehaviour, public ISetup<int> {
public:
    void Setup(const int& number) override;

private:
    Platform::Ref<Platform::TextMesh> m_numberText;

public:
    PLATFORM_FIELDS(NumberCircle, m_numberText)
};

}  // namespace MyProject::NumberWaterVolume
