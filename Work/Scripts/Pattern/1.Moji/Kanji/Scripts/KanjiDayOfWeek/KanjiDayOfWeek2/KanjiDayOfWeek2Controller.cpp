/*
 * Blanks one day of the week row with a circle and offers kanji buttons to fill it. SetupAsync
 * draws the kanji, replaces its header text, then builds the shuffled choices and one button per
 * choice in the same order, so a button's index is also its index in m_choices. A tap carries that
 * index to AnswerAsync, which compares the kanji found there with m_correctKanji. A mismatch is a
 * miss and leaves the question open; a match restores the header text and hands over to the scene.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/KanjiDayOfWeek2/KanjiDayOfWeek2Controller.h"

#include <algorithm>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/Common/KanjiDayOfWeekRows.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/Common/KanjiDayOfWeekUtils.h"

namespace MyProject::Kanji::KanjiDayOfWeek::KanjiDayOfWeek2 {

PLATFORM_REGISTER_COMPONENT(KanjiDayOfWeek2Controller, KanjiDayOfWeek2Controller);

Platform::Task<> KanjiDayOfWeek2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    // The day number of the drawn kanji becomes an index into this list, Sunday first, so an
    // incomplete row is refused before any text is changed.
    if (m_dayOfWeekTexts.size() != 7) throw Platform::InvalidOperationException("KanjiDayOfWeek2: the week row needs seven texts");
    const WorkKanjiMissionMaster& row = KanjiCore::TaskRowOf(setupData, &KanjiDayOfWeekRows::CheckWrongKanjis);

    m_correctKanji = ElementAtRandom(row.Kanjis());
    // The pointer is kept because AnswerAsync writes the kanji back into this same text; at()
    // throws if the day number falls outside the seven.
    m_blankText = m_dayOfWeekTexts.at(static_cast<size_t>(KanjiDayOfWeekUtils::KanjiToDayOfWeek(m_correctKanji))).Get();
    m_blankText->SetText(ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, "○"));

    // A listed kanji equal to the drawn one is left out, because answers are judged by text: two
    // equal buttons would both count as right. With 月 drawn, a list of 月, 火, 水 leaves 火 and 水.
    std::vector<std::string> wrongs;
    for (const std::string& kanji : row.IncorrectKanjis())
        if (kanji != m_correctKanji) wrongs.push_back(kanji);
    m_choices = RandomElements(wrongs, 2);
    m_choices.push_back(m_correctKanji);
    Shuffle(m_choices);

    // Layout and buttons are both sized from m_choices after the right kanji has joined the two
    // wrong ones, 2 + 1 = 3, so positions and choices match one to one.
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(static_cast<int>(m_choices.size()), m_maxColumnRowData);
    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_textButtonSource.Get(), static_cast<int>(m_choices.size()), layout->GetLocalPositions(m_textButtonLayoutSpacing));
    ISetupWithButtonExtensionMethods::Setup(m_buttons, m_choices,
                                            [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    setupData.SetRowTitle({});
    co_return;
}

// Searches the shuffled order, so the result means something only after SetupAsync: for 火, 月, 水
// with 月 right it is 1.
int KanjiDayOfWeek2Controller::CorrectIndex() const {
    return static_cast<int>(std::find(m_choices.begin(), m_choices.end(), m_correctKanji) - m_choices.begin());
}

Platform::Task<> KanjiDayOfWeek2Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    const bool isCorrect = m_choices.at(static_cast<size_t>(index)) == m_correctKanji;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // Returning here leaves the circle in place and releases the blocker, so the child can tap
    // again.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    // Replaces the whole tagged string, so the aqua tag goes away together with the circle.
    m_blankText->SetText(m_correctKanji);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_blankText);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(m_blankText);
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // The blocker is still held across both waits, so the effects can be seen and no further tap
    // can answer a second time.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiDayOfWeek::KanjiDayOfWeek2
