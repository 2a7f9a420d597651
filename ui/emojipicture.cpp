// SPDX-License-Identifier: GPL-3.0-or-later
#include "emojipicture.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QQuickWindow>
#include <QTextLayout>
#include <QtQuick/private/qquickitem_p.h>

#include <cmath>

namespace noorvale {

namespace {

struct Picture
{
    QImage image; // null for no text
    QSizeF size;  // the line of text's, in device-independent pixels
};

// Every picture made, for the life of the program: a few dozen emoji at most, a few kB each.
// Painted items may be painted on the render thread.
QMutex pictureLock;
QHash<QString, Picture> pictures;
int drawn = 0;

Picture picture(const QString &text, const QFont &font, const QColor &color, qreal ratio)
{
    const QString key = QStringLiteral("%1\n%2\n%3\n%4")
                            .arg(font.key(), color.name(QColor::HexArgb), QString::number(ratio), text);
    const QMutexLocker locker(&pictureLock);
    if (const auto it = pictures.constFind(key); it != pictures.cend())
        return *it;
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
