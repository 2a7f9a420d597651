// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace noorvale {

// One emoji, drawn as its font draws it in a line of text, from a picture made once for its
// font, size and colour and shared by every item that shows it. A colour emoji is a bitmap in
// its font that is decoded anew each time a text measures or draws it (about a million
// instructions each): the dashboard's few emoji were decoded more than a hundred times before
// its first frame, and again whenever a repaint crossed one.
class EmojiPicture : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY lookChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY lookChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookChanged)
    // Where the picture sits when the item is larger than it (Qt::Alignment flags, as Text's).
    Q_PROPERTY(int horizontalAlignment READ horizontalAlignment WRITE setHorizontalAlignment NOTIFY lookChanged)
    Q_PROPERTY(int verticalAlignment READ verticalAlignment WRITE setVerticalAlignment NOTIFY lookChanged)
public:
    explicit EmojiPicture(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    int horizontalAlignment() const { return m_hAlign; }
    void setHorizontalAlignment(int align);
    int verticalAlignment() const { return m_vAlign; }
    void setVerticalAlignment(int align);

    void paint(QPainter *painter) override;

    // How many pictures have been drawn since the program started (one per emoji, font, size,
    // colour and pixel ratio, however many items show them).
    static int picturesDrawn();
    // Takes the pictures an earlier start kept in file (none from a damaged file or another Qt),
    // and keeps this start's there; called before any is made.
    static void keepPicturesIn(const QString &file);
    // Writes the file if pictures were drawn since it was read or written.
    static void savePictures();

signals:
    void lookChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    template<typename T>
    void assign(T &field, const T &value);
    void refresh();

    QString m_text;
    QFont m_font;
    QColor m_color = Qt::black;
    int m_hAlign = Qt::AlignLeft;
    int m_vAlign = Qt::AlignTop;
};

} // namespace noorvale
