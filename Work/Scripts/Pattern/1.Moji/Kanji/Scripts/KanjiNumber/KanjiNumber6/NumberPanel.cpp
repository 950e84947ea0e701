/*
 * Builds the grid of ten number panels and shows the answer in the hidden one. PlaceNumberPanels
 * clones the panels, puts them in reading order and calls Setup on each with the numeral data from
 * NumeralWord. The panel of the asked number gets a mark instead of its kanji, and ShowAnswer
 * later writes the kanji into that same text. NumeralWord is the common lookup for numerals and
 * guarantees at least one ruby piece, which callers take with front().
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumber/KanjiNumber6/NumberPanel.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/UI/Ruby/TextKatakanaRubyUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumber/Common/KanjiNumberPictures.h"

namespace MyProject::Kanji::KanjiNumber::KanjiNumber6 {

// Registered by its qualified name, so a template names it as KanjiNumber6::NumberPanel and no other
// work's panel can take the name.
PLATFORM_REGISTER_COMPONENT_SCOPED(NumberPanel, KanjiNumber6NumberPanel, "KanjiNumber6::NumberPanel");

namespace {
constexpr int kPanels = 10;
constexpr int kColumns = 2;
}  // namespace

// A hidden panel still shows its digits and base colour; only the kanji and its reading give way
// to the mark, and the early return keeps them from being written over it.
void NumberPanel::Setup(int number, const std::string& kanji, const std::string& ruby, const Platform::Color& colour, bool isHide) {
    m_numberText->SetText(std::to_string(number));
    m_numberBase->SetColor(colour);
    if (isHide) {
        m_kanjiText->SetText(m_hiddenMark);
        m_kanjiText->SetColor(CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::AQUA));
        return;
    }
    TextKatakanaRubyUtils::SetKanjiRubyText(m_kanjiText.Get(), KanjiRubyData(kanji, ruby), m_rubySettingAsset);
    m_kanjiText->SetColor(CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::BLACK));
}

const KanjiWordMaster& NumeralWord(int number) {
    const std::string kanji = KanjiOf(number);
    const KanjiWordMaster* row = KanjiWordMasterTable::FindByKanjiWord(kanji);
    // A row without ruby pieces is refused like a missing one, since callers take the first piece
    // without a test.
    if (!row || row->KanjiRubyDatas().empty()) throw Platform::InvalidOperationException(kanji + " has no row in kanji_word");
    return *row;
}

std::vector<NumberPanel*> PlaceNumberPanels(NumberPanel* source, glm::vec2 spacing, const std::vector<Platform::Color>& colours, int hiddenNumber) {
    // Checked before cloning, so a short list leaves no panels behind. With eight colours the loop
    // below would read past the end at k = 8.
    if (colours.size() < static_cast<size_t>(kPanels)) throw Platform::ArgumentException("ten panel colours are needed, " + std::to_string(colours.size()) + " given");
    std::vector<NumberPanel*> panels = CloneExtensionMethods::Clone(source, kPanels, kColumns, spacing);
    // Orders by position instead of relying on the order of the clones: smaller x first, then
    // larger y. With spacing 3.2 by 1.45, (-1.6, 2.9) comes before (-1.6, 1.45), and both before
    // (1.6, 2.9), so 1 to 5 fill the left column. The x values are compared exactly, so panels of
    // one column must share the same x.
    std::stable_sort(panels.begin(), panels.end(), [](NumberPanel* a, NumberPanel* b) {
        const glm::vec3 pa = a->GetNode()->LocalPosition(), pb = b->GetNode()->LocalPosition();
        return pa.x != pb.x ? pa.x < pb.x : pa.y > pb.y;
    });
    for (int k = 0; k < kPanels; ++k) {
        const KanjiRubyData& piece = NumeralWord(k + 1).KanjiRubyDatas().front();
        // A piece may lack its kanji or its reading; the missing part is passed on as empty text.
        panels[static_cast<size_t>(k)]->Setup(k + 1, piece.Kanji().value_or(""), piece.Ruby().value_or(""), colours[static_cast<size_t>(k)], k + 1 == hiddenNumber);
    }
    return panels;
}

void ShowAnswer(Platform::TextMesh& question, const KanjiRubyData& piece, const IRubySetting& rubySetting) {
    TextKatakanaRubyUtils::SetKanjiRubyText(&question, piece, rubySetting);
    // Replaces the aqua that Setup gave the hidden mark.
    question.SetColor(CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(&question);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(&question);
}

}  // namespace MyProject::Kanji::KanjiNumber::KanjiNumber6
