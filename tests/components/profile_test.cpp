/*
 * Checks two sets of profile rules as plain functions, with no screen involved: the line that
 * identifies a user, with its size, and what a login form asks to change. Both tests walk a table
 * of inputs and expected results, so a new rule is one more row.
 */
#include "components/profile/rules.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace vindolo::profile {
namespace {

TEST(ProfileRules, TheIdentityLineFollowsTheKindOfAccount)
{
    const std::vector<Membership> classes{{.group = {.title = "5.A"}}, {.group = {.title = "Kor"}}};
    const std::vector<std::pair<User, QString>> cases{
        {{.email = "ada@example.org"}, "ada@example.org"},
        {{}, "No email"},
        {{.username = "tess", .email = "t@example.org", .providerName = "twitter"}, "@tess"},
        {{.providerName = "unilogin", .groups = classes, .parentName = "Skolen"}, "5.A - Skolen"},
        {{.providerName = "unilogin", .parentName = "Skolen"}, "Skolen"},
    };
    for (const auto &[user, line] : cases)
        EXPECT_EQ(identityOf(user), line);
    EXPECT_EQ(identitySize({}), 35);
    EXPECT_EQ(identitySize({.email = QString(45, 'a')}), 20);
}

TEST(ProfileRules, AChangeOfLoginHoldsOnlyWhatDiffers)
{
    using enum LoginChange::Verdict;
    const std::vector<std::tuple<LoginForm, LoginChange::Verdict, QString, QString>> cases{
        {{"a@b.c", "", ""}, Unchanged, "", ""},          {{"a@b.c", "new", " "}, Unchanged, "", ""},
        {{"A@b.c", "", "new"}, Send, "A@b.c", ""},       {{"a@b.c", "new", "new"}, Send, "", "new"},
        {{"x@b.c", "new", "new"}, Send, "x@b.c", "new"}, {{"x@b.c", "new", "New"}, PasswordsDiffer, "", ""},
        {{"", "new", "new"}, EmailMissing, "", ""},
    };
    for (const auto &[form, verdict, email, password] : cases) {
        const LoginChange change = loginChangeOf(form, "a@b.c");
        EXPECT_EQ(std::tie(change.verdict, change.changes.email, change.changes.password),
                  std::tie(verdict, email, password));
    }
}

} // namespace
} // namespace vindolo::profile
