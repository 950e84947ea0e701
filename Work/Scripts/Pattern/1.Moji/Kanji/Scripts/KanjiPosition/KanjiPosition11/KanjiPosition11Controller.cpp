/*
 * Runs a choice task over a row of animals: the serialized sprite buttons and the row's place
 * words go to KanjiPositionChoice, and the object it yields is kept in m_choice.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/KanjiPosition11/KanjiPosition11Controller.h"

#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/Common/KanjiPositionChoice.h"

namespace MyProject::Kanji::KanjiPosition::KanjiPosition11 {

PLATFORM_REGISTER_COMPONENT(KanjiPosition11Controller, KanjiPosition11Controller);

Platform::Task<> KanjiPosition11Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    std::vector<SpriteButton*> animals;
    for (const auto& button : m_spriteButtons) animals.push_back(button.Get());
    const KanjiPositionChoice::Layout layout{m_kanjiRubyButtonSource.Get(), CloneExtensionMethods::kNoColumnLimit, m_textButtonLayoutSpacing};
    // The middle of the places is asked.
    const std::vector<std::string>& places = setupData.Row().Strings("places");
    // The division rounds down: three places give index 1, the true middle, while four would give
    // index 2, the right one of the middle pair.
    auto choice = KanjiPositionChoice::SetupAsync(this, setupData, std::move(animals), places, static_cast<int>(places.size() / 2), layout);
    // Choice() dereferences m_choice, so it may be called only once this setup has completed.
    m_choice = co_await choice;
}

}  // namespace MyProject::Kanji::KanjiPosition::KanjiPosition11
