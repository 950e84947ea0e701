/*
 * Passes ForceIdle on to each model in turn; a null entry throws when reached, after earlier
 * children were handled and before later ones.
 */
#include "Base/Scripts/System/Data/PlayerDataExtensionMethods.h"

#include "Base/Scripts/System/Data/PlayerData.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::PlayerDataExtensionMethods {

void ForceIdle(std::span<const std::shared_ptr<PlayerData>> playerDatas) {
    for (const auto& playerData : playerDatas) {
        if (!playerData) throw Platform::NullReferenceException();
        playerData->ForceIdle();
    }
}

}  // namespace MyProject::PlayerDataExtensionMethods
