// What the saves of the title page and of a question share: a chain of steps that stops at the first failure, the
// captures, and the uploads.
#pragma once

#include "ws/synthesize.h"

#include <deque>

namespace vindolo::ws {

/// Kept alive by the request that it waits for, so it ends with its owner.
class PageSave : public std::enable_shared_from_this<PageSave> {
public:
    PageSave(const Synthesize &services, Quiz quiz, StyleSheet styleSheet, Owner &owner, Synthesize::Done done);
    virtual ~PageSave() = default;

    void start();

protected:
    /// A canvas on its way to the web service.
    struct Draft {
        LiveCanvas *live = nullptr;
        QString stem; ///< of its files
        Canvas record;
    };

    /// Lists the steps with `then`. Each ends by calling `next` or `fail`, usually through `awaiting`.
    virtual void plan() = 0;
    /// Everything has been stored.
    virtual void commit() = 0;

    void then(Action step) { m_steps.push_back(std::move(step)); }
    void next();
    void fail();
    /// For a failure that no request has reported.
    void reportAndFail();

    /// A request's callback that takes the reply and goes on, or ends the save without one.
    template <class T>
    auto awaiting(std::function<void(T)> take)
    {
        return [self = shared_from_this(), take = std::move(take)](std::optional<T> reply) {
            if (!reply)
                return self->fail();
            take(std::move(*reply));
            self->next();
        };
    }

    // Steps

    void capturePagePreview(const QString &stem, const ShowGui &showGui);
    /// Fills the draft's record and writes its pictures.
    void captureCanvasImages(Draft &draft, StyleColor background);
    /// Uploads the flattened picture if it has changed, and puts its object first in the record.
    void addFlattenedImage(Draft &draft, const QString &label);
    void uploadCanvasPreview(Draft &draft, const QString &label, bool keepsFile);
    void uploadPagePreview(const QString &stem, QString &address);
    /// Updates the canvas with this id, or creates one; the draft's record becomes the stored one.
    void storeCanvas(Draft &draft, const QString &canvasId);
    void upload(const QString &fileName, const QString &contentType, const QString &label,
                std::function<void(QString)> take);

    void showFinalizing();
    /// The canvas is as it is stored.
    static void markSaved(LiveCanvas &live);

    Ui &m_ui;
    Storage &m_storage;
    Client &m_client;
    Owner &m_owner;
    Quiz m_quiz;
    const StyleSheet m_styleSheet;

private:
    bool write(const QImage &picture, const QString &fileName);
    QSize pixelsOf(QSizeF size) const;

    std::deque<Action> m_steps;
    Synthesize::Done m_done;
};

} // namespace vindolo::ws
