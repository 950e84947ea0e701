/*
 * Finds the button to tap by its label and reads the title that may say which label is asked.
 * TextTapFinder calls asked anew for each answer and lets Pick choose a matching or a differing
 * button. The title helpers return the text with its markup, while ShownText strips it.
 */
#include "Tests/Support/WorkPlayer/TextTapFinder.h"

#include <regex>
#include <utility>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Header/WorkHeaderTitleText.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Platform/UI/UITestInput.h"

namespace MyProject::WorkPlayerSupport {

namespace {

const Platform::TextBase* TextOf(Platform::Node* node) {
    if (auto* own = node->GetComponent<Platform::TextBase>()) return own;
    return node->GetComponentInChildren<Platform::TextBase>();
}

Platform::Node* Pick(Platform::Node* task, const std::string& asked, bool isRight) {
    // Without an asked text every labelled button would pass as a wrong answer, so nothing is
    // picked.
    if (!task || asked.empty()) return nullptr;
    for (ButtonEvent* button : task->GetComponentsInChildren<ButtonEvent>(false)) {
        Platform::Node* node = button->GetNode();
        const Platform::TextBase* text = node->ActiveInHierarchy() ? TextOf(node) : nullptr;
        // One comparison serves both cases: with "A" asked, a button showing "B" gives false,
        // which equals isRight only for a wrong answer. Buttons without text are skipped either
        // way.
        if (text && !text->text().empty() && (text->text() == asked) == isRight) return node;
    }
    return nullptr;
}

}  // namespace

AnswerFinder TextTapFinder(std::function<std::string(Platform::Node* task)> asked) {
    AnswerFinder finder;
    finder.right = [asked](Platform::Node* task) { return Pick(task, asked(task), true); };
    finder.wrong = [asked](Platform::Node* task) { return Pick(task, asked(task), false); };
    return finder;
}

std::string ShownText(const std::string& markup) {
    static const std::regex readings("<voffset[^>]*>.*?</voffset>|<size=0%>.*?</size>");
    static const std::regex tags("<[^>]*>");
    // Readings go first, together with their content; stripping the tags first would leave that
    // content in the label. So "<style=em>ab</style><size=0%>x</size>" becomes "ab".
    return std::regex_replace(std::regex_replace(markup, readings, ""), tags, "");
}

std::string HeaderTitleText() {
    Platform::Node* header = Platform::UITestInput::Find("WorkHeader");
    auto* title = header ? header->GetComponentInChildren<WorkHeaderTitleText>(true) : nullptr;
    return title && title->TitleText() ? title->TitleText()->text() : std::string();
}

std::string EmphasisedTitleText() { return EmphasisedText(HeaderTitleText()); }

std::string EmphasisedText(const std::string& title) {
    const std::string open = "<style=em>", close = "</style>";
    const size_t start = title.find(open);
    if (start == std::string::npos) return {};
    // Searching from the opening tag passes over the closing tag of an earlier style.
    const size_t end = title.find(close, start);
    // In "a<style=em>bc</style>" start is 1, the tag is 10 long and end is 13, so two characters
    // from index 11 give "bc". An unclosed tag gives an empty text.
    return end == std::string::npos ? std::string() : title.substr(start + open.size(), end - start - open.size());
}

}  // namespace MyProject::WorkPlayerSupport
