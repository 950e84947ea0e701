#include "Work/Scripts/Common/Common/Component/TweenCorrect/Verb5TweenCorrect.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/Text.h"

namespace MyProject::Verb5 {

PLATFORM_REGISTER_COMPONENT(TweenCorrect, Verb5TweenCorrect);

Platform::Task<> TweenCorrect::PlayAsync(const std::vector<Platform::Text*>& characterTexts) {
    std::vector<Platform::Ref<Platform::Node>> nodes;
    for (Platform::Text* text : characterTexts) nodes.emplace_back(text ? text->GetNode() : nullptr);
    return WordCloseUp::PlayAsync(this, m_setting, std::move(nodes));
}

}  // namespace MyProject::Verb5
