#pragma once
#include <string>
#include "Platform/UI/Selectable.h"
#include "Platform/UI/UIEvent.h"

namespace Platform {

class Text;
namespace UI {
class Image;
}

// A one- or multi-line text field on the window's text input. Pressing it (or submitting while
// selected) starts editing: the input method is switched on, committed text is inserted at the caret
// (checked against the content type and the character limit) and a composition in progress is shown
// at the caret. Return submits a single-line field, Escape cancels the edit (restoring the text it
// started with), losing the selection ends it. Characters are counted as code points.
class InputField : public Selectable, public IUpdateSelectedHandler, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin, Custom };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    ~InputField() override;

    const std::string& text() const { return m_text; }
    // Cut to the limit and the content type; raises onValueChanged when the text changes.
    void SetText(const std::string& text) { Set(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Set(text, false); }

    Text* textComponent() const { return m_textComponent.Get(); }
    void SetTextComponent(Text* text);
    // Shown while the text is empty; any graphic or text node.
    Node* placeholder() const { return m_placeholder.Get(); }
    void SetPlaceholder(Node* placeholder);

    // 0: no limit.
    int characterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return m_contentType; }
    void SetContentType(ContentType type);
    LineType lineType() const { return m_lineType; }
    void SetLineType(LineType type);
    bool multiLine() const { return m_lineType != LineType::SingleLine; }
    char32_t asteriskChar() const { return m_asteriskChar; }
    void SetAsteriskChar(char32_t c);
    bool readOnly() const { return m_readOnly; }
    void SetReadOnly(bool value) { m_readOnly = value; }
    float caretBlinkRate() const { return m_caretBlinkRate; }
    void SetCaretBlinkRate(float perSecond) { m_caretBlinkRate = perSecond; }
    Color caretColor() const { return m_caretColor; }
    void SetCaretColor(const Color& c) { m_caretColor = c; }

    // Editing is on: the field takes typed text.
    bool isFocused() const { return m_focused; }
    // In code points.
    int caretPosition() const { return m_caret; }
    void SetCaretPosition(int position);
    // The input method's text not yet committed.
    const std::string& compositionString() const { return m_composition; }
    // What the text component shows: the text (masked for passwords) with the composition at the caret.
    std::string displayText() const;

    void ActivateInputField();
    void DeactivateInputField();
    // Shows the current text (and mask) in the text component now.
    void ForceLabelUpdate();

    UIEvent<const std::string&>& onValueChanged() { return m_onValueChanged; }
    UIEvent<const std::string&>& onEndEdit() { return m_onEndEdit; }
    UIEvent<const std::string&>& onSubmit() { return m_onSubmit; }
    UIEvent<const std::string&>& onSelect() { return m_onSelect; }
    UIEvent<const std::string&>& onDeselect() { return m_onDeselect; }

    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    void Set(const std::string& text, bool sendCallback);
    // Inserts what fits and passes validation; true when anything went in.
    bool Insert(const std::u32string& typed);
    bool Accepts(const std::u32string& current, int position, char32_t c) const;
    void DeleteBackward();
    void DeleteForward();
    void EndEdit(bool submitted);
    void UpdateLabel();
    void UpdateCaret();
    UI::Image* EnsureCaret();

    std::string m_text;
    std::u32string m_chars;
    Ref<Text> m_textComponent;
    Ref<Node> m_placeholder;
    int m_characterLimit = 0;
    ContentType m_contentType = ContentType::Standard;
    LineType m_lineType = LineType::SingleLine;
    char32_t m_asteriskChar = U'*';
    bool m_readOnly = false;
    float m_caretBlinkRate = 0.85f;
    Color m_caretColor{0.196f, 0.196f, 0.196f, 1.0f};

    UIEvent<const std::string&> m_onValueChanged;
    UIEvent<const std::string&> m_onEndEdit;
    UIEvent<const std::string&> m_onSubmit;
    UIEvent<const std::string&> m_onSelect;
    UIEvent<const std::string&> m_onDeselect;

    bool m_focused = false;
    int m_caret = 0;
    std::string m_composition;
    int m_compositionCursor = 0;
    std::string m_originalText;
    double m_blinkStart = 0;
    Ref<Node> m_caretNode;
    int m_processedFrame = -1;
};

}  // namespace Platform
