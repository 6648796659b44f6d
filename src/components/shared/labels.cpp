/*
 * Adds reading aloud to nodes through their touch handler, and first shrinks, then shortens, texts
 * that stand too high.
 */
#include "components/shared/labels.h"

#include "library/utils.h"

namespace vindolo {

namespace {
constexpr double smallestLegibleSize = 20;
}

Text &spoken(Text &text, Ui &ui)
{
    // The words are read at the touch, so a text that has changed since is spoken as it stands
    // then.
    speakOnTouch(text, ui, [&text] { return text.text(); });
    return text;
}

void speakOnTouch(Node &node, Ui &ui, std::function<QString()> words)
{
    node.onTouch([&ui, words = std::move(words)](const Touch &touch) {
        if (touch.phase == Phase::Began && !utils::isBlank(words()))
            ui.tts.speak(words());
        return false;
    });
}

void fitHeight(Text &text, double height)
{
    while (text.height() > height && text.style().size > smallestLegibleSize)
        text.setFontSize(text.style().size - 1);
    while (text.height() > height && text.lineCount() > 1) {
        // A text 200 high in a room of 100 keeps 0.5 + 0.1 = 0.6 of its bytes. The extra tenth
        // guards against cutting too much at once, and the limit of 0.95 makes each round ask for
        // less than before.
        const double kept = std::min(0.95, height / text.height() + 0.1);
        text.setText(utils::cutText(text.text(), qsizetype(kept * double(utils::byteCount(text.text())))));
    }
}

} // namespace vindolo
