/*
 * Turns a list of sprites and a list of positions into picture cells copied from a template, and
 * plays the reaction to a tapped answer panel. PlaceCells does the copying and filling;
 * PlaceCellsPoppingIn builds on it and adds the entrance, and the two panel types choose between
 * them: the sample appears at once, an answer panel pops in and takes a click handler.
 * AnswerPanelAsync then works on panels that are already set up, starting or stopping their tweens
 * and reporting a miss or an answer to the scene.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSelectAlignment/Scripts/Common/SelectAlignmentPanels.h"

#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Packages/Sorvel.Library/Runtime/Components/DefaultTransform.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

// The cell, sample and answer panel share names with other works' pieces.
namespace MyProject::WisdomSelectAlignment1 {
PLATFORM_REGISTER_COMPONENT(SpritePanelSpriteRenderer, WisdomSelectAlignment1SpritePanelSpriteRenderer);

// Without an assigned renderer the sprite is dropped and the cell keeps its look.
void SpritePanelSpriteRenderer::Setup(std::shared_ptr<Platform::Sprite> sprite) {
    if (auto* renderer = m_spriteRenderer.Get()) renderer->SetSprite(std::move(sprite));
}

std::vector<SpritePanelSpriteRenderer*> PlaceCells(SpritePanelSpriteRenderer* source, const std::vector<SpritePtr>& sprites,
                                                   const std::vector<glm::vec2>& positions) {
    if (!source) throw Platform::NullReferenceException("select alignment: no picture cell template");
    // Spare positions are fine, missing ones are not: three sprites with five positions give three
    // cells on the first three places, while three sprites with two positions throw before any
    // copy is made.
    if (positions.size() < sprites.size()) throw Platform::IndexOutOfRangeException();
    std::vector<SpritePanelSpriteRenderer*> cells =
        CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, static_cast<int>(sprites.size()), positions);
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(sprites[i]);
    return cells;
}

void PlaceCellsPoppingIn(SpritePanelSpriteRenderer* source, const std::vector<SpritePtr>& sprites, const std::vector<glm::vec2>& positions,
                         bool isPlaySe) {
    std::vector<Sorvel::DefaultTransform*> holders;
    for (SpritePanelSpriteRenderer* cell : PlaceCells(source, sprites, positions)) {
        // The cell's local position is read while it still hangs under its first parent, which
        // becomes the holder's parent too, so the same numbers put the holder on the same spot.
        // Read after SetParent, it would be relative to the holder.
        Platform::Node* node = cell->GetNode();
        Platform::Node* holder = Platform::Node::Create("Cell", node->Parent());
        holder->SetLocalPosition(node->LocalPosition());
        node->SetParent(holder, true);
        holders.push_back(holder->AddComponent<Sorvel::DefaultTransform>());
    }
    // No sprites means no holders, so the entrance is not started with an empty sequence.
    if (holders.empty()) return;
    TweenSequenceInExtensionMethods::TweenSequenceIn(MyProjectUtils::OrderByTopLeftToBottomRight(holders), isPlaySe);
}
}  // namespace MyProject::WisdomSelectAlignment1

namespace MyProject::WisdomSelectAlignment2 {
PLATFORM_REGISTER_COMPONENT(SampleSpritePanel, WisdomSelectAlignment2SampleSpritePanel);
PLATFORM_REGISTER_COMPONENT(SpritePanel, WisdomSelectAlignment2SpritePanel);

namespace {
// A count of 0 gives an empty list and a count equal to the size gives the whole list; a negative
// or larger count throws, since the iterator range would leave the vector.
std::vector<WisdomSelectAlignment1::SpritePtr> First(int count, const std::vector<WisdomSelectAlignment1::SpritePtr>& sprites) {
    if (count < 0 || static_cast<size_t>(count) > sprites.size()) throw Platform::IndexOutOfRangeException();
    return {sprites.begin(), sprites.begin() + count};
}
}  // namespace

// Sprites beyond count are ignored, but layoutPositions needs at least count entries or PlaceCells
// throws.
void SampleSpritePanel::Setup(int count, const std::vector<WisdomSelectAlignment1::SpritePtr>& sprites, const std::vector<glm::vec2>& layoutPositions) {
    WisdomSelectAlignment1::PlaceCells(m_spriteRendererSource.Get(), First(count, sprites), layoutPositions);
}

void SpritePanel::Setup(int count, const std::vector<WisdomSelectAlignment1::SpritePtr>& sprites, const std::vector<glm::vec2>& layoutPositions,
                        bool isPlaySe, std::function<void()> onClick) {
    // The cells come before the handler: if First or PlaceCells throws, the button has not been
    // given the new onClick.
    WisdomSelectAlignment1::PlaceCellsPoppingIn(m_spriteRendererSource.Get(), First(count, sprites), layoutPositions, isPlaySe);
    if (auto* button = m_button.Get()) button->SetOnClick(std::move(onClick));
}

Platform::Task<> AnswerPanelAsync(Platform::Component* owner, IWorkMixScene& scene, SampleSpritePanel* sample, SpritePanel* panel,
                                  const std::vector<SpritePanel*>& panels, PanelAnswer answer) {
    // The block lives in the coroutine frame. A wrong answer drops it as soon as the miss is
    // reported, while a right one holds it through the delay and scene.Answer().
    auto block = TapBlocker::Block("SelectAlignment.Answer");
    // Taken before the wait and tested after it, because the owner may be destroyed during the
    // delay; in that case the scene is not told of an answer.
    const Platform::Ref<Platform::Component> alive(owner);
    SeTypeExtensionMethods::Play(answer.isCorrect);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    if (!answer.isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectAll(sample);
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectAll(panel);
        scene.Miss();
        co_return;
    }
    // The stop has to come before the two plays: the tapped panel may itself be in panels, and a
    // stop issued later would also end the hop just started on it. The list is read only here,
    // before the first wait.
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrectAll(panels);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(sample);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(panel);
    if (answer.isPlayCorrectLooks) {
        CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(sample);
        CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(panel);
    }
    if (answer.isPlayCheckmark) TweenCheckmarkExtensionMethods::PlayCheckmarkIn(panel);
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    if (!alive) co_return;
    co_await scene.Answer();
}
}  // namespace MyProject::WisdomSelectAlignment2
