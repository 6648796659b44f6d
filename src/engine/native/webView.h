// A web page on the stage.
#pragma once

#include "engine/display/node.h"
#include "engine/outside/outside.h"

namespace vindolo {

class WebView : public Node {
public:
    WebView(Group &parent, Outside &outside, double width, double height);

    /// Loads an http or https address.
    void request(const QString &address);
    /// Loads a page of the application's own, by its place on disk.
    void requestFile(const QString &file);
    void stop();
    /// The address last allowed.
    const QString &address() const { return m_address; }

    /// Asked before the page goes to any address: the one requested, links, redirects and changes of the fragment.
    /// Only http and https are followed whatever it answers. Loading something else from within it must wait a moment.
    std::function<bool(const QString &)> allows;
    Signal<const QString &> loaded;
    Signal<const QString &> failed;

    bool handleKey(const Key &key) override;

protected:
    void paint(const PaintContext &context) const override;

private:
    bool mayVisit(const QString &address);
    QPointF toPage(QPointF stagePoint) const;

    QString m_address;
    QString m_ownFile;
    mutable QSize m_pixels;
    std::unique_ptr<WebPage> m_page;
};

} // namespace vindolo
