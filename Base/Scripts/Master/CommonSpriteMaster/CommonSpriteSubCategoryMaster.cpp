/*
 * Builds sub-category rows, reads them from table text or a named resource, and turns lists of
 * rows into lists of names. Text conversion in both directions is left to MasterJson, which works
 * with the row's field list. Loading passes ParseTable on as the parser, so a resource is read by
 * the same code as a direct parse. The name helpers share one template that takes the getter to
 * call.
 */
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteSubCategoryMaster.h"

#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Referenced/ReferencedMasterTable.h"

namespace MyProject {

// Arguments are taken by value and moved into the members, so a caller passing temporaries pays
// for no copy. The eight strings run in column order from b to i.
CommonSpriteSubCategoryMaster::CommonSpriteSubCategoryMaster(int patternId, std::string name, std::string nameWithGroup,
                                                             std::string nameWithGroupAndColorTag, std::string nameWithNewLine,
                                                             std::string nameWithNewLineAndGroup, std::string nameWithNewLineAndGroupAndColorTag,
                                                             std::string voiceFileName, std::string voiceFileNameWithGroup,
                                                             std::vector<int> incorrectPatternIds, std::vector<int> incorrectPatternIds2)
    : a(patternId),
      b(std::move(name)),
      c(std::move(nameWithGroup)),
      d(std::move(nameWithGroupAndColorTag)),
      e(std::move(nameWithNewLine)),
      f(std::move(nameWithNewLineAndGroup)),
      g(std::move(nameWithNewLineAndGroupAndColorTag)),
      h(std::move(voiceFileName)),
      i(std::move(voiceFileNameWithGroup)),
      j(std::move(incorrectPatternIds)),
      k(std::move(incorrectPatternIds2)) {}

std::string CommonSpriteSubCategoryMaster::ToString() const { return MasterJson::ToString(*this); }

// tableName is handed on beside the text and does not choose the row type, which is fixed here.
std::vector<CommonSpriteSubCategoryMaster> CommonSpriteSubCategoryMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<CommonSpriteSubCategoryMaster>(text, tableName);
}

// The result is a shared pointer, so the rows live as long as some holder keeps it; no static here
// keeps them.
std::shared_ptr<MasterTableObject<CommonSpriteSubCategoryMaster>> CommonSpriteSubCategoryMaster::LoadTableObject(const std::string& resourceName) {
    return LoadReferencedMasterTable<CommonSpriteSubCategoryMaster>(resourceName, &ParseTable);
}

namespace CommonSpriteSubCategoryMasterExtensionMethods {
namespace {
// Get is a pointer to a const member function. Passing the getter keeps the loop in one place and
// makes the helpers differ by one name.
template <class Get>
std::vector<std::string> Map(const std::vector<const CommonSpriteSubCategoryMaster*>& rows, Get get) {
    std::vector<std::string> out;
    out.reserve(rows.size());
    // The parentheses around row->*get are required, because the call would otherwise bind first.
    // Rows must not be null; an empty list gives an empty result.
    for (const auto* row : rows) out.push_back((row->*get)());
    return out;
}
}  // namespace
std::vector<std::string> GetNameWithGroup(const std::vector<const CommonSpriteSubCategoryMaster*>& self) {
    return Map(self, &CommonSpriteSubCategoryMaster::NameWithGroup);
}
std::vector<std::string> GetNameWithGroupAndColorTag(const std::vector<const CommonSpriteSubCategoryMaster*>& self) {
    return Map(self, &CommonSpriteSubCategoryMaster::NameWithGroupAndColorTag);
}
std::vector<std::string> GetNameWithNewLineAndGroup(const std::vector<const CommonSpriteSubCategoryMaster*>& self) {
    return Map(self, &CommonSpriteSubCategoryMaster::NameWithNewLineAndGroup);
}
std::vector<std::string> GetNameWithNewLineAndGroupAndColorTag(const std::vector<const CommonSpriteSubCategoryMaster*>& self) {
    return Map(self, &CommonSpriteSubCategoryMaster::NameWithNewLineAndGroupAndColorTag);
}
}  // namespace CommonSpriteSubCategoryMasterExtensionMethods

}  // namespace MyProject
