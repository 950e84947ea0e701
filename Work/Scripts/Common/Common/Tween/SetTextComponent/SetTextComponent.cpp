/*
 * Writes text to marked nodes. Free functions find a marker and call it; the marker prefers its
 * node's ruby text and falls back to the plain one, while the question mark and the tag removal go
 * straight to the plain text. Numbers are turned into strings first and then take the same path.
 * Conditional forms test their condition before searching, so a false one never fails on a missing
 * marker.
 */
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include <charconv>
#include <stdexcept>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/UI/Ruby/Text_TextRuby.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenSearch.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SetTextComponent, SetTextComponent);

// Turns a missing component into an exception that names the node, so callers can use the
// reference without a check of their own.
Platform::TextBase& SetTextComponent::PlainText() {
    auto* text = m_textCache.Get(this).Raw();
    if (!text) throw Platform::NullReferenceException("no text on " + GetNode()->Name());
    return *text;
}

void SetTextComponent::Apply(std::string_view text) {
    if (auto* ruby = m_textRubyCache.Get(this).Raw()) {
        ruby->SetText(text);
        return;
    }
    PlainText().SetText(text);
}

void SetTextComponent::SetAquaQuestionText2() {
    Platform::TextBase& text = PlainText();
    text.SetText("？");
    // Apply sets no colour itself, so a caller that later writes an ordinary answer has to deal
    // with the colour left here.
    text.SetColor(CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::AQUA));
}

void SetTextComponent::RemoveTag() {
    Platform::TextBase& text = PlainText();
    // Held in its own string, so the text passed to SetText does not depend on storage the
    // component may rewrite meanwhile. Afterwards the parsed form is the source text, and markup
    // missing from it is gone.
    const std::string parsed = text.GetParsedText();
    text.SetText(parsed);
}

namespace SetTextComponentExtensionMethods {

namespace {
SetTextComponent* First(const Platform::Component* target) { return TweenSearch::First<SetTextComponent>(target, false); }

// Shortest text that reads back as the same number: 3 as "3", 0.5 as "0.5".
std::string NumberText(double number) {
    // The longest shortest-form double, such as -2.2250738585072014e-308, takes 24 characters, so
    // the conversion fits.
    char buffer[32];
    // Without a format argument the shorter of fixed and scientific notation is chosen, fixed on a
    // tie: 10000 gives "10000", 100000 gives "1e+05". No terminating zero is written, so the
    // string is built up to result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

template <class V, class F>
void ByIndex(const std::vector<const Platform::Component*>& targets, const std::vector<V>& values, F apply) {
    // Throws before the first target is written; values beyond the last target are ignored.
    if (values.size() < targets.size()) throw std::out_of_range("fewer values than targets");
    for (size_t i = 0; i < targets.size(); ++i) apply(targets[i], values[i]);
}
}  // namespace

void SetText2(const Platform::Component* target, std::string_view text) { First(target)->Apply(text); }
// The temporary string lives until the whole call ends, so the view stays valid throughout it.
void SetText2(const Platform::Component* target, double number) { SetText2(target, std::string_view(NumberText(number))); }
void SetText2If(const Platform::Component* target, std::string_view text, bool condition) {
    if (condition) SetText2(target, text);
}
void SetEmpty2(const Platform::Component* target) { SetText2(target, std::string_view()); }

void SetText2(const std::vector<const Platform::Component*>& targets, std::string_view text) {
    for (const auto* target : targets) SetText2(target, text);
}
void SetText2(const std::vector<const Platform::Component*>& targets, const std::vector<std::string>& texts) {
    ByIndex(targets, texts, [](const Platform::Component* t, const std::string& s) { SetText2(t, std::string_view(s)); });
}
void SetText2(const std::vector<const Platform::Component*>& targets, const std::vector<double>& numbers) {
    ByIndex(targets, numbers, [](const Platform::Component* t, double n) { SetText2(t, n); });
}
void SetText2(const std::vector<std::vector<const Platform::Component*>>& targetLists, const std::vector<std::vector<double>>& numberLists) {
    // Compares the outer lists only. Each inner pair is checked when its turn comes, so a short
    // number list at index 1 throws after the targets of index 0 are written.
    if (numberLists.size() < targetLists.size()) throw std::out_of_range("fewer number lists than target lists");
    for (size_t i = 0; i < targetLists.size(); ++i) SetText2(targetLists[i], numberLists[i]);
}

void SetText2All(const Platform::Component* target, std::string_view text) {
    for (auto* marker : TweenSearch::All<SetTextComponent>(target, false)) marker->Apply(text);
}
void SetText2All(const std::vector<const Platform::Component*>& targets, const std::vector<std::string>& texts) {
    // Text i goes to all active markers under target i, not to the i-th marker.
    ByIndex(targets, texts, [](const Platform::Component* t, const std::string& s) { SetText2All(t, std::string_view(s)); });
}

void SetAquaQuestionText2(const Platform::Component* target) { First(target)->SetAquaQuestionText2(); }
void RemoveTag2(const Platform::Component* target) { First(target)->RemoveTag(); }
void RemoveTag2(const std::vector<const Platform::Component*>& targets) {
    for (const auto* target : targets) RemoveTag2(target);
}
void RemoveTag2If(const std::vector<const Platform::Component*>& targets, bool condition) {
    if (condition) RemoveTag2(targets);
}

}  // namespace SetTextComponentExtensionMethods

}  // namespace MyProject
