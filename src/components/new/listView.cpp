/*
 * Lays words out in centred rows within a scroll view and reports the one picked. `create` builds
 * each word first, since its width is known only then, has `flowIntoRows` share the widths out
 * among rows, and places the words row by row. The row breaker works on bare numbers, so the tag
 * panel can use it for its chips too.
 */
#include "components/new/listView.h"

#include "library/utils.h"

#include <cmath>

namespace vindolo {

namespace {
struct Measures {
    qsizetype maxBytes;
    PerDevice fontSize;
    double gap;
    PerDevice rowHeight;
};
constexpr Measures tagMeasures{30, {.phone = 45, .tablet = 35}, 30, {.phone = 75, .tablet = 60}};
constexpr Measures classMeasures{20, {.phone = 50, .tablet = 40}, 45, {.phone = 90, .tablet = 70}};
constexpr double rowLimit = 750;
constexpr double firstRowY = 40;
constexpr QSizeF platePadding{20, 5};
constexpr int scatteredRows = 10; // the rest, out of sight at first, are there at once
constexpr auto scatterTime = 400ms;
constexpr double snapStep = 90;

const Measures &measuresOf(const CloudStyle &style)
{
    return style.mode == CloudStyle::Mode::Classes ? classMeasures : tagMeasures;
}
} // namespace

QString normalisedTag(QString text)
{
    return text.remove(' ').remove(',').remove('#');
}

QString cutWithDots(const QString &text, qsizetype bytes)
{
    // The limit is in bytes, not characters, and the dots come on top of it: a limit of 30 gives
    // up to 33 bytes.
    return utils::byteCount(text) > bytes ? utils::firstBytes(text, bytes) + "..." : text;
}

QList<QList<int>> flowIntoRows(const QList<double> &widths, double gap, double limit)
{
    QList<QList<int>> rows;
    double used = 0;
    for (int index = 0; index < widths.size(); ++index) {
        // The gap after the last item counts too. With a gap of 30 and a limit of 750, three items
        // of 300 give two rows: the second reaches 660 and fits, the third would reach 990. An
        // item wider than the limit gets a row to itself, and no row is ever empty.
        if (rows.isEmpty() || used + widths[index] + gap >= limit) {
            rows.emplaceBack();
            used = 0;
        }
        rows.last().append(index);
        used += widths[index] + gap;
    }
    return rows;
}

ListView::ListView(Group &parent, Ui &ui, const CloudStyle &style) : Group(parent), m_ui(ui), m_style(style) {}

void ListView::destroy()
{
    if (m_cloud)
        m_cloud->remove();
}

void ListView::create(const QStringList &labels)
{
    destroy();
    m_cloud = add<ScrollView>({}, QRectF(0, 0, device().width(), 0), ScrollStyle{.bounces = false});
    m_cloud->setLocked(m_style.isLocked);
    m_cloud->dragEnded.connect(*m_cloud, [this] { snapToRow(); });

    QList<Group *> words;
    QList<double> widths;
    for (int index = 0; index < labels.size(); ++index) {
        const QString label = m_style.mode == CloudStyle::Mode::Tags ? normalisedTag(labels[index]) : labels[index];
        // Skipped labels leave no entry in `words` and `widths`, so the rows' indices refer to
        // those lists, while the word keeps its position in `labels` for `picked`.
        if (label.isEmpty())
            continue;
        words.append(&addWord(label, index));
        // The width counts without the plate's padding. Plates reach 10 beyond the text on either
        // side, so a gap of 30 leaves 10 between them.
        widths.append(words.last()->width() - platePadding.width());
    }

    const Measures &measures = measuresOf(m_style);
    const double rowHeight = device().pick(measures.rowHeight);
    const auto rows = flowIntoRows(widths, measures.gap, rowLimit);
    for (int row = 0; row < rows.size(); ++row) {
        // Each word takes half of its width and gap off the centre; the half gap added here makes
        // up for the one after the last word. Widths of 100 and 200 with a gap of 30 start 165
        // left of the centre and end 165 right of it.
        double x = device().centerX() + measures.gap / 2;
        for (const int index : rows[row])
            x -= (widths[index] + measures.gap) / 2;
        for (const int index : rows[row]) {
            Group &word = *words[index];
            word.setPosition(x + widths[index] / 2, firstRowY + rowHeight * row);
            x += widths[index] + measures.gap;
            if (row < scatteredRows) {
                word.setVisible(false);
                word.after(clock().random(0ms, scatterTime), [&word] { word.setVisible(true); });
            }
        }
    }

    const double needed = rows.isEmpty() ? 0 : firstRowY + rowHeight * double(rows.size());
    m_cloud->setScrollHeight(needed);
    m_cloud->setSize(device().width(), m_style.height > 0 ? m_style.height : needed);
    // The view is placed by its middle, so half its height puts its top edge at the origin.
    m_cloud->setY(m_cloud->height() / 2);
}

Group &ListView::addWord(const QString &label, int index)
{
    const Measures &measures = measuresOf(m_style);
    QString shown = cutWithDots(label, measures.maxBytes);
    if (m_style.mode == CloudStyle::Mode::Tags)
        shown.prepend('#');

    auto &word = m_cloud->content().add<Group>();
    auto &text = word.add<Text>(
        {}, shown, TextStyle{.size = device().pick(measures.fontSize), .color = m_style.word, .maxWidth = rowLimit});
    auto &plate =
        word.add<Rect>({}, text.width() + platePadding.width(), text.height() + platePadding.height(), m_style.plate);
    plate.toBack();
    word.onPress({.pressed =
                      [this, &plate] {
                          m_ui.sfx.play(Sound::button2);
                          plate.setAlpha(0.5);
                      },
                  .released =
                      [this, &plate, label, index] {
                          // The plate stays at 0.7 after a pick and returns to 1 only when the
                          // press is cancelled, so picked words remain marked until the cloud is
                          // rebuilt.
                          plate.setAlpha(0.7);
                          picked.emit(label, index);
                      },
                  .cancelled = [&plate] { plate.setAlpha(1); }});
    return word;
}

void ListView::snapToRow()
{
    const double offset = m_cloud->offset().y();
    const double end = m_cloud->endOffset().y();
    // Offsets are negative once scrolled, so `floor` goes on to the next step: -100 becomes -180,
    // or -150 if the content ends there. At either end nothing moves.
    if (offset < 0 && offset > end)
        m_cloud->scrollTo({0, std::max(std::floor(offset / snapStep) * snapStep, end)}, 300ms);
}

} // namespace vindolo
