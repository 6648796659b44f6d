/*
 * Checks how the application treats web addresses: where a link leads, which fragments count as
 * messages from a page, and which addresses are given the login token. The three functions share
 * one site description, and the tables set near misses of its host beside the real one, since the
 * decisions rest on whether an address belongs to the site.
 */
#include "components/taker/webLinks.h"
#include "support/printers.h"

namespace vindolo::test {
namespace {

const WebSite site{"https://quiz.example", "static.social.example", "org.vindolo.app"};

TEST(WebLinks, EachAddressLeadsWhereItsFormSays)
{
    using enum WebLink::Kind;
    const std::pair<const char *, WebLink> cases[] = {
        {"about:blank", {Ignore}},
        {"https://quiz.example/quizzes/ada?page=2", {Library, "ada"}},
        {"http://QUIZ.example/quizlibrary", {Library}},
        {"https://quiz.example/quizcreator/new", {Channel}},
        {"https://quiz.example/users/login", {Channel}},
        {"https://quiz.example/legal/terms", {Browser}},
        {"https://quiz.example/quiz/ada/abc123?x=1&app_id=org.vindolo.desktop", {Quiz, "abc123"}},
        {"https://quiz.example/quiz/ada/abc123&app_id=org.vindolo.app", {Ignore}},
        {"https://quiz.example/quiz/ada/abc123?x=1", {Load}},
        {"https://quiz.example/quiz/ada/abc123/result/7?app_id=org.vindolo.app", {Load}},
        {"https://quiz.example/", {Browser}},
        {"https://quiz.example", {Load}},
        {"https://elsewhere.example/?utm_campaign=why_not_make_the_next_quiz", {Channel}},
        {"https://static.social.example/button.js", {Ignore}},
        {"https://elsewhere.example/login", {Browser}},
        {"https://quiz.example.evil.example/quizlibrary", {Browser}},
        {"https://quiz.example@evil.example/about", {Browser}},
        {"https://evil.example/?https://quiz.example/about", {Browser}},
    };
    for (const auto &[address, expected] : cases)
        EXPECT_EQ(linkFor(address, site), expected) << address;
}

TEST(WebLinks, OnlyTheSitesOwnFragmentsAreMessages)
{
    // The fragment may be percent-encoded once or twice: %257B becomes %7B and then an opening
    // brace. An empty object is a message with nothing in it, while plain text or an array is no
    // message at all, which the bare braces in the table stand for.
    const std::pair<const char *, std::optional<WebPageMessage>> cases[] = {
        {"https://quiz.example/a#%7B%22speak%22%3A%22Well%20done%22%7D", WebPageMessage{.speak = "Well done"}},
        {"https://quiz.example/a#%257B%2522battle_id%2522%253A%2522b1%2522%257D", WebPageMessage{.battleId = "b1"}},
        {"https://quiz.example/a#{}", WebPageMessage{}},
        {"https://quiz.example/a#top", {}},
        {"https://quiz.example/a#[1]", {}},
        {"https://evil.example/a#{}", {}},
    };
    for (const auto &[address, expected] : cases)
        EXPECT_EQ(messageIn(address, site), expected) << address;
}

TEST(WebLinks, OnlyTheSiteGetsTheToken)
{
    // The ampersand in the token has to be escaped as %26, or it would end the parameter and the
    // rest would read as another one.
    EXPECT_EQ(introduced("https://quiz.example/a", site, "t&1", true, "2.4.1"),
              "https://quiz.example/a?authentication_token=t%261&speak=true&app_id=org.vindolo.app&app_version=2.4.1");
    // An address that merely starts with the site's text belongs to another host and comes back
    // unchanged.
    EXPECT_EQ(introduced("https://quiz.example.net/a", site, "t", true, "2.4.1"), "https://quiz.example.net/a");
}

} // namespace
} // namespace vindolo::test
