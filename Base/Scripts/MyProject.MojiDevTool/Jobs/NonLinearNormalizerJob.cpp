/*
 * Remaps the points of a drawing so that places crossed by many strokes are stretched and sparse
 * ones shrink. Execute first draws all strokes into one square bitmap, then counts runs of set
 * cells per column and per row, and sums each count into a running total. Each x is looked up in
 * the column total and each y in the row total, so the two axes are warped independently. Both
 * passes over the strokes go through StrokeOf and stop at the first stroke number without points.
 */
#include "Base/Scripts/MyProject.MojiDevTool/Jobs/NonLinearNormalizerJob.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Base/Scripts/MyProject.MojiDevTool/Data/CGPointExtensionMethods.h"

namespace MyProject::MojiDevTool {

namespace {

using namespace CGPointExtensionMethods;

// A square bitmap, one byte per cell, stored row by row. Drawing only sets cells, so overlapping
// strokes merge and a cell crossed twice still counts once.
class BinaryImage {
public:
    explicit BinaryImage(int length) : m_length(length), m_cells(static_cast<size_t>(length * length), 0) {}

    bool At(int column, int row) const { return m_cells[static_cast<size_t>(row * m_length + column)] != 0; }

    void drawPointToBinaryImage(CGPoint p) {
        // A point that is not a number marks nothing, and one off the image marks its edge, so no
        // drawing can write outside the image.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        // With a length of 32, a coordinate of 0.5 falls in cell 16, while 1.0 gives 32 and is
        // clamped to 31.
        m_cells[static_cast<size_t>(Cell(p.y) * m_length + Cell(p.x))] = 1;
    }

    void drawLineToBinaryImage(CGPoint a, CGPoint b) {
        const double d = distanceTo(a, b);
        if (!std::isfinite(d)) return;
        // Points of the unit square are at most its diagonal apart.
        const int n = static_cast<int>(std::nearbyint(2.0 * m_length * std::min(d, 2.0)));
        // Samples lie about half a cell apart, which keeps the line free of holes: at length 32 a
        // distance of 0.1 gives 6.4, so n is 6 and five inner points are drawn. Below 2 there is
        // no inner point, and the caller draws both ends itself.
        if (n < 2) return;
        for (int c = 1; c < n; ++c) drawPointToBinaryImage((a * c + b * (n - c)) / n);
    }

private:
    // nearbyint rounds halves to the even neighbour under the default rounding mode.
    int Cell(double v) const { return static_cast<int>(std::clamp(std::nearbyint(v * m_length), 0.0, static_cast<double>(m_length - 1))); }

    int m_length;
    std::vector<uint8_t> m_cells;
};

// The points of stroke s in array order.
std::vector<const FeaturePoint*> StrokeOf(std::span<const FeaturePoint> points, int32_t s) {
    std::vector<const FeaturePoint*> stroke;
    for (const FeaturePoint& p : points)
        if (p.touchIndex == s) stroke.push_back(&p);
    return stroke;
}

BinaryImage createBinaryImage(std::span<const FeaturePoint> points, int length) {
    BinaryImage image(length);
    for (int32_t s = 0;; ++s) {
        const std::vector<const FeaturePoint*> stroke = StrokeOf(points, s);
        // An empty stroke is the loop's only exit, so numbering has to be gapless from 0.
        if (stroke.empty()) break;
        for (size_t k = 0; k < stroke.size(); ++k) {
            image.drawPointToBinaryImage(stroke[k]->point);
            if (k + 1 < stroke.size()) image.drawLineToBinaryImage(stroke[k]->point, stroke[k + 1]->point);
        }
    }
    return image;
}

// Runs of set cells along each column (walking up the rows), plus one.
std::vector<double> calcVLineHistogram(const BinaryImage& image, int length) {
    // Starting at 1 gives empty columns some width too: the running total rises at every step and
    // its last entry, used as a divisor, is never zero. A column set in rows 3, 4 and 9 has two
    // runs and ends at 3.
    std::vector<double> histogram(static_cast<size_t>(length), 1.0);
    for (int x = 0; x < length; ++x)
        for (int y = 0; y < length; ++y)
            if (image.At(x, y) && (y == 0 || !image.At(x, y - 1))) histogram[static_cast<size_t>(x)] += 1.0;
    return histogram;
}

// Runs of set cells along each row, plus one.
std::vector<double> calcHLineHistogram(const BinaryImage& image, int length) {
    std::vector<double> histogram(static_cast<size_t>(length), 1.0);
    for (int y = 0; y < length; ++y)
        for (int x = 0; x < length; ++x)
            if (image.At(x, y) && (x == 0 || !image.At(x - 1, y))) histogram[static_cast<size_t>(y)] += 1.0;
    return histogram;
}

std::vector<double> Cumulative(const std::vector<double>& histogram) {
    // Entry k holds the sum of the first k counts, so there is one entry more than cells and the
    // first is 0.
    std::vector<double> cumulative(histogram.size() + 1, 0.0);
    for (size_t k = 0; k < histogram.size(); ++k) cumulative[k + 1] = cumulative[k] + histogram[k];
    return cumulative;
}

// Linear interpolation of the cumulative histogram, scaled to 0..1 (normalizeX and normalizeY).
double normalizeCoordinate(double v, const std::vector<double>& cumulative, int length) {
    if (!std::isfinite(v)) return 0.5;
    const double u = length * std::clamp(v, 0.0, 1.0);
    const int lo = std::min(static_cast<int>(std::floor(u)), length);
    const int hi = std::min(static_cast<int>(std::ceil(u)), length);
    const double total = cumulative[static_cast<size_t>(length)];
    // On a cell border floor and ceil agree and both weights below would be 0, so the entry is
    // taken directly.
    if (std::abs(lo - hi) < 1e-5) return cumulative[static_cast<size_t>(lo)] / total;
    // Counts 1, 2, 2, 1 give totals 0, 1, 3, 5, 6. For v = 0.375 and length 4, u is 1.5, halfway
    // between 1 and 3, and the result is 2 / 6, about 0.333.
    return ((hi - u) * cumulative[static_cast<size_t>(lo)] + (u - lo) * cumulative[static_cast<size_t>(hi)]) / total;
}

}  // namespace

void NonLinearNormalizerJob::Execute() {
    normalizedPointsArray.clear();
    if (featurePointsArray.empty()) return;
    const BinaryImage image = createBinaryImage(featurePointsArray, length);
    const std::vector<double> cv = Cumulative(calcVLineHistogram(image, length));
    const std::vector<double> ch = Cumulative(calcHLineHistogram(image, length));

    normalizedPointsArray.reserve(featurePointsArray.size());
    // Taking the last point's stroke number as the upper limit relies on no earlier point having a
    // higher one.
    const int32_t last = featurePointsArray.back().touchIndex;
    for (int32_t s = 0; s <= last; ++s) {
        const std::vector<const FeaturePoint*> stroke = StrokeOf(featurePointsArray, s);
        if (stroke.empty()) break;
        for (const FeaturePoint* p : stroke) {
            const CGPoint moved(normalizeCoordinate(p->point.x, cv, length), normalizeCoordinate(p->point.y, ch, length));
            normalizedPointsArray.emplace_back(p->touchIndex, p->index, moved, p->angleFrom, p->angleTo);
        }
    }
}

std::vector<FeaturePoint> NonLinearNormalizerJob::Run(std::span<const FeaturePoint> featurePoints, int length) {
    NonLinearNormalizerJob job{featurePoints, length, {}};
    job.Execute();
    // A member of a local is not moved implicitly on return, so without std::move the vector would
    // be copied.
    return std::move(job.normalizedPointsArray);
}

}  // namespace MyProject::MojiDevTool
