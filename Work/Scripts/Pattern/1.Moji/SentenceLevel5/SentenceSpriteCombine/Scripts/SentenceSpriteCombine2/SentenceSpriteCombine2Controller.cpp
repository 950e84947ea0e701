/*
 * Runs a task in which two pictures must be tapped in the order a five-word sentence names them.
 * SetupAsync draws a row that passes Fault, lays out the buttons, loads the pictures, then places
 * the words and hides the two names behind squares with question marks. AnswerAsync compares a tap
 * with the picture due at m_currentIndex, which moves on after a right tap and stays put after a
 * miss. The second right tap runs on to the scene's answer. The stored choices, right pictures and
 * index link setup to the taps.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteCombine/Scripts/SentenceSpriteCombine2/SentenceSpriteCombine2Controller.h"

#include <optional>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TextHelpers/MyProject_Text_TextExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/Utils/RowAligner.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/DrawnPatternRow.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteCombine/Master/Generated/Scripts/Runtime/WorkSentenceSpriteCombine2PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteCombine/Scripts/Common/SpriteCombineChoices.h"

namespace MyProject::SentenceSpriteCombine::SentenceSpriteCombine2 {

PLATFORM_REGISTER_COMPONENT(SentenceSpriteCombine2Controller, SentenceSpriteCombine2Controller);

namespace {
// Names and words are tied by position: name i stands at word i * 2, so the two names are words 0
// and 2 of the five. Changing either count means changing that mapping and the template's labels.
constexpr size_t kSubjects = 2;
constexpr size_t kWords = 5;
}  // namespace

std::string SentenceSpriteCombine2Controller::Fault(const Row& row, int choiceCount) {
    // With one picture in both places, a single drawn choice would have to serve twice, so the row
    // is refused before the other checks.
    if (row.CommonSpriteId1() == row.CommonSpriteId2()) return "both names are of one picture: the order could not be told";
    if (std::string why = ChoiceFault(row.CommonSpriteIds(), row.IncorrectCommonSpriteIds(), choiceCount); !why.empty()) return why;
    // ChoiceFault has passed by now, so both ids are in the catalogue and the lookup can be
    // dereferenced. The katakana flag is read per name: one may be katakana while the other is
    // not.
    for (size_t i = 0; i < kSubjects; ++i)
        if (row.IsKatakanas()[i] && !CommonSpriteMasterTable::FindByCommonSpriteId(row.CommonSpriteIds()[i])->HasKatakanaName())
            return "a katakana name for picture " + row.CommonSpriteIds()[i] + ", which has no katakana name";
    return {};
}

Platform::Task<> SentenceSpriteCombine2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Copied because the routine uses the data again after the pictures load, when the caller's
    // object may be gone.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    // The loops below index these lists by the fixed counts, so a template with the wrong number
    // of labels or squares is stopped here, before a row is drawn or a button is made.
    if (m_wordTexts.size() != kWords || m_subjectTexts.size() != kSubjects || m_squareSpriteRenderers.size() != kSubjects)
        throw Platform::InvalidOperationException("SentenceSpriteCombine2Controller: the template needs five word labels, two subject labels and two squares");
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const int choiceCount = m_choiceCount;
    const auto drawn = SentenceChoice::DrawPatternRow<Row>(data, [choiceCount](const MasterTableObject<Row>&, const Row& row) { return Fault(row, choiceCount); });
    m_row = &drawn.row;

    // Looked up in sentence order and kept apart from the shuffled choices, because this list says
    // which picture is due next.
    m_corrects = CommonSpriteMasterTable::FindAllByCommonSpriteId(m_row->CommonSpriteIds());
    // Both right ids go in together, so with three buttons one place is left for a wrong picture.
    const std::vector<std::string> ids =
        Sorvel::EnumerableExtensionMethods::RandomElements2(m_row->IncorrectCommonSpriteIds(), m_row->CommonSpriteIds(), m_choiceCount);
    m_choices = CommonSpriteMasterTable::FindAllByCommonSpriteId(ids);
    // Starts the order again from the first name, since the member would otherwise keep its count
    // from an earlier setup.
    m_currentIndex = 0;

    m_buttons = LayOutButtons(m_spriteButtonSource.Get(), m_choiceCount, m_spriteButtonMaxColumnRowData.Data(), m_spriteButtonLayoutSpacing);
    const Platform::Ref<Platform::Component> alive(this);
    Platform::Task<std::vector<SpritePtr>> loading = CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, m_choices);
    const std::vector<SpritePtr> sprites = co_await loading;
    if (!alive) co_return;

    std::vector<Platform::TextBase*> words;
    // The words get their texts before the alignment runs, so they are spaced by what this row
    // says and not by what the labels held before.
    for (size_t i = 0; i < kWords; ++i) {
        m_wordTexts[i]->SetText(m_row->Words()[i]);
        words.push_back(m_wordTexts[i].Get());
    }
    Text_TextAlignner::Align(words, m_wordTextLayoutSpacings);
    // Each square covers its hidden name: the subject label stands on the name's word, holds the name
    // while its square is fitted, and shows the question mark from then on.
    std::vector<Platform::TextBase*> subjects;
    for (size_t i = 0; i < kSubjects; ++i) {
        Platform::TextMesh* subject = m_subjectTexts[i].Get();
        // Copied after the alignment, when the word has its final place. A copy made earlier would
        // leave the name's label and its square at the old position.
        subject->transform()->SetLocalPosition(m_wordTexts[i * 2]->transform()->LocalPosition());
        subject->SetText(m_row->Words()[i * 2]);
        m_squareSpriteRenderers[i]->Setup(subject);
        subjects.push_back(subject);
    }
    // Runs after both squares are fitted; otherwise they would be sized to the question mark and
    // not to the name.
    MyProject_Text_TextExtensionMethods::SetAquaQuestionText(subjects);

    std::vector<std::optional<std::string>> labels;
    // Buttons show the plain name whatever the row's katakana flags say; the flag is applied when
    // the name is written into the sentence.
    for (const CommonSpriteMaster* picture : m_choices) labels.emplace_back(picture->Name());
    m_sequenceIn = ShowButtons(m_buttons, labels, sprites, [this](int index, SpriteButtonWithCheckmark* button) { return AnswerAsync(index, button); });
    data.SetRowTitle({});
}

Platform::Task<> SentenceSpriteCombine2Controller::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    // Held until the routine ends, so taps cannot overlap and m_currentIndex is changed by one tap
    // at a time.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    const Platform::Ref<Platform::Component> alive(this);
    const CommonSpriteMaster* tapped = m_choices.at(static_cast<size_t>(index));
    // Compares record addresses, so both lookups must give the same record for the same id. With A
    // then B due, tapping B first compares it with A and is a miss; tapping A again after it was
    // placed compares it with B and is a miss too. The range test comes first so that at() is not
    // reached once both names are placed.
    const bool isCorrect = m_currentIndex < static_cast<int>(kSubjects) && tapped == m_corrects.at(static_cast<size_t>(m_currentIndex));
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, m_buttons);
    co_await m_voicePlayer->PlayAsync(tapped->VoiceFileName());
    if (!alive) co_return;
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    // Remembers the slot being filled, because m_currentIndex moves on before the routine ends.
    const size_t placed = static_cast<size_t>(m_currentIndex);
    Platform::TextMesh* subject = m_subjectTexts[placed].Get();
    // The name is written in the form this slot asks for, so it may differ from the label on the
    // button.
    subject->SetText(tapped->GetName(m_row->IsKatakanas()[placed]));
    SetColorComponentExtensionMethods::SetColor2(subject, CommonSpriteColorType::RED);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(subject);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(subject, true);
    // The square fades after its label already holds the name, so the name is what appears from
    // behind it.
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(m_squareSpriteRenderers[placed].Get());
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // After the first name the index is 1 and the routine ends here, freeing taps for the second
    // picture. After the second it is 2, and the routine goes on to finish the task.
    ++m_currentIndex;
    if (m_currentIndex < static_cast<int>(kSubjects)) co_return;
    // Lets the player's current reading end before the pause and the answer, so the scene does not
    // move on in the middle of a name.
    co_await m_voicePlayer->Task();
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SentenceSpriteCombine::SentenceSpriteCombine2
