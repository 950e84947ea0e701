/*
 * Runs a maze where a cell shows one picture twice, plain and as a shadow, and a hit fades the
 * shadow away. Setup and table checks are handed to the shared frame for mazes of two catalogue
 * pictures. What is added here is the cell source, the sample renderer, the two scale overrides
 * and the reaction to a hit.
 */
#include "Work/Scripts/Pattern/3.Chie/PictureChoiceGridMaze/Scripts/ShadowMaze1/ShadowMaze1Controller.h"

#include <vector>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ShadowMaze1::MazeCell, ShadowMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(ShadowMaze1Controller, ShadowMaze1Controller);

namespace ShadowMaze1 {

// Both renderers get the same sprite, so that the shadow has the outline of the picture it covers.
void MazeCell::Setup(const std::shared_ptr<Platform::Sprite>& sprite) {
    m_spriteRenderer->SetSprite(sprite);
    m_shadowSpriteRenderer->SetSprite(sprite);
}

void MazeCell::DoOnHit(Platform::Collider2D*) {
    SeTypeExtensionMethods::Play(SeType::POCO);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_shadowSpriteRenderer.Get());
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(m_shadowSpriteRenderer.Get());
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(this);
}

}  // namespace ShadowMaze1

void ShadowMaze1Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                                     const WorkGridMaze1PatternMasterTableObject& grids) {
    GridMazeWorkFrame::CheckCataloguePairTasks(table, tableName, patterns, grids);
}

Platform::Task<> ShadowMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The sample renderer is dereferenced here, so it must be assigned before setup starts.
    co_await PlayCataloguePairAsync(setupData, m_mazeCellSource.Get(), *m_sampleSpriteRenderer.Get(), m_overrideScale32, m_overrideScale43);
}

}  // namespace MyProject
