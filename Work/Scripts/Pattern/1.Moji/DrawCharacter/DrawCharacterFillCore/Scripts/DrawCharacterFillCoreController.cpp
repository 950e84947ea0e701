/*
 * Builds the screen for a name with one blank and plays the feedback once the canvas reports a
 * right answer. SetupAsync stores the character, the picture and the blank's index in members,
 * because the button handlers and PlayCorrectAsync read them after the setup has returned.
 * PlayCorrectAsync is handed to the canvas as a callback, so it must find both name texts already
 * filled.
 */
#include "Work/Scripts/Pattern/1.Moji/DrawCharacter/DrawCharacterFillCore/Scripts/DrawCharacterFillCoreController.h"

#include <utility>
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaCoreTitle/KanaCoreTitle.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawCharacterFillCoreController, DrawCharacterFillCoreController);

namespace {

constexpr const char* kBlank = "○";

// Released on every way out of the feedback: a voice still playing stops with it.
struct VoiceScope {
    // May be null when no voice was started, hence the check in the destructor.
    VoicePlayer::HandlePtr handle;
    ~VoiceScope() {
        if (handle) handle->Dispose();
    }
};

}  // namespace

// Splits the name into characters, swaps the first match for a colour-tagged circle and joins the
// parts again. For "たまご" and "ま" the index is 1, and the circle stands between "た" and "ご".
std::string DrawCharacterFillCoreController::BlankName(const std::string& name, const std::string& character, int* fillIndex) {
    std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(name);
    int index = -1;
    // The loop stops at the first match, so a kana that occurs twice is blanked once and its
    // second occurrence stays readable.
    for (size_t k = 0; k < characters.size() && index < 0; ++k)
        if (characters[k] == character) index = static_cast<int>(k);
    if (fillIndex) *fillIndex = index;
    // Without a match the name comes back whole, and the caller's index has already been set to
    // -1.
    if (index < 0) return name;
    characters[static_cast<size_t>(index)] = ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, kBlank);
    std::string blanked;
    for (const std::string& c : characters) blanked += c;
    return blanked;
}

Platform::Task<> DrawCharacterFillCoreController::SetupAsync(const WorkMixPatternSetupData& setupData, std::string character,
                                                             std::vector<std::string> sampleCharacters, const CommonSpriteMaster* commonSpriteMaster) {
    // The code below reads this copy, since a reference parameter need not stay valid once the
    // coroutine has been suspended.
    m_setupData = std::make_shared<WorkMixPatternSetupData>(setupData);
    m_character = std::move(character);
    m_commonSpriteMaster = commonSpriteMaster;
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_setupData->WorkMixScene());
    const bool isKatakana = KatakanaUtils::IsKatakana(m_character);

    // The widgets are filled only after this load, with no further wait until the canvas setup, so
    // picture, name and samples change together.
    std::shared_ptr<Platform::Sprite> sprite = co_await CommonSpriteLoader::LoadSpriteAndAudioClipAsync(this, commonSpriteMaster);

    // The name is taken in the script of the character, otherwise the search for the blank would
    // compare hiragana with katakana and find nothing.
    const std::string& name = commonSpriteMaster->GetName(isKatakana);
    const std::string blanked = BlankName(name, m_character, &m_fillIndex);

    m_spriteRenderer->SetSprite(std::move(sprite));
    m_spriteButton->SetOnClick([this] { PlayNameVoice(); });
    m_nameButton->SetOnClick([this] { PlayNameVoice(); });
    // Both versions of the name are prepared here and one is active at a time; PlayCorrectAsync
    // only swaps them. Setting both active states also puts the blanked name back if the setup
    // runs again.
    m_defaultNameText->SetText(blanked);
    m_defaultNameText->GetNode()->SetActive(true);
    m_correctNameText->SetText(name);
    m_correctNameText->GetNode()->SetActive(false);
    // The samples are joined before the list is moved into the canvas setup below; after that move
    // its content can't be relied on.
    std::string samples;
    for (const std::string& sample : sampleCharacters) samples += sample;
    m_sampleText->SetText(samples);

    KanaCoreTitle::Set(*m_setupData, "DrawCharacterFillCore", isKatakana);

    // Another of the samples written is a wrong character, not a look-alike that passes.
    Platform::Task<> canvas = m_drawCharacterComponent->SetupAsync(*m_setupData, m_character, std::move(sampleCharacters),
                                                                   [this] { return PlayCorrectAsync(); }, false, false);
    co_await canvas;
}

void DrawCharacterFillCoreController::PlayNameVoice() {
    // A click handler can't await, so the playback is left to run by itself.
    if (m_commonSpriteMaster) m_workVoicePlayer->PlayAsync(*m_commonSpriteMaster, false).Forget();
}

Platform::Task<> DrawCharacterFillCoreController::PlayCorrectAsync() {
    m_tweenSpriteCorrect->Play();
    VoiceUtils::Play(this, m_character, m_setupData->WorkMixScene());
    m_defaultNameText->GetNode()->SetActive(false);
    m_correctNameText->GetNode()->SetActive(true);
    // The index counts characters, so it fits the full name as well as the blanked one. It is -1
    // when nothing was blanked, and then there is no character to scale.
    if (m_fillIndex >= 0) m_charTweenerScale->Play(m_fillIndex);
    Platform::Task<> delay = WorkMixConst::DelayCorrectSeconds(this);
    co_await delay;

    // Declared before the wait so that it lives in the coroutine frame: the handle is disposed
    // when the method ends, also when an exception ends it.
    VoiceScope voice;
    voice.handle = co_await VoicePlayer::PlayAsync(this, *m_commonSpriteMaster);
    // The jump gets the length of the voice to go by, or 0 when there is no voice. In that case
    // the wait below is skipped too and the closing animation follows at once.
    m_charTweenerJump->Play(voice.handle ? voice.handle->Length() : 0.0f);
    if (voice.handle) co_await voice.handle->Task();

    m_tweenSpriteCorrect->Play();
    Platform::Task<> again = WorkMixConst::DelayCorrectSeconds(this);
    // The canvas gets its task back only after this last pause, so the closing animation has its
    // time before the callback counts as finished.
    co_await again;
}

}  // namespace MyProject
