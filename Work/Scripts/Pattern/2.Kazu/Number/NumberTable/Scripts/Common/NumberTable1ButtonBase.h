#pragma once
#include <vector>
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/Common/NumberTable1Base.h"

namespace MyProject::NumberTable {

// The tables answered with a button of a few: the buttons' template and spacing, and their taps.
class NumberTable1ButtonBase : public NumberTable1Base {
public:
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    float m_textButtonLayoutSpacing = 2.25f;

protected:
    // count buttons in `column` columns, centred.
    void CloneButtons(int count, int column);
    // Button i shows datas[i]; a tap on it answers through AnswerAsync.
    template <class T>
    void SetupButtons(const std::vector<T>& datas) {
        ISetupWithButtonExtensionMethods::Setup(m_buttons, datas, [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    }
    virtual Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button) = 0;

    std::vector<ClickableCharacterText*> m_buttons;

public:
    PLATFORM_FIELDS_BASE(NumberTable1ButtonBase, NumberTable1Base, m_textButtonSource, m_textButtonLayoutSpacing)
};

}  // namespace MyProject::NumberTable
