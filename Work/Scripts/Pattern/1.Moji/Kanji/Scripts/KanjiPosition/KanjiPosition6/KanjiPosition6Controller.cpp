#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/KanjiPosition6/KanjiPosition6Controller.h"

#include <algorithm>
#include <string>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/Common/KanjiPositionChoice.h"

namespace MyProject::Kanji::KanjiPosition::KanjiPosition6 {

PLATFORM_REGISTER_COMPONENT(KanjiPosition6Controller, KanjiPosition6Controller);

namespace {

// The buttons of the layout shown, the other layout's hidden.
std::vector<SpriteButton*> Show(const std::vector<Platform::Ref<SpriteButton>>& shown, const std::vector<Platform::Ref<SpriteButton>>& hidden) {
    for (const auto& button : hidden) button->GetNode()->SetActive(false);
    std::vector<SpriteButton*> buttons;
    for (const auto& button : shown) {
        button->GetNode()->SetActive(true);
        buttons.push_back(button.Get());
    }
    return buttons;
}

}  // namespace

Platform::Task<> KanjiPosition6Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkKanjiMissionMaster& row = KanjiCore::TaskRowOf(setupData);
    const std::string kanji = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.Kanjis());
    const std::vector<std::string>& leftRight = setupData.Row().Strings("sideBySide");
    const std::vector<std::string>& topBottom = setupData.Row().Strings("stacked");
    const bool isVertical = std::find(topBottom.begin(), topBottom.end(), kanji) != topBottom.end();
    const std::vector<std::string>& pair = isVertical ? topBottom : leftRight;
    const auto at = std::find(pair.begin(), pair.end(), kanji);
    if (at == pair.end()) throw Platform::ArgumentOutOfRangeException("kanji position 6: " + kanji + " is no place of the row's two animals");
    std::vector<SpriteButton*> animals =
        isVertical ? Show(m_verticalSpriteButtons, m_horizontalSpriteButtons) : Show(m_horizontalSpriteButtons, m_verticalSpriteButtons);
    // Stacked places get stacked buttons, the top one first.
    const KanjiPositionChoice::Layout layout{m_kanjiRubyButtonSource.Get(), isVertical ? 1 : 2, m_textButtonLayoutSpacing};
    auto choice = KanjiPositionChoice::SetupAsync(this, setupData, std::move(animals), pair, static_cast<int>(at - pair.begin()), layout);
    m_choice = co_await choice;
}

}  // namespace MyProject::Kanji::KanjiPosition::KanjiPosition6
