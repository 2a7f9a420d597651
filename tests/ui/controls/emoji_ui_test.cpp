// SPDX-License-Identifier: GPL-3.0-or-later
// Emoji drawn as pictures: laid out as the line of text they replace, drawn once however many
// items show them, placed by their alignment.
#include "ui/emojipicture.h"

#include <QFile>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace noorvale;

namespace {

struct Scene
{
    explicit Scene(const QByteArray &body)
    {
        QQmlComponent c(&engine);
        c.setData("import QtQuick\nimport Noorvale\nWindow { width: 400; height: 200; color: \"black\"\n" + body + "\n}",
                  QUrl(QStringLiteral("qrc:/emoji_ui_test.qml")));
        window.reset(qobject_cast<QQuickWindow *>(c.create()));
        if (!window)
            throw std::runtime_error(c.errorString().toStdString());
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
    }
    QQuickItem *item(const char *name) const { return window->findChild<QQuickItem *>(QString::fromLatin1(name)); }
    // The columns of an item's rectangle that hold anything but the black ground.
    std::pair<int, int> inkColumns(const QImage &frame, const QQuickItem *i) const
    {
        const QRectF r = i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
        int first = -1, last = -1;
        for (int x = int(r.left()); x < int(r.right()); ++x)
            for (int y = int(r.top()); y < int(r.bottom()); ++y)
                if (qGray(frame.pixel(x, y)) > 24) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
        return {first - int(r.left()), int(r.right()) - 1 - last};
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

const QByteArray font = "font.family: \"Noto Color Emoji\"; font.pixelSize: ";

} // namespace

TEST(Emoji, IsLaidOutAsTheLineOfTextItReplaces)
{
    for (const char *text : {"🕋", "🔔", "📅", "🕌🌙"}) {
        for (const int px : {12, 15, 18}) {
            const QByteArray size = QByteArray::number(px);
            Scene s("EmojiPicture { objectName: \"picture\"; text: \"" + QByteArray(text) + "\"; " + font + size
                    + " }\nText { objectName: \"text\"; text: \"" + QByteArray(text) + "\"; " + font + size + " }");
            const QQuickItem *picture = s.item("picture"), *line = s.item("text");
            ASSERT_TRUE(picture && line);
            EXPECT_GT(picture->implicitWidth(), 0) << text << px;
            EXPECT_NEAR(picture->implicitWidth(), line->implicitWidth(), 0.01) << text << px;
            EXPECT_NEAR(picture->implicitHeight(), line->implicitHeight(), 0.01) << text << px;
        }
    }
    // No text: no width, a line's height, as Text.
    Scene s("EmojiPicture { objectName: \"picture\"; " + font + "14 }\nText { objectName: \"text\"; " + font + "14 }");
    EXPECT_EQ(s.item("picture")->implicitWidth(), 0);
    EXPECT_NEAR(s.item("picture")->implicitHeight(), s.item("text")->implicitHeight(), 0.01);
}

TEST(Emoji, ManyItemsShowingOneEmojiDrawItOnce)
{
    const int before = EmojiPicture::picturesDrawn();
    Scene s("Flow { anchors.fill: parent; Repeater { model: 24; EmojiPicture { text: \"🧭\"; " + font
            + "17 } } }\nEmojiPicture { y: 150; text: \"🧭\"; " + font + "23 }");
    (void)s.window->grabWindow();
    // One picture for the 24 at one size, one for the other size.
    EXPECT_EQ(EmojiPicture::picturesDrawn() - before, 2);
    // The same again in another window draws nothing new.
    Scene again("EmojiPicture { text: \"🧭\"; " + font + "17 }");
    (void)again.window->grabWindow();
    EXPECT_EQ(EmojiPicture::picturesDrawn() - before, 2);
}

// What one start draws, the next takes from the file: the same picture, nothing decoded; a file
// that is damaged or cut short, or kept for another version of the font, is drawn afresh.
TEST(Emoji, PicturesKeptByOneStartAreTakenByTheNext)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cache/emoji-pictures"));
    const QByteArray body = "EmojiPicture { objectName: \"picture\"; text: \"🕌\"; " + font + "19 }";
    const auto start = [&](int drawnAfter) {
        const int before = EmojiPicture::picturesDrawn();
        Scene s(body);
        const QImage frame = s.window->grabWindow();
        EXPECT_EQ(EmojiPicture::picturesDrawn() - before, drawnAfter);
        const QQuickItem *i = s.item("picture");
        return std::make_pair(QSizeF(i->implicitWidth(), i->implicitHeight()),
                              frame.copy(i->mapRectToScene(QRectF(0, 0, i->width(), i->height())).toRect()));
    };

    EmojiPicture::keepPicturesIn(file);
    const auto drawn = start(1);
    EmojiPicture::savePictures();
    ASSERT_TRUE(QFile::exists(file));
    EmojiPicture::keepPicturesIn(file);
    const auto taken = start(0);
    EXPECT_EQ(taken.first, drawn.first);
    EXPECT_EQ(taken.second, drawn.second);

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QByteArray whole = f.readAll();
    // Another emoji font since (a newer version of it): its header is not the one kept.
    QFont emoji(QStringLiteral("Noto Color Emoji"));
    emoji.setPixelSize(19);
    const QByteArray head = QRawFont::fromFont(emoji).fontTable("head");
    ASSERT_FALSE(head.isEmpty());
    ASSERT_GE(whole.indexOf(head), 0);
    QByteArray otherFont = whole;
    otherFont[whole.indexOf(head) + 5] = char(otherFont[whole.indexOf(head) + 5] ^ 1); // its revision
    for (const QByteArray &damaged : {otherFont, whole.left(whole.size() - 9), QByteArray("not pictures"), QByteArray()}) {
        ASSERT_TRUE(f.resize(0));
        f.write(damaged);
        f.flush();
        EmojiPicture::keepPicturesIn(file);
        EXPECT_EQ(start(1), drawn) << damaged.size();
    }
    // The picture drawn anew takes the place of the one of the font before.
    ASSERT_TRUE(f.resize(0));
    f.write(otherFont);
    f.close();
    EmojiPicture::keepPicturesIn(file);
    start(1);
    EmojiPicture::savePictures();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray saved = f.readAll();
    EXPECT_EQ(saved.count(head), 1);
    EXPECT_EQ(saved.size(), whole.size());
    EmojiPicture::keepPicturesIn(QString());
}

TEST(Emoji, SitsWhereItsAlignmentPutsIt)
{
    Scene s("Column { EmojiPicture { objectName: \"left\"; width: 120; text: \"🕋\"; " + font
            + "18 }\nEmojiPicture { objectName: \"centre\"; width: 120; horizontalAlignment: Text.AlignHCenter; text: \"🕋\"; "
            + font + "18 }\nEmojiPicture { objectName: \"right\"; width: 120; horizontalAlignment: Text.AlignRight; text: \"🕋\"; "
            + font + "18 }\nItem { width: 120; height: 30; LayoutMirroring.enabled: true; LayoutMirroring.childrenInherit: true\n"
            + "EmojiPicture { objectName: \"mirrored\"; width: 120; text: \"🕋\"; " + font + "18 } } }");
    const QImage frame = s.window->grabWindow();
    const auto [leftL, leftR] = s.inkColumns(frame, s.item("left"));
    const auto [centreL, centreR] = s.inkColumns(frame, s.item("centre"));
    const auto [rightL, rightR] = s.inkColumns(frame, s.item("right"));
    const auto [mirroredL, mirroredR] = s.inkColumns(frame, s.item("mirrored"));
    ASSERT_GE(leftL, 0) << "nothing drawn";
    EXPECT_LE(leftL, 3);
    EXPECT_GT(leftR, 80);
    EXPECT_NEAR(centreL, centreR, 3);
    EXPECT_LE(rightR, 3);
    EXPECT_GT(rightL, 80);
    // Under a mirrored layout the start is the right, as for Text.
    EXPECT_LE(mirroredR, 3);
    EXPECT_GT(mirroredL, 80);
}
