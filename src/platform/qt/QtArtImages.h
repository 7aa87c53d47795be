// The built-in art read straight from its bytes, without Qt's image plug-ins: the faces' and
// pictures' uncompressed Windows bitmaps and the icons' 32-bit images. Keeping the plug-ins out
// of the start saves loading them and the libraries they pull in.
#pragma once

#include <QByteArrayView>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

namespace zorva::qt {

// A bitmap file (BITMAPFILEHEADER + BITMAPINFOHEADER, 24 or 32 bits, uncompressed, bottom-up
// or top-down) as RGB32; a null image for anything else or a file cut short.
QImage ReadBitmapFile(QByteArrayView file);

// The images of an icon file whose images are 32-bit bitmaps, in the file's order, as
// premultiplied ARGB32 with the alpha channel's transparency, as Qt's own reader gives them.
// Images of another kind are left out; an empty list when the file is no icon file.
QList<QImage> ReadIconFile(QByteArrayView file);

// A built-in art file (a resource path such as ":/art/face-full-dot.bmp"), read as above; a
// null image or an empty icon when it is missing or unreadable.
QImage ArtImage(const QString& path);
QIcon ArtIcon(const QString& path);

}  // namespace zorva::qt
