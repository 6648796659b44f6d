/*
 * Keeps avatars as local files, with avatarFile() giving the place for each user id. saveImage()
 * fills that file from a web address or from base64 text, uploadImage() sends the current user's
 * file and then stores its new address in the account, and picture() reads it back for display.
 */
#include "ws/avatar.h"

#include "engine/net/address.h"
#include "library/utils.h"
#include "ws/frame.h"
#include "ws/upload.h"

namespace vindolo::ws {

namespace {
constexpr double pictureSize = 70;
constexpr double rimSize = 77;
constexpr auto dataAddressDelay = 50ms;
// Used for both the slot request and the upload, so that the two name the same type.
constexpr auto pictureType = "image/png";
} // namespace

AvatarImage::AvatarImage(Group &parent, const Picture &picture, const Picture &framePicture)
    : Group(parent),
      img(add<Image>({}, picture, pictureSize, pictureSize)),
      frame(add<Image>({}, framePicture, rimSize, rimSize))
{}

void Avatar::saveImage(const QString &userId, const QString &address, bool force, Owner &owner, const Done &done)
{
    // A user already in m_handled is passed over even with `force`, which only overrides the check
    // for an existing file. None of these early returns calls `done`.
    if (userId.isEmpty() || address.isEmpty() || m_handled.contains(userId))
        return;
    m_handled.insert(userId);
    const Path file = avatarFile(userId);
    if (!force && m_frame.ui.pictures().lazyFile(file))
        return;
    // Base64 text contains no colon, and the two data prefixes have none followed by slashes, so
    // this test can't mistake picture data for a web address.
    if (address.contains("://"))
        return download(address, file, whileAlive(owner, done));

    const QByteArray bytes =
        utils::base64decode(QString(address).remove("data:image/png;base64,").remove("data:image/jpg;base64,"));
    // Text that decodes to nothing counts as a failure and leaves the file untouched.
    const bool isStored = !bytes.isEmpty() && m_frame.ui.engine.files.write(file, bytes);
    // The delay keeps `done` from running before saveImage() has returned.
    m_frame.ui.clock.after(dataAddressDelay, owner, [=] { tell(done, isStored); });
}

void Avatar::download(QString address, const Path &file, const Done &done)
{
    // The social network hands out plain addresses of pictures that it serves securely.
    const QString graph = m_frame.ui.engine.settings.value("socialGraph");
    // Only an address on the host of a secure "socialGraph" setting is changed; others keep their
    // scheme, since their hosts may not answer securely.
    if (const QString secure = QString(address).replace("http://", "https://");
        graph.startsWith("https://") && isSameHost(secure, graph))
        address = secure;

    // A refusal by the server gives false without an alert. Without a reply the alert is raised
    // instead, and `done` isn't called.
    m_frame.outside("GET", address).exchange(m_owner, [=, this](const HttpResponse &response) {
        if (isSuccess(response))
            done(m_frame.ui.engine.files.write(file, response.body));
        else if (response.hasReply() && !isAccepted(response))
            done(false);
        else
            m_frame.report(Report::AlertOnly, response, m_owner, {});
    });
}

void Avatar::uploadImage(Owner &owner, const Reply<User> &done)
{
    const User &user = m_frame.storage.user();
    // The indicator must go off on every path, so this is handed to the upload and to the error
    // report, and is called on success.
    const Action hideIndicator = [this] { m_frame.ui.extension.setActivityIndicator(false); };
    const auto sendAddress = [=, this, &owner](const std::optional<QString> &address) {
        if (!address)
            return tell(done, std::nullopt);
        m_frame.post("users/current.json")
            .body("user", toJson(UserChanges{.avatarUri = *address}))
            .report(Report::Standard, hideIndicator)
            .send<User>(owner, [=](const std::optional<User> &updated) {
                hideIndicator();
                tell(done, updated);
            });
    };

    m_frame.ui.extension.setActivityIndicator(true);
    const Request slot = m_frame.get("channels/{}/put_fields.json", {user.channel().id})
                             .token()
                             .query("filename", user.id + ".png")
                             .fixedQuery(QString("content_type=") + pictureType);
    upload(m_frame, slot, avatarFile(user.id), pictureType, hideIndicator, owner, sendAddress);
}

Picture Avatar::picture() const
{
    const Storage &storage = m_frame.storage;
    // A picture named in storage comes before the user's own file, and the stock avatar stands in
    // when neither can be loaded.
    const Picture own = m_frame.ui.pictures().file(storage.avatar.value_or(avatarFile(storage.user().id)));
    return own ? own : m_frame.ui.asset("avatar");
}

AvatarImage &Avatar::getImage(Group &parent, const Placement &placement) const
{
    return parent.add<AvatarImage>(placement, picture(), m_frame.ui.asset("avatarFrame"));
}

} // namespace vindolo::ws
