#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Platform {
class Node;
}

namespace MyProject::WisdomCompareNameFinder {

// What the title asks: the kana between 「 and 」 and the emphasised place word (さいしょ, まんなか, さいご).
struct Asked {
    std::string character;
    std::string place;
};
Asked AskedOf(const std::string& title);
// The character of a shown name at the place a title names (empty for an unknown place or an empty name).
std::string CharacterAt(const std::string& shownName, const std::string& place);
// The active picture buttons under the task, in layout order.
std::vector<Platform::Node*> Buttons(Platform::Node* task);
// The name a button's label shows, markup taken out.
std::string ShownName(Platform::Node* button);

// The shown panels of a row ("Top" or "Bottom") of the join screen, each with the character of its name
// at the place the title asks.
std::vector<std::pair<Platform::Node*, std::string>> ShownRow(Platform::Node* task, const std::string& row, const std::string& place);
// The lines of the join screen, dot to dot: right, each top picture to the bottom one of the same
// character; wrong, the first top picture to the other one.
std::vector<std::pair<Platform::Node*, Platform::Node*>> JoinMoves(Platform::Node* task, bool isRight);

}  // namespace MyProject::WisdomCompareNameFinder
