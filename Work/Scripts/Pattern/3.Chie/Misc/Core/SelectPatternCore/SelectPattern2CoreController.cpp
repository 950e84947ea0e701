/*
 * Sets up a sample picture above a board of picture buttons and judges taps through
 * SamePairAnswer, the routine the same-pair boards use. SetupAsync checks the caller's list,
 * records where the right row stands, loads pictures and layout, and then creates and wires the
 * buttons. Button i shows row i throughout. The places still to find live in m_correctIndices and
 * shrink from tap to tap until the last one leads to the answer.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectPatternCore/SelectPattern2CoreController.h"

#include <memory>
#include <string>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectPatternCore/PatternCoreList.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectSameSpriteCore/SamePairAnswer.h"

namespace MyProject::SelectPattern2Core {

PLATFORM_REGISTER_COMPONENT(SelectPattern2CoreController, SelectPattern2CoreController);

Platform::Task<> SelectPattern2CoreController::SetupAsync(const WorkMixPatternSetupData& setupData, const ILoadableSprite* correctPatternSpriteMaster,
                                                          std::vector<const ILoadableSprite*> patternSpriteMasters) {
    size_t sampleIndex = 0;
    // Runs before the list is moved into the member below, because it searches the caller's list
    // and throws if the right row is absent.
    m_scene = &PatternCoreList::Check(setupData, correctPatternSpriteMaster, patternSpriteMasters, "pattern tap core", sampleIndex);
    m_correctSpriteMaster = correctPatternSpriteMaster;
    m_spriteMasters = std::move(patternSpriteMasters);
    // With rows A, B, A and A as the right one, places 0 and 2 are to be found, so the task takes
    // two right taps.
    m_correctIndices = CorrectIndices::Create(m_spriteMasters, correctPatternSpriteMaster);

    const int count = static_cast<int>(m_spriteMasters.size());
    const Platform::Ref<Platform::Component> alive(this);
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> loading = ILoadableSpriteExtensionMethods::LoadSpritesAsync(m_spriteMasters, this);
    const CommonLayoutMaster* layout = co_await CommonLayoutLoaderStatic::LoadAsync(count, m_maxColumnRowData.Data(), MyProjectConst::ExcludeNames());
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await loading;
    if (!alive) co_return;
    if (!layout) throw Platform::InvalidOperationException("pattern tap core: no layout for " + std::to_string(count) + " pictures");

    m_spriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), count,
                                                                               layout->GetLocalPositions(glm::vec2(m_layoutSpacing)));
    // The sample reuses the sprite already loaded for the first copy of the right row, so it needs
    // no load of its own.
    m_spriteButtonSample->Setup(std::string(), sprites.at(sampleIndex), {});
    const SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync onClick = [this](int index, SpriteButtonWithCheckmark*) {
        // Built anew for each tap, but the pointer to m_correctIndices leads to the controller's
        // own set, so found places carry over to the next tap. With no voice player, stopsVoice
        // has to stay false and the voice passed below empty, since both paths use the player.
        const SamePairAnswer::Board board{this, m_scene, nullptr, {m_spriteButtons.begin(), m_spriteButtons.end()}, &*m_correctIndices,
                                          false, false, [this]() -> Platform::Task<> {
                                              // Starts the tween and returns at once; the correct
                                              // delay that follows in the answer routine gives it
                                              // time on screen.
                                              m_tweenSpriteCorrect->Play();
                                              co_return;
                                          }};
        return SamePairAnswer::AnswerAsync(board, index, m_spriteMasters.at(static_cast<size_t>(index)) == m_correctSpriteMaster, std::string());
    };
    SpriteButtonWithCheckmarkExtensionMethods::Setup(m_spriteButtons, sprites, onClick);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteButtons, true);
}

}  // namespace MyProject::SelectPattern2Core
