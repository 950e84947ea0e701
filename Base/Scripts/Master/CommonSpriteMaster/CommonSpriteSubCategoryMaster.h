/*
 * Holds one sub-category of pictures: its id, the ready-made variants of its name, two voice file
 * names and two lists of incorrect pattern ids. The variants are stored as separate texts, and the
 * getters return them as they are without composing anything. Rows come from the constructor or
 * from table text, where MasterRowAccess fills a default row through Fields. Users hold the loaded
 * table through a shared pointer, and the free functions at the end map row lists to name lists.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"

namespace MyProject {

// A sub-category of pictures ("things that fly"), held by the works and tests that ask for one.
class CommonSpriteSubCategoryMaster final : public IHasVoiceFileName, public IHasPatternIdMaster {
public:
    // Eight strings in a row and then two integer lists have the same types, so the compiler
    // cannot notice a swapped pair.
    CommonSpriteSubCategoryMaster(int patternId, std::string name, std::string nameWithGroup, std::string nameWithGroupAndColorTag,
                                  std::string nameWithNewLine, std::string nameWithNewLineAndGroup, std::string nameWithNewLineAndGroupAndColorTag,
                                  std::string voiceFileName, std::string voiceFileNameWithGroup, std::vector<int> incorrectPatternIds,
                                  std::vector<int> incorrectPatternIds2);

    // The id is a stored column, not the row's position in the table.
    int PatternId() const override { return a; }
    const std::string& Name() const { return b; }
    const std::string& NameWithGroup() const { return c; }
    const std::string& NameWithGroupAndColorTag() const { return d; }
    const std::string& NameWithNewLine() const { return e; }
    const std::string& NameWithNewLineAndGroup() const { return f; }
    const std::string& NameWithNewLineAndGroupAndColorTag() const { return g; }
    const std::string& VoiceFileName() const override { return h; }
    const std::string& VoiceFileNameWithGroup() const { return i; }
    // Kept apart from IncorrectPatternIds2; neither getter merges the two lists or removes
    // duplicates.
    const std::vector<int>& IncorrectPatternIds() const { return j; }
    const std::vector<int>& IncorrectPatternIds2() const { return k; }

    std::string ToString() const;
    static std::vector<CommonSpriteSubCategoryMaster> ParseTable(const std::string& text, const std::string& tableName);
    // The rows of a resource ("Master/common_sprite_sub_category"), held by the work that reads them.
    static std::shared_ptr<MasterTableObject<CommonSpriteSubCategoryMaster>> LoadTableObject(const std::string& resourceName);

private:
    // Lets the table reader use the private constructor and Fields while other code has to supply
    // complete rows.
    friend struct MasterRowAccess;
    CommonSpriteSubCategoryMaster() = default;
    // Self may be const or not, so writing a row and filling it visit the same fields in the same
    // order.
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // The names are the keys in table files, so changing one breaks reading of existing
        // tables. None holds a digit, which makes each of them a required column in authored text.
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("h", s.h), v("i", s.i), v("j", s.j), v("k", s.k);
    }

    int a = 0;
    std::string b, c, d, e, f, g, h, i;
    std::vector<int> j, k;
};

using CommonSpriteSubCategoryMasterTableObject = MasterTableObject<CommonSpriteSubCategoryMaster>;

// List helpers over sub-category rows: a new array in input order.
namespace CommonSpriteSubCategoryMasterExtensionMethods {
// The rows are passed as pointers and must not be null; the returned strings are copies that
// outlive them.
std::vector<std::string> GetNameWithGroup(const std::vector<const CommonSpriteSubCategoryMaster*>& self);
std::vector<std::string> GetNameWithGroupAndColorTag(const std::vector<const CommonSpriteSubCategoryMaster*>& self);
std::vector<std::string> GetNameWithNewLineAndGroup(const std::vector<const CommonSpriteSubCategoryMaster*>& self);
std::vector<std::string> GetNameWithNewLineAndGroupAndColorTag(const std::vector<const CommonSpriteSubCategoryMaster*>& self);
}  // namespace CommonSpriteSubCategoryMasterExtensionMethods

}  // namespace MyProject
