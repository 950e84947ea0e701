/*
 * Holds an editable line or block of text as code points in m_chars, mirrored as UTF-8 in m_text,
 * with m_caret an index into the code points. Selecting, clicking or submitting starts an edit;
 * while it lasts, OnUpdateSelected feeds the frame's input events into Insert and the delete
 * methods, which change the text and leave events and redrawing to their caller. Text set from
 * code goes through Set, and both paths filter each character with Accepts. UpdateLabel then
 * pushes displayText to the text component, toggles the placeholder and places the caret. EndEdit
 * closes an edit and raises the submit and end events, so every path that ends one from outside
 * the destructor goes through it.
 */
#include "Platform/UI/InputField.h"

#include <algorithm>
#include <cmath>
#include <utf8.h>
#include "Platform/App/InputEvents.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/PointerEventData.h"
#include "Platform/UI/RectTransformUtility.h"
#include "Platform/UI/UIInput.h"

namespace Platform {

PLATFORM_ENUM_NAMES(InputField::ContentType, Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress,
                    Password, Pin, Custom)
PLATFORM_ENUM_NAMES(InputField::LineType, SingleLine, MultiLineSubmit, MultiLineNewline)

namespace {

// The constructor of the static object registers the type during static initialisation, so no
// other code has to call it.
struct Registration {
    Registration() { TypeRegistry::Register<InputField>("InputField", {"Selectable"}); }
} s_registration;

// Invalid bytes are replaced first because utf8to32 throws on malformed input. The result has one
// element per code point, which is what the caret and the character limit count.
std::u32string To32(const std::string& s) {
    std::string valid;
    utf8::replace_invalid(s.begin(), s.end(), std::back_inserter(valid));
    std::u32string out;
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(out));
    return out;
}

// utf32to8 throws on an invalid code point. Text that came through To32 meets that condition; a
// mask character given to SetAsteriskChar has to meet it too.
std::string To8(const std::u32string& s) {
    std::string out;
    utf8::utf32to8(s.begin(), s.end(), std::back_inserter(out));
    return out;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
// Everything beyond ASCII counts as a letter: kana and kanji are names too.
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || c >= 0x80; }

}  // namespace

// Stops platform text input if destroyed in the middle of an edit, but raises no end-edit event.
InputField::~InputField() {
    if (m_focused) UIInput::StopTextInput();
}

void InputField::SetTextComponent(Text* text) {
    m_textComponent.Reset(text);
    UpdateLabel();
}

void InputField::SetPlaceholder(Node* placeholder) {
    m_placeholder.Reset(placeholder);
    UpdateLabel();
}

// Zero or a negative limit means no limit. The current text runs through Set again, so a limit of
// 3 cuts "hello" to "hel" and raises the value-changed event.
void InputField::SetCharacterLimit(int limit) {
    m_characterLimit = std::max(0, limit);
    Set(m_text, true);
}

// Text already present is filtered again under the new type: switching "a1b2" to Pin leaves "12"
// and notifies listeners.
void InputField::SetContentType(ContentType type) {
    m_contentType = type;
    Set(m_text, true);
    UpdateLabel();
}

// Filtering again drops the newlines when the new type is not multi-line, so "a\nb" becomes "ab".
void InputField::SetLineType(LineType type) {
    m_lineType = type;
    Set(m_text, true);
}

void InputField::SetAsteriskChar(char32_t c) {
    m_asteriskChar = c;
    UpdateLabel();
}

// The position counts code points, not bytes, and is clamped to the text. Restarting the blink
// makes the caret visible at its new place at once.
void InputField::SetCaretPosition(int position) {
    m_caret = std::clamp(position, 0, static_cast<int>(m_chars.size()));
    m_blinkStart = Time::unscaledTime();
    UpdateCaret();
}

// Decides whether c may go into current at position, which must lie in 0..current.size() because
// the neighbours are indexed from it. Set passes the text built so far and its end; Insert passes
// the whole text and the caret, so a character can be judged in the middle of the text.
bool InputField::Accepts(const std::u32string& current, int position, char32_t c) const {
    if (c == U'\n') return multiLine();
    // Control characters, tab included, are refused for every content type; newline was already
    // decided above.
    if (c < 0x20 || c == 0x7F) return false;
    switch (m_contentType) {
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
        case ContentType::Custom: return true;
        case ContentType::Pin: return IsDigit(c);
        case ContentType::IntegerNumber:
            // A minus is taken at the very start and not in front of another one: typed at caret 0
            // it turns "12" into "-12", but is refused for "-12".
            return IsDigit(c) || (c == U'-' && position == 0 && (current.empty() || current[0] != U'-'));
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == U'-' && position == 0 && (current.empty() || current[0] != U'-')) ||
                   (c == U'.' && current.find(U'.') == std::u32string::npos);
        case ContentType::Alphanumeric: return IsDigit(c) || IsAsciiLetter(c);
        case ContentType::Name:
            if (IsLetter(c) || c == U'\'') return true;
            // A space needs a character before it that is not a space, so names get no leading or
            // doubled spaces from typing at the end.
            return c == U' ' && position > 0 && current[static_cast<size_t>(position) - 1] != U' ';
        case ContentType::EmailAddress: {
            if (IsDigit(c) || IsAsciiLetter(c)) return true;
            if (c == U'@') return current.find(U'@') == std::u32string::npos;
            if (c == U'.') {
                // Both neighbours matter when typing in the middle: in "a.b" a dot is refused at
                // caret 1 because one follows, and at caret 2 because one precedes. A leading dot
                // is refused as well.
                const bool afterDot = position > 0 && current[static_cast<size_t>(position) - 1] == U'.';
                const bool beforeDot = static_cast<size_t>(position) < current.size() && current[static_cast<size_t>(position)] == U'.';
                return position > 0 && !afterDot && !beforeDot;
            }
            return std::u32string_view(U"!#$%&'*+-/=?^_`{|}~").find(c) != std::u32string_view::npos;
        }
    }
    // Reached when m_contentType holds a value that none of the cases lists; such a field takes
    // any printable character.
    return true;
}

// Replaces the whole text, dropping characters that Accepts refuses and cutting at the limit. The
// setters pass m_text itself as the argument, so it must be read completely into typed before
// m_text is reassigned.
void InputField::Set(const std::string& text, bool sendCallback) {
    const std::u32string typed = To32(text);
    std::u32string accepted;
    for (char32_t c : typed) {
        if (m_characterLimit > 0 && static_cast<int>(accepted.size()) >= m_characterLimit) break;
        if (Accepts(accepted, static_cast<int>(accepted.size()), c)) accepted.push_back(c);
    }
    // Same text after filtering: no event is raised, so a listener that sets the same value again
    // does not loop. The label is still refreshed because masking may have changed.
    if (accepted == m_chars) {
        UpdateLabel();
        return;
    }
    m_chars = std::move(accepted);
    m_text = To8(m_chars);
    // During an edit the caret stays where it was as far as the new length allows; otherwise it
    // goes to the end.
    m_caret = m_focused ? std::min(m_caret, static_cast<int>(m_chars.size())) : static_cast<int>(m_chars.size());
    UpdateLabel();
    if (sendCallback) m_onValueChanged.Invoke(m_text);
}

// Inserts at the caret one character at a time, so a refused one is skipped and the rest still go
// in: "1a2" typed into a Pin field adds "12". Returns whether anything was added; raising the
// event and updating the label are up to the caller.
bool InputField::Insert(const std::u32string& typed) {
    if (m_readOnly) return false;
    bool changed = false;
    for (char32_t c : typed) {
        // Accepts would drop a carriage return as a control character, so it is turned into a
        // newline before the check.
        if (c == U'\r') c = U'\n';
        if (m_characterLimit > 0 && static_cast<int>(m_chars.size()) >= m_characterLimit) break;
        if (!Accepts(m_chars, m_caret, c)) continue;
        m_chars.insert(m_chars.begin() + m_caret, c);
        ++m_caret;
        changed = true;
    }
    if (changed) m_text = To8(m_chars);
    return changed;
}

void InputField::DeleteBackward() {
    if (m_readOnly || m_caret <= 0) return;
    m_chars.erase(m_chars.begin() + (m_caret - 1));
    --m_caret;
    m_text = To8(m_chars);
}

void InputField::DeleteForward() {
    if (m_readOnly || m_caret >= static_cast<int>(m_chars.size())) return;
    m_chars.erase(m_chars.begin() + m_caret);
    m_text = To8(m_chars);
}

// Masking puts one mask character per code point, so caret indices stay valid on the masked text:
// "né" is three bytes but shows two marks. Text still being composed is shown at the caret, masked
// likewise, without being part of m_text.
std::string InputField::displayText() const {
    const bool masked = m_contentType == ContentType::Password || m_contentType == ContentType::Pin;
    std::u32string shown = masked ? std::u32string(m_chars.size(), m_asteriskChar) : m_chars;
    if (m_focused && !m_composition.empty()) {
        std::u32string composing = To32(m_composition);
        if (masked) composing.assign(composing.size(), m_asteriskChar);
        shown.insert(static_cast<size_t>(std::min<int>(m_caret, static_cast<int>(shown.size()))), composing);
    }
    return To8(shown);
}

void InputField::ForceLabelUpdate() { UpdateLabel(); }

void InputField::UpdateLabel() {
    if (Text* t = m_textComponent.Get()) {
        // Typed '<' is text, not markup.
        t->SetRichText(false);
        t->SetText(displayText());
    }
    if (Node* p = m_placeholder.Get()) {
        // Text being composed hides the placeholder too, although m_chars is still empty.
        const bool empty = m_chars.empty() && (m_composition.empty() || !m_focused);
        if (p->ActiveSelf() != empty) p->SetActive(empty);
    }
    UpdateCaret();
}

// Creates the caret node under the text on first need and reuses it afterwards. It ignores layout
// so that a layout group cannot move it, and is no raycast target so that it does not take clicks
// meant for the field.
UI::Image* InputField::EnsureCaret() {
    Text* t = m_textComponent.Get();
    if (!t) return nullptr;
    if (Node* existing = m_caretNode.Get()) return existing->GetComponent<UI::Image>();
    Node* node = Node::Create("Caret", t->GetNode());
    auto* rt = node->AddComponent<RectTransform>();
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    node->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    auto* image = node->AddComponent<UI::Image>();
    image->SetRaycastTarget(false);
    m_caretNode.Reset(node);
    return image;
}

// Places the caret from the laid-out text, so the label must have been given its current text
// first. The node's active state follows focus, while the image's enabled state carries the blink.
void InputField::UpdateCaret() {
    Text* t = m_textComponent.Get();
    if (!m_focused || !t || !IsActiveAndEnabled()) {
        if (Node* c = m_caretNode.Get(); c && c->ActiveSelf()) c->SetActive(false);
        return;
    }
    UI::Image* caret = EnsureCaret();
    if (!caret) return;
    Node* node = caret->GetNode();
    if (!node->ActiveSelf()) node->SetActive(true);
    caret->SetColor(m_caretColor);

    const TextInfo& info = t->textInfo();
    const Rect box = t->LayoutRect();
    int index = m_caret;
    // The caret sits inside the composed text: with m_caret 2 and the composition cursor at 1, the
    // index is 3.
    if (m_focused && !m_composition.empty()) index += std::clamp(m_compositionCursor, 0, static_cast<int>(To32(m_composition).size()));
    const float size = t->fontSize();
    float x = box.xMin(), bottom = box.center().y - size * 0.5f, top = box.center().y + size * 0.5f;
    auto lineExtent = [&](int line) {
        if (line >= 0 && line < static_cast<int>(info.lineInfo.size())) {
            bottom = info.lineInfo[static_cast<size_t>(line)].descender;
            top = info.lineInfo[static_cast<size_t>(line)].ascender;
        }
    };
    const int count = std::min(info.characterCount, static_cast<int>(info.characterInfo.size()));
    if (count > 0 && index > 0) {
        // The caret stands after the character before it, at its advance. Past a newline it takes
        // the start of the next character instead: in "ab\ncd", index 3 follows the newline and
        // lands at the origin of "c" on the second line, while index 2 stays after "b" on the
        // first.
        const TextCharacterInfo& ci = info.characterInfo[static_cast<size_t>(std::min(index, count) - 1)];
        if (ci.character == U'\n' && index < count) {
            const TextCharacterInfo& next = info.characterInfo[static_cast<size_t>(index)];
            x = next.origin.x;
            lineExtent(next.lineNumber);
        } else {
            x = ci.xAdvance;
            lineExtent(ci.lineNumber);
        }
    } else if (count > 0) {
        x = info.characterInfo[0].origin.x;
        lineExtent(info.characterInfo[0].lineNumber);
    } else {
        // With no characters laid out there is no glyph to measure, so the caret goes where the
        // alignment would put the first one, one font size high.
        switch (t->horizontalAlignment()) {
            case HorizontalAlignment::Center: x = box.center().x; break;
            case HorizontalAlignment::Right: x = box.xMax(); break;
            default: x = box.xMin(); break;
        }
        switch (t->verticalAlignment()) {
            case VerticalAlignment::Top: top = box.yMax(), bottom = box.yMax() - size; break;
            case VerticalAlignment::Bottom: bottom = box.yMin(), top = box.yMin() + size; break;
            default: break;
        }
    }
    RectTransform* rt = node->Rect();
    const glm::vec2 centre = box.center();
    // Width follows the font size but not below one unit: size 50 gives 3, size 10 gives 1 rather
    // than 0.6.
    rt->SetSizeDelta({std::max(1.0f, size * 0.06f), std::max(1.0f, top - bottom)});
    // The anchors are at the parent's middle, so the position is given relative to the centre of
    // the box.
    rt->SetAnchoredPosition(glm::vec2(x, (top + bottom) * 0.5f) - centre);
    // Shown during the first half of each period: a rate of 2 gives 0.5 s periods with the caret
    // visible for 0.25 s. Zero or a negative rate keeps it steadily visible and avoids the
    // division.
    caret->SetEnabled(m_caretBlinkRate <= 0 ||
                      std::fmod(Time::unscaledTime() - m_blinkStart, 1.0 / m_caretBlinkRate) < 0.5 / m_caretBlinkRate);
}

// Does nothing if an edit is already running, so a click that both selects and activates starts
// one edit. The text is remembered for Escape to restore, and the current frame is marked as
// processed so that OnUpdateSelected skips the input that opened the edit.
void InputField::ActivateInputField() {
    if (m_focused || !IsActive() || !IsInteractable()) return;
    m_focused = true;
    m_originalText = m_text;
    m_caret = static_cast<int>(m_chars.size());
    m_composition.clear();
    m_blinkStart = Time::unscaledTime();
    m_processedFrame = Time::frameCount();
    UIInput::StartTextInput();
    if (RectTransform* rt = rectTransform()) {
        Canvas* canvas = GetNode()->GetComponentInParent<Canvas>();
        UIInput::SetTextInputRect(RectTransformUtility::ScreenRect(rt, canvas ? canvas->EventCamera() : nullptr));
    }
    UpdateLabel();
}

void InputField::DeactivateInputField() { EndEdit(false); }

// Focus is cleared before any listener runs, so a listener that deactivates the field again finds
// nothing left to end. Submit comes before end-edit; both receive the final text.
void InputField::EndEdit(bool submitted) {
    if (!m_focused) return;
    m_focused = false;
    m_composition.clear();
    UIInput::StopTextInput();
    UpdateLabel();
    if (submitted) m_onSubmit.Invoke(m_text);
    m_onEndEdit.Invoke(m_text);
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
    m_onSelect.Invoke(m_text);
}

void InputField::OnDeselect(BaseEventData& eventData) {
    EndEdit(false);
    Selectable::OnDeselect(eventData);
    m_onDeselect.Invoke(m_text);
}

// Needed besides OnSelect because ending an edit with Return does not deselect the field; a click
// can then start a new one.
void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    // Return while editing is handled with the other keys; here it starts an edit.
    if (!m_focused) ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData&) {
    if (!m_focused) return;
    const int frame = Time::frameCount();
    // The event that started editing came in this frame's input; keys of it belong to what was before.
    if (m_processedFrame == frame) return;
    m_processedFrame = frame;
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return;
    const std::vector<InputEvent> events = engine->GetSystem<InputEventQueue>().Events();
    bool changed = false;
    using T = InputEvent::Type;
    for (const InputEvent& e : events) {
        if (!m_focused) break;
        switch (e.type) {
            case T::TextInput:
                m_composition.clear();
                // Insert must stand on the left: with changed first, the short circuit would skip
                // the insertion once something had already changed.
                changed = Insert(To32(e.text)) || changed;
                break;
            case T::TextEditing:
                m_composition = e.text;
                m_compositionCursor = e.editStart;
                break;
            case T::KeyDown:
                switch (e.key) {
                    case KeyCode::Backspace:
                        // While composing, the input method edits its own text.
                        if (m_composition.empty()) {
                            // The delete methods return nothing, so the size tells whether a
                            // character went. A read-only field or a caret at the edge thus raises
                            // no event.
                            const size_t before = m_chars.size();
                            DeleteBackward();
                            changed = changed || m_chars.size() != before;
                        }
                        break;
                    case KeyCode::Delete:
                        if (m_composition.empty()) {
                            const size_t before = m_chars.size();
                            DeleteForward();
                            changed = changed || m_chars.size() != before;
                        }
                        break;
                    case KeyCode::LeftArrow: m_caret = std::max(0, m_caret - 1); break;
                    case KeyCode::RightArrow: m_caret = std::min(static_cast<int>(m_chars.size()), m_caret + 1); break;
                    case KeyCode::Home: m_caret = 0; break;
                    case KeyCode::End: m_caret = static_cast<int>(m_chars.size()); break;
                    case KeyCode::Return:
                        if (m_lineType == LineType::MultiLineNewline) {
                            changed = Insert(U"\n") || changed;
                        } else {
                            // The return below skips the shared notification after the loop, so
                            // pending changes are reported here. Typing "ab" and Return in one
                            // frame gives value-changed, submit, then end-edit.
                            if (changed) m_onValueChanged.Invoke(m_text);
                            EndEdit(true);
                            return;
                        }
                        break;
                    case KeyCode::Escape:
                    case KeyCode::Back: {
                        if (changed) m_onValueChanged.Invoke(m_text);
                        const std::string original = m_originalText;
                        // With focus off, Set puts the caret at the end and the label leaves out
                        // the composition. Focus must be back on before EndEdit, which would
                        // otherwise return early and leave text input running.
                        m_focused = false;
                        Set(original, true);
                        m_focused = true;
                        EndEdit(false);
                        return;
                    }
                    default: break;
                }
                m_blinkStart = Time::unscaledTime();
                break;
            default: break;
        }
    }
    // All edits of a frame are reported as one change. The label is updated afterwards, so it
    // shows any text a listener has set in response, and also caret or composition moves that
    // changed no text.
    if (changed) m_onValueChanged.Invoke(m_text);
    UpdateLabel();
}

// VisitFields fills in the state without touching the label, so it is brought up to date here.
void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    EndEdit(false);
    Selectable::OnDisable();
}

void InputField::Update() {
    Selectable::Update();
    if (m_focused) UpdateCaret();
}

void InputField::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Visit("m_text", ValueOf(m_text));
    v.Visit("m_textComponent", ValueOf(m_textComponent));
    v.Visit("m_placeholder", ValueOf(m_placeholder));
    v.Visit("m_characterLimit", ValueOf(m_characterLimit));
    v.Visit("m_contentType", ValueOf(m_contentType));
    v.Visit("m_lineType", ValueOf(m_lineType));
    v.Visit("m_readOnly", ValueOf(m_readOnly));
    v.Visit("m_caretBlinkRate", ValueOf(m_caretBlinkRate));
    v.Visit("m_caretColor", ValueOf(m_caretColor));
    // m_text is the visited form, so the code points are rebuilt from it after each visit. Nothing
    // is filtered and no event is raised.
    m_chars = To32(m_text);
}

}  // namespace Platform
