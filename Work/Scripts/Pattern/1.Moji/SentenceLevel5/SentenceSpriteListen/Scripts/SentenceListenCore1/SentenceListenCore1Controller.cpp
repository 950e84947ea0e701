/*
 * Runs the listening screen: a sentence is heard and the child taps the picture that fits it. The
 * one-argument SetupAsync gets the problem from ListenSources, and ShowAsync passes it to the
 * two-picture or the many-picture overload; the former shuffles and then calls the latter, which
 * loads the sprites and builds the panels. Setup stores the voices and the right index in members,
 * and AnswerAsync reads them by the tapped panel's index. Panels, voices and that index must
 * therefore keep the same order.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/SentenceListenCore1/SentenceListenCore1Controller.h"

#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Setter/SetFlipComponent.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/SentenceChoiceAnswer.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/SentenceListenCore1/ListenChoices.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/SentenceListenCore1/ListenSources.h"

namespace MyProject::SentenceListenCore::SentenceListenCore1 {

PLATFORM_REGISTER_COMPONENT(SentenceListenCore1Controller, SentenceListenCore1Controller);

namespace {
constexpr const char* kPictureNode = "Picture";

// Each panel must have a child node named "Picture" that carries the sprite; the exception points
// to a wrongly built panel.
Platform::SpriteRenderer* PictureOf(ButtonEvent* panel) {
    Platform::Node* picture = panel->GetNode()->Find(kPictureNode);
    if (!picture) throw Platform::NullReferenceException("listen panel without a \"Picture\" node");
    return picture->GetComponent<Platform::SpriteRenderer>();
}
}  // namespace

Platform::Task<> SentenceListenCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept in this coroutine's frame because ShowAsync takes it by reference and it is read again
    // after the wait.
    const ListenChoices choices = ListenSources::Build(setupData);
    setupData.SetRowTitle(choices.titleCase, {});
    // The component can be destroyed while the sprites load. This reference tells afterwards
    // whether members may still be touched.
    const Platform::Ref<Platform::Component> alive(this);
    co_await ShowAsync(setupData, choices);
    if (!alive) co_return;
    // Both settings act on what ShowAsync has built, so they cannot be applied earlier. An unset
    // value leaves the screen as it is.
    if (choices.flipX) SetFlipComponentExtensionMethods::SetFlipX2All(this, *choices.flipX);
    if (choices.sentenceColor) SetSentenceTextColor(*choices.sentenceColor);
}

// Not a coroutine itself: it picks the overload and hands its task back. The strings and lists are
// copied into that task's parameters.
Platform::Task<> SentenceListenCore1Controller::ShowAsync(const WorkMixPatternSetupData& setupData, const ListenChoices& choices) {
    if (!choices.isTwoPicture)
        return SetupAsync(setupData, choices.spritePaths, choices.correctIndex, choices.sentence, choices.isBorder, choices.voiceFileNames);
    return SetupAsync(setupData, choices.spritePaths.at(0), choices.spritePaths.at(1), choices.sentence, choices.isBorder,
                      choices.voiceFileNames.at(0), choices.voiceFileNames.at(1));
}

Platform::Task<> SentenceListenCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData, std::string correctSpritePath,
                                                           std::string incorrectSpritePath, std::string sentence, bool isBorder,
                                                           std::string correctVoiceFileName, std::string incorrectVoiceFileName) {
    // Two equal pictures could not be told apart, neither by the child nor by the path comparison
    // further down. It must run before the paths are moved away.
    if (correctSpritePath == incorrectSpritePath)
        throw Platform::InvalidOperationException("the right and the wrong picture are both " + correctSpritePath);
    // Each path is paired with its voice so that the shuffle moves them together.
    std::vector<std::pair<std::string, std::string>> pairs{{std::move(correctSpritePath), std::move(correctVoiceFileName)},
                                                           {std::move(incorrectSpritePath), std::move(incorrectVoiceFileName)}};
    // Copied before the shuffle, as the right pair's position is unknown afterwards.
    const std::string right = pairs[0].first;
    Sorvel::EnumerableExtensionMethods::Shuffle(pairs);
    std::vector<std::string> paths, voices;
    for (auto& [path, voice] : pairs) {
        paths.push_back(std::move(path));
        voices.push_back(std::move(voice));
    }
    // Works because the two paths are known to differ. If the shuffle puts the wrong picture
    // first, paths[0] is not right and the index is 1.
    const int correctIndex = paths[0] == right ? 0 : 1;
    co_await SetupAsync(setupData, std::move(paths), correctIndex, std::move(sentence), isBorder, std::move(voices));
}

Platform::Task<> SentenceListenCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<std::string> spritePaths,
                                                           int correctIndex, std::string sentence, bool isBorder,
                                                           std::vector<std::string> voiceFileNames) {
    // Both checks come before any member is changed. Extra voices are accepted and simply not
    // reached, since the index comes from a panel.
    if (correctIndex < 0 || correctIndex >= static_cast<int>(spritePaths.size()))
        throw Platform::ArgumentOutOfRangeException("right index " + std::to_string(correctIndex) + " of " + std::to_string(spritePaths.size()) +
                                                    " pictures");
    if (voiceFileNames.size() < spritePaths.size())
        throw Platform::ArgumentOutOfRangeException(std::to_string(voiceFileNames.size()) + " voices for " + std::to_string(spritePaths.size()) +
                                                    " pictures");
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_voiceFileNames = std::move(voiceFileNames);
    m_correctIndex = correctIndex;
    // Read from the member because the parameter has just been moved from. It serves both the
    // listen button and the finish after a right answer.
    m_correctVoiceFileName = m_voiceFileNames.at(static_cast<size_t>(correctIndex));

    const Platform::Ref<Platform::Component> alive(this);
    // The loader takes the list over, so this copy is what lets the error below name the picture
    // that did not load.
    const std::vector<std::string> paths = spritePaths;
    const auto sprites = co_await AssetLoader::LoadAllFromAssetBundleAsync<Platform::Sprite>(this, std::move(spritePaths));
    // Ends quietly when the screen is gone; everything after this uses members.
    if (!alive) co_return;
    for (size_t i = 0; i < sprites.size(); ++i)
        if (!sprites[i]) throw Platform::InvalidOperationException("no picture " + paths[i]);

    m_border->SetActive(isBorder);
    // One panel per sprite, in sprite order, so panel i, sprite i and voice i belong together.
    m_panels = CloneExtensionMethods::Clone(m_panelSource.Get(), static_cast<int>(sprites.size()), m_layoutSpacing);
    std::vector<const Platform::Component*> reveal;
    for (size_t i = 0; i < m_panels.size(); ++i) {
        ButtonEvent* panel = m_panels[i];
        Platform::SpriteRenderer* picture = PictureOf(panel);
        SpriteRendererExtensionMethods::SetSpriteAndScale2(picture, sprites[i], m_scaleRate);
        // Captured by value, because the tap comes long after the loop has ended.
        const int index = static_cast<int>(i);
        panel->SetOnClick([this, index] { AnswerAsync(index).Forget(); });
        // With zero width and height the panel cannot be seen yet. It goes into the reveal list
        // given to the listen button.
        panel->GetNode()->SetLocalScale({0.0f, 0.0f, 1.0f});
        // The tap target covers the picture as it is drawn.
        const Platform::Bounds bounds = sprites[i]->bounds();
        // Read after SetSpriteAndScale2 has set it. The collider sits on the panel, outside the
        // picture's own scale, so that scale is multiplied in: extents of 1.5 by 1 at scale 2 give
        // a box of 6 by 4.
        const glm::vec3 scale = picture->GetNode()->LocalScale();
        panel->GetNode()->GetComponent<Platform::BoxCollider2D>()->SetSize({bounds.extents.x * 2.0f * scale.x, bounds.extents.y * 2.0f * scale.y});
        reveal.push_back(panel);
    }
    m_sentenceText->SetText(sentence);
    // The text is in place but invisible, so the child has to go by ear; AnswerAsync fades it in
    // after the right tap.
    m_sentenceText->SetAlpha(0.0f);
    m_listenButton->Setup(m_scene, m_correctVoiceFileName, std::move(reveal));
    m_listenEntrance = TweenSequenceInExtensionMethods::TweenSequenceIn(m_listenButton.Get());
}

void SentenceListenCore1Controller::SetSentenceTextColor(const Platform::Color& color) {
    // The current alpha is kept, as a full colour would uncover the sentence while it is still
    // hidden at alpha 0.
    const float alpha = m_sentenceText->GetColor().a;
    m_sentenceText->SetColor({color.r, color.g, color.b, alpha});
}

Platform::Task<> SentenceListenCore1Controller::AnswerAsync(int index) {
    // Lives as long as this coroutine. A wrong tap does not wait for its voice, so it ends almost
    // at once and the child can try again; a right tap holds it through the whole finish.
    auto block = TapBlocker::Block("SentenceListenCore1.Answer");
    ButtonEvent* panel = m_panels.at(static_cast<size_t>(index));
    const std::string voiceFileName = m_voiceFileNames.at(static_cast<size_t>(index));
    const bool isCorrect = index == m_correctIndex;

    // Whatever an earlier tap or listen started is stopped first, so that voices do not overlap
    // and the letters do not go on jumping.
    m_voicePlayer->Stop();
    CharTweenerJumpExtensionMethods::StopCharTweenerJump(m_sentenceText.Get());
    SentenceChoice::PlayTapped(*m_scene, panel, isCorrect);
    if (!isCorrect) {
        // An empty name means the picture has no voice, and the tap feedback above is then all
        // there is.
        if (!voiceFileName.empty()) m_voicePlayer->PlayAsync(voiceFileName, true).Forget();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(panel);
    TweenFadeInOneShotExtensionMethods::PlayFadeIn(m_sentenceText.Get());
    // Awaited, unlike the wrong voice, so the block stays in place until the finish is done.
    co_await SentenceChoice::FinishRightAsync(this, *m_scene, *m_voicePlayer, m_sentenceText.Get(), m_correctVoiceFileName, panel);
}

}  // namespace MyProject::SentenceListenCore::SentenceListenCore1
