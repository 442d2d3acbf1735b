#pragma once

// The table tavrino-path prints for the worked position (16.33 E, 48.25 N, 2005-07-20 from
// 10:00 UT, hourly for one hour), in process and as a whole program alike.

inline constexpr const char* kWorkedTable =
    "path,step,time_ut,day_number,azimuth_deg,altitude_deg,azimuth_rad,altitude_rad\n"
    "1,0,2005-07-20T10:00:00Z,2026.9166666666279,150.711462,59.748454,"
    "2.630411239035457,1.0428072445436833\n"
    "1,1,2005-07-20T11:00:00Z,2026.9583333332946,179.462405,62.343345,"
    "3.132209854435945,1.0880966296486685\n";
