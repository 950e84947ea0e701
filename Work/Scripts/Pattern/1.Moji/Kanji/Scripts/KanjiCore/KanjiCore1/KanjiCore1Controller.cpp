/*
 * Hands the core's own picture, button source and layout settings to KanjiWordPick, which builds
 * the screen from them, and keeps the pick it gives back.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore1/KanjiCore1Controller.h"

#include <utility>
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordPick/KanjiWordPick.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore1 {

PLATFORM_REGISTER_COMPONENT(KanjiCore1Controller, KanjiCore1Controller);

Platform::Task<> KanjiCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const KanjiWordMaster& kanjiWordMaster,
                                                  std::string incorrectKanjiWord) {
    const KanjiWordPick::Screen screen{this, m_spriteButton.Get(), m_kanjiButtonSource.Get(), m_textButtonColumn, m_textButtonLayoutSpacing, true};
    // m_pick is filled when this await completes; Pick() dereferences it, so it must not be called
    // earlier.
    m_pick = co_await KanjiWordPick::SetupAsync(setupData, screen, kanjiWordMaster, std::move(incorrectKanjiWord), "kanji core 1");
}

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore1
