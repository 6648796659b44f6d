/*
 * Lets the user arrange pictures on a canvas and turns the part inside a fixed frame into the
 * profile picture. The constructor builds the canvas, the frame and the tools, whose signals fade
 * the frame and renew the touch listeners on the other pictures. Saving goes from captureFramed to
 * storage, then after a short delay to the upload, and ends by leaving for the profile screen.
 */
#include "scenes/avatarEditor.h"

#include "components/editor/imageEditor.h"
#include "components/menu.h"
#include "components/profile/avatarFiles.h"
#include "ws/client.h"

namespace vindolo {

namespace {
constexpr QColor surround = rgb255(108, 108, 117);
constexpr QSizeF canvasSize{800, 637.5};
constexpr double canvasTop = 137.5;
constexpr double toolsLift = 105; // clear of the button bar
constexpr double frameY = 360;
constexpr double frameAlpha = 0.7;
constexpr double framedSide = 250;
constexpr int avatarPixels = 150; // 0.3 of the framed square, at two pixels a unit
constexpr auto frameFadeTime = 100ms;
constexpr auto uploadDelay = 200ms;
} // namespace

AvatarEditorScene::AvatarEditorScene(Group &parent, Context &context) : AppScene(parent, context)
{
    const double x = device().centerX();
    addBackdrop(surround);
    add<Rect>({.x = x, .anchor = Anchor::top}, Device::designWidth, device().height(), palette::backdrop);
    m_canvas = &add<CanvasSurface>({.x = x, .y = canvasTop - ui.extension.logoOffset(), .anchor = Anchor::top},
                                   SurfaceKind::Cover, canvasSize.width(), canvasSize.height());
    m_frame =
        &add<Image>({.x = x, .y = frameY + device().offsetY() / 2, .alpha = frameAlpha}, ui.asset("avatarEditorFrame"));
    m_tools = &add<ImageEditor>({.y = -toolsLift}, EditorServices{ui, app.storage, app.stylesheets, app.gui}, *m_canvas,
                                true);
    m_tools->covered.connect(*this, [this](bool covered) {
        // A fade that is still running would otherwise compete with the new one over the same
        // alpha.
        m_frame->stopAnimations();
        m_frame->fadeTo(covered ? 0 : frameAlpha, frameFadeTime);
    });
    m_tools->selection.connect(*this, [this](const CanvasElement *inHand) { offerAllBut(inHand); });
}

// The tools move the picture in hand; a touch on any other takes that one up instead.
void AvatarEditorScene::offerAllBut(const CanvasElement *inHand)
{
    // Drops the listeners of the previous selection; otherwise they would pile up, and the picture
    // now in hand would keep one. With a null inHand no element is skipped, so every picture can
    // be taken up.
    m_offers.release();
    for (CanvasElement *element : m_canvas->elements()) {
        if (element == inHand)
            continue;
        element->onTouch(m_offers, [this, element](const Touch &touch) {
            if (touch.phase == Phase::Began)
                m_tools->edit(*element);
            return true;
        });
    }
}

void AvatarEditorScene::willShow()
{
    app.gui.setHeadline(ui.text("update_picture"));
    m_tools->show(0ms);
}

void AvatarEditorScene::didShow()
{
    app.gui.setButtonLabels(bar::back, bar::none, bar::save);
    app.gui.showButtonBar();
    onButton(bar::back, [this] { leave(); });
    onButton(bar::save, [this] { save(); });
    ui.extension.block(false);
}

void AvatarEditorScene::willHide()
{
    input().dismissKeyboard();
    m_tools->setFocus(nullptr); // which also ends multi-touch
}

void AvatarEditorScene::didHide()
{
    ui.extension.removeScenes({Screen::AvatarEditor});
}

// The scale is 150 / 250 = 0.6, so the 800 units of canvas width become 480 pixels. The frame's
// position is its centre, hence the half side taken off. Both items are centred on the same x, so
// the corner lies 400 - 125 = 275 units into the canvas, which is pixel 165.
QImage AvatarEditorScene::captureFramed()
{
    m_tools->setFocus(nullptr);
    const double scale = avatarPixels / framedSide;
    const QPointF corner = m_frame->position() - QPointF(framedSide, framedSide) / 2;
    const QPointF inCanvas = corner - m_canvas->boundsInParent().topLeft();
    return m_canvas->capture(ws::LiveCanvas::Layers::Preview, (canvasSize * scale).toSize(), palette::backdrop)
        .copy(QRect((inCanvas * scale).toPoint(), QSize(avatarPixels, avatarPixels)));
}

void AvatarEditorScene::save()
{
    if (!profile::storeAvatar(ui, app.storage, captureFramed()))
        return ui.dialogs.alert("warning", "alert_error");
    // Stays on while the upload runs. Its callback goes back whatever the result, so the user is
    // not left on a blocked screen.
    ui.extension.block(true);
    clock().after(uploadDelay, whileShown(), [this] { upload(); });
}

void AvatarEditorScene::upload()
{
    // The picture is stored by now, so it shows on this device even if the upload fails.
    const Action goBack = whileShown().guard([this] { leave(); });
    // Owned by app.run and not by whileShown(), so the answer can still update the menu after this
    // screen has hidden. That is why the callback captures the menu and a guarded action instead
    // of this.
    app.ws.avatar.uploadImage(app.run, [&menu = app.menu, goBack](const std::optional<User> &) {
        menu.setAvatar();
        goBack();
    });
}

void AvatarEditorScene::leave()
{
    ui.extension.gotoScene(Screen::Profile, slideRight());
}

} // namespace vindolo
