#pragma once
#include <string>
#include <vector>

namespace MyProject {

// The rows of the two syllabaries (あ row to わ row); only the 92 basic kana have a row.
class CharacterRowMasterTable final {
public:
    CharacterRowMasterTable() = delete;
    static const std::vector<std::string>& Rows();
    // The row that holds character; ArgumentOutOfRangeException ('character') for any other text.
    static const std::string& GetRow(const std::string& character);
    // character and at most count - 1 other kana of its row, shuffled.
    static std::vector<std::string> GetRow(const std::string& character, int count);
};

}  // namespace MyProject
