/*
 * Turns down three pictures by comparing their ids as text, so an id written "051" would still
 * pass.
 */
#include "Work/Scripts/Common/Common/UsedValues/ExcludeCommonSpriteInChieManager.h"

#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"

namespace MyProject {

bool ExcludeCommonSpriteInChieManager::CanUse(const CommonSpriteMaster& commonSpriteMaster) {
    const std::string& id = commonSpriteMaster.CommonSpriteId();
    return id != "216" && id != "51" && id != "41";
}

}  // namespace MyProject
