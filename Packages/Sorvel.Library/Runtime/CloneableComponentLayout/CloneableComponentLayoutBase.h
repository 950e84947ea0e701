#pragma once
#include <concepts>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/CloneableComponentLayoutCoreBase.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/ICloneableComponent.h"

namespace Sorvel {

// A row of elements built from data records: element i shows record i.
template <class TComponent, class TData>
    requires std::derived_from<TComponent, Platform::Component> && std::derived_from<TComponent, ICloneableComponent<TData>>
class CloneableComponentLayoutBase : public CloneableComponentLayoutCoreBase<TComponent, TData> {
    using Core = CloneableComponentLayoutCoreBase<TComponent, TData>;

public:
    // A failing element stops the walk: earlier elements are set up, later ones keep their state.
    void Setup(const std::vector<TData>& dataList) {
        this->SetupCore(dataList);
        const auto& list = *this->m_componentList;
        for (size_t i = 0; i < dataList.size(); ++i) {
            ICloneableComponent<TData>& element = Core::Require(list[i]);
            element.Setup(dataList[i]);
        }
    }
};

}  // namespace Sorvel
