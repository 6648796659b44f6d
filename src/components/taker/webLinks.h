// What the addresses that the quiz web page asks for mean to the application.
#pragma once

#include <QString>

#include <optional>

namespace vindolo {

struct WebSite {
    QString address;
    QString socialStaticHost;
    QString packageId;
};

struct WebLink {
    enum class Kind { Load, Ignore, Browser, Library, Channel, Quiz };

    Kind kind = Kind::Load;
    QString subject; ///< the library's channel, if any, or the quiz's id

    bool operator==(const WebLink &) const = default;
};

/// Only the web site's own pages load in the view.
WebLink linkFor(const QString &address, const WebSite &site);

/// A text to read aloud, or else a wish to share the current quiz, as a battle when it names one.
struct WebPageMessage {
    std::optional<QString> speak;
    QString battleId;

    bool operator==(const WebPageMessage &) const = default;
};

/// The JSON object in the fragment of one of the web site's own addresses.
std::optional<WebPageMessage> messageIn(const QString &address, const WebSite &site);

/// The address with who is looking, and with what. Any other host than the web site's is told nothing.
QString introduced(const QString &address, const WebSite &site, const QString &token, bool speaks,
                   const QString &version);

} // namespace vindolo
