/*
 * Turns the HTML of a plain page into rich text in one pass from front to back. At each '<' the
 * whole tag is consumed and its name decides what is written; other characters are copied, with
 * entities decoded and white space cut down to single spaces. The helpers look at the end of the
 * output, not at the input, to see which spaces and line breaks are still needed, so everything
 * must be appended in page order.
 */
#include "Base/Scripts/UI/WebView/AppPageText.h"

#include <cctype>
#include <string>

namespace MyProject::AppPageText {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values other than EOF, so the char goes through unsigned
    // char first.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The tag's name: "h1" of "<h1 class=x>", "/p" of "</p>".
std::string TagName(std::string_view tag) {
    // A slash counts just as the first character: "br/" gives "br", while "/p" keeps its slash.
    size_t end = 0;
    while (end < tag.size() && (std::isalnum(static_cast<unsigned char>(tag[end])) || (end == 0 && tag[end] == '/'))) ++end;
    return Lower(tag.substr(0, end));
}

void AppendEntity(std::string& out, std::string_view entity) {
    if (entity == "amp") out += '&';
    else if (entity == "lt") out += "＜";
    else if (entity == "gt") out += '>';
    else if (entity == "quot") out += '"';
    else if (entity == "apos" || entity == "#39") out += '\'';
    else if (entity == "nbsp") out += ' ';
    else out += "&" + std::string(entity) + ";";
}

void TrimSpaces(std::string& out) {
    while (!out.empty() && out.back() == ' ') out.pop_back();
}

// A blank line between blocks, never more than one.
void EndBlock(std::string& out) {
    TrimSpaces(out);
    // No blank line is written before the first block.
    if (out.empty()) return;
    // "A" followed by a space becomes "A" and two line breaks. A second call changes nothing, so a
    // closing p right before an opening one still leaves a single blank line.
    if (out.back() != '\n') out += '\n';
    if (out.size() < 2 || out[out.size() - 2] != '\n') out += '\n';
}

}  // namespace

std::string ToRichText(std::string_view html) {
    std::string out;
    // Inside <head>, <script>, <style> or <nav>: nothing is shown until its end tag.
    std::string skipUntil;
    int cellsInRow = 0;
    for (size_t i = 0; i < html.size();) {
        const char c = html[i];
        if (c == '<') {
            const size_t close = html.find('>', i);
            // A '<' without a later '>' ends the conversion, and the text from there on is
            // dropped.
            if (close == std::string_view::npos) break;
            const std::string name = TagName(html.substr(i + 1, close - i - 1));
            i = close + 1;
            if (!skipUntil.empty()) {
                if (name == skipUntil) skipUntil.clear();
                continue;
            }
            // The whole name is compared, so a "header" tag is not taken for "head".
            if (name == "head" || name == "script" || name == "style" || name == "nav") skipUntil = "/" + name;
            else if (name == "h1" || name == "h2" || name == "h3") EndBlock(out), out += name == "h1" ? "<size=52>" : "<size=44>";
            else if (name == "/h1" || name == "/h2" || name == "/h3") out += "</size>", EndBlock(out);
            else if (name == "p" || name == "/p" || name == "ul" || name == "/ul" || name == "ol" || name == "/ol" || name == "div" || name == "/div" ||
                     name == "table" || name == "/table")
                EndBlock(out);
            else if (name == "tr") {
                // A table row is a line, its cells apart by a slash.
                TrimSpaces(out);
                if (!out.empty() && out.back() != '\n') out += '\n';
                cellsInRow = 0;
            } else if (name == "td" || name == "th") {
                // The first cell of a row gets no separator, so cells A and B give "A ／ B".
                if (cellsInRow++ > 0) TrimSpaces(out), out += " ／ ";
            }
            else if (name == "li") {
                TrimSpaces(out);
                if (!out.empty() && out.back() != '\n') out += '\n';
                out += "・";
            } else if (name == "br") TrimSpaces(out), out += '\n';
            continue;
        }
        ++i;
        if (!skipUntil.empty()) continue;
        if (c == '&') {
            const size_t semicolon = html.find(';', i);
            // i already stands after the '&', so "&amp;" has a distance of 3. With no ';' within 8
            // characters the '&' is plain text and is copied as it is.
            if (semicolon != std::string_view::npos && semicolon - i <= 8) {
                AppendEntity(out, html.substr(i, semicolon - i));
                i = semicolon + 1;
                continue;
            }
            out += c;
        } else if (c == '\n' || c == '\r' || c == '\t' || c == ' ') {
            // Source line breaks and indents are no part of the text.
            if (!out.empty() && out.back() != ' ' && out.back() != '\n') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

}  // namespace MyProject::AppPageText
