/*
 * Derives download keys and file names from a question, so that the downloads and the views that
 * read the files agree without sharing a table. `mediaOf` collects the addresses and writes the
 * picture names into the question as it goes.
 */
#include "components/taker/media.h"

#include "data/fileNames.h"

namespace vindolo::taker {

namespace {
QString pictureKey(const QString &address)
{
    return getResourceNameFromUrl(address, true);
}

QString pictureFileName(const QString &address)
{
    return address.isEmpty() ? QString() : pictureKey(address) + downloadExtension(address);
}

QString soundKey(const Question &question, int position)
{
    // The position makes the key differ between places in the run: position 0 ends in "_audio1".
    return pathSegment(question.id) + "_audio" + QString::number(position + 1);
}
} // namespace

void addPicture(Media &media, std::optional<Canvas> &canvas)
{
    if (!canvas || canvas->previewUri().isEmpty())
        return;
    CanvasPreview &preview = canvas->previews.front();
    preview.filename = pictureFileName(preview.uri);
    // Keyed by address, so a picture that appears twice in a question is listed once.
    media.insert(pictureKey(preview.uri), preview.uri);
}

Path pictureFile(const std::optional<Canvas> &canvas)
{
    if (!canvas || canvas->previews.empty())
        return inTemporary({});
    const CanvasPreview &preview = canvas->previews.front();
    // Falls back to the same derivation that `addPicture` uses, so the path agrees even when no
    // name was recorded. Without a preview the result is the folder itself.
    return inTemporary(preview.filename.isEmpty() ? pictureFileName(preview.uri) : preview.filename);
}

const CanvasObject *soundOf(const Question &question)
{
    if (question.type != ContentType::Audio || !question.canvas)
        return nullptr;
    const CanvasObject *last = nullptr;
    for (const CanvasObject &object : question.canvas->objects) {
        if (object.kind() == CanvasObject::Kind::Audio && !object.soundUrl().isEmpty())
            last = &object;
    }
    // Points into the question's canvas, and is valid only while that stays unchanged.
    return last;
}

QString soundFileName(const Question &question, int position)
{
    const CanvasObject *sound = soundOf(question);
    return sound ? soundKey(question, position) + downloadExtension(sound->soundUrl()) : QString();
}

Media mediaOf(Question &question, int position)
{
    Media media;
    addPicture(media, question.canvas);
    if (const CanvasObject *sound = soundOf(question))
        media.insert(soundKey(question, position), sound->soundUrl());
    for (Answer &answer : question.answers)
        addPicture(media, answer.canvas);
    return media;
}

} // namespace vindolo::taker
