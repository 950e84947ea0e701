/*
 * Finds lambdas with copying captures inside co_await expressions by scanning characters, without
 * a real C++ parser. Code first blanks comments and literals in a copy of the same length, so that
 * brackets and the word co_await in them are not taken for code. The text overload of
 * FindAwaitedLambdas then walks each awaited expression and lets Copies judge the capture lists it
 * meets. The folder overload reads source files and passes each to the text overload, and Describe
 * turns the findings into lines for a test message.
 */
#include "Layering/CoroutineRules.h"
#include <algorithm>
#include <fstream>
#include <sstream>

namespace Layering {

namespace {

// The text with comments, string and character literals blanked out (newlines kept, so lines stay).
std::string Code(const std::string& s) {
    std::string out = s;
    enum { kCode, kLine, kBlock, kString, kChar, kRaw } state = kCode;
    std::string rawEnd;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const char n = i + 1 < s.size() ? s[i + 1] : '\0';
        switch (state) {
            case kCode:
                // A quote right after a letter or digit opens no character literal, so the
                // separator in 1'000 leaves the state at kCode.
                if (c == '/' && n == '/') state = kLine, out[i] = ' ';
                else if (c == '/' && n == '*') state = kBlock, out[i] = ' ';
                else if (c == 'R' && n == '"') {
                    // The closing mark depends on the delimiter between the quote and the '('. For
                    // R"x(a)x" the delimiter is x, so rawEnd becomes )x" and a plain quote or
                    // bracket inside the literal does not end it.
                    const size_t open = s.find('(', i + 2);
                    rawEnd = ")" + s.substr(i + 2, open == std::string::npos ? 0 : open - i - 2) + "\"";
                    state = kRaw;
                } else if (c == '"') state = kString;
                else if (c == '\'' && !(i > 0 && std::isalnum(static_cast<unsigned char>(s[i - 1])))) state = kChar;
                break;
            case kLine:
                if (c == '\n') state = kCode;
                else out[i] = ' ';
                break;
            case kBlock:
                if (c == '*' && n == '/') out[i] = out[i + 1] = ' ', ++i, state = kCode;
                else if (c != '\n') out[i] = ' ';
                break;
            case kString:
                // The escaped character is skipped with its backslash, so \" does not end the
                // string.
                if (c == '\\') out[i] = ' ', out[i + 1] = ' ', ++i;
                else if (c == '"') state = kCode;
                else if (c != '\n') out[i] = ' ';
                break;
            case kChar:
                if (c == '\\') out[i] = ' ', out[i + 1] = ' ', ++i;
                else if (c == '\'') state = kCode;
                else out[i] = ' ';
                break;
            case kRaw:
                if (s.compare(i, rawEnd.size(), rawEnd) == 0) i += rawEnd.size() - 1, state = kCode;
                else if (c != '\n') out[i] = ' ';
                break;
        }
    }
    return out;
}

// The cast matters: std::isalnum is undefined for a negative char, which bytes outside ASCII can
// be.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string Trim(std::string s) {
    const size_t b = s.find_first_not_of(" \t\n");
    const size_t e = s.find_last_not_of(" \t\n");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// Whether a capture list copies anything: references and `this` copy nothing that a second
// destruction could free.
bool Copies(const std::string& captures) {
    std::stringstream list(captures);
    std::string item;
    while (std::getline(list, item, ',')) {
        item = Trim(item);
        // Items such as &a, & and this are passed over; =, context or x = std::move(y) counts as a
        // copy, and one such item settles the answer.
        if (item.empty() || item == "this" || item == "&" || item[0] == '&') continue;
        return true;
    }
    return false;
}

}  // namespace

std::vector<AwaitedLambda> FindAwaitedLambdas(const std::string& source, const std::string& file) {
    const std::string code = Code(source);
    std::vector<AwaitedLambda> found;
    const std::string key = "co_await";
    for (size_t at = code.find(key); at != std::string::npos; at = code.find(key, at + key.size())) {
        // Only the whole word counts, so co_awaiter is passed over. At the end of the text the
        // index equals size(), where std::string returns '\0'.
        if ((at > 0 && IsWordChar(code[at - 1])) || IsWordChar(code[at + key.size()])) continue;
        // The awaited expression: up to the ';' or the closing bracket outside every bracket it opened.
        int depth = 0;
        for (size_t i = at + key.size(); i < code.size(); ++i) {
            const char c = code[i];
            if (c == '(' || c == '{') ++depth;
            else if (c == ')' || c == '}') {
                // A closing bracket at depth 0 belongs to code around the await: in if (co_await
                // Ready()) the last ')' ends the expression.
                if (depth == 0) break;
                --depth;
            } else if (c == ';' && depth == 0) break;
            else if (c == '[') {
                // A lambda introducer: '[' after an operator or bracket, its ']' followed by '(' or '{'.
                size_t p = i;
                while (p > 0 && (code[p - 1] == ' ' || code[p - 1] == '\n' || code[p - 1] == '\t')) --p;
                const char before = p > 0 ? code[p - 1] : '(';
                // After a name, ']' or ')' the bracket is a subscript, as in values[index] or
                // Get()[0].
                if (IsWordChar(before) || before == ']' || before == ')') continue;
                const size_t close = code.find(']', i);
                if (close == std::string::npos) break;
                size_t q = close + 1;
                while (q < code.size() && (code[q] == ' ' || code[q] == '\n' || code[q] == '\t')) ++q;
                if (q >= code.size() || (code[q] != '(' && code[q] != '{' && code.compare(q, 7, "mutable") != 0)) continue;
                const std::string captures = code.substr(i + 1, close - i - 1);
                // The scan goes on from the '[' rather than past the lambda, so copying lambdas
                // nested in its body are found too.
                if (Copies(captures)) {
                    const int line = 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<long>(i), '\n'));
                    found.push_back({file, line, Trim(captures)});
                }
            }
        }
    }
    return found;
}

// Folders that do not exist under root are skipped silently. Findings carry paths relative to root
// with forward slashes, and come in the order the directory iterator yields files, which the
// standard leaves unspecified.
std::vector<AwaitedLambda> FindAwaitedLambdas(const std::filesystem::path& root, const std::vector<std::string>& topFolders) {
    std::vector<AwaitedLambda> found;
    for (const std::string& top : topFolders) {
        const std::filesystem::path folder = root / top;
        if (!std::filesystem::exists(folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            auto more = FindAwaitedLambdas(text.str(), std::filesystem::relative(entry.path(), root).generic_string());
            found.insert(found.end(), more.begin(), more.end());
        }
    }
    return found;
}

// Writes one line per finding, such as a.cpp:3: [id], and returns an empty string when there are
// none.
std::string Describe(const std::vector<AwaitedLambda>& found) {
    std::string out;
    for (const AwaitedLambda& f : found) out += f.file + ":" + std::to_string(f.line) + ": [" + f.captures + "]\n";
    return out;
}

}  // namespace Layering
