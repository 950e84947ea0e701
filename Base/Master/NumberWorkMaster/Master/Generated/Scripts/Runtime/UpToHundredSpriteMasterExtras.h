/*
 * Declares the two list loaders for the up-to-hundred pictures. They repeat declarations from the
 * included master header, which C++ allows as long as the signatures match exactly, so a change
 * must be made in both places.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/UpToHundredSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasColor.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Platform/Core/Color.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

namespace UpToHundredSpriteMasterExtensionMethods {
// Gives one picture of ten per row.
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadTenSpritesAsync(std::vector<const UpToHundredSpriteMaster*> rows,
                                                                                 const Platform::Component* owner);
// Gives one (ten, one) pair per row.
Platform::Task<std::vector<UpToHundredSpriteMaster::SpritePair>> LoadSpritesAllAsync(std::vector<const UpToHundredSpriteMaster*> rows,
                                                                                   const Platform::Component* owner);
}  // namespace UpToHundredSpriteMasterExtensionMethods

}  // namespace MyProject
