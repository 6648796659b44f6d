#include "ws/download.h"

#include "ws/frame.h"

namespace vindolo::ws {

namespace {
QString pictureOf(const std::optional<Canvas> &canvas)
{
    return canvas && canvas->picture() ? canvas->picture()->resourceUrl : QString();
}

QStringList mediaOf(const Quiz &quiz)
{
    const auto &cover = quiz.quizImageCanvas;
    QStringList addresses{cover && !cover->objects.empty() ? cover->objects.front().resourceUrl : QString(),
                          quiz.titlePreviewUri};
    for (const Question &question : quiz.questions) {
        addresses << question.previewUri << pictureOf(question.canvas);
        if (question.canvas && question.canvas->sound())
            addresses << question.canvas->sound()->soundUrl();
        for (const Answer &answer : question.answers)
            addresses << pictureOf(answer.canvas);
    }
    addresses.removeAll(QString());
    addresses.removeDuplicates();
    return addresses;
}
} // namespace

void Download::files(const std::vector<DownloadItem> &items, Owner &owner, const Done &done, const Progress &progress)
{
    const auto shared = std::make_shared<const std::vector<DownloadItem>>(items);
    const auto fetch = [=, this, &owner](int position, const Action &next) {
        DownloadItem item = shared->at(size_t(position));
        tell(progress, position + 1);
        m_frame.outside("GET", item.address.replace('\\', "%5C"))
            .exchange(owner, [=, this](const HttpResponse &response) {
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
    m_frame.storage.saveQuiz(quiz);
    m_frame.storage.currentQuizData = quiz;
    files(items, owner, done, [this, total = items.size()](int count) {
        m_frame.showActivity(m_frame.ui.text("downloading") + QString(" %1/%2").arg(count).arg(total));
    });
}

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
