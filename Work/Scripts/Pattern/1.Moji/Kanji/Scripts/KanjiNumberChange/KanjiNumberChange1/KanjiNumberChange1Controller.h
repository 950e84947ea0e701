/*
 * Fills in the hooks of KanjiNumberChangeChoice for a question in digits with kanji words on the
 * buttons. The overrides hand over the question text and the button to copy, while SidesOf
 * supplies the texts that go with them.
 */
#pragma once
#include "Platform/Core/Ref.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumberChange/Common/KanjiNumberChangeChoice.h"

namespace MyProject::Kanji::KanjiNumberChange::KanjiNumberChange1 {

// The number in digits; the child taps its kanji numeral word among four.
class KanjiNumberChange1Controller final : public KanjiNumberChangeChoice {
public:
    Platform::Ref<Platform::TextMesh> m_numberText;
    Platform::Ref<ClickableCharacterText> m_kanjiButtonSource;

private:
    Sides SidesOf(const Problem& problem) const override;
    Platform::TextMesh* Question() const override { return m_numberText.Get(); }
    ClickableCharacterText* ButtonSource() const override { return m_kanjiButtonSource.Get(); }
    // Must agree with SidesOf, whose right and wrong texts are kanji words here.
    bool IsKanjiOnButtons() const override { return true; }

public:
    PLATFORM_FIELDS_BASE(KanjiNumberChange1Controller, KanjiNumberChangeChoice, m_numberText, m_kanjiButtonSource)
};

}  // namespace MyProject::Kanji::KanjiNumberChange::KanjiNumberChange1
