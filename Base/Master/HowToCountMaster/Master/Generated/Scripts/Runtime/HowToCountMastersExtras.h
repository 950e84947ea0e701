/*
 * Declares lookups of how-to-count rows by counter type and number, over a span that the caller
 * supplies. Both hand back pointers to rows instead of copies, so the rows behind the span must
 * outlive the results.
 */
#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/Generated/Scripts/Enum/HowToCountType/HowToCountType.h"
#include "Base/Scripts/Master/Partial/Interface/IHasText.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"
#include "Platform/Core/Color.h"

namespace MyProject {

namespace HowToCountTypeMasterExtensionMethods {
// First row with that counter and number; nullptr when none.
const HowToCountTypeNumberMaster* FindBy(std::span<const HowToCountTypeNumberMaster> rows, HowToCountType howToCountType, int number);
// Takes several counter types but a single number; the vector holds only pointers and does not own
// the rows.
std::vector<const HowToCountTypeNumberMaster*> FindAllBy(std::span<const HowToCountTypeNumberMaster> rows, std::span<const HowToCountType> howToCountTypes,
                                                         int number);
}  // namespace HowToCountTypeMasterExtensionMethods

}  // namespace MyProject
