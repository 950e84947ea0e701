#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterArgs.h"

namespace MyProject {

// A deck of layouts: a layout is not drawn again until the deck has been refilled, and right after
// a refill the one drawn last is avoided whenever another one fits.
class CommonLayoutLoaderUnique2 final {
public:
    using Source = std::function<const std::vector<CommonLayoutMaster>&()>;

    // The rows the deck is filled from: the whole layout table unless given.
    explicit CommonLayoutLoaderUnique2(Source source = {});

    // A row of the source; nullptr for a count of 0 (the deck is left alone). When no row of the
    // whole source fits the count, the limits and the exclusions: InvalidOperationException.
    const CommonLayoutMaster* Load(const CommonLayoutMasterArgs& args);

    int RemainingCount() const { return static_cast<int>(m_masters.size()); }
    // The name of the layout drawn last; empty before the first draw.
    const std::string& LastUsedName() const { return m_lastUsedName; }

private:
    const CommonLayoutMaster* Select(const CommonLayoutMasterArgs& args) const;

    Source m_source;
    // Copies of the rows not drawn since the deck was last filled.
    std::vector<CommonLayoutMaster> m_masters;
    // By name: the rows behind it may be reloaded.
    std::string m_lastUsedName;
};

}  // namespace MyProject
