#pragma once

// README's garden as a skyline (docs/garden-skyline.txt): the neighbours' house in the south-east
// and poplars in the west, walls included, for the tests that look past it.

#include "sky/horizon_profile.h"

namespace tavrino::testing {

inline sky::HorizonProfile GardenSkyline() {
    return sky::HorizonProfile({{0, 6},
                                {40, 4},
                                {100, 3},
                                {125, 3},
                                {125, 24},
                                {160, 24},
                                {160, 5},
                                {200, 4},
                                {240, 9},
                                {255, 22},
                                {290, 22},
                                {300, 8},
                                {340, 5}});
}

}  // namespace tavrino::testing
