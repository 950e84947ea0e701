/*
 * Pops up the answer's name by scaling its node from nothing. PlayAsync first goes through Ready,
 * so a repeated call ends the earlier pop before starting anew.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Tween/TweenName.h"
#include "Base/Scripts/UI/Ruby/TextKatakanaRubyUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::ConnectTheDots {

PLATFORM_REGISTER_COMPONENT_SCOPED(TweenName, ConnectTheDotsTweenName, "ConnectTheDots::TweenName");

void TweenName::Ready() {
    // Completing moves running tweens to their end instead of leaving the node half scaled.
    m_tweenList.CompleteAll();
    GetNode()->SetActive(false);
}

Platform::Task<> TweenName::PlayAsync(std::string_view answerName) {
    // Without a text mesh the name is skipped, but the node still pops up.
    if (m_nameText) TextKatakanaRubyUtils::SetTextAndExpandRuby(m_nameText.Get(), answerName, m_rubySetting);
    Ready();
    Platform::Node* node = GetNode();
    node->SetActive(true);
    // Must follow Ready, since completing an earlier pop would put the scale back to its end
    // value.
    node->SetLocalScale(glm::vec3(0.0f));
    const Platform::Tween scale = Platform::DOScale(node, glm::vec3(m_scaleEndValue), m_scaleDurationIn).SetEase(m_scaleEaseIn).SetLink(node);
    // Kept in the list so that a later Ready can finish it.
    m_tweenList.Add(scale);
    co_await Platform::ToTask(scale, node->DestroyToken());
}

}  // namespace MyProject::ConnectTheDots
