// Users' pictures: their local copies, the upload of the own one, and its place on screen.
#pragma once

#include "data/user.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "ws/reply.h"

#include <QSet>

namespace vindolo::ws {

/// A picture, 70 by 70, in its frame, centred on the group's origin.
class AvatarImage : public Group {
public:
    AvatarImage(Group &parent, const Picture &picture, const Picture &framePicture);

    Image &img;
    Image &frame;
};

class Avatar {
public:
    explicit Avatar(Frame &frame) : m_frame(frame) {}

    /// Stores a picture at `avatarFile(userId)`, once a run for each user, and only with `force` over an older one.
    /// It does not call back when there is nothing to do, nor after an alert.
    void saveImage(const QString &userId, const QString &address, bool force, Owner &owner, const Done &done = {});
    /// Uploads the signed-in user's picture, under the activity indicator. The caller stores the user.
    void uploadImage(Owner &owner, const Reply<User> &done = {});

    /// The signed-in user's picture: a fresh edit, the stored one, or the placeholder.
    Picture picture() const;
    AvatarImage &getImage(Group &parent, const Placement &placement = {}) const;

private:
    void download(QString address, const Path &file, const Done &done);

    Frame &m_frame;
    QSet<QString> m_handled;
    Owner m_owner; ///< a picture is fetched only once, so its download must not end with the screen that asked
};

} // namespace vindolo::ws
