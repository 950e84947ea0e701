/*
 * Writes strings or numbers into the texts beside the setters. Numbers become strings first, so
 * each overload ends in Apply, which chooses the ruby or the plain text.
 */
#include "Base/Scripts/UI/Setter/SetSubTextComponent.h"
#include "Base/Scripts/UI/Ruby/Text_TextRuby.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SetSubTextComponent, SetSubTextComponent);

void SetSubTextComponent::Apply(const std::string& text) {
    // The plain text is only asked when there is no ruby text, so a node with both gets the string
    // through its ruby text. With neither, the call does nothing, whereas a missing setter throws
    // in First.
    if (auto* ruby = m_textRubyCache.Get(this).Get()) ruby->SetText(text);
    else if (auto* plain = m_textCache.Get(this).Get()) plain->SetText(text);
}

namespace SetSubTextComponentExtensionMethods {
using SetterSearch::First;
using SetterSearch::At;
using SetterSearch::Each;
using SetterSearch::PerIndex;
using SetterSearch::EachAll;
using S = SetSubTextComponent;
void SetSubText2(const Component* c, const std::string& t) { First<S>(c).Apply(t); }
void SetSubText2(const Receivers& list, const std::string& t) { Each<S>(list, [&](S& s) { s.Apply(t); }); }
void SetSubText2(const Receivers& list, const std::vector<std::string>& t) {
    PerIndex<S>(list, t, [](S& s, const std::string& v) { s.Apply(v); });
}
void SetSubText2(const Component* c, int n) { SetSubText2(c, std::to_string(n)); }
void SetSubText2(const Receivers& list, const std::vector<int>& n) {
    PerIndex<S>(list, n, [](S& s, int v) { s.Apply(std::to_string(v)); });
}
// Pairs by index at both levels: lists {a, b}, {c} with numbers {1, 2}, {3} write "1" to a, "2" to
// b and "3" to c. A missing inner or outer entry throws after the earlier texts are already
// written.
void SetSubText2(const std::vector<Receivers>& lists, const std::vector<std::vector<int>>& numbers) {
    for (size_t i = 0; i < lists.size(); ++i) SetSubText2(lists[i], At(numbers, i));
}
void SetSubText2All(const Component* c, const std::string& t) { EachAll<S>(c, [&](S& s) { s.Apply(t); }); }
// Text i goes to all active setters below receiver i.
void SetSubText2All(const Receivers& list, const std::vector<std::string>& t) {
    for (size_t i = 0; i < list.size(); ++i) SetSubText2All(list[i], At(t, i));
}
}  // namespace SetSubTextComponentExtensionMethods

}  // namespace MyProject
