/*
 * Holds the steps for placing the grid, setting up the picture buttons and closing them after a
 * right answer, as free functions that keep no state of their own. What has to last beyond a call
 * is captured by the click handler.
 */
#include "Work/Scripts/Common/Core/Crossword/CrosswordScreen.h"

#include <optional>
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordArrow.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordData.h"

namespace MyProject::CrosswordScreen {

// Arrows and caller get the same positions, so panels placed from the returned list line up with
// the arrows.
std::vector<glm::vec2> PlaceGrid(const CrosswordData& data, float spacing, const std::vector<CrosswordArrow*>& arrows, float positionOffset,
                                 float scaleOffset) {
    std::vector<glm::vec2> positions = data.Positions(spacing);
    CrosswordArrowExtensionMethods::Setup(arrows, positions, positionOffset, scaleOffset);
    return positions;
}

void SetupPictures(const std::vector<SpriteButtonWithCheckmark*>& buttons, const std::vector<std::string>& names,
                   const std::vector<std::shared_ptr<Platform::Sprite>>& sprites, const std::vector<std::string>& voiceFileNames,
                   std::shared_ptr<WorkVoicePlayer> voicePlayer) {
    // Checked before any button is touched, so a failure leaves them all as they were. Surplus
    // sprites are accepted; missing names or voices are not an error.
    if (sprites.size() < buttons.size())
        throw Platform::ArgumentException("crossword: " + std::to_string(sprites.size()) + " pictures for " + std::to_string(buttons.size()) + " buttons");
    std::vector<std::optional<std::string>> labels;
    // Makes exactly one label per button: two buttons with the single name ねこ get ねこ and an empty
    // label.
    for (size_t i = 0; i < buttons.size(); ++i) labels.emplace_back(i < names.size() ? names[i] : std::string());
    SpriteButtonWithCheckmarkExtensionMethods::Setup(
        buttons, SpriteButtonWithCheckmarkExtensionMethods::Names(labels), sprites,
        SpriteButtonWithCheckmarkExtensionMethods::OnClick([buttons, voiceFileNames, voicePlayer](int index, SpriteButtonWithCheckmark* button) {
            TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, buttons);
            const size_t i = static_cast<size_t>(index);
            // The label above pops even when there is no voice to play. A list shorter than the
            // buttons is fine, as the index is tested before it is used.
            if (i < voiceFileNames.size() && Sorvel::StringExtensionMethods::IsNotNullOrWhiteSpace(voiceFileNames[i])) voicePlayer->Play(voiceFileNames[i]);
        }));
    SpriteButtonWithCheckmarkExtensionMethods::ApplyScale(buttons);
    // Done last, when pictures and scale are already set.
    SpriteButtonWithCheckmarkExtensionMethods::RefitBoxCollider2D(buttons);
}

void PlayPicturesCorrect(const std::vector<SpriteButtonWithCheckmark*>& buttons) {
    TweenTextInOutExtensionMethods::StopTweenTextInOut(buttons);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(buttons);
}

}  // namespace MyProject::CrosswordScreen
