#pragma once

// The skyline of a photo as a camera took it, sky told from ground by colour and brightness, and
// the one entry that traces any surround by the rule it carries.

#include "site/surround.h"
#include "sky/horizon_profile.h"

namespace tavrino::site {

// The skyline of a surround whose ground is told by colour (GroundBy::Colour), with the points
// TraceByAlpha gives: at each azimuth the altitude of the top edge of the ground.
//
// The method. The picture is read in cells of about 0.1 degree a side, each scored by its mean
// of 2B - R: the sky, blue or white or grey, scores high, and the ground's greens, browns and
// shadows low, since they hold less blue than red. A threshold is chosen for the photo (Otsu's,
// over the cells weighted by the area of sky they stand for), and the edge is followed from
// column to column in blocks of about 0.3 degree: in each column it stands where the fewest
// cells fall on the wrong side of it, and every block it rises or falls from one column to the
// next costs as much as a ground spike 0.3 degree wide would gain, so that it runs on where the
// image shows no ground edge and jumps only where a real one stands (a wall's side), while
// wires, poles and twigs thinner than that, and isolated dark clouds, are passed over. The
// threshold is then chosen again from the cells within 15 degrees on either side of that edge,
// and the edge followed again; each column's edge is placed to the cell within a block of it,
// and raised to the ground that overhangs it from a crown whose foot stands on the ground. Last,
// each side of the ground, where the edge jumps by 0.3 degree or more from one column of pixels
// to the next, is placed to the pixel, since a column off costs the side's whole height: in each
// of its rows, the pixels of a window a few wide about the jump are taken for mixes of the
// ground's colour and the sky's just beyond the window, their shares of ground add up to how far
// the ground reaches into it (a JPEG's smearing across the side keeps that total), and a column
// is ground where it reaches past the column's middle over 0.3 degree of rows. Rows where a wire
// or anything else crosses the window say nothing. Tree crowns are ground where they are more
// leaf than gap.
//
// Its limits: a ground as bright and as blue as the sky beside it (a white wall under an
// overcast sky, snow, distant hills lost in haze) cannot be told from it, nor can a dark storm
// cloud that touches the skyline; the sun's glare spread over the ground lifts it towards the
// sky; and where the ground covers the last column of a side by close to half, the noise decides
// which way that column falls.
sky::HorizonProfile TraceByColour(const Surround& surround);

// The skyline of any surround: TraceByAlpha or TraceByColour, as its groundBy says.
sky::HorizonProfile TraceSkyline(const Surround& surround);

}  // namespace tavrino::site
