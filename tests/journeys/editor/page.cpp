/*
 * Sets up an editor page inside a running app, without the screens that normally lead to it, and
 * gives tests the steps to fill, save and reload a quiz. The constructor joins the surface, the
 * selection, the add button and the editor through signals, and setEditing is where they meet:
 * while something is edited, nothing else can be selected. Loading and saving both read the
 * storage's current quiz, so one has to be there first. The free functions create such a quiz,
 * fetch one back from the service and compare pictures.
 */
#include "journeys/editor/page.h"

#include <QPainter>

namespace vindolo::test {

namespace {
EditorServices servicesOf(App &app)
{
    return {app.ui(), app.storage(), app.context().stylesheets, app.context().gui};
}

// The order in which the nodes are added matters, because the constructor later picks one of them
// with child(1). The grey backdrop swallows touches so that a tap beside the surface does not
// reach what lies behind the page.
CanvasSurface &addSurface(Group &page, App &app, SurfaceKind kind)
{
    const double top = 262.5 - app.ui().extension.logoOffset();
    const QRectF area(app.device().offsetX(), top, 800, kind == SurfaceKind::Cover ? 512.5 : 450);
    page.add<Rect>({}, app.device().contentArea(), grey(0.9)).setSwallowsTouches(true);
    page.add<Rect>({}, area, app.context().stylesheets.get().color(StyleColor::QuestionBackground));
    // A surface is placed by its centre: one of 800 by 450 sits 400 to the right of the area's
    // left edge and 225 below its top.
    return page.add<CanvasSurface>({.x = area.center().x(), .y = area.center().y()}, kind, area.width(), area.height());
}
} // namespace

EditorPage &EditorPage::open(App &app, SurfaceKind kind)
{
    Group &root = app.engine().stage.root();
    auto &page = root.add<EditorPage>({}, app, kind);
    // The new page is moved to the frame layer's place among the root's children, so that the
    // frame layer comes after it.
    root.insert(root.indexOf(app.ui().extension.frameLayer()), page);
    return page;
}

// The surface has to exist before the editor and the add button, which are built from it. The
// button's centre is 350 to the right of the surface's centre, so 50 inside the right edge of an
// 800 wide surface.
EditorPage::EditorPage(Group &parent, App &app, SurfaceKind kind)
    : Group(parent),
      app(app),
      surface(addSurface(*this, app, kind)),
      editor(add<Editor>({}, servicesOf(app), surface)),
      m_add(add<AddButton>({.x = surface.x() + 350, .y = surface.boundsInParent().bottom() - 50}, app.ui()))
{
    // The boxes are centred at 830 and 1060. With a height of 217.5 that leaves a gap of 12.5
    // between them. They are put before the editor so that it stays behind them in the order of
    // children.
    for (int box = 0; box < 2; ++box) {
        boxes[box] = &add<CanvasSurface>({.x = surface.x(), .y = 830.0 + 230 * box}, SurfaceKind::Answer, 765, 217.5);
        insert(indexOf(editor), *boxes[box]);
    }
    // Only the main surface takes part in the selection; the answer boxes are reached through
    // setCanvas.
    m_selection.emplace(Selection::Surfaces{&surface}, child(1));
    m_selection->selected.connect(*this, [this](CanvasElement *element) {
        // A tap on empty space gives no element, and a tag is not opened for editing in this way.
        if (!element || element->type() == ObjectKind::Tag)
            return;
        editor.editObject(*element);
        m_add.setEditObjectType(element->type());
        setEditing(true);
    });
    m_add.addObject.connect(*this, [this](ObjectKind added) {
        editor.addObject(added);
        setEditing(true);
    });
    // Whichever of the two ends first, the add button or the editor, setEditing dismisses both and
    // clears the focus.
    m_add.dismissed.connect(*this, [this] { setEditing(false); });
    editor.finished.connect(*this, [this] { setEditing(false); });
    editor.selection.connect(*this, [this](CanvasElement *element) { m_selection->setFocus(element); });
    editor.infoCompleted.connect(*this, [this](bool completed) { m_add.setInfoCompleted(completed); });
}

void EditorPage::setEditing(bool editing)
{
    if (!editing) {
        m_add.dismiss();
        editor.dismiss();
        m_selection->setFocus(nullptr);
    }
    m_selection->setEnabled(!editing);
    app.context().gui.hideButtonBar();
}

// Needs a current quiz whose question has a canvas and at least two answers with canvases. The
// main surface is loaded last because the editor keeps working on the canvas that was set last.
// The answers' right flags are kept for save, which passes them on.
void EditorPage::load(int position)
{
    const Quiz &quiz = *app.storage().currentQuizData;
    const Question &question = quiz.questions.at(position);
    surface.questionId = question.id;
    for (int box = 0; box < 2; ++box) {
        right[box] = question.answers.at(box).right;
        editor.setCanvas(*boxes[box]);
        editor.load(quiz.id, question.answers.at(box).canvas.value());
    }
    editor.setCanvas(surface);
    editor.load(quiz.id, question.canvas.value());
    m_selection->setEnabled(true);
}

EditorPage &EditorPage::choose(const QString &button)
{
    app.tap("add_plus").tap(button).rig.settle();
    return *this;
}

// Taps the same plus as choose, here to end the editing.
EditorPage &EditorPage::done()
{
    app.tap("add_plus").rig.settle();
    return *this;
}

// The darker patch in the top left corner makes the photo uneven, so a mirrored or turned copy
// differs from it. The function returns void because ASSERT_TRUE needs that.
void EditorPage::pickPhoto(const QColor &color)
{
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(color);
    // The painter is a temporary and is gone at the end of this statement, so the drawing is
    // finished before the photo is saved.
    QPainter(&photo).fillRect(0, 0, 130, 150, color.darker());
    app.outside.photoFile = app.home() + "/photo.png";
    ASSERT_TRUE(photo.save(app.outside.photoFile));
    app.tapKey("library").rig.settle();
}

// Each text is dismissed before the next box is set, with times of zero so that no animation has
// to be waited for. The editor is handed back to the main surface at the end.
void EditorPage::fillAnswers()
{
    for (CanvasSurface *box : boxes) {
        editor.setCanvas(*box);
        editor.addObject(ObjectKind::Text, 0ms);
        app.type(box == boxes[0] ? "Yes" : "No");
        editor.dismiss(0ms);
    }
    editor.setCanvas(surface);
    app.rig.settle();
}

// The outcome has three states: empty while the save runs, then true or false. A failure leaves
// the current quiz as it was. The callback writes to local variables, so the function must not
// return before it has run.
bool EditorPage::save()
{
    std::optional<bool> saved;
    const auto take = [&](const std::optional<Quiz> &quiz) {
        saved = quiz.has_value();
        if (quiz)
            app.storage().currentQuizData = quiz;
        else
            app.ui().extension.setActivityIndicator(false);
    };
    const ws::Synthesize synthesize(app.ui(), app.storage(), app.context().ws);
    // This is a copy because the callback replaces the current quiz.
    const Quiz quiz = *app.storage().currentQuizData;
    const StyleSheet &sheet = app.context().stylesheets.get();
    app.ui().extension.setActivityIndicator(true);
    if (surface.kind() == SurfaceKind::Cover) {
        synthesize.view(quiz, ws::TitlePage{&surface, "Saved", "A cover", {"one"}, sheet}, *this, take);
    } else {
        const std::vector<ws::AnswerBox> answers{{boxes[0], right[0]}, {boxes[1], right[1]}};
        synthesize.view(quiz, ws::QuestionPage{&surface, answers, AnswerLayout::List2, sheet}, *this, take);
    }
    // The optional is tested for having a value, so a failed save ends the wait as well.
    app.require([&] { return saved || app.hasAlert(); }, "the end of the save");
    // No outcome yet means that an alert is holding up the save. Its text is kept for the test,
    // and the outcome arrives only after the alert is answered.
    if (!saved) {
        failure = app.alert();
        app.answer(app.text("ok")).require([&] { return saved.has_value(); }, "the failure");
    }
    app.rig.settle();
    EXPECT_TRUE(app.isUsable());
    return *saved;
}

void startBlankQuiz(App &app)
{
    Owner owner;
    Storage &storage = app.storage();
    Quiz fields;
    fields.title = "Fresh";
    // The old quiz is cleared first; otherwise the wait below would end at once with that one.
    storage.currentQuizData.reset();
    app.context().ws.quiz.createQuiz(fields, owner, [&](const auto &quiz) { storage.currentQuizData = quiz; });
    app.require([&] { return storage.currentQuizData.has_value(); }, "a new quiz");
    storage.currentQuizId = storage.currentQuizData->id;
    storage.currentQuestionIndex = 0;
}

Quiz fetchQuiz(App &app, const QString &id)
{
    Owner owner;
    bool isThere = false;
    ws::Client &client = app.context().ws;
    // The local copy is deleted so that the quiz really comes from the service. The wait ends only
    // when the download reports success, not when the quiz's fields arrive.
    app.storage().deleteQuiz(id);
    client.quiz.getQuiz(id, owner, [&](const ws::QuizReply &reply) {
        client.download.quiz(reply.quiz.value(), owner, [&](bool arrived) { isThere = arrived; });
    });
    app.require([&] { return isThere; }, "the quiz's media");
    app.ui().extension.setActivityIndicator(false);
    app.storage().currentQuizId = id;
    return *app.storage().currentQuizData;
}

// Gives the mean difference per colour channel, from 0 to 255, after scaling the second picture to
// the first one's size. In a picture of two pixels, one that is off by 30 in red alone gives 30 /
// (3 * 2) = 5. A missing picture counts as the greatest difference, so that it fails any limit
// below 255.
double difference(const QImage &first, const QImage &second)
{
    if (first.isNull() || second.isNull())
        return 255;
    const QImage other = second.scaled(first.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb a = first.pixel(x, y), b = other.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    }
    return sum / (3.0 * first.width() * first.height());
}

} // namespace vindolo::test
