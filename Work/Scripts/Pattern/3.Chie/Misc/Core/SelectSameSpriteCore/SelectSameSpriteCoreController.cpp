/*
 * Builds a board on which one picture stands twice among others and lets SamePairAnswer judge the
 * taps. SetupAsync draws the other pictures, adds the right one twice, shuffles, and notes both
 * places before it loads anything. Sprites, labels and buttons then follow the order of
 * m_spriteMasters, which the tap handler indexes to find the tapped row. The controller owns the
 * voice player and the set of open places, and both are shared by all taps.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectSameSpriteCore/SelectSameSpriteCoreController.h"

#include <utility>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectSameSpriteCore/SamePairAnswer.h"

namespace MyProject::SelectSameSpriteCore {

PLATFORM_REGISTER_COMPONENT(SelectSameSpriteCoreController, SelectSameSpriteCoreController);

Platform::Task<> SelectSameSpriteCoreController::SetupAsync(const WorkMixPatternSetupData& setupData, const ILoadableSprite* correctSpriteMaster,
                                                            std::vector<const ILoadableSprite*> incorrectSpriteMasters, int totalCount,
                                                            std::string titleText, std::string voiceFileName) {
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    if (!correctSpriteMaster) throw Platform::ArgumentNullException("correctSpriteMaster");
    // Checked over the whole list before the draw, so a null row fails every time and not just
    // when chance picks it.
    for (const ILoadableSprite* row : incorrectSpriteMasters)
        if (!row) throw Platform::ArgumentNullException("incorrectSpriteMasters");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_correctSpriteMaster = correctSpriteMaster;
    // Two places are kept for the right picture: a total of 6 draws four others and then adds the
    // same row twice.
    m_spriteMasters = Sorvel::EnumerableExtensionMethods::RandomElements(incorrectSpriteMasters, totalCount - 2);
    m_spriteMasters.push_back(correctSpriteMaster);
    m_spriteMasters.push_back(correctSpriteMaster);
    Sorvel::EnumerableExtensionMethods::Shuffle(m_spriteMasters);
    // Has to follow the shuffle, as it records places in the final order. If the pair lands at 1
    // and 4, those are the two indices to find.
    m_correctIndices = CorrectIndices::Create(m_spriteMasters, correctSpriteMaster);

    // Counted from the list itself and not from totalCount, so layout, sprites and buttons match
    // the rows really on the board.
    const int count = static_cast<int>(m_spriteMasters.size());
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> loading = ILoadableSpriteExtensionMethods::LoadSpritesAsync(m_spriteMasters, this);
    const CommonLayoutMaster* layout = co_await CommonLayoutLoaderStatic::LoadAsync(count, m_maxColumnRowData.Data());
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await loading;
    if (!layout) throw Platform::InvalidOperationException("same-pair core: no layout for " + std::to_string(count) + " pictures");

    m_spriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), count, layout->GetLocalPositions(m_layoutSpacing));
    // The names are an optional list; in_place makes it present and empty, ready to be filled
    // below.
    SpriteButtonWithCheckmarkExtensionMethods::Names labels(std::in_place);
    for (const ILoadableSprite* row : m_spriteMasters) {
        // Only rows of this type supply a name here; others get an empty label, which keeps labels
        // and buttons in step.
        const auto* picture = dynamic_cast<const CommonSpriteMaster*>(row);
        labels->emplace_back(picture ? picture->Name() : std::string());
    }
    const SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync onClick = [this](int index, SpriteButtonWithCheckmark*) {
        // Both right buttons hold the same pointer, so comparing it with the right row accepts
        // either one, in any order.
        const ILoadableSprite* tapped = m_spriteMasters.at(static_cast<size_t>(index));
        const auto* voice = dynamic_cast<const IHasVoiceFileName*>(tapped);
        // The pointer to m_correctIndices lets the second tap see what the first one found. The
        // flags make a tap stop the title rather than an earlier voice and pop the label; the
        // empty last entry means no reveal before the answer.
        const SamePairAnswer::Board board{this, m_scene, m_workVoicePlayer, {m_spriteButtons.begin(), m_spriteButtons.end()}, &*m_correctIndices, false, true, {}};
        return SamePairAnswer::AnswerAsync(board, index, tapped == m_correctSpriteMaster, voice ? voice->VoiceFileName() : std::string());
    };
    SpriteButtonWithCheckmarkExtensionMethods::Setup(m_spriteButtons, labels, sprites, onClick);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteButtons, true);
    // Set last, so the title changes only once the buttons are up. Both strings were passed by
    // value and are therefore still valid after the loading.
    IWorkMixSceneExtensionMethods::SetTitleText(*m_scene, titleText, voiceFileName);
}

}  // namespace MyProject::SelectSameSpriteCore
