/*
 * Shows two panels of two pictures and judges which panel is tapped. The controller clones the
 * panels, draws the pair and hands each panel its sprites; the panel creates its own renderers,
 * which the controller then gives the pair's material. m_correctIndex, chosen in setup, is the one
 * thing AnswerAsync needs to judge a tap, since panel positions in m_panels match the indexes held
 * by the click handlers.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SamePicture/Scripts/SamePicture3/SamePicture3Controller.h"

#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SamePicture/Scripts/Common/SamePictureAnswer.h"

namespace MyProject::SamePicture::SamePicture3 {

PLATFORM_REGISTER_COMPONENT(SpritePanel, SamePicture3SpritePanel);
PLATFORM_REGISTER_COMPONENT(SamePicture3Controller, SamePicture3Controller);

void SpritePanel::Setup(const std::vector<std::shared_ptr<Platform::Sprite>>& sprites, const std::vector<glm::vec2>& layoutPositions, bool isPlaySe) {
    // The number of positions, not of sprites, decides how many renderers are made.
    m_pictures = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteTransformSource.Get(), static_cast<int>(layoutPositions.size()),
                                                                           m_spriteTransformParent.Get(), layoutPositions);
    // Stops at the shorter list, so a renderer beyond the last sprite gets none set here.
    for (size_t i = 0; i < m_pictures.size() && i < sprites.size(); ++i) m_pictures[i]->SetSprite(sprites[i]);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_pictures, isPlaySe);
}

Platform::Task<> SamePicture3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::LoadExcludeNames(2, m_maxColumnRowData.Data());
    // Both panels are given these same positions, so their inner arrangement does not tell them
    // apart.
    const std::vector<glm::vec2> positions = layout->GetLocalPositions(m_spriteTransformLayoutSpacing);
    m_panels = CloneExtensionMethods::Clone(m_spritePanelSource.Get(), 2, m_spritePanelLayoutSpacing);
    const Pair pair = co_await DrawPairAsync(setupData);

    std::vector<std::shared_ptr<Platform::Sprite>> mixed{pair.sprites[0], pair.sprites[1]};
    // The order within the mixed panel is random, so sprites[0] is not bound to its first place.
    Sorvel::EnumerableExtensionMethods::Shuffle(mixed);
    // Drawn apart from the shuffle above: this picks the panel, the shuffle the order inside the
    // other one. With m_correctIndex 1, panel 0 gets the mixed list and panel 1 gets sprites[0]
    // twice.
    m_correctIndex = Sorvel::RandomUtils::Range(2);
    for (size_t i = 0; i < m_panels.size(); ++i) {
        const bool isSame = static_cast<int>(i) == m_correctIndex;
        // isPlaySe is true for the first panel alone, so the two panels popping in together ask
        // for one sound.
        m_panels[i]->Setup(isSame ? std::vector<std::shared_ptr<Platform::Sprite>>{pair.sprites[0], pair.sprites[0]} : mixed, positions, i == 0);
        // This has to follow Setup, which creates the renderers; before it Pictures() is empty.
        for (Platform::SpriteRenderer* picture : m_panels[i]->Pictures()) picture->SetMaterial(pair.material);
        // i is captured by value, so each button keeps its own panel's index after the loop has
        // moved on.
        m_panels[i]->Button()->SetOnClick([this, i] { AnswerAsync(static_cast<int>(i)).Forget(); });
    }
    setupData.SetRowTitle({});
}

Platform::Task<> SamePicture3Controller::AnswerAsync(int index) {
    auto block = TapBlocker::Block("SamePicture3.Answer");
    const bool isCorrect = index == m_correctIndex;
    // index comes from the handlers made in SetupAsync, so it is within m_panels.
    SpritePanel* panel = m_panels[static_cast<size_t>(index)];
    SeTypeExtensionMethods::Play(isCorrect);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(Scene());
    // The whole panel is passed instead of single pictures, because the answer is the group.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(panel, isCorrect);
    co_await FinishAnswerAsync(isCorrect, panel);
}

}  // namespace MyProject::SamePicture::SamePicture3
