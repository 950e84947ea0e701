#include "Tests/Work/Pattern/2.Kazu/Money/MoneyWorkFinders.h"
#include <algorithm>
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Text/Text.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyButton.h"

namespace MyProject::MoneyWorkFinders {

namespace {
std::string EmphasisedText(const std::string& title) {
    const std::string open = "<style=em>", close = "</style>";
    const size_t start = title.find(open);
    if (start == std::string::npos) return {};
    const size_t end = title.find(close, start);
    return end == std::string::npos ? std::string() : title.substr(start + open.size(), end - start - open.size());
}

std::string NameOf(Platform::Node* button) {
    Platform::Node* name = button->Find("Name");
    auto* text = name ? name->GetComponent<Platform::TextBase>() : nullptr;
    return text ? text->text() : std::string();
}

std::vector<Platform::Node*> ShownPieces(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    for (auto* button : task->GetComponentsInChildren<MoneyButton>(false))
        if (button->GetNode()->ActiveInHierarchy()) out.push_back(button->GetNode());
    return out;
}
}  // namespace

int YenOf(const std::string& text) {
    int value = 0;
    bool any = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c == 0xEF && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBC) {
            // Full-width digits are U+FF10 to U+FF19: EF BC 90 to EF BC 99.
            const unsigned char last = static_cast<unsigned char>(text[i + 2]);
            if (last >= 0x90 && last <= 0x99) {
                digit = last - 0x90;
                i += 2;
            }
        }
        if (digit >= 0) {
            value = value * 10 + digit;
            any = true;
        } else if (any) {
            break;
        }
    }
    return value;
}

WorkPlayerSupport::AnswerFinder Select() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const std::string asked = EmphasisedText(NumberAdditionWorkFinders::TitleText());
        std::vector<Platform::Node*> taps;
        if (asked.empty()) return taps;
        for (auto* button : task->GetComponentsInChildren<MoneyButton>(false)) {
            Platform::Node* node = button->GetNode();
            if (!node->ActiveInHierarchy() || (NameOf(node) == asked) != right) continue;
            taps.push_back(node);
            if (!right) break;
        }
        return taps;
    });
}

}  // namespace MyProject::MoneyWorkFinders

namespace MyProject::MoneyWorkFinders {

WorkPlayerSupport::AnswerFinder SelectLarge1() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const bool isLarge = NumberAdditionWorkFinders::TitleText().find("おおきい") != std::string::npos;
        const std::vector<Platform::Node*> pieces = ShownPieces(task);
        std::vector<int> values;
        for (Platform::Node* piece : pieces) values.push_back(YenOf(NameOf(piece)));
        std::vector<Platform::Node*> taps;
        if (values.empty()) return taps;
        const int best = isLarge ? *std::max_element(values.begin(), values.end()) : *std::min_element(values.begin(), values.end());
        for (size_t i = 0; i < pieces.size(); ++i)
            if ((values[i] == best) == right) {
                taps.push_back(pieces[i]);
                break;
            }
        return taps;
    });
}

WorkPlayerSupport::AnswerFinder Basic() {
    auto finder = WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        std::vector<Platform::Node*> pieces = ShownPieces(task);
        if (!right && !pieces.empty()) pieces.resize(1);
        return pieces;
    });
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

int ShownSum(Platform::Node* node) {
    int sum = 0;
    if (!node) return sum;
    for (Platform::Node* piece : ShownPieces(node)) sum += YenOf(NameOf(piece));
    return sum;
}

WorkPlayerSupport::AnswerFinder TotalAmount() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const std::string sum = std::to_string(ShownSum(task->Find("Pieces"))) + "えん";
        std::vector<Platform::Node*> taps;
        Platform::Node* amounts = task->Find("Amounts");
        if (!amounts) return taps;
        for (int k = 0; k < amounts->ChildCount(); ++k) {
            Platform::Node* button = amounts->GetChild(k);
            auto* text = button->GetComponent<Platform::TextBase>();
            if (text && (text->text() == sum) == right) {
                taps.push_back(button);
                break;
            }
        }
        return taps;
    });
}

}  // namespace MyProject::MoneyWorkFinders

namespace MyProject::MoneyWorkFinders {

WorkPlayerSupport::AnswerFinder SameOrDifferent() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const bool isSame = ShownSum(task->Find("Panel1")) == ShownSum(task->Find("Panel2"));
        Platform::Node* button = task->Find(isSame == right ? "Answers/Same" : "Answers/Different");
        return button ? std::vector<Platform::Node*>{button} : std::vector<Platform::Node*>{};
    });
}

WorkPlayerSupport::AnswerFinder LargerPanel() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const bool isLarge = NumberAdditionWorkFinders::TitleText().find("おおきい") != std::string::npos;
        const bool firstIsLarger = ShownSum(task->Find("Panel1")) > ShownSum(task->Find("Panel2"));
        const bool first = (firstIsLarger == isLarge) == right;
        Platform::Node* panel = task->Find(first ? "Panel1/Answer" : "Panel2/Answer");
        return panel ? std::vector<Platform::Node*>{panel} : std::vector<Platform::Node*>{};
    });
}

}  // namespace MyProject::MoneyWorkFinders
