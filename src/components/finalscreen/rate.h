// Five stars with which the player rates the quiz.
#pragma once

#include "components/finalscreen/part.h"

namespace vindolo {
class GoogleAnalytics;
namespace ws {
class Client;
}
} // namespace vindolo

namespace vindolo::finalscreen {

class Rate : public Part {
public:
    Rate(Group &parent, Ui &ui, const Results &results, ws::Client &client, GoogleAnalytics &analytics);

private:
    void pick(int rating);
    void showRating(int rating);
    void sendLater(int rating);
    void accept(int rating);
    void refused();
    void changeHeading(const QString &key, Action changed = {});

    ws::Client &m_client;
    GoogleAnalytics &m_analytics;
    Text *m_heading = nullptr;
    std::array<Image *, 5> m_stars{};
    // The last rating the web service accepted; 0 until then, which refused() shows as five empty
    // stars.
    int m_accepted = 0;
    Handle m_sendTimer;
    // Owns the heading's fades and the wait between them, so that releasing it lets a new tap put
    // the question back undisturbed.
    Owner m_headingChanges;
};

} // namespace vindolo::finalscreen
