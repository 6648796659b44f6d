#include "components/new/frontpageView.h"

namespace vindolo {

namespace {
constexpr double coverHeight = 512.5;
constexpr double stripHeight = 100;
constexpr double frameHeight = 520 * 0.99; // a little lower than the cover, so that its drawn edge shows // what the
                                           // title covers, wherever the quiz is presented
} // namespace

FrontpageView::FrontpageView(Group &parent, const EditorServices &services)
    : CanvasHost(parent, services,
                 {.kind = SurfaceKind::Cover,
                  .height = coverHeight,
                  .guideKey = "create_quiz_card",
                  .guideSize = parent.device().pick({.phone = 45, .tablet = 36}),
                  .guideLift = 15,
                  .frame = "box",
                  .frameHeight = frameHeight,
                  .guideKind = ObjectKind::Image,
                  .kinds = {ObjectKind::Text, ObjectKind::Image}})
{
    m_strip = &decoration().add<Rect>({}, surface().boundsInParent().adjusted(0, coverHeight - stripHeight, 0, 0));
}

void FrontpageView::updateStylesheet(const StyleSheet &sheet)
{
    CanvasHost::updateStylesheet(sheet);
    m_strip->setFill(sheet.color(StyleColor::TranslucentOverlay));
}

} // namespace vindolo
