/*
 * Hands one point list to several line renderers; a null line throws NullReferenceException when
 * reached, with the lines before it already updated.
 */
#include "Base/Scripts/UI/TextHelpers/UILineRendererExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/UI/UILineRenderer.h"

namespace MyProject::UILineRendererExtensionMethods {

void SetPoints(const std::vector<Platform::UILineRenderer*>& lines, const std::vector<glm::vec2>& points) {
    for (Platform::UILineRenderer* line : lines) {
        if (!line) throw Platform::NullReferenceException();
        line->SetPoints(points);
    }
}

}  // namespace MyProject::UILineRendererExtensionMethods
