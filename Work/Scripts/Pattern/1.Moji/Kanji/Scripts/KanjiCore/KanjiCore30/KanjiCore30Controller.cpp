#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore30/KanjiCore30Controller.h"

#include <string>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCircle/KanjiCircleRound.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore30 {

PLATFORM_REGISTER_COMPONENT(KanjiCore30Controller, KanjiCore30Controller);

Platform::Task<> KanjiCore30Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkKanjiMissionMaster& master) {
    const std::string where = "kanji core 30: task " + std::to_string(master.TaskId()) + ": ";
    if (master.Kanjis().empty()) throw Platform::InvalidOperationException(where + "no kanji");
    if (master.KanjiWords().empty()) throw Platform::InvalidOperationException(where + "no word");
    const std::string kanji = Sorvel::EnumerableExtensionMethods::ElementAtRandom(master.Kanjis());
    const std::string drawn = UsedCharacters::UnusedElementAtRandom(master.KanjiWords());
    const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(drawn);
    if (!word) throw Platform::InvalidOperationException(where + drawn + " has no row in kanji_word");
    const std::vector<std::string> choices = KanjiCircleRound::PickChoices(kanji, master.IncorrectKanjis());
    if (choices.size() > m_colorTypes.size())
        throw Platform::InvalidOperationException(where + std::to_string(choices.size()) + " buttons for " + std::to_string(m_colorTypes.size()) +
                                                  " colours");

    KanjiCircleRound::Look look;
    look.stopsWordVoice = true;
    look.refitsPicture = true;
    m_round = co_await KanjiCircleRound::CreateAsync(setupData, this, m_spriteButton.Get(), m_kanjiRubyWordText.Get(), *word, kanji, look, where);
    const int count = static_cast<int>(choices.size());
    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_rubyButtonSource.Get(), count,
                                                                          LayoutPositionCalculator::GetPositionsLeftBottom(count, 1, m_layoutSpacing));
    m_round->Wire(m_buttons, choices);
    for (size_t i = 0; i < m_buttons.size(); ++i) SetColorComponentExtensionMethods::SetColor2(m_buttons[i], m_colorTypes[i]);
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons, true);
    WorkKindTitle::Set(setupData, "KanjiCore30");
}

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore30
