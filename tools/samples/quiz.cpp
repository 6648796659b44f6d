/*
 * Turns a quiz description into the record of a finished quiz, and writes the pictures and sounds
 * that the record names. The cover comes first, then the optional countdown and prize, then each
 * question with its answers. Every canvas goes through writeCanvas, which returns a record for the
 * JSON and a preview image; the previews are then pasted together into a thumbnail of the page.
 * File names grow from a stem such as `question00`, which keeps the files of one quiz apart. The
 * measures below depend on each other, so changing one can make a text fail the checks in
 * writeCanvas.
 */
#include "quiz.h"

#include "artwork/files.h"
#include "canvas.h"
#include "tune.h"

#include <QJsonArray>
#include <QPainter>

#include <algorithm>
#include <array>

namespace samples {
namespace {

// All measures are stored canvas units.
constexpr QSizeF coverSize(640, 410);
constexpr QPointF titleCentre(320, 90);
// A library card draws the quiz's rating over this corner of the cover, so no title may reach into it.
constexpr QRectF starsCorner(415, 0, 225, 56);
// Around x 320 the title's frame runs from 20 to 620, and so passes below the stars' corner, which
// ends at y 56. With its centre at y 90, a title more than 68 units high would reach into the
// corner and be refused.
constexpr double titleWidth = 600;
constexpr double titleFontSize = 62;

constexpr QSizeF questionSize(640, 360);
constexpr QPointF questionMotifCentre(145, 200);
constexpr double questionMotifSize = 230;
constexpr QPointF questionTextCentre(445, 145);
constexpr double questionTextWidth = 340;
constexpr double questionFontSize = 46;
// The question statistics show which question of how many it is over this corner; a long text goes down beside it.
constexpr QRectF counterCorner(520, 0, 120, 90);
constexpr QPointF speakerPercent(61.5, 62);

constexpr double answerFontSize = 55;
// Applied on both sides: a box 299 wide leaves at most 275 for the text.
constexpr double answerMargin = 12;
// An answer's text is no wider than it needs, and so the width handles that the editor puts at its sides stay clear
// of the box's add button in the bottom-right corner.
constexpr double answerSlack = 48;

// Holds the question and any of the layouts. Across, two grid boxes take 14 + 299 + 14 + 299 + 14
// = 640, and one list box takes 14 + 612 + 14 = 640. Down, the tallest case is List3 with 360 + 14
// + 3 * (112 + 14) = 752.
constexpr QSizeF pageSize(640, 754);
constexpr QSize thumbnailSize(160, 210);
constexpr double answerGap = 14;

constexpr QSizeF countdownSize(800, 940);
constexpr QPointF countdownMotifCentre(400, 750);
constexpr QSizeF prizeSize(712, 525);
constexpr QPointF prizeMotifCentre(356, 270);

constexpr int whiteSwatch = 1;
constexpr int answerSwatch = 14; // the style sheet's colour for answers

// How the answer boxes of a page are arranged. `boxes` is the exact number of answers that the
// layout takes, and `columns` is how many stand side by side. The heights for motif and caption
// are measured from the top of a box.
struct Layout {
    const char *name;
    QSizeF box;
    int columns;
    int boxes;
    // For an answer with a picture, whose text goes underneath:
    double motifSize;
    double motifY;
    double captionY;
    double captionFontSize;
};

// Each name has to match the `layout` entry of a question. A new layout must also fit into
// `pageSize`, or its last boxes are cut off in the thumbnail.
constexpr std::array layouts{
    Layout{"List2", {612, 174}, 1, 2, 112, 66, 146, 36}, Layout{"List3", {612, 112}, 1, 3, 66, 40, 92, 30},
    Layout{"Grid2", {299, 360}, 2, 2, 230, 150, 310, 46}, Layout{"Grid4", {299, 174}, 2, 4, 116, 68, 147, 36}};

// "rgb(10, 20, 30)" is cut after the bracket to "10, 20, 30)", loses its last character and is
// split at the commas; toInt ignores the spaces. Further parts, such as an alpha value, are
// ignored.
QColor parseColour(const QJsonValue &text)
{
    const QStringList parts = text.toString().section('(', 1).chopped(1).split(',');
    return {parts.value(0).toInt(), parts.value(1).toInt(), parts.value(2).toInt()};
}

QPointF middle(const QSizeF &size)
{
    return QRectF({}, size).center();
}

// Holds the inputs for one quiz. The methods are const and build on copies, so the description
// stays as it was read; what they leave behind is files in `m_folder`. Records refer to those
// files by bare name, without the folder.
class QuizWriter {
public:
    QuizWriter(QJsonObject quiz, QJsonObject colours, QString sourceFolder, QString folder)
        : m_quiz(std::move(quiz)),
          m_colours(std::move(colours)),
          m_sourceFolder(std::move(sourceFolder)),
          m_folder(std::move(folder))
    {}

    // Starts from a copy of the description, so entries that are not replaced here reach the
    // finished quiz unchanged.
    QJsonObject write() const
    {
        QJsonObject quiz = m_quiz;
        const Canvas front = cover();
        quiz["canvas"] = front.record;
        // The cover has no answers to place, so the layout passed here has no effect.
        quiz["thumbnail"] = thumbnail("title", front.preview, layouts.front(), {});
        if (m_quiz.contains("countdown")) {
            const Scene scene =
                onBackdrop(countdownSize, {{m_quiz["countdown"].toString(), countdownMotifCentre, 300}});
            // A countdown canvas has a preview but no objects, so its motif exists only in the
            // picture.
            quiz["countdownCanvas"] = canvasRecord(countdownSize, picture("countdown", scene), {});
        }
        if (m_quiz.contains("prize")) {
            const Scene scene = onBackdrop(prizeSize, {{m_quiz["prize"]["motif"].toString(), prizeMotifCentre, 440}});
            quiz["prizePicture"] = picture("prize", scene);
        }
        QJsonArray questions;
        // The number is the count of questions done so far, padded to two digits: `question00`,
        // `question01` and so on.
        for (const QJsonValue each : m_quiz["questions"].toArray())
            questions.append(question(each.toObject(), QString("question%1").arg(questions.size(), 2, 10, QChar('0'))));
        quiz["questions"] = questions;
        return quiz;
    }

private:
    Scene onBackdrop(const QSizeF &size, const QList<Placement> &motifs) const
    {
        return {.size = size, .backdrop = m_quiz["backdrop"].toString(), .motifs = motifs};
    }

    // Writes a picture at one pixel a unit and returns the bare file name, ready for the record.
    QString picture(const QString &stem, const Scene &scene) const
    {
        writeJpeg(m_folder + '/' + stem + ".jpg", render(scene, m_sourceFolder, 1));
        return stem + ".jpg";
    }

    Canvas cover() const
    {
        QList<Placement> motifs;
        for (const QJsonValue each : m_quiz["cover"].toArray())
            motifs.append(
                {each["motif"].toString(), {each["x"].toDouble(), each["y"].toDouble()}, each["size"].toDouble()});
        const Label title{m_quiz["title"].toString(), titleCentre, titleWidth, titleFontSize, {Qt::white, whiteSwatch}};
        Scene scene = onBackdrop(coverSize, motifs);
        // With this set, writeCanvas refuses the cover if the title or one of its motifs gets into
        // the corner.
        scene.keptClear = starsCorner;
        return writeCanvas(scene, title, m_sourceFolder, m_folder, "title");
    }

    QJsonObject question(QJsonObject question, const QString &stem) const
    {
        Scene scene =
            onBackdrop(questionSize, {{question["motif"].toString(), questionMotifCentre, questionMotifSize}});
        scene.keptClear = counterCorner;
        Label text{question["text"].toString(),
                   questionTextCentre,
                   questionTextWidth,
                   questionFontSize,
                   {Qt::white, whiteSwatch}};
        // The frame reaches x 615 and the corner starts at 520, so a text more than 110 units
        // high, centred at 145, runs into it. One of 150 starts at 70 and moves down by 20, to
        // start at 90. Frames that merely touch do not intersect, so the check in writeCanvas then
        // passes.
        if (const QRectF frame = frameOf(text); frame.intersects(counterCorner))
            text.centre.ry() += counterCorner.bottom() - frame.top();
        Canvas canvas = writeCanvas(scene, text, m_sourceFolder, m_folder, stem);
        // The sound is added to the record after the preview is made, and so does not show in the
        // thumbnail.
        if (question.contains("tune"))
            addSound(canvas.record, question["tune"].toArray(), stem + "_sound.wav");

        const Layout &layout = layoutOf(question);
        QJsonArray answers;
        QList<QImage> previews;
        for (const QJsonValue each : question["answers"].toArray()) {
            QJsonObject record = each.toObject();
            // The number of answers done so far names the files: `question00_a0`, `question00_a1`
            // and so on.
            const Canvas box = answer(record, layout, stem + "_a" + QString::number(answers.size()));
            record["canvas"] = box.record;
            answers.append(record);
            previews.append(box.preview);
        }
        question["canvas"] = canvas.record;
        question["answers"] = answers;
        question["thumbnail"] = thumbnail(stem, canvas.preview, layout, previews);
        return question;
    }

    // Both the name and the number of answers have to match, so a Grid4 question with three
    // answers is refused. The reference stays valid because `layouts` is a constant of the whole
    // program.
    const Layout &layoutOf(const QJsonObject &question) const
    {
        const auto *layout = std::ranges::find_if(layouts, [&](const Layout &each) {
            return question["layout"] == each.name && question["answers"].toArray().size() == each.boxes;
        });
        if (layout == layouts.end())
            throw artwork::Failure(m_folder, "the answers do not fit the layout: " + question["text"].toString());
        return *layout;
    }

    void addSound(QJsonObject &canvas, const QJsonArray &tune, const QString &file) const
    {
        QList<int> notes;
        for (const QJsonValue note : tune)
            notes.append(note.toInt());
        writeTune(m_folder + '/' + file, notes);
        // toArray gives a copy, so the longer list has to be put back into the canvas below.
        QJsonArray objects = canvas["objects"].toArray();
        objects.append(QJsonObject{{"object_type", "audio/wav"},
                                   {"x", speakerPercent.x()},
                                   {"y", speakerPercent.y()},
                                   {"resource_url", file}});
        canvas["objects"] = objects;
    }

    Canvas answer(const QJsonObject &answer, const Layout &layout, const QString &stem) const
    {
        // Without a motif the box is a plain colour. writeCanvas then writes no canvas picture,
        // and the text is the record's only object.
        Scene scene{.size = layout.box, .fill = parseColour(m_colours["g_a_bg_c"])};
        Label label{answer["text"].toString(),
                    middle(layout.box),
                    layout.box.width() - 2 * answerMargin,
                    answerFontSize,
                    {parseColour(m_colours["answer_text_color"]), answerSwatch}};
        if (answer.contains("motif")) {
            // With a motif, the picture takes the upper part of the box, and the text moves below
            // it in a smaller font.
            scene.motifs.append({answer["motif"].toString(), {label.centre.x(), layout.motifY}, layout.motifSize});
            label.centre.setY(layout.captionY);
            label.fontSize = layout.captionFontSize;
        }
        // This has to follow the choice of font size, on which the natural width depends. In a box
        // 299 wide, a text of 100 gets 148, while one of 260 is held to 275 and may wrap.
        label.width = std::min(label.width, naturalWidthOf(label) + answerSlack);
        return writeCanvas(scene, label, m_sourceFolder, m_folder, stem);
    }

    // The whole page in small: the canvas at the top and the answer boxes under it.
    QString thumbnail(const QString &stem, const QImage &top, const Layout &layout, const QList<QImage> &answers) const
    {
        QImage page(pageSize.toSize(), QImage::Format_RGB32);
        page.fill(parseColour(m_colours["g_answ_bg_b"]));
        QPainter painter(&page);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The preview has 1.6 pixels a unit. Scaled to the page's width, a question's is 360 high
        // and ends just above the first gap.
        painter.drawImage(0, 0, top.scaledToWidth(page.width(), Qt::SmoothTransformation));
        for (int i = 0; i < answers.size(); ++i) {
            const int row = i / layout.columns;
            // Answer 3 of Grid4 is in column 1 of row 1: x is 14 + 313 = 327, and y is 360 + 14 +
            // 188 = 562.
            const QPointF corner(answerGap + (i % layout.columns) * (layout.box.width() + answerGap),
                                 questionSize.height() + answerGap + row * (layout.box.height() + answerGap));
            painter.drawImage(QRectF(corner, layout.box), answers[i]);
        }
        painter.end();
        const QString file = stem + "_preview.jpg";
        // The thumbnail is taller in proportion than the page, 210 where a quarter of 754 would be
        // about 189, so the page is stretched a little to fill it.
        writeJpeg(m_folder + '/' + file, page.scaled(thumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        return file;
    }

    QJsonObject m_quiz;
    QJsonObject m_colours;
    QString m_sourceFolder;
    QString m_folder;
};

} // namespace

QJsonObject writeQuiz(const QJsonObject &description, const QJsonObject &colours, const QString &sourceFolder,
                      const QString &folder)
{
    return QuizWriter(description, colours, sourceFolder, folder).write();
}

} // namespace samples
