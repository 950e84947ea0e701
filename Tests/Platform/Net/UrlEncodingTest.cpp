/*
 * Checks form encoding and decoding against one table in both directions, then how broken escapes
 * decode.
 */
#include <gtest/gtest.h>

#include <string>
#include "Platform/Net/UrlEncoding.h"

using namespace Platform::Net;

TEST(UrlEncoding, FormEncodingKeepsOnlyLettersAndDigits) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    // A space turns into + and a literal + into %2B, so the two stay distinct on the way back. あ
    // is escaped as its three UTF-8 bytes.
    for (const Case& c : {Case{"platform:android/model:M/", "platform%3Aandroid%2Fmodel%3AM%2F"},
                          Case{"Pixel 7 Pro", "Pixel+7+Pro"}, Case{"a-b_c.d~e*", "a%2Db%5Fc%2Ed%7Ee%2A"},
                          Case{"contact_id:/", "contact%5Fid%3A%2F"}, Case{"あ", "%E3%81%82"}, Case{"+%", "%2B%25"}, Case{"", ""}}) {
        EXPECT_EQ(FormEncode(c.text), c.encoded) << c.text;
        EXPECT_EQ(FormDecode(c.encoded), c.text) << c.encoded;
    }
}

TEST(UrlEncoding, MalformedEscapesDecodeAsWritten) {
    EXPECT_EQ(FormDecode("100%"), "100%");
    // Neither %zz nor the cut-off %4 has two hex digits.
    EXPECT_EQ(FormDecode("%zz%4"), "%zz%4");
    EXPECT_EQ(FormDecode("a+b%20c"), "a b c");
}
