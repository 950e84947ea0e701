#pragma once
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"
#include "Base/Scripts/UI/Ruby/RubySetting.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject {
class KanjiWordMaster;
}

namespace MyProject::Kanji::KanjiNumber::KanjiNumber6 {

// One of the ten number panels: the number in digits, its kanji numeral with the reading above it (or
// an aqua mark where the kanji is asked) on a base of the panel's colour.
class NumberPanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int number, const std::string& kanji, const std::string& ruby, const Platform::Color& colour, bool isHide);
    Platform::TextMesh* KanjiText() const { return m_kanjiText.Get(); }

    Platform::Ref<Platform::TextMesh> m_numberText;
    Platform::Ref<Platform::TextMesh> m_kanjiText;
    Platform::Ref<Platform::SpriteRenderer> m_numberBase;
    RubySettingAsset m_rubySettingAsset;
    // What an asked panel shows in place of its kanji (the template's).
    std::string m_hiddenMark;

    PLATFORM_FIELDS(NumberPanel, m_numberText, m_kanjiText, m_numberBase, m_rubySettingAsset, m_hiddenMark)
};

// The kanji word row of a number's kanji numeral (1 to 10); InvalidOperationException without one.
const KanjiWordMaster& NumeralWord(int number);

// Ten copies of source on a centred grid of two columns, in reading order (the left column top to
// bottom, then the right): panel k shows k + 1 in colours[k], hidden where k + 1 is hiddenNumber.
// ArgumentException for fewer than ten colours.
std::vector<NumberPanel*> PlaceNumberPanels(NumberPanel* source, glm::vec2 spacing, const std::vector<Platform::Color>& colours, int hiddenNumber);

// The answer in the hidden panel: the kanji with its reading, in red, popping in and hopping.
void ShowAnswer(Platform::TextMesh& question, const KanjiRubyData& piece, const IRubySetting& rubySetting);

}  // namespace MyProject::Kanji::KanjiNumber::KanjiNumber6
