/*
 * Declares the component that shows the problem and judges taps on its forms. The public fields
 * are set up with the component and registered for serialization, while the private ones are
 * filled by SetupAsync and shared with AnswerAsync, so a tap can only be judged after setup.
 */
#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiPictureWord.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiOkurigana/Common/KanjiOkuriganaProblem.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::Kanji::KanjiOkurigana::KanjiOkurigana2 {

// A word's picture and two written forms of it as plain text buttons, one with its okurigana wrong;
// the child taps the right one.
class KanjiOkurigana2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const KanjiOkuriganaProblem& Problem() const { return m_problem; }
    const std::vector<ClickableCharacterText*>& Buttons() const { return m_buttons; }

    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<ClickableCharacterText> m_kanjiButtonSource;
    float m_textButtonLayoutSpacing = 4.0f;
    int m_textButtonColumn = 2;
    float m_scaleRate = 0.75f;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    // Null until SetupAsync has run; held as a plain pointer, not owned.
    IWorkMixScene* m_scene = nullptr;
    KanjiOkuriganaProblem m_problem;
    KanjiPictureWord m_picture;
    // Same order as m_problem.forms, so a position here can be compared with correctIndex.
    std::vector<ClickableCharacterText*> m_buttons;

public:
    // Lists the settings only; what SetupAsync works out at run time stays out.
    PLATFORM_FIELDS(KanjiOkurigana2Controller, m_spriteButton, m_kanjiButtonSource, m_textButtonLayoutSpacing, m_textButtonColumn, m_scaleRate)
};

}  // namespace MyProject::Kanji::KanjiOkurigana::KanjiOkurigana2
