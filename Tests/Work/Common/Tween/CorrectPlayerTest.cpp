/*
 * Checks how solved-state players change pictures: by tinting one sprite, tinting a whole group or
 * swapping the sprite. Each player is first given its colour or sprite, then PlayCorrectPlayers
 * searches from a target component and runs the players it finds on active nodes. Other cases call
 * a player directly or pass a list, where a missing renderer and a null entry are treated
 * differently. Every test makes its own engine before it creates any node.
 */
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include <memory>
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Text/Text.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/Internal/CorrectColorSprite.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/Internal/CorrectColorSprites.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/Internal/CorrectSpriteSprite.h"

namespace MyProject {
namespace {

using Platform::Color;
using Platform::Node;
using namespace CorrectPlayerBaseExtensionMethods;

// Carries no behaviour; it is only the component from which the search for players starts.
class Panel final : public Platform::Component {};

// Differs from white, the colour an untouched sprite or text has here, so a tint that did not
// happen is visible.
const Color kHighlight(1.0f, 0.8f, 0.2f, 1.0f);

TEST(CorrectPlayers, APanelWithASpriteAndATextRecoloursTheSpriteOnly) {
    Platform::Engine engine;
    Node* panel = Node::Create("Panel");
    auto* sprite = panel->AddComponent<Platform::SpriteRenderer>();
    auto* text = panel->AddComponent<Platform::Text>();
    panel->AddComponent<CorrectColorSprite>()->SetColor(kHighlight);
    PlayCorrectPlayers(panel->AddComponent<Panel>());
    EXPECT_EQ(sprite->GetColor(), kHighlight);
    // The text shares the node with the sprite, yet the single-sprite player must leave it white.
    EXPECT_EQ(text->GetColor(), Color::White());
}

TEST(CorrectPlayers, APlayerUnderAnInactiveChildIsSkippedButATintReachesHiddenSprites) {
    Platform::Engine engine;
    Node* root = Node::Create("Choice");
    Node* hidden = Node::Create("Hidden", root);
    auto* hiddenSprite = hidden->AddComponent<Platform::SpriteRenderer>();
    // Blue is neither white nor the highlight, so it would show if this player ran after all.
    hidden->AddComponent<CorrectColorSprite>()->SetColor(Color(0, 0, 1, 1));
    Node* group = Node::Create("Group", root);
    group->AddComponent<CorrectColorSprites>()->SetColor(kHighlight);
    Node* inner = Node::Create("Inner", group);
    auto* innerSprite = inner->AddComponent<Platform::SpriteRenderer>();
    // Only the sprite's node is inactive. The player sits on Group, which stays active, so it is
    // found and then reaches down to the hidden sprite.
    inner->SetActive(false);
    hidden->SetActive(false);
    Panel* target = root->AddComponent<Panel>();
    PlayCorrectPlayers(target);
    PlayCorrectPlayers(target);  // twice is once
    EXPECT_EQ(hiddenSprite->GetColor(), Color::White()) << "the player on the inactive node did not run";
    EXPECT_EQ(innerSprite->GetColor(), kHighlight) << "the group's tint reaches its inactive child";
}

TEST(CorrectPlayers, ASpriteSwapShowsTheSolvedPictureAndNeedsARenderer) {
    Platform::Engine engine;
    auto solved = Platform::Sprite::Create(Platform::Texture2D::Create(4, 4));
    Node* node = Node::Create("Picture");
    auto* renderer = node->AddComponent<Platform::SpriteRenderer>();
    node->AddComponent<CorrectSpriteSprite>()->SetSprite("solved", solved);
    PlayCorrectPlayers(node->AddComponent<Panel>());
    EXPECT_EQ(renderer->sprite(), solved);

    Node* bare = Node::Create("Bare");
    auto* player = bare->AddComponent<CorrectSpriteSprite>();
    // Played directly, a player without its renderer throws, while a target that has no players at
    // all is accepted quietly.
    EXPECT_THROW(player->Play(), Platform::NullReferenceException);
    EXPECT_NO_THROW(PlayCorrectPlayers(Node::Create("Empty")->AddComponent<Panel>()));
}

TEST(CorrectPlayers, ThePlayListSkipsMissingPlayers) {
    Platform::Engine engine;
    Node* node = Node::Create("Picture");
    auto* sprite = node->AddComponent<Platform::SpriteRenderer>();
    auto* player = node->AddComponent<CorrectColorSprite>();
    player->SetColor(kHighlight);
    // The null comes first, so the highlight below also proves that the list goes on after it.
    Play(std::vector<CorrectPlayerBase*>{nullptr, player});
    EXPECT_EQ(sprite->GetColor(), kHighlight);
}

}  // namespace
}  // namespace MyProject
