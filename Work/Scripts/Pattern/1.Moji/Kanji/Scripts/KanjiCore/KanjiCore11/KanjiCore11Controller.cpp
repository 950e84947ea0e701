#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore11/KanjiCore11Controller.h"

#include <algorithm>
#include <numeric>
#include "Base/Master/Generated/Scripts/Enum/HowToCountType/HowToCountType.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMastersExtras.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore11 {

PLATFORM_REGISTER_COMPONENT(KanjiCore11Controller, KanjiCore11Controller);

void KanjiCore11Controller::CheckCount(int count, int cellCount, const std::string& where) {
    if (count < 1 || count > cellCount)
        throw Platform::InvalidOperationException(where + "count " + std::to_string(count) + " is not 1 to " + std::to_string(cellCount) +
                                                  " cells");
}

Platform::Task<> KanjiCore11Controller::SetupAsync(const WorkMixPatternSetupData& setupData, std::string defaultKanji, std::string correctKanji,
                                                   int count) {
    const std::string where = "kanji core 11: ";
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    CheckCount(count, CellCount(), where);
    const HowToCountTypeNumberMaster* counter =
        HowToCountTypeMasterExtensionMethods::FindBy(HowToCountTypeNumberMasterTable::All(), HowToCountType::TU, count);
    if (!counter) throw Platform::InvalidOperationException(where + "the counter table cannot read count " + std::to_string(count));

    std::vector<int> cells(static_cast<size_t>(CellCount()));
    std::iota(cells.begin(), cells.end(), 0);
    m_correctCells = Sorvel::EnumerableExtensionMethods::RandomElements(cells, count);
    const auto isCorrect = [this](int cell) { return std::find(m_correctCells.begin(), m_correctCells.end(), cell) != m_correctCells.end(); };
    m_correctIndices = CorrectIndices::Create(cells, isCorrect);

    m_buttons = CloneExtensionMethods::Clone(m_kanjiButtonSource.Get(), CellCount(), m_column, m_layoutSpacing);
    std::vector<std::string> kanjis;
    for (int cell : cells) kanjis.push_back(isCorrect(cell) ? correctKanji : defaultKanji);
    ISetupWithButtonExtensionMethods::Setup(m_buttons, kanjis, [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons, true);
    WorkKindTitle::Set(setupData, "KanjiCore11", {{"count", counter->Text(), counter->VoiceFileName()}});
    co_return;
}

Platform::Task<> KanjiCore11Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    const bool isCorrect = std::find(m_correctCells.begin(), m_correctCells.end(), index) != m_correctCells.end();
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    // A cell found before removes nothing: it hops again but counts once.
    if (m_correctIndices.Remove(index)) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore11
