/*
 * Builds a two-animal choice task from one randomly drawn kanji. The kanji settles the layout and
 * the index of the right answer, the layout settles which set of animal buttons is shown and how
 * the word buttons are arranged, and KanjiPositionChoice takes it from there.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/KanjiPosition6/KanjiPosition6Controller.h"

#include <string>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/Common/KanjiPositionAnimals.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/Common/KanjiPositionChoice.h"

namespace MyProject::Kanji::KanjiPosition::KanjiPosition6 {

PLATFORM_REGISTER_COMPONENT(KanjiPosition6Controller, KanjiPosition6Controller);

Platform::Task<> KanjiPosition6Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkKanjiMissionMaster& row = KanjiCore::TaskRowOf(setupData);
    const std::string kanji = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.Kanjis());
    // Everything below follows from this pair: the stacked flag, the two place words and the index
    // of the drawn kanji among them. With the places left and right and the right one drawn, the
    // index is 1.
    const KanjiPositionAnimals::PairLayout pair = KanjiPositionAnimals::PairLayoutOf(setupData.Row(), kanji, "kanji position 6");
    // The set to show goes first and the other one second, so the two branches differ only in
    // argument order.
    std::vector<SpriteButton*> animals = pair.isStacked ? KanjiPositionAnimals::ShowLayout(m_verticalSpriteButtons, m_horizontalSpriteButtons)
                                                        : KanjiPositionAnimals::ShowLayout(m_horizontalSpriteButtons, m_verticalSpriteButtons);
    // Stacked places get stacked buttons, the top one first.
    const KanjiPositionChoice::Layout layout{m_kanjiRubyButtonSource.Get(), pair.isStacked ? 1 : 2, m_textButtonLayoutSpacing};
    // One index picks both animal and word, so the animals have to stand in the order of
    // pair.places.
    auto choice = KanjiPositionChoice::SetupAsync(this, setupData, std::move(animals), pair.places, pair.index, layout);
    m_choice = co_await choice;
}

}  // namespace MyProject::Kanji::KanjiPosition::KanjiPosition6
