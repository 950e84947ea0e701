/*
 * Leads the child through a word one kana at a time and finishes with a closing sequence.
 * SetupAsync loads the picture, the voice and the trace templates, then prepares the first kana.
 * AnswerAsync, the trace object's callback, moves m_currentIndex on and either prepares the next
 * kana through SetupTraceObject or runs CompleteAsync. That index reads both m_characters and
 * m_templates, so the two must stay in step. The picture record is kept by pointer and must
 * outlive the round.
 */
#include "Work/Scripts/Pattern/1.Moji/0.Core/TraceCharacterWordCore/TraceCharacterWordCoreController.h"

#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/SeMaster/SeType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/SplineGroup/Trace/SplineGroupTemplateUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/JapaneseText/VowelTable.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"

namespace MyProject::TraceCharacterWordCore {

PLATFORM_REGISTER_COMPONENT(TraceCharacterWordCoreController, TraceCharacterWordCoreController);

namespace {
constexpr const char* kCircle = "○";
}  // namespace

// Kana before current are written out, the one at current is an aqua circle and the rest are plain
// circles. For さ, く, ら and current 1 this gives さ, an aqua circle and a plain one; with current 3
// no circle is left and the whole word shows.
std::string TraceCharacterWordCoreController::ProgressText(const std::vector<std::string>& characters, int current) {
    std::string text;
    for (int x = 0; x < static_cast<int>(characters.size()); ++x) {
        if (x < current) text += characters[static_cast<size_t>(x)];
        else if (x == current) text += ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, kCircle);
        else text += kCircle;
    }
    return text;
}

// The long vowel mark is replaced by the vowel of the character directly before it: for ケ, ー, キ
// and index 1, the table is asked about ケ. Other characters are returned unchanged, and an index
// outside the list makes at() throw.
std::string TraceCharacterWordCoreController::SpokenCharacter(const std::vector<std::string>& characters, int index) {
    const std::string& character = characters.at(static_cast<size_t>(index));
    if (!MyProjectUtils::IsProlongedSoundMark(character)) return character;
    // The first character has none before it, so the lookup below would read index -1.
    if (index == 0) throw Platform::ArgumentException("a word cannot begin with the long vowel mark");
    return Sorvel::VowelTable::Get(characters[static_cast<size_t>(index - 1)]);
}

Platform::Task<void> TraceCharacterWordCoreController::SetupAsync(const WorkMixPatternSetupData& setupData, std::string word,
                                                                  const CommonSpriteMaster& picture) {
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("the setup data has no work scene");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_word = std::move(word);
    m_characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(m_word);
    if (m_characters.empty()) throw Platform::ArgumentException("no word to trace");
    // Checked at setup because SpokenCharacter would otherwise find it only after the first kana
    // had been traced.
    if (MyProjectUtils::IsProlongedSoundMark(m_characters.front()))
        throw Platform::ArgumentException("a word cannot begin with the long vowel mark: " + m_word);
    m_currentIndex = 0;
    m_picture = &picture;

    // The three loads run at once.
    Platform::Task<SpritePtr> spriteLoad = CommonSpriteLoader::LoadAsyncFromMaster(this, m_picture);
    Platform::Task<VoicePlayer::ClipPtr> voiceLoad = VoicePlayer::LoadAsync(this, *m_picture);
    Platform::Task<std::vector<std::shared_ptr<Platform::TemplateAsset>>> templatesLoad =
        SplineGroupTemplateUtils::LoadHiraganaOrKatakanaTemplatesAsync(this, m_characters);
    m_sprite = co_await spriteLoad;
    // The clip itself is not kept; the await only holds the setup back until the voice has been
    // loaded.
    co_await voiceLoad;
    // Must be filled before SetupTraceObject runs, which takes the template at m_currentIndex.
    m_templates = co_await templatesLoad;

    m_wordButton->SetOnClick([this] { PlayWordVoice(); });
    SetupSpriteButton();
    m_wordText->SetText(ProgressText(m_characters, m_currentIndex));
    SetupTraceObject();
}

void TraceCharacterWordCoreController::PlayWordVoice() { m_workVoicePlayer->Play(*m_picture); }

void TraceCharacterWordCoreController::SetupSpriteButton() {
    // The label is the word with its current kana in the Em form, so it has to be rebuilt each
    // time m_currentIndex moves.
    const std::string label = Sorvel::StringExtensionMethods::ReplaceAt(
        m_word, m_currentIndex, StringExtensionMethods::Em(m_characters[static_cast<size_t>(m_currentIndex)]));
    SpriteButton* button = m_spriteButton.Get();
    button->Setup(label, m_sprite, [this, button] {
        PlayWordVoice();
        TweenTextInOutExtensionMethods::PlayTweenTextInOut(button);
    });
}

// Needs m_currentIndex below the number of kana, or both lookups would run past the end.
// AnswerAsync keeps this rule by testing for the end of the word before it calls here.
void TraceCharacterWordCoreController::SetupTraceObject() {
    const size_t i = static_cast<size_t>(m_currentIndex);
    // The callback cannot await, so AnswerAsync is started and left to run; it has to check for
    // itself that the controller still exists.
    m_traceObject->Setup({m_characters[i], m_templates[i], &m_scene->WorkArea(), [this] { AnswerAsync().Forget(); }});
    SetupSpriteButton();
}

Platform::Task<void> TraceCharacterWordCoreController::AnswerAsync() {
    const Platform::Ref<Platform::Component> alive(this);
    // A tap may have started the word's voice, which would otherwise sound over the single kana.
    m_workVoicePlayer->Stop();
    VoiceUtils::Play(this, SpokenCharacter(m_characters, m_currentIndex), m_scene);
    m_charTweenerScale->Play(m_currentIndex);
    // The voice and the scaling above belong to the kana just traced, while the text and the setup
    // below need the next one, so the step must stay between them. In a word of three kana the
    // third trace makes this 3, and the round completes.
    ++m_currentIndex;
    m_wordText->SetText(ProgressText(m_characters, m_currentIndex));
    if (m_currentIndex >= static_cast<int>(m_characters.size())) {
        co_await CompleteAsync();
        co_return;
    }
    // The next kana is set up between the two fades, once the first has finished.
    co_await m_fadeImage->PlayOut();
    if (!alive) co_return;
    SetupTraceObject();
    co_await m_fadeImage->PlayIn();
}

Platform::Task<void> TraceCharacterWordCoreController::CompleteAsync() {
    // The controller may be destroyed during any of the waits below, so this is tested after each
    // one that is followed by further use of a member.
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteButton.Get());
    SetColorComponentExtensionMethods::MarkAsRed2(m_wordText.Get());
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // The value returned by the word's voice is passed to the jump as its length, so the voice has
    // to come first.
    const float length = co_await m_workVoicePlayer->PlayAsync(*m_picture);
    if (!alive) co_return;
    co_await m_charTweenerJump->PlayAsync(length);
    if (!alive) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteButton.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Reached only after the closing voice, jump and second delay, so the host is not answered
    // while they are still running.
    co_await m_scene->Answer();
}

}  // namespace MyProject::TraceCharacterWordCore
