#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCategory/Common/KanjiCategoryBoard.h"

namespace MyProject::Kanji::KanjiCategory {

// A category work whose kanji buttons are its answers: the button source and layout on the template,
// and what the work player reads of the buttons dealt.
class KanjiCategoryButtonsBase : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The buttons in order, whether each is right, and the right ones not found yet.
    const std::vector<ClickableCharacterText*>& Buttons() const { return m_dealt.buttons; }
    const std::vector<bool>& Rights() const { return m_dealt.rights; }
    const std::vector<int>& Remaining() const;

    Platform::Ref<ClickableCharacterText> m_kanjiButtonSource;
    float m_layoutSpacing = 1.5f;

protected:
    void Deal(const WorkMixPatternSetupData& setupData, const std::vector<std::string>& kanjis, const std::vector<std::string>& rightKanjis);

private:
    // The largest grid the buttons may take.
    ColumnRowData m_maxColumnRowData{4, 2};
    KanjiCategoryBoard::Dealt m_dealt;

public:
    PLATFORM_FIELDS(KanjiCategoryButtonsBase, m_kanjiButtonSource, m_layoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiCategory
