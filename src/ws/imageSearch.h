// The client of the outside image search. Pictures are downloaded into the temporary folder.
#pragma once

#include "engine/engine.h"

namespace vindolo::ws {

struct ImageSearchItem {
    QString link;
    QString thumbnailLink;
    QString imageId; ///< names its files
    QSize size;      ///< of the full picture, in pixels

    Path thumbnailFile() const { return inTemporary(imageId); }
    Path pictureFile() const { return inTemporary("dl_" + imageId); }
};

/// Does one thing at a time, and reports no failure to the user.
class ImageSearch {
public:
    using Items = std::vector<ImageSearchItem>;

    explicit ImageSearch(Engine &engine) : m_engine(engine) {}

    bool isAvailable() const;
    /// Finds JPEG pictures and fetches their thumbnails; slow ones may be missing. Nothing after a failure.
    void search(const QString &text, std::function<void(std::optional<Items>)> done);
    void download(const ImageSearchItem &item, std::function<void(bool)> done);
    void cancel() { m_stage.release(); }

private:
    void startStage();
    void receive(const HttpResponse &response);
    void fetchThumbnails();
    void finish(bool succeeded);

    Engine &m_engine;
    Items m_items;
    int m_replies = 0;
    std::function<void(bool)> m_done;
    Handle m_timeout;
    Owner m_stage;
};

} // namespace vindolo::ws
