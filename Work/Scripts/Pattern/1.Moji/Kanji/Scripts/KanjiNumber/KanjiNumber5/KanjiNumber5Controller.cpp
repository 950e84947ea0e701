/*
 * Runs a tracing task with pictures to count and a counter word beside them. SetupAsync checks the
 * row's counters, draws one of them and a picture it can count, and passes the scene parts to
 * SetupTracedCountAsync, whose callback starts AnswerAsync. AnswerAsync puts the kanji into the
 * word, counts the pictures, has the word read and then reports to the scene. The two share
 * m_counter, whose suffix setup shows after the circle mark and the answer shows after the kanji.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumber/KanjiNumber5/KanjiNumber5Controller.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMastersExtras.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumber/Common/KanjiNumberPictures.h"

namespace MyProject::Kanji::KanjiNumber::KanjiNumber5 {

PLATFORM_REGISTER_COMPONENT(KanjiNumber5Controller, KanjiNumber5Controller);

namespace {

constexpr int kLargest = 10;

// Keeps a row only if it lists the counter and its sprite id is found, so a caller can look up the
// sprite of a returned row without a null test. The rows are walked by reference because their
// addresses are returned; a loop variable held by value would leave the pointers dangling.
std::vector<const HowToCountSpriteMaster*> PicturesOf(HowToCountType counter) {
    std::vector<const HowToCountSpriteMaster*> out;
    for (const HowToCountSpriteMaster& row : HowToCountSpriteMasterTable::All()) {
        const auto& types = row.HowToCountTypes();
        if (std::find(types.begin(), types.end(), counter) != types.end() && CommonSpriteMasterTable::FindByCommonSpriteId(row.CommonSpriteId()))
            out.push_back(&row);
    }
    return out;
}

}  // namespace

// Tests each counter against all of 1 to 10 rather than the current task's number, so a gap at 7
// is reported even when the task is 3. It stops at the first fault it meets.
void KanjiNumber5Controller::CheckCounters(const std::string& row, const std::vector<int>& counters) {
    if (counters.empty()) throw Platform::InvalidOperationException(row + ": no counters");
    for (int counter : counters) {
        const std::string where = row + ": counter " + std::to_string(counter);
        if (PicturesOf(static_cast<HowToCountType>(counter)).empty()) throw Platform::InvalidOperationException(where + " has no counting picture");
        for (int number = 1; number <= kLargest; ++number)
            if (!HowToCountTypeMasterExtensionMethods::FindBy(HowToCountTypeNumberMasterTable::All(), static_cast<HowToCountType>(counter), number))
                throw Platform::InvalidOperationException(where + " has no word for " + std::to_string(number));
    }
}

Platform::Task<> KanjiNumber5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Comes before the draws because they lean on it: the random picks need a filled list, and the
    // picture and the counter word are dereferenced below without null tests.
    setupData.Tables().CheckOnce([&] { CheckCounters(setupData.Row().Id(), setupData.Row().Ints("counters")); });
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_number = setupData.TaskId();
    m_kanji = KanjiOf(m_number);
    const auto counter = static_cast<HowToCountType>(Sorvel::EnumerableExtensionMethods::ElementAtRandom(setupData.Row().Ints("counters")));
    const HowToCountSpriteMaster* counted = Sorvel::EnumerableExtensionMethods::ElementAtRandom(PicturesOf(counter));
    const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(counted->CommonSpriteId());
    // Points at the master row itself, which AnswerAsync reads again for the suffix and the voice
    // file. It is found for numbers 1 to 10, which the check above has covered.
    m_counter = HowToCountTypeMasterExtensionMethods::FindBy(HowToCountTypeNumberMasterTable::All(), counter, m_number);
    const TracedCount parts{this, m_scene, m_spriteButtonSource.Get(), m_spriteButtonBase.Get(), m_traceComponent.Get(), &m_layout};
    // The callback leads to AnswerAsync, which reads m_kanji and m_counter, so both are set before
    // this call.
    m_spriteButtons = co_await SetupTracedCountAsync(parts, m_number, m_kanji, picture, [this] { AnswerAsync().Forget(); });
    setupData.SetRowTitle({{"name", picture->Name(), picture->VoiceFileName()}});
    // The colour tag covers the mark alone, so the suffix keeps the text's own colour until the
    // answer.
    m_wordText->SetText(ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, m_circleMark) + m_counter->Suffix());
}

Platform::Task<> KanjiNumber5Controller::AnswerAsync() {
    // Kept for the whole coroutine, so taps stay blocked through the counting and the reading, not
    // just the first pause.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block("KanjiNumber5.Answer");
    VoiceUtils::Play(this, m_number, m_scene, false);
    // Replaces the whole string, which also drops the aqua tag; the red set next then colours
    // kanji and suffix alike.
    m_wordText->SetText(m_kanji + m_counter->Suffix());
    CommonSpriteColorTypeExtensionMethods::SetColor(*m_wordText, CommonSpriteColorType::RED);
    m_charTweenerScale->Play(0);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteButtons);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Awaited, so the counted word is not read until the pictures have finished counting.
    co_await CountAsync(m_spriteButtons, this, true);
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(m_wordText.Get(), m_workVoicePlayer.get(), m_counter->VoiceFileName());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiNumber::KanjiNumber5
