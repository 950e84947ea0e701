/*
 * Fills in the hooks of KanjiNumberChangeChoice for a question in kanji with digits on the
 * buttons. The overrides hand over the question text and the button to copy, while SidesOf
 * supplies the texts that go with them.
 */
#pragma once
#include "Platform/Core/Ref.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumberChange/Common/KanjiNumberChangeChoice.h"

namespace MyProject::Kanji::KanjiNumberChange::KanjiNumberChange2 {

// A kanji numeral word; the child taps its number in digits among four.
class KanjiNumberChange2Controller final : public KanjiNumberChangeChoice {
public:
    Platform::Ref<Platform::TextMesh> m_kanjiText;
    Platform::Ref<ClickableCharacterText> m_numberButtonSource;

private:
    Sides SidesOf(const Problem& problem) const override;
    Platform::TextMesh* Question() const override { return m_kanjiText.Get(); }
    ClickableCharacterText* ButtonSource() const override { return m_numberButtonSource.Get(); }
    // Must agree with SidesOf, whose right and wrong texts are digits here.
    bool IsKanjiOnButtons() const override { return false; }

public:
    PLATFORM_FIELDS_BASE(KanjiNumberChange2Controller, KanjiNumberChangeChoice, m_kanjiText, m_numberButtonSource)
};

}  // namespace MyProject::Kanji::KanjiNumberChange::KanjiNumberChange2
