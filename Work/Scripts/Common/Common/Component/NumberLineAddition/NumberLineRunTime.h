#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberArrow.h"

namespace MyProject {

// A number line built at run time from its templates: the part the subtraction lines share.
class NumberLineRunTime : public Sorvel::CacheableBehaviour {
public:
    std::vector<Platform::TextBase*> NumberTexts() const;
    const std::vector<Platform::Ref<NumberArrow>>& NumberArrows() const { return m_numberArrows; }

protected:
    // n hops from startNumber in steps of addNumber, the base line drawn `underlineWidth` wide. A second
    // call builds a second set of copies.
    void Build(int startNumber, int addNumber, int n, float underlineWidth);
    Platform::TextBase* NumberTextOf(int value) const;
    int IndexOf(int value) const;

    float m_layoutSpacing = 1.0f;
    float m_underlineSizeOffset = 0.125f;
    int m_startNumber = 0;
    int m_addNumber = 1;
    std::vector<Platform::Ref<NumberArrow>> m_numberArrows;
    std::vector<Platform::Ref<Platform::TextBase>> m_numberTexts;

private:
    Platform::Ref<NumberArrow> m_numberArrowSource;
    Platform::Ref<Platform::TextBase> m_numberTextSource;
    Platform::Ref<Platform::Node> m_scaleSource;
    Platform::Ref<Platform::SpriteRenderer> m_underline;
    PLATFORM_FIELDS(NumberLineRunTime, m_numberArrowSource, m_numberTextSource, m_scaleSource, m_underline, m_layoutSpacing,
                    m_underlineSizeOffset)
};

}  // namespace MyProject
