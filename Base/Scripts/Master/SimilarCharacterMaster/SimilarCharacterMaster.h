/*
 * Defines a pair of look-alike kana and two tables of such pairs, one per script. Each table is a
 * map ordered by id, and its finders return pointers into that map, so callers do not own the
 * pairs. The two tables number their pairs separately: id 1 is あ/お in one and ア/マ in the other.
 */
#pragma once
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace MyProject {

// Two kana that children mix up.
class SimilarCharacterMaster final {
public:
    SimilarCharacterMaster(std::string character1, std::string character2) : m_character1(std::move(character1)), m_character2(std::move(character2)) {}

    // The sides are not interchangeable: the similar-name derivation searches for Character1 of
    // all pairs before any Character2.
    const std::string& Character1() const { return m_character1; }
    const std::string& Character2() const { return m_character2; }

private:
    std::string m_character1;
    std::string m_character2;
};

// The look-alike hiragana pairs, ids 1 to 29.
class SimilarHiraganaMasterTable final {
public:
    SimilarHiraganaMasterTable() = delete;
    static const std::map<int, SimilarCharacterMaster>& All();
    static const SimilarCharacterMaster* FindBySimilarHiraganaId(int similarHiraganaId);
    // One entry per id asked for, in the same order, with nullptr for an unknown id.
    static std::vector<const SimilarCharacterMaster*> FindAllBySimilarHiraganaId(std::span<const int> similarHiraganaIds);
};

// The look-alike katakana pairs, ids 1 to 25.
class SimilarKatakanaMasterTable final {
public:
    SimilarKatakanaMasterTable() = delete;
    static const std::map<int, SimilarCharacterMaster>& All();
    static const SimilarCharacterMaster* FindBySimilarKatakanaId(int similarKatakanaId);
    static std::vector<const SimilarCharacterMaster*> FindAllBySimilarKatakanaId(std::span<const int> similarKatakanaIds);
};

}  // namespace MyProject
