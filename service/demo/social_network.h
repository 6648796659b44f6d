// The social network: its login, its graph of profiles and friends, and app requests between friends.
#pragma once

#include "demo/social_members.h"
#include "service.h"

namespace vindolo::service::demo {

class SocialNetwork {
public:
    explicit SocialNetwork(Service &service);
    Q_DISABLE_COPY_MOVE(SocialNetwork)

private:
    std::optional<Member> memberWithToken(const QString &accessToken);
    /// Refuses with 401 when the request has no valid access token.
    Member caller(const Request &request);
    /// Refuses unless the app request was sent to the caller.
    Row incomingRequest(const Request &request);

    Response showLogin(const Request &request);
    Response logIn(const Request &request);
    Response showRequestDialog(const Request &request);
    Response sendRequest(const Request &request);
    Response showSentRequests(const Request &request);

    Response profile(const Request &request);
    Response friends(const Request &request);
    Response invitable(const Request &request);
    Response picture(const Request &request);
    Response readRequest(const Request &request);
    Response deleteRequest(const Request &request);

    Service &m_service;
    Database m_db; ///< Its own, since the network is no part of the web service.
};

} // namespace vindolo::service::demo
