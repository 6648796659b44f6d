// What the page serialiser needs to know of a page that is being edited. The editor's surfaces provide it.
#pragma once

#include "data/answerLayouts.h"
#include "engine/owner.h"

#include <QImage>

namespace vindolo {

struct ExplanationInfo {
    QString linkTitle;
    QString linkUrl;
    QString explanation;

    bool operator==(const ExplanationInfo &) const = default;
};

namespace ws {

/// What the files of a question are named after; positions count from 0.
inline QString questionStem(int position)
{
    return QString("question%1").arg(position, 2, 10, QChar('0'));
}

class LiveCanvas {
public:
    enum class Layers {
        Preview,   ///< everything but the sound icon, which the player draws itself
        Flattened, ///< the topmost photo, and the photos and icons below it
    };

    virtual ~LiveCanvas() = default;

    /// The stored form, without ids and addresses of pictures, and without the flattened picture's object.
    virtual Canvas serialise() const = 0;
    virtual QSizeF shownSize() const = 0;
    virtual bool hasPhoto() const = 0;
    virtual QImage capture(Layers layers, QSize pixels, const QColor &ground) = 0;

    // Both are cleared by a save that succeeds, and only by that.
    bool update = false;      ///< the canvas has changed; on an answer box the host also sets it for the switch
    bool soundUpdate = false; ///< there is a new recording
    QString recordingName;    ///< its file in the quiz's folder

    QString url; ///< of the stored flattened picture
    QString soundResourceUrl;
    std::optional<AltResourceUrls> altResourceUrls;
    std::optional<EffectSettings> effect;

    // The host sets these two when it loads a stored question.
    QString questionId;
    std::optional<ExplanationInfo> explanation;

    // What a save has created at the web service, so that the try after a failure does not create it again.
    QString createdCanvasId;
    std::optional<Question> createdQuestion;
};

/// Hides (false) or shows (true) the editing chrome, around the capture of the page's thumbnail.
using ShowGui = std::function<void(bool)>;

struct TitlePage {
    LiveCanvas *cover = nullptr;
    QString title;
    QString description;
    QStringList tags;
    StyleSheet styleSheet; ///< the one that the page is shown in
    ShowGui showGui;
};

struct AnswerBox {
    LiveCanvas *canvas = nullptr;
    bool isCorrect = false; ///< as its switch shows it
};

struct QuestionPage {
    LiveCanvas *question = nullptr;
    std::vector<AnswerBox> answers; ///< in box order
    AnswerLayout templateType = AnswerLayout::List2;
    StyleSheet styleSheet;
    ShowGui showGui;
    /// Another layout was chosen for a stored question: its stored answers are deleted with the save, and only then.
    bool replacesStoredAnswers = false;
};

} // namespace ws
} // namespace vindolo
