#pragma once

#include <emmintrin.h>

// One sample of a channel pair as two doubles, computed together with SSE2.
// Lane 0 holds the pair's second (right) channel, lane 1 its first (left) channel; a single
// channel feeding a pair fills both lanes. Decisions are taken per lane as masks (all bits set
// where true), combined with select().
struct alignas(16) StereoFrame
{
    __m128d v;

    StereoFrame() noexcept : v(_mm_setzero_pd()) {}
    StereoFrame(__m128d x) noexcept : v(x) {}
    explicit StereoFrame(double both) noexcept : v(_mm_set1_pd(both)) {}

    static StereoFrame fromLanes(double lane0, double lane1) noexcept { return _mm_set_pd(lane1, lane0); }
    static StereoFrame fromLeftRight(double left, double right) noexcept { return _mm_set_pd(left, right); }
    static StereoFrame zero() noexcept { return _mm_setzero_pd(); }
    static StereoFrame load(const StereoFrame* p) noexcept { return _mm_load_pd(reinterpret_cast<const double*>(p)); }

    double lane0() const noexcept { return _mm_cvtsd_f64(v); }
    double lane1() const noexcept { return _mm_cvtsd_f64(_mm_unpackhi_pd(v, v)); }
    double left() const noexcept { return lane1(); }
    double right() const noexcept { return lane0(); }

    // Both lanes swapped: left becomes right and right becomes left.
    StereoFrame swapped() const noexcept { return _mm_shuffle_pd(v, v, 1); }

    StereoFrame& operator+=(StereoFrame o) noexcept { v = _mm_add_pd(v, o.v); return *this; }
    StereoFrame& operator-=(StereoFrame o) noexcept { v = _mm_sub_pd(v, o.v); return *this; }
    StereoFrame& operator*=(StereoFrame o) noexcept { v = _mm_mul_pd(v, o.v); return *this; }
    StereoFrame& operator/=(StereoFrame o) noexcept { v = _mm_div_pd(v, o.v); return *this; }
    StereoFrame& operator*=(double s) noexcept { v = _mm_mul_pd(v, _mm_set1_pd(s)); return *this; }
};

static_assert(sizeof(StereoFrame) == 16, "a frame is two doubles");
static_assert(alignof(StereoFrame) == 16, "frames are loaded with aligned two-wide operations");

inline StereoFrame operator+(StereoFrame a, StereoFrame b) noexcept { return _mm_add_pd(a.v, b.v); }
inline StereoFrame operator-(StereoFrame a, StereoFrame b) noexcept { return _mm_sub_pd(a.v, b.v); }
inline StereoFrame operator*(StereoFrame a, StereoFrame b) noexcept { return _mm_mul_pd(a.v, b.v); }
inline StereoFrame operator/(StereoFrame a, StereoFrame b) noexcept { return _mm_div_pd(a.v, b.v); }
inline StereoFrame operator*(StereoFrame a, double s) noexcept { return _mm_mul_pd(a.v, _mm_set1_pd(s)); }
inline StereoFrame operator*(double s, StereoFrame a) noexcept { return _mm_mul_pd(_mm_set1_pd(s), a.v); }
inline StereoFrame operator-(StereoFrame a) noexcept { return _mm_xor_pd(a.v, _mm_set1_pd(-0.0)); }

inline StereoFrame min(StereoFrame a, StereoFrame b) noexcept { return _mm_min_pd(a.v, b.v); }
inline StereoFrame max(StereoFrame a, StereoFrame b) noexcept { return _mm_max_pd(a.v, b.v); }
inline StereoFrame abs(StereoFrame a) noexcept { return _mm_andnot_pd(_mm_set1_pd(-0.0), a.v); }
inline StereoFrame sqrt(StereoFrame a) noexcept { return _mm_sqrt_pd(a.v); }

// Per-lane comparisons, giving masks.
inline StereoFrame lessThan(StereoFrame a, StereoFrame b) noexcept { return _mm_cmplt_pd(a.v, b.v); }
inline StereoFrame lessOrEqual(StereoFrame a, StereoFrame b) noexcept { return _mm_cmple_pd(a.v, b.v); }
inline StereoFrame greaterThan(StereoFrame a, StereoFrame b) noexcept { return _mm_cmpgt_pd(a.v, b.v); }
inline StereoFrame greaterOrEqual(StereoFrame a, StereoFrame b) noexcept { return _mm_cmpge_pd(a.v, b.v); }
inline StereoFrame equalTo(StereoFrame a, StereoFrame b) noexcept { return _mm_cmpeq_pd(a.v, b.v); }

inline StereoFrame bitAnd(StereoFrame a, StereoFrame b) noexcept { return _mm_and_pd(a.v, b.v); }
inline StereoFrame bitOr(StereoFrame a, StereoFrame b) noexcept { return _mm_or_pd(a.v, b.v); }

// Per lane: where mask is set, a, else b.
inline StereoFrame select(StereoFrame mask, StereoFrame a, StereoFrame b) noexcept
{
    return _mm_or_pd(_mm_and_pd(mask.v, a.v), _mm_andnot_pd(mask.v, b.v));
}

// Bit 0 for lane 0, bit 1 for lane 1, set where the mask lane is set.
inline int laneBits(StereoFrame mask) noexcept { return _mm_movemask_pd(mask.v); }
