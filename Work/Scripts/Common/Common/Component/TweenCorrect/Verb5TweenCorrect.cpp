/*
 * Hands the separate texts of a word to WordCloseUp, using the same node as the element and as the
 * part that slides.
 */
#include "Work/Scripts/Common/Common/Component/TweenCorrect/Verb5TweenCorrect.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/Text.h"

namespace MyProject::Verb5 {

PLATFORM_REGISTER_COMPONENT(TweenCorrect, Verb5TweenCorrect);

Platform::Task<> TweenCorrect::PlayAsync(const std::vector<Platform::Text*>& characterTexts) {
    // Copied into a list of the base type, so both overloads share one path.
    return PlayAsync(std::vector<Platform::Component*>(characterTexts.begin(), characterTexts.end()));
}

Platform::Task<> TweenCorrect::PlayAsync(const std::vector<Platform::Component*>& characterTexts) {
    std::vector<WordCloseUp::Character> characters;
    for (Platform::Component* text : characterTexts) {
        Platform::Node* node = text ? text->GetNode() : nullptr;
        // A null text keeps its place, so its neighbours still slide by the right distance.
        characters.push_back({node, node});
    }
    return WordCloseUp::PlayAsync(this, m_setting, std::move(characters));
}

}  // namespace MyProject::Verb5
