/*
 * Checks which document, collection and field paths parse and which are refused. A document path
 * has an even number of segments and a collection path an odd one, and an id is a single segment.
 * RefusalOf runs a call and turns its exception into text, so the tests can look for a reason in
 * the message or just require that there is one.
 */
#include <gtest/gtest.h>

#include "Platform/Cloud/CloudError.h"
#include "Platform/Cloud/ResourcePath.h"
#include "CloudTestSupport.h"

using namespace Platform::Cloud;

namespace {
// Returns the message of the refusal, or an empty string if the call went through. Callers must
// therefore treat empty as "accepted". An exception of another type is not caught and fails the
// test.
template <class F>
std::string RefusalOf(F&& f) {
    try {
        f();
    } catch (const CloudException& e) {
        EXPECT_EQ(e.Kind(), ErrorKind::InvalidArgument);
        return e.what();
    }
    return {};
}
}  // namespace

TEST(CloudPath, AcceptsWellFormedPathsOfTheRightKind) {
    auto doc = DocumentPath::Parse("play/v1/users/u1/players/p1/selectionWorkRecords/work-01");
    EXPECT_EQ(doc.Id(), "work-01");
    EXPECT_EQ(doc.Parent().ToString(), "play/v1/users/u1/players/p1/selectionWorkRecords");
    EXPECT_EQ(doc.Parent().Parent().Id(), "p1");
    auto col = CollectionPath::Parse("preference");
    EXPECT_FALSE(col.HasParent());
    // Several segments may be added at once as long as the whole stays odd: 2 and 3 make 5.
    EXPECT_EQ(col.Document("v1").Collection("users/u1/players").ToString(), "preference/v1/users/u1/players");
    EXPECT_EQ(DocumentPath::Parse("a/日本語 id").Id(), "日本語 id");
}

TEST(CloudPath, RefusesMalformedPathsWithAClearMessage) {
    struct Case {
        const char* path;
        bool asDocument;
        const char* reason;  // part of the message
    };
    std::string longSegment(PathLimits::MaxSegmentBytes + 1, 'x');
    std::string deep;
    for (size_t i = 0; i < PathLimits::MaxSegments + 2; ++i) deep += (i ? "/s" : "s");
    std::string longPath = "a/" + longSegment;
    // The cases hold plain pointers, so `longPath` and `deep` have to stay alive and unchanged
    // until the loop ends. The control byte \x01 is valid UTF-8 yet is refused with the same
    // message as broken sequences such as \xC3 without its continuation byte.
    const Case cases[] = {
        {"", true, "empty"},
        {"a//b", true, "segment 2 is empty"},
        {"/a/b", true, "segment 1 is empty"},
        {"a/b/", true, "empty"},
        {"a", true, "even"},
        {"a/b", false, "odd"},
        {"a/./b/c", true, "\".\""},
        {"a/..", true, "\"..\""},
        {"a/b\x01", true, "UTF-8"},
        {"a/\xC3\x28", true, "UTF-8"},
        {"a/\xED\xA0\x80", true, "UTF-8"},  // a surrogate
        {longPath.c_str(), true, "longer than"},
        {deep.c_str(), false, "segments"},
    };
    for (const Case& c : cases) {
        std::string message = RefusalOf([&] {
            if (c.asDocument) DocumentPath::Parse(c.path);
            else CollectionPath::Parse(c.path);
        });
        EXPECT_NE(message.find(c.reason), std::string::npos) << "path: " << c.path << " message: " << message;
    }
}

TEST(CloudPath, AnIdIsOneSegment) {
    auto col = CollectionPath::Parse("play/v1/users");
    for (const char* id : {"", "a/b", "..", "x\ny"}) {
        EXPECT_FALSE(RefusalOf([&] { col.Document(id); }).empty()) << id;
    }
    // "a/b/c/d" would have four segments, which names a document and not a collection.
    EXPECT_FALSE(RefusalOf([&] { DocumentPath::Parse("a/b").Collection("c/d"); }).empty());
}

TEST(CloudFieldPath, DottedPathsNameEntriesInsideMaps) {
    auto p = FieldPath::Parse("selectionWorkProgress.w1_progress");
    ASSERT_EQ(p.Segments().size(), 2u);
    EXPECT_TRUE(p.StartsWith(FieldPath::Parse("selectionWorkProgress")));
    // A path of one segment cannot start with one of two.
    EXPECT_FALSE(FieldPath::Parse("selectionWork").StartsWith(p));
    for (const char* bad : {"", ".", "a.", ".a", "a..b"}) {
        EXPECT_FALSE(RefusalOf([&] { FieldPath::Parse(bad); }).empty()) << bad;
    }
}
