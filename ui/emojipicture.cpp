// SPDX-License-Identifier: GPL-3.0-or-later
#include "emojipicture.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QQuickWindow>
#include <QRawFont>
#include <QSaveFile>
#include <QTextLayout>
#include <QtQuick/private/qquickitem_p.h>

#include <cmath>

namespace noorvale {

namespace {

struct Picture
{
    QImage image; // null for no text
    QSizeF size;  // the line of text's, in device-independent pixels
    QString family;
    QByteArray stamp; // the font's, as it was drawn with (see stampOf)
};

// Every picture made, for the life of the program: a few dozen emoji at most, a few kB each.
// Painted items may be painted on the render thread.
QMutex pictureLock;
QHash<QString, Picture> pictures;
int drawn = 0;

// The pictures of an earlier start, from the file they are kept in: a start that finds its emoji
// there decodes none (the dashboard's took a seventh of a start). Each is taken only if the
// font it is drawn with is still the one it was drawn with.
QString keptFile;
QHash<QString, Picture> kept;
bool keptStale = false; // pictures drawn that the file lacks
QHash<QString, QByteArray> stamps;
constexpr quint32 keptMagic = 0x4e564550; // "NVEP"
constexpr quint32 keptVersion = 1;

// What tells one font file from another: its header (version, dates, checksum).
QByteArray stampOf(const QFont &font)
{
    auto it = stamps.constFind(font.family());
    if (it == stamps.cend())
        it = stamps.insert(font.family(), QRawFont::fromFont(font).fontTable("head"));
    return *it;
}

// Pixels as they are (premultiplied), not through PNG: drawn from the file, a picture is the
// very one drawn before.
void writePicture(QDataStream &out, const QString &key, const Picture &p)
{
    out << key << p.family << p.stamp << p.size << p.image.width() << p.image.height() << p.image.devicePixelRatio();
    for (int y = 0; y < p.image.height(); ++y)
        out.writeRawData(reinterpret_cast<const char *>(p.image.constScanLine(y)), p.image.width() * 4);
}

bool readPicture(QDataStream &in, QString &key, Picture &p)
{
    int width = 0, height = 0;
    qreal ratio = 1;
    in >> key >> p.family >> p.stamp >> p.size >> width >> height >> ratio;
    if (in.status() != QDataStream::Ok || width < 0 || height < 0 || width > 1024 || height > 1024 || ratio <= 0)
        return false;
    if (width > 0 && height > 0) {
        p.image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
        p.image.setDevicePixelRatio(ratio);
        for (int y = 0; y < height; ++y)
            if (in.readRawData(reinterpret_cast<char *>(p.image.scanLine(y)), width * 4) != width * 4)
                return false;
    }
    return in.status() == QDataStream::Ok;
}

Picture picture(const QString &text, const QFont &font, const QColor &color, qreal ratio)
{
    const QString key = QStringLiteral("%1\n%2\n%3\n%4")
                            .arg(font.key(), color.name(QColor::HexArgb), QString::number(ratio), text);
    const QMutexLocker locker(&pictureLock);
    if (const auto it = pictures.constFind(key); it != pictures.cend())
        return *it;
    if (const auto it = kept.constFind(key); it != kept.cend() && it->stamp == stampOf(font))
        return *pictures.insert(key, *it);
    // Laid out as Text lays out a line: its natural width, its height, the baseline at the ascent.
    QTextLayout layout(text, font);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    Picture p;
    p.size = QSizeF(text.isEmpty() ? 0.0 : line.naturalTextWidth(), line.height());
    if (!text.isEmpty() && p.size.width() > 0) {
        p.image = QImage(int(std::ceil(p.size.width() * ratio)), int(std::ceil(p.size.height() * ratio)),
                         QImage::Format_ARGB32_Premultiplied);
        p.image.setDevicePixelRatio(ratio);
        p.image.fill(Qt::transparent);
        {
            QPainter painter(&p.image);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setPen(color);
            layout.draw(&painter, QPointF(0, 0));
        }
        // An image keeps the paint engine it was drawn with (some kB, in many small blocks) for
        // as long as it lives; the copy kept has none.
        p.image = p.image.copy();
        ++drawn;
    }
    p.family = font.family();
    p.stamp = stampOf(font);
    keptStale = true;
    pictures.insert(key, p);
    return p;
}

} // namespace

EmojiPicture::EmojiPicture(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void EmojiPicture::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    refresh();
}

template<typename T>
void EmojiPicture::assign(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    refresh();
}

void EmojiPicture::setText(const QString &text) { assign(m_text, text); }
void EmojiPicture::setFont(const QFont &font) { assign(m_font, font); }
void EmojiPicture::setColor(const QColor &color) { assign(m_color, color); }
void EmojiPicture::setHorizontalAlignment(int align) { assign(m_hAlign, align); }
void EmojiPicture::setVerticalAlignment(int align) { assign(m_vAlign, align); }

int EmojiPicture::picturesDrawn()
{
    const QMutexLocker locker(&pictureLock);
    return drawn;
}

void EmojiPicture::keepPicturesIn(const QString &file)
{
    const QMutexLocker locker(&pictureLock);
    keptFile = file;
    kept.clear();
    pictures.clear(); // from here on, each comes from the file or is drawn
    keptStale = false;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return;
    QDataStream in(&f);
    quint32 magic = 0, version = 0;
    QString qt;
    qint32 count = 0;
    in >> magic >> version >> qt >> count;
    // Another Qt may lay out or draw otherwise; a damaged file is drawn afresh.
    if (in.status() != QDataStream::Ok || magic != keptMagic || version != keptVersion || qt != QLatin1String(qVersion()))
        return;
    QHash<QString, Picture> read;
    for (qint32 i = 0; i < count; ++i) {
        QString key;
        Picture p;
        if (!readPicture(in, key, p))
            return;
        read.insert(key, p);
    }
    kept = read;
}

void EmojiPicture::savePictures()
{
    const QMutexLocker locker(&pictureLock);
    if (keptFile.isEmpty() || !keptStale)
        return;
    // What this start drew or took, with what the file held that it did not need, but for
    // pictures of a font that has changed since.
    QHash<QString, Picture> all = pictures;
    for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
        const auto stamp = stamps.constFind(it->family);
        if (!all.contains(it.key()) && (stamp == stamps.cend() || *stamp == it->stamp))
            all.insert(it.key(), *it);
    }
    QSaveFile f(keptFile);
    if (!QDir().mkpath(QFileInfo(keptFile).absolutePath()) || !f.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&f);
    out << keptMagic << keptVersion << QString::fromLatin1(qVersion()) << qint32(all.size());
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        writePicture(out, it.key(), *it);
    if (out.status() == QDataStream::Ok && f.commit()) {
        kept = all;
        keptStale = false;
    }
}

void EmojiPicture::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickPaintedItem::itemChange(change, data);
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange)
        update();
}

void EmojiPicture::refresh()
{
    // Not for each property set while the item is made: each would draw a picture.
    if (!isComponentComplete())
        return;
    // The size does not depend on the pixel ratio: measured at 1, drawn at the window's.
    const Picture p = picture(m_text, m_font, m_color, 1.0);
    setImplicitSize(p.size.width(), p.size.height());
    update();
    emit lookChanged();
}

void EmojiPicture::paint(QPainter *painter)
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : qApp->devicePixelRatio();
    const Picture p = picture(m_text, m_font, m_color, ratio);
    if (p.image.isNull())
        return;
    qreal x = 0, y = 0;
    const bool mirrored = QQuickItemPrivate::get(this)->effectiveLayoutMirror;
    int h = m_hAlign & Qt::AlignHorizontal_Mask;
    if (mirrored && (h == Qt::AlignLeft || h == Qt::AlignRight))
        h = h == Qt::AlignLeft ? Qt::AlignRight : Qt::AlignLeft;
    if (h == Qt::AlignRight)
        x = width() - p.size.width();
    else if (h == Qt::AlignHCenter)
        x = (width() - p.size.width()) / 2;
    const int v = m_vAlign & Qt::AlignVertical_Mask;
    if (v == Qt::AlignBottom)
        y = height() - p.size.height();
    else if (v == Qt::AlignVCenter)
        y = (height() - p.size.height()) / 2;
    painter->drawImage(QPointF(x, y), p.image);
}

} // namespace noorvale
