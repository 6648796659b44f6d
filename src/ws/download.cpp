/*
 * Works out which files a quiz needs and fetches lists of files to the device, one at a time. The
 * batch and quiz calls only build a list; a single loop does the fetching and writing. One
 * function lists a quiz's media both for the download and for the later check, so the two agree on
 * what belongs to it.
 */
#include "ws/download.h"

#include "ws/frame.h"

namespace vindolo::ws {

namespace {
QString pictureOf(const std::optional<Canvas> &canvas)
{
    return canvas && canvas->picture() ? canvas->picture()->resourceUrl : QString();
}

/// Every recording of a question's canvas, and its flattened picture, which is the first object, when the canvas
/// holds a picture at all.
QStringList questionMediaOf(const Canvas &canvas)
{
    // Each image adds the first object's address again: two images and one recording give three
    // addresses. The repeats are dropped in mediaOf.
    QStringList addresses;
    for (const CanvasObject &object : canvas.objects) {
        if (object.kind() == CanvasObject::Kind::Audio)
            addresses << object.soundUrl();
        else if (object.kind() == CanvasObject::Kind::Image)
            addresses << canvas.objects.front().resourceUrl;
    }
    return addresses;
}

/// Each file once, so that the count in the indicator ends where the downloads do.
QStringList mediaOf(const Quiz &quiz)
{
    const auto &cover = quiz.quizImageCanvas;
    QStringList addresses{cover && !cover->objects.empty() ? cover->objects.front().resourceUrl : QString(),
                          quiz.titlePreviewUri};
    for (const Question &question : quiz.questions) {
        addresses << question.previewUri;
        if (question.canvas)
            addresses << questionMediaOf(*question.canvas);
        for (const Answer &answer : question.answers)
            addresses << pictureOf(answer.canvas);
    }
    // Compared by local file name, not by address, so of two addresses that lead to the same file
    // only the first is fetched. The order is kept, and empty addresses from missing pictures drop
    // out here.
    QStringList distinct;
    QSet<QString> files;
    for (const QString &address : addresses) {
        const QString file = quizMediaFile(quiz.id, address).name;
        if (!address.isEmpty() && !files.contains(file)) {
            files.insert(file);
            distinct << address;
        }
    }
    return distinct;
}
} // namespace

void Download::files(const std::vector<DownloadItem> &items, Owner &owner, const Done &done, const Progress &progress)
{
    // The callbacks run after this call has returned, when the caller's list may be gone, so they
    // share one copy.
    const auto shared = std::make_shared<const std::vector<DownloadItem>>(items);
    const auto fetch = [=, this, &owner](int position, const Action &next) {
        DownloadItem item = shared->at(size_t(position));
        tell(progress, position + 1);
        m_frame.outside("GET", item.address.replace('\\', "%5C"))
            .exchange(owner, [=, this](const HttpResponse &response) {
                // A file that arrives but cannot be written counts as a failure too. Files written
                // before it stay on the device.
                if (isSuccess(response) && m_frame.ui.engine.files.write(item.file, response.body))
                    next();
                else
                    tell(done, false);
            });
    };
    inTurn(int(items.size()), fetch, [done] { tell(done, true); });
}

void Download::batch(const DownloadMap &map, const Path &folder, Owner &owner, const Done &done,
                     const Progress &progress)
{
    // A folder named "icons" turns the key "a" into "icons/a"; an empty name adds no leading
    // slash.
    const QString prefix = folder.name.isEmpty() ? QString() : folder.name + '/';
    std::vector<DownloadItem> items;
    for (const auto &[key, address] : map.asKeyValueRange()) {
        if (!address.isEmpty())
            items.push_back({address, {folder.folder, prefix + key + downloadExtension(address)}});
    }
    files(items, owner, done, progress);
}

void Download::quiz(const Quiz &quiz, Owner &owner, const Done &done)
{
    std::vector<DownloadItem> items;
    for (const QString &address : mediaOf(quiz))
        items.push_back({address, quizMediaFile(quiz.id, address)});
    // Saved before the first download, so a failure later leaves the quiz stored with only part of
    // its media, which hasMedia can detect.
    m_frame.storage.saveQuiz(quiz);
    m_frame.storage.currentQuizData = quiz;
    files(items, owner, done, [this, total = items.size()](int count) {
        m_frame.showActivity(m_frame.ui.text("downloading") + QString(" %1/%2").arg(count).arg(total));
    });
}

// A name ending in .jpg or .png is looked up as a picture, and every other one is loaded as sound.
// A quiz without media gives true.
bool Download::hasMedia(const Quiz &quiz) const
{
    return std::ranges::all_of(mediaOf(quiz), [&](const QString &address) {
        const Path file = quizMediaFile(quiz.id, address);
        const bool isPicture = file.name.endsWith(".jpg") || file.name.endsWith(".png");
        return isPicture ? bool(m_frame.ui.pictures().lazyFile(file)) : m_frame.ui.engine.audio.load(file) != nullptr;
    });
}

void Download::stylesheets(Owner &owner, const Reply<std::vector<StyleSheet>> &done)
{
    m_frame.get("style_sheets.json")
        .token()
        .query("channel%5Bid%5D", m_frame.storage.user().channel().id)
        .send(owner, done);
}

} // namespace vindolo::ws
