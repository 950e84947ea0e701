/*
 * Draws a verb, hides one of its hiragana and hands that character with its samples to the drawing
 * component. SetupAsync works in a fixed order, since the character comes from the verb, and the
 * samples and the fill index come from the character. It keeps the results as members for the
 * click handlers and for OnPlayCorrectAsync, which the drawing component receives as a callback
 * and which swaps the blanked word for the full one.
 */
#include "Work/Scripts/Pattern/1.Moji/Verb/Scripts/Verb1/Verb1Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CharacterRowMaster/CharacterRowMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacterManager.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"
#include "Work/Scripts/Pattern/1.Moji/Verb/Scripts/Common/VerbTask.h"

namespace MyProject::Verb1 {

PLATFORM_REGISTER_COMPONENT(Verb1Controller, Verb1Controller);

bool Verb1Controller::IsHideable(const std::string& character) {
    const std::vector<std::string>& plain = HiraganaUtils::Hiraganas();
    return std::find(plain.begin(), plain.end(), character) != plain.end();
}

// An absent character gives characters.size(), an index BlankText never reaches, so the word would
// then show without a blank.
int Verb1Controller::FillIndexOf(const std::vector<std::string>& characters, const std::string& character) {
    return static_cast<int>(std::find(characters.begin(), characters.end(), character) - characters.begin());
}

// Only the one index is blanked: たたく with fillIndex 0 becomes the circle followed by たく, and the
// second た stays readable.
std::string Verb1Controller::BlankText(const std::vector<std::string>& characters, int fillIndex) {
    std::string text;
    for (size_t i = 0; i < characters.size(); ++i)
        text += static_cast<int>(i) == fillIndex ? SentenceLevel5Utils::AquaCircle() : characters[i];
    return text;
}

void Verb1Controller::CheckVerb(const WorkVerbPatternMaster& verb, const std::string& where) {
    const std::vector<std::string> characters = VerbTask::CharactersOf(verb);
    // SetupAsync passes the same IsHideable filter to UsedCharacterManager::Get, so a verb that
    // passes here leaves that draw at least one candidate.
    if (std::none_of(characters.begin(), characters.end(), IsHideable)) throw Platform::InvalidOperationException(where + "no plain hiragana to hide");
}

Platform::Task<> Verb1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkVerb2Master& row = VerbTask::FindTaskRow(setupData, CheckVerb);
    m_verb = &VerbTask::ChooseVerb(row);
    const std::vector<std::string> characters = VerbTask::CharactersOf(*m_verb);
    m_character = UsedCharacterManager::Get(characters, IsHideable);
    m_samples = CharacterRowMasterTable::GetRow(m_character, 3);

    // Both load tasks are created before either is awaited, and the panel is filled only after
    // both have finished.
    auto spriteLoad = ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_verb, this);
    auto voiceLoad = VoicePlayer::LoadAsync(this, *m_verb);
    std::shared_ptr<Platform::Sprite> sprite = co_await std::move(spriteLoad);
    co_await std::move(voiceLoad);

    m_fillIndex = FillIndexOf(characters, m_character);
    m_spriteRenderer->SetSprite(sprite);
    m_spriteButton->SetOnClick([this] { m_workVoicePlayer->Play(*m_verb); });
    m_nameButton->SetOnClick([this] { m_workVoicePlayer->Play(*m_verb); });
    m_defaultNameText->SetText(BlankText(characters, m_fillIndex));
    m_correctNameText->SetText(m_verb->Text());
    std::string samples;
    for (const std::string& sample : m_samples) samples += sample;
    m_sampleText->SetText(samples);
    // The two texts are alternatives for the same word; exactly one is active, and
    // OnPlayCorrectAsync flips the pair.
    m_defaultNameText->GetNode()->SetActive(true);
    m_correctNameText->GetNode()->SetActive(false);

    setupData.SetRowTitle({});
    co_await m_drawCharacterComponent->SetupAsync(setupData, m_character, m_samples, [this] { return OnPlayCorrectAsync(); }, false, false);
}

Platform::Task<> Verb1Controller::OnPlayCorrectAsync() {
    // The component may be destroyed during any wait below, so the reference is tested after a
    // co_await before members are touched again.
    const Platform::Ref<Platform::Component> alive(this);
    m_tweenSpriteCorrect->Play();
    VoiceUtils::Play(this, m_character, m_scene);
    // The scale effect gets the index of the blank, so it plays on the character that was missing.
    m_charTweenerScale->Play(m_fillIndex);
    m_defaultNameText->GetNode()->SetActive(false);
    m_correctNameText->GetNode()->SetActive(true);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // PlayAsync yields the voice length, which sets the jump's duration; the player's own Task is
    // awaited afterwards, before the closing delay.
    const float length = co_await m_workVoicePlayer->PlayAsync(*m_verb);
    if (!alive) co_return;
    m_charTweenerJump->Play(length);
    co_await m_workVoicePlayer->Task();
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
}

}  // namespace MyProject::Verb1
