#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderUnique2.h"
#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

CommonLayoutLoaderUnique2::CommonLayoutLoaderUnique2(Source source)
    : m_source(source ? std::move(source) : Source(&CommonLayoutMasterTable::All)) {}

// Names are unique in the table, so a name finds a row's copy in the deck and the row behind a copy.
namespace {
const CommonLayoutMaster* FindByName(const std::vector<CommonLayoutMaster>& rows, const std::string& name) {
    if (name.empty()) return nullptr;
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const CommonLayoutMaster& r) { return r.FileName() == name; });
    return it == rows.end() ? nullptr : &*it;
}
}  // namespace

const CommonLayoutMaster* CommonLayoutLoaderUnique2::Select(const CommonLayoutMasterArgs& args) const {
    return CommonLayoutMasterTable::ElementAtRandomBy(m_masters, args, FindByName(m_masters, m_lastUsedName));
}

const CommonLayoutMaster* CommonLayoutLoaderUnique2::Load(const CommonLayoutMasterArgs& args) {
    if (args.Number() == 0) return nullptr;
    const std::vector<CommonLayoutMaster>& all = m_source();
    if (m_masters.empty()) m_masters = all;
    const CommonLayoutMaster* drawn = Select(args);
    if (!drawn) {
        m_masters = all;
        drawn = Select(args);
    }
    // A full deck that has no fitting layout would have none after any number of refills.
    if (!drawn) {
        throw Platform::InvalidOperationException("No layout of " + std::to_string(args.Number()) + " items fits within " +
                                                  std::to_string(args.MaxColumn()) + " x " + std::to_string(args.MaxRow()));
    }
    m_lastUsedName = drawn->FileName();
    m_masters.erase(m_masters.begin() + (drawn - m_masters.data()));
    return FindByName(all, m_lastUsedName);
}

}  // namespace MyProject
