/*
 * Converts a digit drawing into the texts and the answer list that Core 1 expects, and leaves the
 * grid, the touch handling and the answer to that controller. Both lists are filled in one pass
 * over the shape, so entry i of each describes the same square.
 */
#include "Work/Scripts/Common/Core/CharacterDrawSquareCore/CharacterDrawSquareCore2Controller.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/ShapeButton/ShapeData.h"

namespace MyProject::CharacterDrawSquareCore::CharacterDrawSquareCore2 {

PLATFORM_REGISTER_COMPONENT(CharacterDrawSquareCore2Controller, CharacterDrawSquareCore2Controller);

Platform::Task<> CharacterDrawSquareCore2Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const std::string& correctCharacter,
                                                                const std::vector<std::string>& incorrectCharacters, std::string_view data, bool isRotate,
                                                                bool isPlayDragTutorial, const Platform::Color& color, float fontSize) {
    WisdomFallShape1::ShapeData shape(data);
    // Turned before the cells, width and height are read, so that all three describe the same
    // orientation.
    shape.RotateIf(isRotate);
    std::vector<bool> pattern;
    std::vector<std::string> texts;
    for (int cell : shape.List()) {
        if (cell != 0 && cell != 1) throw Platform::ArgumentOutOfRangeException("data: a draw-square shape holds only 0 and 1, not " + std::to_string(cell));
        pattern.push_back(cell == 1);
        if (cell == 1) {
            texts.push_back(correctCharacter);
        } else {
            // Every wrong square draws for itself, so characters can repeat. Without any wrong
            // characters these squares stay blank.
            texts.push_back(incorrectCharacters.empty() ? std::string()
                                                        : incorrectCharacters[static_cast<size_t>(Sorvel::RandomUtils::Range(0, static_cast<int>(incorrectCharacters.size())))]);
        }
    }
    const Platform::Color frame = Sorvel::ColorExtensionMethods::Darken(color, 0.1f);
    auto tutorial = [isPlayDragTutorial](DragTutorial* hand, const std::vector<NumberColorSquare*>& squares) {
        // The hand needs at least eight squares. In a grid three wide, squares 1 and 7 are the top
        // and bottom of the middle column (7 = 2 * 3 + 1).
        if (hand && squares.size() > 7) hand->Setup(isPlayDragTutorial, squares[1], squares[7]);
    };
    // Awaited rather than started and left, because texts, pattern and the colours are passed by
    // reference and live in this coroutine.
    co_await m_coreController->SetupAsync(setupData, shape.Width(), shape.Height(), texts, pattern, frame, color, fontSize, {}, tutorial);
}

}  // namespace MyProject::CharacterDrawSquareCore::CharacterDrawSquareCore2
