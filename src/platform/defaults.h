#pragma once

// The program's defaults, each written once: what a first start writes into the settings file
// and fills the fields with, what start-up falls back on, and what tavrino-path assumes where
// an option is not given. The place and the Draw fields are texts, as the settings file and the
// fields hold them.

#include <cstdint>

#include <QStringView>

namespace tavrino::platform {

// The default place, in degrees: longitude east positive, latitude north positive.
inline constexpr QStringView kDefaultLongitude = u"16.33";
inline constexpr QStringView kDefaultLatitude = u"48.25";

// The default width of the full-size image, in pixels.
inline constexpr std::int16_t kDefaultImgWidth = 1024;

// The Draw fields a start fills in besides today's date: from 00:00 UT, every hour, for a day.
inline constexpr QStringView kDefaultTime = u"0000";
inline constexpr QStringView kDefaultInterval = u"1";
inline constexpr QStringView kDefaultDuration = u"24";

}  // namespace tavrino::platform
