/*
 * Checks which link addresses checkLink accepts, what it says of those it refuses, and how
 * shownLink makes an address fit to print. An empty result from checkLink means the address
 * passes; otherwise the text holds the reason.
 */
#include "engine/services/LinkCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace gw {
namespace {

// The address is a std::string because one case contains a NUL character, which a plain C string
// could not carry.
struct Link {
    std::string address;
    const char* fault;  // the end of what checkLink says; "" when the address opens
};

TEST(LinkCheckTest, OnlyPlainAsciiHttpAddressesWithAHostOfTheirOwnPass) {
    // Where an address has several faults, the expected text fixes which is reported: the one with
    // a backslash before its @ is refused for the user name. The NUL case passes its length, 8 + 9
    // + 1 + 1 = 19, so the string ends just after the NUL; without the length it would stop before
    // it and look like a valid address.
    const Link links[] = {
        {"https://store.groundwork-games.example/apps/groundwork", ""},
        {"HTTP://Maker.Example", ""},
        {"https://xn--bcher-kva.example/?q=a%20b#top", ""},  // an international name, encoded
        {"https://192.168.0.10:8443/privacy", ""},
        {"javascript:alert(1)", "is not an http or https address"},
        {"file:///etc/passwd", "is not an http or https address"},
        {"https://", "names no host"},
        {"https://:80/x", "names no host"},
        {"https://@/x", "carries a user name or password before its host"},
        {"https://store.example@elsewhere.example/", "carries a user name or password"},
        {"https://sto\u200bre.example/", "holds a character that is not plain ASCII"},
        {"https://store.example/\u00a0", "holds a character that is not plain ASCII"},
        {"https://store.example/\u202egnp.exe", "holds a character that is not plain ASCII"},
        {"https://stоre.example/", "holds a character that is not plain ASCII"},  // Cyrillic о
        {"https://a.example/x y", "holds a blank or a control character"},
        {std::string("https://a.example/\0x", 19), "holds a blank or a control character"},
        {"https://a.example\\@b.example/", "carries a user name or password before its host"},
        {"https://a.example/\\b", "holds a backslash (browsers read it as a slash)"},
        {"https://-a.example/", "names a host that is not a plain DNS name or IPv4 address"},
        {"https://a..example/", "names a host that is not a plain DNS name or IPv4 address"},
        {"https://a_b.example/", "names a host that is not a plain DNS name or IPv4 address"},
        {"https://a.example:0/", "names a port outside 1 to 65535"},
        {"https://a.example:99999/", "names a port outside 1 to 65535"},
        {"https://a.example:/", "names a port that is not a number"},
        {"https://a.example/%zz", "holds a % that does not begin an escape"},
        {"https://a.example/" + std::string(1 << 20, 'a'), "is longer than 2048 characters"},
    };
    for (const Link& link : links) {
        const std::string fault = checkLink(link.address);
        const std::string wanted = link.fault;
        // The trace uses the shortened form because the last address is over a million characters
        // long.
        SCOPED_TRACE(shownLink(link.address));
        if (wanted.empty()) {
            EXPECT_EQ(fault, "");
        } else {
            // Searches for a part of the message, so a case may give only as much of the reason as
            // it needs.
            EXPECT_NE(fault.find(wanted), std::string::npos) << fault;
            EXPECT_LT(fault.size(), 200u) << "the fault quotes the whole address";
        }
    }
}

TEST(LinkCheckTest, ARefusedAddressIsShownShortAndInPlainAscii) {
    // The zero-width space is three bytes in UTF-8, and each byte is escaped by itself as two
    // lower-case hex digits.
    EXPECT_EQ(shownLink("https://sto\u200bre.example/"), "https://sto\\xe2\\x80\\x8bre.example/");
    EXPECT_EQ(shownLink("say \"hi\"\n"), "say \\x22hi\\x22\\x0a");
    const std::string shown = shownLink(std::string(5000, 'a'));
    EXPECT_EQ(shown, std::string(80, 'a') + "...");
}

}  // namespace
}  // namespace gw
