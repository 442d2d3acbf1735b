#pragma once

// The textures of a planetarium landscape, decoded within bounds and put on the sky as the
// planetarium draws them: a spherical one as it is, a fisheye one resampled into azimuth and
// altitude. (old_style's sides are in landscape_old_style.h.)

#include <optional>

#include <QByteArray>
#include <QImage>
#include <QString>

#include "site/landscape_files.h"
#include "site/landscape_ini.h"
#include "site/surround.h"

namespace tavrino::site {

// The bounds a texture is held to: its file, and the pixels it is decoded into (a 2:1 texture
// 16,384 pixels wide, 512 MiB at 4 bytes a pixel).
inline constexpr qint64 kMaxTextureFileBytes = 256 * 1024 * 1024;
inline constexpr int kMaxTextureWidth = 16384;
inline constexpr qint64 kMaxTexturePixels = qint64{kMaxTextureWidth} * (kMaxTextureWidth / 2);

// The finest a resampled texture is made, degrees a pixel: 3600 columns all round, finer than
// the skyline's step of 0.25 degrees, at most 26 MB for a whole sphere.
inline constexpr double kFinestResampleDeg = 0.1;

// A texture decoded from its file's bytes into Format_ARGB32, or Format_RGB32 when it has no
// alpha. One wider than kMaxTextureWidth or of more than kMaxTexturePixels pixels is scaled down
// to fit: while decoding where its format can (JPEG); one whose format cannot and that would not
// fit in memory is refused. None, with the reason in why, when it cannot be decoded.
std::optional<QImage> DecodeTexture(const QByteArray& bytes, QString& why);

// The texture the key names, read through files and decoded; none, with "FILE:LINE: KEY: why" in
// keys, when the key is missing or the texture cannot be read or decoded.
std::optional<QImage> LoadTexture(IniKeys& keys, const QString& key, const LandscapeFiles& files);

// A spherical texture on the sky: its left edge at azimuth 90 + rotatezDeg, azimuth growing to
// the right over 360 degrees; its rows linear in altitude from topDeg to bottomDeg.
Surround SphericalSurround(QImage texture, double rotatezDeg, double topDeg, double bottomDeg);

// A fisheye texture resampled into azimuth and altitude: the zenith at its centre, south at the
// top and east at the right when rotatezDeg is 0 (every azimuth turned east by rotatezDeg), the
// distance from the centre growing linearly to fovDeg / 2 from the zenith at the texture's edge.
// The result covers from the zenith down to the texture's edge (the nadir at most), at the
// texture's own resolution at its edge but no finer than kFinestResampleDeg.
Surround FisheyeSurround(const QImage& texture, double fovDeg, double rotatezDeg);

}  // namespace tavrino::site
