#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/ComponentCache/GetComponentCache.h"

namespace Platform {
class TextBase;
}

namespace MyProject {

class Text_TextRuby;

// Marks the node whose text a template's label takes, with or without readings.
class SetTextComponent final : public Sorvel::CacheableBehaviour {
public:
    // Through the ruby text when there is one, so readings are expanded.
    void Apply(std::string_view text);
    // A plain text is required.
    void SetAquaQuestionText2();
    void RemoveTag();

private:
    Platform::TextBase& PlainText();

    Sorvel::GetComponentCache<Text_TextRuby> m_textRubyCache;
    Sorvel::GetComponentCache<Platform::TextBase> m_textCache;
};

// Single forms use the first active marker on or below the target (NullReferenceException without
// one); All forms every active marker below. Lists of values are used by index and must be at least
// as long as the targets.
namespace SetTextComponentExtensionMethods {

void SetText2(const Platform::Component* target, std::string_view text);
void SetText2(const Platform::Component* target, double number);
void SetText2If(const Platform::Component* target, std::string_view text, bool condition);
void SetEmpty2(const Platform::Component* target);
void SetText2(const std::vector<const Platform::Component*>& targets, std::string_view text);
void SetText2(const std::vector<const Platform::Component*>& targets, const std::vector<std::string>& texts);
void SetText2(const std::vector<const Platform::Component*>& targets, const std::vector<double>& numbers);
// List i by index with number list i.
void SetText2(const std::vector<std::vector<const Platform::Component*>>& targetLists, const std::vector<std::vector<double>>& numberLists);
void SetText2All(const Platform::Component* target, std::string_view text);
void SetText2All(const std::vector<const Platform::Component*>& targets, const std::vector<std::string>& texts);
void SetAquaQuestionText2(const Platform::Component* target);
void RemoveTag2(const Platform::Component* target);
void RemoveTag2(const std::vector<const Platform::Component*>& targets);
void RemoveTag2If(const std::vector<const Platform::Component*>& targets, bool condition);

}  // namespace SetTextComponentExtensionMethods

}  // namespace MyProject
