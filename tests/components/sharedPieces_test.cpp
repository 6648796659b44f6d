/*
 * Drives a word cloud, and a toggle on a bottom sheet, through simulated touches on a full rig.
 * The waits after a touch let movement run out before a result is read.
 */
#include "components/editor/shared/toggle.h"
#include "components/new/listView.h"
#include "components/shared/bottomSheet.h"
#include "support/driver.h"

#include <gmock/gmock.h>

namespace vindolo::test {
namespace {

struct SharedPieces : testing::Test {
    // The order of these members matters, as each is built from the one before: the driver takes
    // the rig, the interface takes the driver's engine, and the root layer comes from the
    // interface.
    Rig rig;
    Driver user{rig};
    Ui ui{user.engine()};
    Group &root = ui.extension.frontLayer();
};

TEST_F(SharedPieces, ACloudShowsALongWordCutAndReportsItWhole)
{
    auto &cloud = root.add<ListView>({.y = 200}, ui, CloudStyle{});
    QStringList picks;
    cloud.picked.connect(cloud, [&](const QString &word, int index) { picks << word + QString::number(index); });
    cloud.create({"#", "natural science", QString(35, 'i')});
    user.tap("#naturalscience").tap('#' + QString(30, 'i') + "...");
    // The signal carries the uncut 35 letters although the label that was tapped shows 30 and
    // three dots. Indexes count from 0 in the list given to create, and the space inside the
    // second word is gone.
    EXPECT_EQ(picks, (QStringList{"naturalscience1", QString(35, 'i') + '2'}));
}

TEST_F(SharedPieces, ADragOnAWordScrollsTheCloudAndPicksNothing)
{
    auto &cloud = root.add<ListView>({.y = 200}, ui, CloudStyle{.height = 300});
    cloud.picked.connect(cloud, [](const QString &word, int) { ADD_FAILURE() << word.toStdString(); });
    QStringList words;
    for (int number = 0; number < 40; ++number)
        words << QString("word%1").arg(number);
    cloud.create(words);
    const QPointF start = user.reach("#word4");
    user.drag(start, start - QPointF(0, 50)).wait(500ms);
    // The finger moves 50 up but the word ends 90 up, so the list travels 40 further than the
    // drag.
    EXPECT_DOUBLE_EQ(user.find("#word4").contentBounds().center().y(), start.y() - 90);
}

TEST_F(SharedPieces, AToggleOnASheetIgnoresTouchesWhileItSteps)
{
    auto &sheet = root.add<BottomSheet>({}, ui, 400);
    auto &toggle = sheet.content().add<ToggleRow>({.y = 80}, ui, "voice_over");
    sheet.dimTouched.connect(sheet, [&] { sheet.close(); });
    sheet.open();
    const QPointF face = user.reach("voice_over");
    // The second tap lands while the toggle is still stepping and is dropped; if it counted, the
    // value would be back at 0.
    user.tapAt(face).tapAt(face).wait(500ms);
    EXPECT_EQ(toggle.value(), 1);
    user.tapAt(face).wait(500ms);
    EXPECT_EQ(toggle.value(), 0);

    user.tapAt({400, 300}).wait(600ms);
    EXPECT_TRUE(user.lacks("voice_over"));
    EXPECT_FALSE(ui.extension.isBlocked());
}

} // namespace
} // namespace vindolo::test
