/*
 * Saves an edited page as a queue of steps that run one after another: pictures are captured and
 * written to the quiz's folder, uploaded, and their addresses put into the canvas records that are
 * then stored. A step ends by going on to next() or by failing, which leaves the remaining steps
 * unrun. Only an emptied queue reaches commit() and hands the quiz to the caller; a failure hands
 * over nothing. Drafts are filled in gradually and passed by reference, so they must stay in place
 * between steps.
 */
#include "ws/pageSave.h"

#include "library/storage.h"
#include "library/ui.h"
#include "ws/client.h"

namespace vindolo::ws {

namespace {
constexpr QSizeF thumbnailSize{160, 210};
constexpr double pageTop = 265.5;
constexpr double desktopQuality = 0.85;
constexpr auto pictureType = "image/jpg";
constexpr auto thumbnailEnding = "_preview.jpg";
constexpr auto previewEnding = "_preview_canvas.jpg";
constexpr auto flattenedEnding = "_canvas.jpg";

/// A style sheet's colour as it shows on the page; a JPEG has no transparency.
QColor groundOf(const StyleSheet &sheet, StyleColor background)
{
    // Each channel is mixed by the upper colour's alpha: white at alpha 0.5 over black gives 0.5,
    // and an opaque colour hides the lower one.
    const QColor over = sheet.color(background);
    const QColor under = sheet.color(StyleColor::BackgroundTop);
    return rgb(std::lerp(under.redF(), over.redF(), over.alphaF()),
               std::lerp(under.greenF(), over.greenF(), over.alphaF()),
               std::lerp(under.blueF(), over.blueF(), over.alphaF()));
}
} // namespace

PageSave::PageSave(const Synthesize &services, Quiz quiz, StyleSheet styleSheet, Owner &owner, Synthesize::Done done)
    : m_ui(services.ui),
      m_storage(services.storage),
      m_client(services.client),
      m_owner(owner),
      m_quiz(std::move(quiz)),
      m_styleSheet(std::move(styleSheet)),
      m_done(std::move(done))
{}

void PageSave::start()
{
    plan();
    next();
}

void PageSave::next()
{
    if (!m_steps.empty()) {
        // The step leaves the queue before it runs, because a step may call next() before it
        // returns, and that call must find the following step in front.
        const Action step = std::move(m_steps.front());
        m_steps.pop_front();
        return step();
    }
    commit();
    m_ui.extension.setActivityIndicator(false);
    m_ui.extension.block(false);
    tell(m_done, m_quiz);
}

void PageSave::fail()
{
    // commit() has not run at this point, so what the live canvases remember as created is still
    // there for the next try.
    tell(m_done, std::nullopt);
}

void PageSave::reportAndFail()
{
    // The captured pointer keeps this save alive while the alert is open.
    m_ui.dialogs.alert("alert_error", "alert_unknown_error_try_again", m_owner,
                       [self = shared_from_this()] { self->fail(); });
}

void PageSave::showFinalizing()
{
    m_ui.extension.setActivityIndicator(true, {.text = m_ui.text("finalizing")});
}

void PageSave::markSaved(LiveCanvas &live)
{
    live.update = false;
    live.soundUpdate = false;
    // The remembered id and question serve only a retry. Left in place, the id would turn a later
    // create into an update of this canvas.
    live.createdCanvasId.clear();
    live.createdQuestion.reset();
}

// A small window must not make for blurred pictures.
QSize PageSave::pixelsOf(QSizeF size) const
{
    // At 0.5 pixels per unit a 160 by 210 thumbnail keeps that size; at 2 it becomes 320 by 420.
    return (size * std::max(m_ui.engine.stage.pixelsPerUnit(), 1.0)).toSize();
}

bool PageSave::write(const QImage &picture, const QString &fileName)
{
    return m_ui.pictures().save(picture, quizFile(m_quiz.id, fileName), m_storage.editor.jpegQuality);
}

void PageSave::capturePagePreview(const QString &stem, const ShowGui &showGui)
{
    const Device &device = m_ui.device;
    const QRectF page(QPointF(device.offsetX(), pageTop - m_ui.extension.logoOffset()),
                      QPointF(device.offsetX() + Device::designWidth, device.height() - buttonBarHeight));
    // The chrome and the activity display are hidden just for the capture, and are back before the
    // next step or an alert can run.
    tell(showGui, false);
    m_ui.extension.activityIsVisible(false);
    // Small print stays legible when it is drawn large and then scaled down.
    const QImage picture = m_ui.engine.stage.capture(page, page.size().toSize())
                               .scaled(pixelsOf(thumbnailSize), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_ui.extension.activityIsVisible(true);
    tell(showGui, true);
    write(picture, stem + thumbnailEnding) ? next() : reportAndFail();
}

void PageSave::captureCanvasImages(Draft &draft, StyleColor background)
{
    LiveCanvas &live = *draft.live;
    // This replaces the whole record with one that has no ids or picture addresses, so the steps
    // that fill those in must come later.
    draft.record = live.serialise();
    draft.record.userId = m_storage.user().id;

    const bool isDesktop = m_ui.device.isDesktop();
    // write() reads the quality from the shared editor state, so it has to be set before the first
    // picture here is saved.
    if (isDesktop)
        m_storage.editor.jpegQuality = desktopQuality;
    const auto save = [&](LiveCanvas::Layers layers, const char *ending) {
        // Except on a desktop, the shown size is divided by the canvas scale, as the flattened
        // picture's object does with its own size.
        const QSize pixels = pixelsOf(live.shownSize() / (isDesktop ? 1 : canvasScale));
        return write(live.capture(layers, pixels, groundOf(m_styleSheet, background)), draft.stem + ending);
    };
    // The flattened picture is tried only if there is a photo and the preview has been written; a
    // canvas without photos needs no second file.
    const bool isWritten = save(LiveCanvas::Layers::Preview, previewEnding)
                           && (!live.hasPhoto() || save(LiveCanvas::Layers::Flattened, flattenedEnding));
    isWritten ? next() : reportAndFail();
}

void PageSave::upload(const QString &fileName, const QString &contentType, const QString &label,
                      std::function<void(QString)> take)
{
    m_client.quiz.uploadFile({m_quiz.id, fileName, contentType, label}, m_owner, awaiting(std::move(take)));
}

void PageSave::addFlattenedImage(Draft &draft, const QString &label)
{
    // The object takes its address from the live canvas, so that must be set before this is
    // called. It goes in front of the objects that serialise() gave.
    const auto addObject = [&draft] {
        CanvasObject picture;
        picture.objectType = "Image";
        picture.width = draft.live->shownSize().width() / canvasScale;
        picture.height = draft.live->shownSize().height() / canvasScale;
        picture.resourceUrl = draft.live->url;
        draft.record.objects.insert(draft.record.objects.begin(), picture);
    };
    if (!draft.live->hasPhoto())
        return next();
    const QString fileName = draft.stem + flattenedEnding;
    // An unchanged canvas keeps its stored picture and skips the upload, but the object is still
    // added, because the serialised record leaves it out.
    if (!draft.live->update && !draft.live->url.isEmpty()) {
        addObject();
        return next();
    }
    upload(fileName, pictureType, label, [this, &draft, fileName, addObject](const QString &address) {
        // The local copy is renamed to match the uploaded address.
        m_storage.renameResourceFile(m_quiz.id, fileName, address);
        draft.live->url = address;
        addObject();
    });
}

void PageSave::uploadCanvasPreview(Draft &draft, const QString &label, bool keepsFile)
{
    const QString fileName = draft.stem + previewEnding;
    upload(fileName, pictureType, label, [this, &draft, fileName, keepsFile](const QString &address) {
        // The serialised record must already hold at least one preview, as the address is written
        // into its first entry.
        draft.record.previews.at(0).uri = address;
        if (!keepsFile)
            m_storage.remove(quizFile(m_quiz.id, fileName));
    });
}

void PageSave::uploadPagePreview(const QString &stem, QString &address)
{
    const QString fileName = stem + thumbnailEnding;
    // `address` is written when the upload answers, so what it refers to must live until then.
    upload(fileName, pictureType, "thumb image", [this, fileName, &address](const QString &uploaded) {
        m_storage.renameResourceFile(m_quiz.id, fileName, uploaded);
        address = uploaded;
    });
}

void PageSave::storeCanvas(Draft &draft, const QString &canvasId)
{
    const auto stored = [self = shared_from_this(), &draft](std::optional<Canvas> reply) {
        if (!reply)
            return self->fail();
        if (reply->id.isEmpty())
            return self->reportAndFail();
        // An empty id means that this request was a create. The check must come before the reply
        // replaces the record, which fills the id in.
        if (draft.record.id.isEmpty())
            draft.live->createdCanvasId = reply->id;
        draft.record = std::move(*reply);
        self->next();
    };
    // An id from the caller wins, then one left by an earlier try. If a first try creates canvas
    // "c7" and a later step fails, the retry finds "c7" here and updates it instead of creating a
    // second canvas.
    draft.record.id = canvasId.isEmpty() ? draft.live->createdCanvasId : canvasId;
    if (draft.record.id.isEmpty())
        m_client.quiz.createCanvas(draft.record, m_owner, stored);
    else
        m_client.quiz.updateCanvas(draft.record, m_owner, stored);
}

} // namespace vindolo::ws
