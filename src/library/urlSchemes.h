// Deep links: the application's own, and the social network's links to its requests.
#pragma once

#include "library/storage.h"
#include "library/ui.h"

namespace vindolo {

class UrlSchemes {
public:
    UrlSchemes(Ui &ui, Storage &storage) : m_ui(ui), m_storage(storage) {}

    /// Nothing for a link that is malformed or lacks what its kind requires.
    static std::optional<DeepLinkPayload> decode(const QString &link, const QString &socialAppId);

    void resolve(const DeepLinkPayload &payload);
    /// Resolves the pending link, if any, which then is pending no more.
    void resolvePending();

    /// A quiz or a battle is to be opened.
    Signal<const DeepLinkPayload &> openQuiz;
    /// Reads and then deletes one request at the social network, and calls back whatever the outcome.
    std::function<void(const QString &id, Action done)> consumeRequest;

private:
    void consumeRequests(QStringList ids);

    Ui &m_ui;
    Storage &m_storage;
};

} // namespace vindolo
