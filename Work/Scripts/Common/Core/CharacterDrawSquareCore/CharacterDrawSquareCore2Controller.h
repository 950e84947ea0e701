#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Core/CharacterDrawSquareCore/CharacterDrawSquareCore1Controller.h"

namespace MyProject {

class WorkMixPatternSetupData;

namespace CharacterDrawSquareCore::CharacterDrawSquareCore2 {

// Hides a shape drawn as lines of digits (1 inside) in a grid of characters: the shape's squares show
// the correct character, the others wrong ones drawn at random; then hands the grid to Core 1.
class CharacterDrawSquareCore2Controller final : public Sorvel::CacheableBehaviour {
public:
    // A digit other than 0 or 1 fails with ArgumentOutOfRangeException.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const std::string& correctCharacter,
                                const std::vector<std::string>& incorrectCharacters, std::string_view data, bool isRotate, bool isPlayDragTutorial,
                                const Platform::Color& color, float fontSize);

    CharacterDrawSquareCore1::CharacterDrawSquareCore1Controller* Core() const { return m_coreController.Get(); }

private:
    Platform::Ref<CharacterDrawSquareCore1::CharacterDrawSquareCore1Controller> m_coreController;
    PLATFORM_FIELDS(CharacterDrawSquareCore2Controller, m_coreController)
};

}  // namespace CharacterDrawSquareCore::CharacterDrawSquareCore2
}  // namespace MyProject
