#pragma once
#include <string>
#include <string_view>

// The text of one of the app's own pages (docs/*.html), for showing it inside the app when no browser
// could open it. The pages are ours and plain: headings, paragraphs, lists, tables and links.
namespace MyProject::AppPageText {

// Rich text of the page's body: headings larger, a blank line between blocks, list items with a
// bullet, a table's row on a line with its cells apart by a slash, tags dropped and entities
// decoded. The head, scripts, styles and the page's own menu (nav) are left out; a '<' of the text
// is written full-width so it is never read as a tag.
std::string ToRichText(std::string_view html);

}  // namespace MyProject::AppPageText
