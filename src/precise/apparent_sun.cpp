#include "precise/apparent_sun.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "precise/delta_t.h"
#include "sky/calendar.h"

namespace tavrino::precise {
namespace {

// Nodes beyond this many from those kept start a fresh table rather than fill the gap.
constexpr long long kLargestGap = 64;

}  // namespace

CirsVector ApparentSunCirs(double daysUt) {
    const double tt = daysUt + DeltaTSeconds(daysUt) / sky::kSecondsPerDay;
    // TDB, which eraEpv00 asks for, differs from TT by 2 ms at most.
    double pvh[2][3];
    double pvb[2][3];
    eraEpv00(ERFA_DJ00, tt, pvh, pvb);

    // The sun seen from the Earth as it was a light time ago: its barycentric position then,
    // less the Earth's now. Over 8.3 minutes the sun's own barycentric motion is straight.
    const double lightTimeDays = std::sqrt(eraPdp(pvh[0], pvh[0])) / ERFA_DC;
    double toSun[3];
    for (int i = 0; i < 3; ++i) {
        const double sunVelocity = pvb[1][i] - pvh[1][i];
        toSun[i] = -pvh[0][i] - sunVelocity * lightTimeDays;
    }
    double distance = 0;
    double natural[3];
    eraPn(toSun, &distance, natural);

    // Annual aberration, from the Earth's barycentric velocity in units of c.
    double v[3];
    eraSxp(1 / ERFA_DC, pvb[1], v);
    const double bm1 = std::sqrt(1 - eraPdp(v, v));
    double proper[3];
    eraAb(natural, v, distance, bm1, proper);

    double rc2i[3][3];
    eraC2i00b(ERFA_DJ00, tt, rc2i);
    double cirs[3];
    eraRxp(rc2i, proper, cirs);
    return {cirs[0] * distance, cirs[1] * distance, cirs[2] * distance};
}

const CirsVector& ApparentSunTable::node(long long index) {
    const auto count = static_cast<long long>(nodes_.size());
    if (nodes_.empty() || index < first_ - kLargestGap || index > first_ + count + kLargestGap) {
        nodes_.assign(1, ApparentSunCirs(static_cast<double>(index) * kNodeDays));
        first_ = index;
    }
    while (index < first_) {
        --first_;
        nodes_.insert(nodes_.begin(), ApparentSunCirs(static_cast<double>(first_) * kNodeDays));
    }
    while (index >= first_ + static_cast<long long>(nodes_.size())) {
        const auto next = first_ + static_cast<long long>(nodes_.size());
        nodes_.push_back(ApparentSunCirs(static_cast<double>(next) * kNodeDays));
    }
    return nodes_[static_cast<std::size_t>(index - first_)];
}

CirsVector ApparentSunTable::At(double daysUt) {
    const double position = daysUt / kNodeDays;
    const double below = std::floor(position);
    const auto i = static_cast<long long>(below);
    const double u = position - below;
    // Lagrange's cubic through the nodes at -1, 0, 1 and 2, u in [0, 1).
    const double w[4] = {-u * (u - 1) * (u - 2) / 6, (u + 1) * (u - 1) * (u - 2) / 2,
                         -(u + 1) * u * (u - 2) / 2, (u + 1) * u * (u - 1) / 6};
    CirsVector result;
    for (int k = 0; k < 4; ++k) {
        const CirsVector& n = node(i - 1 + k);
        result.x += w[k] * n.x;
        result.y += w[k] * n.y;
        result.z += w[k] * n.z;
    }
    return result;
}

}  // namespace tavrino::precise
