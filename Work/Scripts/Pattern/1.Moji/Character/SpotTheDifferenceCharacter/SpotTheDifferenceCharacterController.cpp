/*
 * Lays out a shuffled grid of kana buttons in which a single button differs, and turns a tap on
 * that button into an answer for the scene. SetupAsync takes a checked task row, builds the list
 * of kana, awaits a layout and then binds one button to each entry. From then on the kana list and
 * the buttons share one index, which AnswerAsync uses to read what was tapped. Validate holds the
 * limits that SetupAsync depends on, so a table has to pass it before a row is used.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/SpotTheDifferenceCharacter/SpotTheDifferenceCharacterController.h"

#include <utility>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/KanaSmallMaster/Master/Generated/Scripts/Runtime/KanaSmallMasters.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/SimilarCharacterMaster/SimilarCharacterMaster.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetCancellationTokenOnDestroyIfNotNullExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Waits.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::SpotTheDifferenceCharacter {

PLATFORM_REGISTER_COMPONENT(SpotTheDifferenceCharacterController, SpotTheDifferenceCharacterController);

namespace {
// The same id can stand for different pairs in the two scripts, so the row's script picks the
// table. Gives null for an unknown id, which Validate turns into an exception.
const SimilarCharacterMaster* PairOf(const WorkSpotTheDifferenceCharacterMaster& row) {
    return row.IsKatakana() ? SimilarKatakanaMasterTable::FindBySimilarKatakanaId(row.SimilarCharacterId())
                            : SimilarHiraganaMasterTable::FindBySimilarHiraganaId(row.SimilarCharacterId());
}
}  // namespace

void SpotTheDifferenceCharacterController::SetMasterTable(std::shared_ptr<const Table> table) {
    // Checked before it is stored: when Validate throws, the table held until now stays in place.
    Validate(*table, KanaTaskTable::kGivenTable);
    m_table = std::move(table);
}

void SpotTheDifferenceCharacterController::Validate(const Table& table, const std::string& tableName) const {
    // The limit follows this component's own fields, so 4 columns by 3 rows allow counts from 1 to
    // 12.
    const int cells = m_maxColumn * m_maxRow;
    for (const WorkSpotTheDifferenceCharacterMaster& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        // The lower bound also protects SetupAsync, where Count() - 1 is cast to size_t: a count
        // of 0 would become a huge length.
        if (row.Count() < 1 || row.Count() > cells)
            throw Platform::InvalidOperationException(where + "count " + std::to_string(row.Count()) + " is outside 1 to " + std::to_string(cells));
        if (!PairOf(row))
            throw Platform::InvalidOperationException(where + "no look-alike " + (row.IsKatakana() ? "katakana" : "hiragana") + " pair " +
                                                      std::to_string(row.SimilarCharacterId()));
    }
}

Platform::Task<> SpotTheDifferenceCharacterController::SetupAsync(const WorkMixPatternSetupData& given) {
    // The record outlives the awaited layout here.
    const WorkMixPatternSetupData setupData = given;
    const WorkSpotTheDifferenceCharacterMaster& row =
        KanaTaskTable::FindTaskRow(m_table, setupData, [this](const Table& rows, const std::string& name) { Validate(rows, name); });
    // Dereferenced without a test, relying on Validate to have refused a row whose pair is
    // missing.
    const SimilarCharacterMaster& pair = *PairOf(row);
    m_scene = setupData.WorkMixScene();
    // IsFirst decides which half of the pair is repeated, so one pair can serve two opposite
    // tasks.
    m_sameHiragana = row.IsFirst() ? pair.Character1() : pair.Character2();
    m_differentHiragana = row.IsFirst() ? pair.Character2() : pair.Character1();
    // A count of 9 gives 8 copies plus the different kana; a count of 1 leaves the different kana
    // alone.
    m_hiraganas.assign(static_cast<size_t>(row.Count() - 1), m_sameHiragana);
    m_hiraganas.push_back(m_differentHiragana);
    // Must come before the buttons are bound, because a later change of order would break the
    // match between button index and kana.
    Sorvel::EnumerableExtensionMethods::Shuffle(m_hiraganas);

    // Temporaries in an awaited call are destroyed twice by this compiler: the arguments are locals.
    const ColumnRowData grid(m_maxColumn, m_maxRow);
    Platform::Task<const CommonLayoutMaster*> load = CommonLayoutLoaderStatic::LoadAsync(row.Count(), grid);
    const CommonLayoutMaster* layout = co_await load;
    if (!layout) throw Platform::InvalidOperationException(setupData.Row().Id() + ": no layout for " + std::to_string(row.Count()) + " kana");
    m_characterButtons =
        CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_hiraganaButtonSource.Get(), row.Count(), *layout, m_layoutSpacing);
    ISetupWithButtonExtensionMethods::Setup(m_characterButtons, m_hiraganas,
                                            [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_characterButtons);
    setupData.SetRowTitle(row.IsKatakana() ? "katakana" : "hiragana", {});
}

Platform::Task<> SpotTheDifferenceCharacterController::AnswerAsync(int index, ClickableCharacterText* button) {
    const std::string kana = m_hiraganas[static_cast<size_t>(index)];
    // Compares the text and not a remembered position, so the shuffle needs no record of where the
    // different kana went.
    const bool isCorrect = kana == m_differentHiragana;
    // A copy of the repeated kana is one miss and takes no tap block.
    ClickableCharacterTextExtensionMethods::PlayTapped(this, button, kana, isCorrect, m_scene);
    // A miss ends here, with no checkmark, delay or call to the scene's Answer, and the buttons
    // can be tapped again.
    if (!isCorrect) co_return;
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    // Lives in the coroutine's frame, so it spans both the delay and the awaited Answer and goes
    // away on either way out.
    auto block = TapBlocker::Block("SpotTheDifferenceCharacter.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    if (!WorkAgingTest::IsEnable())
        co_await Platform::DelaySeconds(m_answerDelay, false, Platform::PlayerLoopTiming::Update,
                                        Sorvel::GetCancellationTokenOnDestroyIfNotNullExtensionMethods::GetCancellationTokenOnDestroyIfNotNull(this));
    // The component may be destroyed during the delay; reading m_scene after that would go through
    // a dead this.
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SpotTheDifferenceCharacter
