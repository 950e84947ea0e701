/*
 * Runs a task in which one picture's name fills the blank of a sentence. SetupAsync draws a row
 * that passes Fault, mixes the right picture among wrong ones, lays out the buttons, waits for
 * pictures and sounds to load, and then shows the sentence and connects the taps. AnswerAsync
 * handles a tap from start to finish, using the choices, the correct index and the finished
 * sentence that setup stored. Both routines check after an await that the component is still there
 * before they touch its members again.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteCombine/Scripts/SentenceSpriteCombine1/SentenceSpriteCombine1Controller.h"

#include <algorithm>
#include <optional>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/DrawnPatternRow.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteCombine/Master/Generated/Scripts/Runtime/WorkSentenceSpriteCombine1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteCombine/Scripts/Common/SpriteCombineChoices.h"

namespace MyProject::SentenceSpriteCombine::SentenceSpriteCombine1 {

PLATFORM_REGISTER_COMPONENT(SentenceSpriteCombine1Controller, SentenceSpriteCombine1Controller);

namespace {

// Only the first x is replaced, and a text without one comes back unchanged. With "りんご", "xはあかい"
// becomes "りんごはあかい".
std::string ReplaceBlank(const std::string& sentence, const std::string& with) {
    std::string out = sentence;
    const size_t at = out.find('x');
    if (at != std::string::npos) out.replace(at, 1, with);
    return out;
}

// The repeated piece is a string, not a char, because one visible character may take several
// bytes. A count of zero gives an empty text.
std::string Repeated(const std::string& text, size_t count) {
    std::string out;
    for (size_t i = 0; i < count; ++i) out += text;
    return out;
}

}  // namespace

// Returns a reference into the picture's record, so the result must not outlive that record. For a
// katakana row, Fault has already made sure that the picture has such a name.
const std::string& SentenceSpriteCombine1Controller::BlankName(const Row& row, const CommonSpriteMaster& picture) {
    return picture.GetName(row.IsKatakana());
}

// The order of the checks matters: ChoiceFault proves that the right picture is in the catalogue,
// which lets the katakana check dereference the lookup without a null test.
std::string SentenceSpriteCombine1Controller::Fault(const Row& row, int choiceCount) {
    if (row.Sentence().find('x') == std::string::npos) return "the sentence has no blank x";
    if (std::string why = ChoiceFault({row.CommonSpriteId()}, row.IncorrectCommonSpriteIds(), choiceCount); !why.empty()) return why;
    if (row.IsKatakana() && !CommonSpriteMasterTable::FindByCommonSpriteId(row.CommonSpriteId())->HasKatakanaName())
        return "a katakana blank for picture " + row.CommonSpriteId() + ", which has no katakana name";
    return {};
}

Platform::Task<> SentenceSpriteCombine1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The caller's record may be gone once the pictures have loaded.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const int choiceCount = m_choiceCount;
    // The count is copied into a local so that the filter captures a plain number and not the
    // component. Rows with a non-empty Fault are the ones to be turned down.
    const auto drawn = SentenceChoice::DrawPatternRow<Row>(data, [choiceCount](const MasterTableObject<Row>&, const Row& row) { return Fault(row, choiceCount); });
    m_row = &drawn.row;

    // The right id is passed apart from the wrong ones because it has to be among the drawn ids,
    // wherever it lands.
    std::vector<std::string> ids =
        Sorvel::EnumerableExtensionMethods::RandomElements2(m_row->IncorrectCommonSpriteIds(), m_row->CommonSpriteId(), m_choiceCount);
    m_choices = CommonSpriteMasterTable::FindAllByCommonSpriteId(ids);
    // The position is found in ids but used on m_choices and on the buttons, so all of these must
    // keep the same order. If the right id were missing, the index would equal the size and the
    // at() below would throw.
    m_correctIndex = static_cast<int>(std::find(ids.begin(), ids.end(), m_row->CommonSpriteId()) - ids.begin());
    const CommonSpriteMaster& correct = *m_choices.at(static_cast<size_t>(m_correctIndex));
    const std::string& name = BlankName(*m_row, correct);
    // Counts characters, not bytes, so a three-character name shows as three circles even though
    // its text is longer in bytes.
    const size_t characters = correct.GetNameCharacters(m_row->IsKatakana()).size();
    const std::string shown = ReplaceBlank(m_row->Sentence(), Repeated(SentenceLevel5Utils::AquaCircle(), characters));
    m_finishedSentence = ReplaceBlank(m_row->Sentence(), name);

    m_buttons = LayOutButtons(m_spriteButtonSource.Get(), m_choiceCount, m_spriteButtonMaxColumnRowData.Data(), m_spriteButtonLayoutSpacing);
    // Loading suspends the routine, and the component may be destroyed meanwhile. The reference
    // lets the code after the await notice this and leave without using members.
    const Platform::Ref<Platform::Component> alive(this);
    Platform::Task<std::vector<SpritePtr>> loading = CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, m_choices);
    const std::vector<SpritePtr> sprites = co_await loading;
    if (!alive) co_return;

    m_sentenceText->SetText(shown);
    std::vector<std::optional<std::string>> labels;
    // A picture without a katakana name keeps its plain name even in a katakana row. Fault checks
    // the right picture for that name but not the wrong ones, so the label has to fall back here.
    for (const CommonSpriteMaster* picture : m_choices)
        labels.emplace_back(picture->HasKatakanaName() ? picture->GetName(m_row->IsKatakana()) : picture->Name());
    // Taps are connected after loading, when the sentence and the correct index are already in
    // place for AnswerAsync.
    m_sequenceIn = ShowButtons(m_buttons, labels, sprites, [this](int index, SpriteButtonWithCheckmark* button) { return AnswerAsync(index, button); });
    data.SetRowTitle({});
}

Platform::Task<> SentenceSpriteCombine1Controller::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    const Platform::Ref<Platform::Component> alive(this);
    // Compares positions, so it relies on button i showing choice i.
    const bool isCorrect = index == m_correctIndex;
    // Silences whatever the player is still reading before the answer sound and the tapped
    // picture's voice start.
    m_voicePlayer->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    TweenTextInOutExtensionMethods::StopTweenTextInOut(m_buttons);
    // The tapped picture is read for right and wrong taps alike, and the routine splits after this
    // await, so a miss is reported once the call has come back.
    co_await m_voicePlayer->PlayAsync(m_choices.at(static_cast<size_t>(index))->VoiceFileName());
    if (!alive) co_return;
    if (!isCorrect) {
        TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, m_buttons);
        m_scene->Miss();
        // Leaving here releases the tap blocker, so the child can try another picture; the
        // sentence keeps its circles.
        co_return;
    }
    // The blank is filled by swapping in the whole sentence built during setup, so nothing has to
    // be replaced at this point.
    m_sentenceText->SetText(m_finishedSentence);
    SetColorComponentExtensionMethods::MarkAsRed2(m_sentenceText.Get());
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await m_voicePlayer->Task();
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // The letters jump while the row's own voice reads the whole phrase, after the picture's name
    // has been heard and a pause has passed.
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(m_sentenceText.Get(), m_voicePlayer.get(), m_row->VoiceFileName());
    if (!alive) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, true);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Reported last, after the reading and the closing pause, with taps still blocked, so no
    // further tap can slip in before the scene has the answer.
    co_await m_scene->Answer();
}

}  // namespace MyProject::SentenceSpriteCombine::SentenceSpriteCombine1
