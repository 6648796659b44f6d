// The service started with --demo, and a visitor who reads its settings and follows the links on its pages.
#pragma once

#include "rig.h"

namespace vindolo::service::test {

class DemoTest : public testing::Test {
protected:
    QString setting(const char *key) { return visit("/settings.json")["production"][key].toString(); }
    /// The address may be relative to the service.
    Reply visit(const QString &address);
    Reply follow(const Reply &page, const QString &label) { return visit(linkOn(page, label)); }
    static QString linkOn(const Reply &page, const QString &label);
    static QString queryValue(const Reply &reply, const QString &key);

    User signIn(const QString &username);
    User userOf(const Reply &signedIn) { return {&program, signedIn["_id"].toString(), signedIn["token"].toString()}; }
    /// The full record of a quiz in the user's library.
    static QJsonValue quizTitled(const User &user, const QString &title);

    Program program{{"--demo"}};
};

} // namespace vindolo::service::test
