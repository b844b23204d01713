// The drawable handles and the icons built in code: what they are made of, made once, and that every
// handle names a picture the application really carries.
#include "ui/icons/Drawables.h"
#include "ui/icons/LocalIcons.h"

#include <QFile>
#include <QImage>
#include <QMetaProperty>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <array>
#include <thread>
#include <vector>

using namespace vintari;
using namespace Qt::Literals::StringLiterals;

namespace {

// The handles in the order the table declares them, by name.
QList<std::pair<QString, DrawableResource>> allHandles()
{
    QList<std::pair<QString, DrawableResource>> handles;
    Drawables table;
    const QMetaObject *meta = table.metaObject();
    // Starting at propertyOffset leaves out what the table inherits, such as QObject's own
    // objectName, which is no handle and would break the count of 30.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        handles.append({QString::fromLatin1(property.name()), property.read(&table).value<DrawableResource>()});
    }
    return handles;
}

// The picture drawn black on transparent at 48 x 48.
QImage render(const DrawableResource &handle)
{
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QString path = handle.items.first().path;
    if (path.endsWith(u".png"_s)) {
        // The unnamed painter ends with this statement, so painting is finished before the image
        // is returned. A PNG that cannot be read draws nothing here and gives a blank image, not a
        // null one; the count of painted pixels is what catches it.
        QPainter(&image).drawImage(image.rect(), QImage(path));
        return image;
    }
    // Whatever is not a .png goes to the SVG renderer, including paths ending in .xml, so those
    // resources must hold SVG data whatever their ending says.
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// A pixel counts as soon as its alpha is above zero, so a soft edge weighs as much as a solid one.
// A null image has no rows and gives 0.
int paintedPixels(const QImage &image)
{
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    return painted;
}

TEST(Drawables, aHandleHasTheResourceIdAndOneUnqualifiedItemForTheWholeFile)
{
    const DrawableResource &handle = Drawables::ms_sticky_note();
    EXPECT_EQ(handle.id, u"drawable:ms_sticky_note"_s);
    ASSERT_EQ(handle.items.size(), 1);
    const ResourceItem &item = handle.items.first();
    EXPECT_TRUE(item.path.endsWith(u"drawable/ms_sticky_note.xml"_s)) << item.path.toStdString();
    EXPECT_TRUE(item.qualifiers.isEmpty());
    EXPECT_EQ(item.offset, -1);
    EXPECT_EQ(item.size, -1);
    EXPECT_EQ(handle.url(), QUrl(u"qrc"_s + item.path));
    EXPECT_TRUE(Drawables::ic_launcher_round().items.first().path.endsWith(u"drawable/ic_launcher_round.png"_s));
}

TEST(Drawables, everyHandleIsOneObjectAndNamesAPictureThatDrawsSomething)
{
    const auto handles = allHandles();
    // The count is exact: a handle added to the table or taken out of it has to be matched here.
    ASSERT_EQ(handles.size(), 30);
    // Equal addresses show that the accessor refers to one lasting object and does not build a new
    // one per call.
    EXPECT_EQ(&Drawables::ms_map(), &Drawables::ms_map());
    for (const auto &[name, handle] : handles) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(handle.id, u"drawable:"_s + name);
        EXPECT_TRUE(QFile::exists(handle.items.first().path));
        const QImage picture = render(handle);
        ASSERT_FALSE(picture.isNull());
        // In whole numbers 48 * 48 / 20 is 115, so at least 116 of the 2304 pixels, about a
        // twentieth, must be painted.
        EXPECT_GT(paintedPixels(picture), 48 * 48 / 20);
    }
}

TEST(Drawables, aFilledPictureDiffersFromItsOutlineTwin)
{
    int twins = 0;
    for (const auto &[name, handle] : allHandles()) {
        if (!name.endsWith(u"_fill"_s))
            continue;
        ++twins;
        // Five characters are the length of "_fill": "ms_map_fill" becomes "ms_map".
        const QString outline = name.chopped(5);
        SCOPED_TRACE(name.toStdString());
        const DrawableResource outlineHandle = Drawables().property(outline.toLatin1()).value<DrawableResource>();
        // A name the table lacks yields a default handle. Stopping here keeps render from asking
        // that handle for its first item.
        ASSERT_EQ(outlineHandle.id, u"drawable:"_s + outline);
        EXPECT_GT(paintedPixels(render(handle)), paintedPixels(render(outlineHandle)));
    }
    // Without this count the test would also pass if no name ended in "_fill" and the loop
    // compared nothing.
    EXPECT_EQ(twins, 7);
}

TEST(LocalIcons, calendarMonthIsBuiltOnceFromItsPathAsABlackNonZeroFill)
{
    // Threads racing for the first read all get the one picture.
    std::array<const VectorImage *, 8> reads{};
    {
        // A jthread joins when destroyed, so leaving this block waits for all eight reads. Each
        // thread writes only its own slot, and the slots are looked at after the block.
        std::vector<std::jthread> readers;
        for (const VectorImage *&read : reads)
            readers.emplace_back([&read] { read = &LocalIcons::CalendarMonth(); });
    }
    for (const VectorImage *read : reads)
        EXPECT_EQ(read, &LocalIcons::CalendarMonth());

    const VectorImage &icon = LocalIcons::CalendarMonth();
    EXPECT_EQ(LocalIcons::CALENDAR_MONTH_PATH.size(), 235);
    EXPECT_EQ(icon.name, QString());
    EXPECT_EQ(icon.defaultWidth, 24.0);
    EXPECT_EQ(icon.viewportHeight, 24.0);
    EXPECT_FALSE(icon.autoMirror);
    ASSERT_EQ(icon.paths.size(), 1);
    const VectorPath &path = icon.paths.first();
    EXPECT_EQ(path.pathData, LocalIcons::CALENDAR_MONTH_PATH);
    EXPECT_EQ(path.fillRule, Qt::WindingFill);
    EXPECT_EQ(path.fill, QColor(Qt::black));
    // A stroke with zero alpha paints nothing, so the fill alone makes the picture.
    EXPECT_EQ(path.stroke.alpha(), 0);
}

} // namespace
