/*
 * Holds one text with its category and key, and gives access to the whole list. The table offers
 * no lookup by id, so a caller searches All and compares TextId.
 */
#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"

namespace MyProject {

// One user-visible text, found by its text id "<Category>.<Key>".
class TextMaster final {
public:
    TextMaster(std::string category, std::string key, std::string text, bool isConst);

    const std::string& Category() const { return a; }
    const std::string& Key() const { return b; }
    const std::string& Text() const { return c; }
    bool IsConst() const { return d; }
    const std::string& TextId() const { return a1; }

    std::string ToString() const;
    static std::vector<TextMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    TextMaster() = default;
    // "Menu" and "Start" give "Menu.Start". The dot is not escaped, so "A.B" with "C" and "A" with
    // "B.C" give the same id.
    void Import() { a1 = a + "." + b; }
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // a1 is left out because it follows from a and b.
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d);
    }

    std::string a, b, c;
    bool d = false;
    std::string a1;
};

// "Master/text", without a key.
class TextMasterTable final {
public:
    TextMasterTable() = delete;
    static const std::vector<TextMaster>& All();
};

}  // namespace MyProject
