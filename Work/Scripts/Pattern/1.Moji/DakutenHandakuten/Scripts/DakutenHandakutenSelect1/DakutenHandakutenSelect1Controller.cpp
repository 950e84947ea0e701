/*
 * Runs a tap-the-marked-kana task from setup to the answer. Setup draws the counts from the row,
 * builds one shuffled list of kana, records which positions are right, and then spawns one button
 * per entry. The list, the recorded positions and the button indices all refer to the same order,
 * so they have to be built in that sequence and left unreordered afterwards. Taps come back
 * through AnswerAsync, which removes found positions until none is left and then reports to the
 * scene.
 */
#include "Work/Scripts/Pattern/1.Moji/DakutenHandakuten/Scripts/DakutenHandakutenSelect1/DakutenHandakutenSelect1Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterArgs.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/DakutenHandakutenMaster/DakutenHandakutenMaster.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoader.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/DakutenHandakuten/Scripts/Common/DakutenHandakutenPictures.h"

namespace MyProject::DakutenHandakutenSelect1 {

PLATFORM_REGISTER_COMPONENT(DakutenHandakutenSelect1Controller, DakutenHandakutenSelect1Controller);

// Joins three parts into a title key: a hiragana が with two marked buttons gives
// "voiced_hiragana_all", and a katakana パ with one gives "semi_voiced_katakana_one". The count
// matters only as one against several.
std::string DakutenHandakutenSelect1Controller::TitleCase(bool isHandakuten, bool isKatakana, int markedCount) {
    return std::string(isHandakuten ? "semi_voiced_" : "voiced_") + (isKatakana ? "katakana" : "hiragana") + (markedCount > 1 ? "_all" : "_one");
}

// Works on the row's limits, not on drawn counts, so a row that passes holds for whatever
// SetupAsync draws from it.
void DakutenHandakutenSelect1Controller::Validate(const WorkRow& row) const {
    const std::string where = row.Id() + ": ";
    const int minButtons = row.Int("min_buttons"), maxButtons = row.Int("max_buttons");
    const int minMarked = row.Int("min_marked"), maxMarked = row.Int("max_marked");
    // Equal bounds pass, which is how a row asks for a fixed count.
    if (minButtons > maxButtons || minMarked > maxMarked) throw Platform::InvalidOperationException(where + "an empty range");
    // Some button must show the plain kana, else there is nothing to tell the marked one from.
    if (maxMarked >= minButtons) throw Platform::InvalidOperationException(where + "as many marked buttons as buttons leave no plain one");
    // With the default grid of 3 by 2, six buttons pass and seven throw. The grid limits are
    // serialized fields, so a template can change this bound.
    if (maxButtons > m_maxColumn * m_maxRow)
        throw Platform::InvalidOperationException(where + std::to_string(maxButtons) + " buttons do not fit the layout of " +
                                                  std::to_string(m_maxColumn) + " by " + std::to_string(m_maxRow));
}

Platform::Task<> DakutenHandakutenSelect1Controller::SetupAsync(const WorkMixPatternSetupData& given) {
    // The record outlives the awaited layout here.
    const WorkMixPatternSetupData setupData = given;
    const WorkRow& workRow = setupData.Row();
    setupData.Tables().CheckOnce([&] { Validate(workRow); });
    const DakutenHandakutenMaster& row = DakutenHandakutenPictures::NumberedRow(setupData.TaskId(), workRow.Id() + ": ");
    m_scene = setupData.WorkMixScene();
    m_marked = row.Character();

    // The + 1 lets the row's maximum itself be drawn, as the upper bound is exclusive.
    const int total = Sorvel::EngineRandom::Range(workRow.Int("min_buttons"), workRow.Int("max_buttons") + 1);
    const int markedCount = Sorvel::EngineRandom::Range(workRow.Int("min_marked"), workRow.Int("max_marked") + 1);
    // Marked kana first, plain ones for the remainder: a total of 5 with 2 marked gives 2 and 3.
    // Validate's rule that max_marked stays below min_buttons keeps the subtraction above zero; a
    // negative result would wrap to a huge size_t.
    m_texts.assign(static_cast<size_t>(markedCount), row.Character());
    m_texts.insert(m_texts.end(), static_cast<size_t>(total - markedCount), row.OriginalCharacter());
    Sorvel::EnumerableExtensionMethods::Shuffle(m_texts);
    // Has to follow the shuffle, because it stores positions in the final order. For か, が, か, が
    // with が marked, the positions to find are 1 and 3.
    m_toFind = CorrectIndices::Create(m_texts, m_marked);

    // Temporaries in an awaited call are destroyed twice by this compiler: the arguments are locals.
    const CommonLayoutMasterArgs args(total, m_maxColumn, m_maxRow);
    Platform::Task<const CommonLayoutMaster*> load = CommonLayoutLoader::LoadAsync(args);
    const CommonLayoutMaster* layout = co_await load;
    // Without a layout there are no positions to place the buttons at, so setup stops before any
    // is created.
    if (!layout) throw Platform::InvalidOperationException(workRow.Id() + ": no layout for " + std::to_string(total) + " buttons");
    m_characterButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_hiraganaButtonSource.Get(), total, layout->GetLocalPositions(glm::vec2(m_layoutSpacingX, m_layoutSpacingY)));
    // The index handed to the callback is used to look up m_texts and m_toFind, so button order
    // must match text order.
    ISetupWithButtonExtensionMethods::Setup(m_characterButtons, m_texts,
                                            [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_characterButtons);

    setupData.SetRowTitle(TitleCase(row.IsHandakuten(), row.IsKatakana(), markedCount), {});
}

// Handles one tap. The tap feedback plays first for right and wrong kana alike; only a marked kana
// not found before goes further.
Platform::Task<> DakutenHandakutenSelect1Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    const std::string& kana = m_texts[static_cast<size_t>(index)];
    // Compares the text, not the position, so several buttons with the marked kana are all right
    // and can be found in any order.
    const bool isCorrect = kana == m_marked;
    ClickableCharacterTextExtensionMethods::PlayTapped(this, button, kana, isCorrect, m_scene);
    if (!isCorrect) co_return;
    // A button found before only repeats its feedback.
    const std::vector<int>& toFind = m_toFind.Indices();
    if (std::find(toFind.begin(), toFind.end(), index) == toFind.end()) co_return;
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::SetColor2(button, CommonSpriteColorType::RED);
    // Remove returns true while positions are still left. With 1 and 3 to find, tapping 3 returns
    // here, and tapping 1 later goes on to the ending.
    if (m_toFind.Remove(index)) co_return;

    for (const Platform::Ref<CorrectPlayerBase>& player : m_correctPlayers)
        if (player) player->Play();
    // Held as a local of the coroutine, so the block lasts through the delay and the scene's
    // answer and ends on the early return too.
    auto block = TapBlocker::Block("DakutenHandakutenSelect1.Answer");
    // The component can be destroyed during the delay. This reference is tested before m_scene is
    // read again, since touching a member after that would be use of freed memory.
    const Platform::Ref<Platform::Component> alive(this);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::DakutenHandakutenSelect1
