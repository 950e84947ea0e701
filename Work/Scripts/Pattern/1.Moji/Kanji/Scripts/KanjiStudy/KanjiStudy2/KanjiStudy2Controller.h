#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiPictureWords.h"

namespace MyProject::Kanji::KanjiStudy::KanjiStudy2 {

// The picture of a word of the task row and three kanji words in one column: its name and two of the
// row's wrong words. Each tap is judged under one tap block and reads the chosen word; a wrong one
// shakes with the picture and is one miss, the right one gets its checkmark and the task is answered
// once the word has been read and 1 s has passed.
class KanjiStudy2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // MasterDataException "<table>: task N: ..." for a row whose words lack a kanji_word row or that
    // has fewer than two wrong words beside one it may ask.
    static void CheckRows(const KanjiPictureWords::Table& table, const std::string& name);

    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    float m_textButtonLayoutSpacing = 2.4f;

    const KanjiPictureWords::Drawn& Drawn() const { return m_drawn; }
    const std::vector<ClickableCharacterText*>& Buttons() const { return m_buttons; }

private:
    KanjiPictureWords::Drawn m_drawn;
    std::vector<ClickableCharacterText*> m_buttons;

public:
    PLATFORM_FIELDS(KanjiStudy2Controller, m_spriteButton, m_textButtonSource, m_textButtonLayoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiStudy::KanjiStudy2
