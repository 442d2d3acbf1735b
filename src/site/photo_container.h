#pragma once

// The container of a photo file, walked without decoding a pixel: JPEG's markers or PNG's
// chunks, to tell the kind of image by its first bytes, whether the bytes run on to the image's
// end, and where its metadata blocks lie. Exiv2 is then handed those few kilobytes alone, and a
// file cut short is refused before the decoder would fill its missing rows with grey.

#include <QByteArrayView>

namespace tavrino::site {

enum class PhotoKind {
    None,  // neither of the two
    Jpeg,  // FF D8 FF
    Png,   // the eight bytes of PNG's signature
};

// The kind of image by its first bytes (the magic), whatever the file's name.
PhotoKind PhotoKindOf(QByteArrayView bytes);

// The metadata blocks of a JPEG or a PNG, as views into its bytes.
struct PhotoBlocks {
    PhotoKind kind = PhotoKind::None;
    // The image's end was reached: JPEG's end-of-image marker after its last scan, PNG's IEND
    // chunk. Whatever follows it (a phone's motion photo appends a video) is not looked at.
    bool complete = false;
    // A progressive JPEG (SOF2, SOF6, SOF10 or SOF14): its decoder holds the coefficients of the
    // whole image at once, whatever size it is decoded at.
    bool progressive = false;
    // A JPEG's colour components, from its frame header: 3 for colour, 1 for grey; 0 unknown.
    int components = 0;
    // EXIF as a TIFF block: a JPEG's first APP1 segment that begins "Exif\0\0" (that prefix
    // left out), or a PNG's eXIf chunk; empty when there is none.
    QByteArrayView exif;
    // The XMP packet: a JPEG's first APP1 segment in Adobe's XMP namespace, or a PNG's
    // uncompressed iTXt chunk keyed "XML:com.adobe.xmp"; empty when there is none.
    QByteArrayView xmp;
};

// Walks the container up to the image's end or to the first block that would run past the bytes.
PhotoBlocks WalkPhoto(QByteArrayView bytes);

}  // namespace tavrino::site
