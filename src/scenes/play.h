// The quiz web page: a page of the web site inside the application, which acts on the links that the page follows.
#pragma once

#include "components/taker/webLinks.h"
#include "engine/native/webView.h"
#include "scenes/appScene.h"

namespace vindolo {

struct PlayParams {
    /// Below the share address when it comes from the notifications, the history, the player or the class
    /// statistics; otherwise a full address.
    QString url;
    std::optional<Screen> previousScene;
};

/// Shown without an address, as on the way back from the share panel, it keeps the page that it had.
class PlayScene : public AppScene {
public:
    PlayScene(Group &parent, Context &context);

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;

    WebSite site() const;
    void chooseHeadlineAndAddress();
    void load();
    bool judge(const QString &address);
    void obey(const WebPageMessage &message);
    void follow(const WebLink &link, const QString &address);
    void reveal();
    void endWait();
    void goBack();
    void leaveFor(Screen screen, const SceneChange &change);

    WebView &m_webView;
    Ref<Group> m_playerBackground;
    std::optional<Screen> m_backTarget;
    QString m_address;
    Handle m_indicatorTimer;
    Handle m_departure;
    Handle m_headerSlide;
};

} // namespace vindolo
