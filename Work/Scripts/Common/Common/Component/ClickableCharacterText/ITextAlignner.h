#pragma once
#include <vector>
#include <glm/vec2.hpp>

namespace MyProject {

// A separately laid-out text that can be set in a row by its measured size. Implemented by components:
// the row moves the implementer's node.
class ITextAlignner {
public:
    virtual ~ITextAlignner() = default;
    virtual glm::vec2 PreferredSize() const = 0;
};

namespace ITextAlignnerExtensionMethods {
// Side by side by their preferred widths, layoutSpacings[k] between the edges of text k and k + 1,
// then shifted so the row's outer edges are symmetric about x = 0. Only local x changes.
void Align(const std::vector<ITextAlignner*>& texts, const std::vector<float>& layoutSpacings);
template <class T>
void Align(const std::vector<T*>& texts, const std::vector<float>& layoutSpacings) {
    Align(std::vector<ITextAlignner*>(texts.begin(), texts.end()), layoutSpacings);
}
}  // namespace ITextAlignnerExtensionMethods

}  // namespace MyProject
