/*
 * Builds a screen of one picture and two spoken choices. The first SetupAsync shuffles a right and
 * a wrong voice, finds where the right one landed and hands over to the second. That one clones
 * the buttons, loads the picture and voices, then passes everything to m_choices, which runs the
 * question from there.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/SentenceSpriteListenSelectCore1/SentenceSpriteListenSelectCore1Controller.h"

#include <algorithm>
#include <memory>
#include <utility>
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"
#include "Work/Scripts/Common/Common/Utils/SpritePath.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SentenceSpriteListenSelectCore1Controller, SentenceSpriteListenSelectCore1Controller);

namespace {
// The pictures of these screens are drawn at half the size of a full-width picture.
constexpr float kSpriteScaleRate = 0.5f;
}  // namespace

Platform::Task<> SentenceSpriteListenSelectCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData, std::string sentence,
                                                                     std::string spritePath, std::string correctVoiceFileName,
                                                                     std::string incorrectVoiceFileName) {
    // The right name is copied, not moved, because the search after the shuffle still compares
    // against it.
    std::vector<std::string> voices{correctVoiceFileName, std::move(incorrectVoiceFileName)};
    Sorvel::EnumerableExtensionMethods::Shuffle(voices);
    // Position of the right voice on screen: after a shuffle to {wrong, right} the search stops at
    // the second entry and gives 1.
    const int correctIndex = static_cast<int>(std::find(voices.begin(), voices.end(), correctVoiceFileName) - voices.begin());
    // This overload is no coroutine: it returns the other one's task. The strings move into
    // by-value parameters there, so the task does not depend on locals that end here.
    return SetupAsync(setupData, correctIndex, std::move(sentence), SpritePath(std::move(spritePath)), std::move(voices));
}

Platform::Task<> SentenceSpriteListenSelectCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData, int correctIndex,
                                                                     std::string sentence, SpritePath spritePath,
                                                                     std::vector<std::string> voiceFileNames) {
    // Read before the first wait: setupData is only a reference to the caller's record, and
    // nothing after the co_await uses it.
    IWorkMixScene* scene = setupData.WorkMixScene();
    m_choices.Clone(m_listenButtonSource.Get(), m_answerButtonSource.Get(), m_layoutSpacing);

    // Tells after the load whether this component still exists; if it is gone, its members must
    // not be touched.
    const Platform::Ref<Platform::Component> alive(this);
    std::shared_ptr<Platform::Sprite> sprite;
    // Both lambdas are named locals because their coroutines reach the captures through the lambda
    // object, which has to last until WhenAll is done.
    const auto loadSprite = [&]() -> Platform::Task<> { sprite = co_await spritePath.LoadSpriteAsync(this); };
    const auto loadVoices = [&]() -> Platform::Task<> { co_await VoicePlayer::LoadAsync(this, voiceFileNames); };
    co_await Platform::WhenAll(loadSprite(), loadVoices());
    if (!alive) co_return;

    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite, kSpriteScaleRate);
    std::vector<std::vector<std::string>> voices;
    // m_choices takes a list of voices for each choice, so {"a", "b"} becomes {{"a"}, {"b"}}. The
    // names can be moved out now that the load is over.
    for (std::string& voice : voiceFileNames) voices.push_back({std::move(voice)});
    m_choices.Setup(this, scene, m_nameText.Get(), m_workVoicePlayer.Get(), m_spriteRenderer.Get(), std::move(sentence), std::move(voices),
                    correctIndex);
}

void SentenceSpriteListenSelectCore1Controller::SetNameTextColor(Platform::Color color) {
    // Keeps a label at alpha 0 hidden even when the colour passed in has alpha 1.
    color.a = m_nameText->alpha();
    m_nameText->SetColor(color);
}

}  // namespace MyProject
