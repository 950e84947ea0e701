#pragma once
#include <string>

namespace MyProject {

// One voiced or half-voiced kana and the plain kana it is made from.
class DakutenHandakutenMaster final {
public:
    DakutenHandakutenMaster(std::string character, std::string originalCharacter, bool isHandakuten);

    const std::string& Character() const { return m_character; }
    const std::string& OriginalCharacter() const { return m_originalCharacter; }
    bool IsHandakuten() const { return m_isHandakuten; }
    bool IsKatakana() const { return m_isKatakana; }

private:
    std::string m_character;
    std::string m_originalCharacter;
    bool m_isHandakuten;
    bool m_isKatakana;
};

}  // namespace MyProject
